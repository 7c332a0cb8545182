#include "transfer/SiteScan.h"

#include "image/SystemLayout.h"
#include "link/Timing.h"
#include "transfer/CommandSet.h"
#include "transfer/TransferMessages.h"

#include <algorithm>
#include <cstdio>

namespace qorzul {

namespace {

// The characters of a request: two resync terminators, "=", the address, the code and the
// terminator, each followed by the byte pause.
constexpr int kRequestCharacters = 2 + 1 + 3 + 4 + 1;

// One request, and the wait for its answer.
Clock::Duration requestDuration(Clock::Duration wait) {
    return kRequestCharacters * kBytePause + kResyncPause + wait;
}

// A unit sends the characters of a reply back to back: a line that brought nothing for twelve
// character times has stopped sending.
constexpr std::chrono::milliseconds kQuietGap{100};
// A line that sends without such a pause for a whole reply wait never stops.
constexpr Clock::Duration kLongestSending = kReplyWait;

// The request that confirms an answer: camera 1's block, read up to 32 positions further than the
// system block. One unit sends the same count of characters past the last position read in every
// reply, so its camera reply is exactly that much longer than its system reply.
constexpr int kLengthStep = kCameraReplyLength - kSystemReplyLength;
const std::string& confirmCode() {
    static const std::string code = requestCameraCode(0);
    return code;
}

using Kind = ScanFinding::Kind;

Message millisecondsText(Clock::Duration length) {
    return Message(
        QORZUL_TEXT("SiteScan", "%1 ms"),
        {std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(length).count())});
}

std::string addressText(const UnitAddress& address) {
    return std::string(address.begin(), address.end());
}

// "000", "000 and 001", "000, 001 and 002".
Message addressesText(const std::vector<UnitAddress>& addresses) {
    std::vector<Message> texts;
    for (const UnitAddress& address : addresses)
        texts.push_back(addressText(address));
    return listed(texts);
}

Message charactersText(std::size_t count) {
    return Message(count == 1 ? QORZUL_TEXT("SiteScan", "%1 character")
                              : QORZUL_TEXT("SiteScan", "%1 characters"),
                   {std::to_string(count)});
}

constexpr TextPattern kLineAdvice =
    QORZUL_TEXT("SiteScan", "a unit set to another line speed, or noise on the line");

// What one address gave: its system answer and, when there was one, its camera 1 answer.
struct Probe {
    UnitAddress address{};
    Clock::TimePoint askedAt{};     // the system request complete
    Clock::TimePoint lastAskedAt{}; // the last request complete
    Bytes stale;                    // came after the last wait, before the system request went
    bool answered = false;          // the system answer started within the wait
    Bytes system;
    Clock::Duration systemStart{};
    std::size_t staleBeforeCamera = 0; // came after the system answer's whole wait
    bool confirmed = false;            // the camera answer started within the wait
    Bytes camera;
    Clock::Duration cameraStart{};

    Clock::TimePoint answeredAt() const { return askedAt + systemStart; }
};

// How many units answered at once, when the two replies show more than one: the camera reply
// longer than the system reply by a whole multiple of the step, each holding that many replies.
std::optional<std::size_t> unitsAnswering(std::size_t system, std::size_t camera) {
    if (camera <= system || (camera - system) % kLengthStep != 0)
        return std::nullopt;
    const std::size_t units = (camera - system) / kLengthStep;
    if (units < 2 || system < units * kSystemReplyLength || camera < units * kCameraReplyLength)
        return std::nullopt;
    return units;
}

// Positions 1 to 8 of a system reply, where a unit sends the request's header there: the address
// it names.
std::optional<UnitAddress> headerAddress(const Bytes& reply) {
    constexpr std::size_t kHeaderLength = kReplyDataStart - 1;
    if (reply.size() < kHeaderLength || reply[0] != '=' ||
        !std::equal(kRequestSystemCode.begin(), kRequestSystemCode.end(), reply.begin() + 4))
        return std::nullopt;
    return SiteScan::parseAddress(std::string(reply.begin() + 1, reply.begin() + 4));
}

ScanFinding finding(const UnitAddress& address, Kind kind, Message text) {
    ScanFinding f;
    f.address = address;
    f.kind = kind;
    f.text = std::move(text);
    return f;
}

// A fault, told as a line of the scan and as a sentence of its own: the two patterns read the
// same but for the capital and the full stop, and take the same values.
ScanFinding fault(const UnitAddress& address, Kind kind, TextPattern line, TextPattern sentence,
                  const std::vector<Message>& values) {
    ScanFinding f = finding(address, kind, Message(line, values));
    f.sentence = Message(sentence, values);
    return f;
}

std::string videoName(bool isNtsc) {
    return isNtsc ? "NTSC" : "PAL";
}

// "005  QOR-16VK  NTSC  answered after 120 ms".
Message unitText(const ScanFinding& unit) {
    return Message(QORZUL_TEXT("SiteScan", "%1  %2  %3  answered after %4"),
                   {unit.addressText(), "QOR-" + unit.model, videoName(unit.isNtsc),
                    millisecondsText(unit.answerStart)});
}

// A unit found when its address was asked again with the whole reply wait: when it answered,
// and, where that was later than the scan waits, why it was not found at once.
Message foundAgainText(const ScanFinding& unit, Clock::Duration cameraStart,
                       Clock::Duration presenceWait) {
    std::vector<Message> values = {unit.addressText(), "QOR-" + unit.model, videoName(unit.isNtsc),
                                   millisecondsText(unit.answerStart)};
    if (!unit.answersLate)
        return Message(QORZUL_TEXT("SiteScan", "%1  %2  %3  answered after %4: found when asked "
                                               "again with the whole 2.5 s a read waits"),
                       values);
    if (cameraStart > unit.answerStart) {
        values.push_back(millisecondsText(cameraStart));
        values.push_back(millisecondsText(presenceWait));
        return Message(QORZUL_TEXT("SiteScan",
                                   "%1  %2  %3  answered after %4, its camera 1 answer after %5, "
                                   "later than the scan's wait of %6: found when asked again "
                                   "with the whole 2.5 s a read waits"),
                       values);
    }
    values.push_back(millisecondsText(presenceWait));
    return Message(QORZUL_TEXT("SiteScan", "%1  %2  %3  answered after %4, later than the scan's "
                                           "wait of %5: found when asked again with the whole "
                                           "2.5 s a read waits"),
                   values);
}

// What an address's two answers show, from what holds for every unit whatever its replies hold
// in positions 1 to 8.
ScanFinding judge(const Probe& p) {
    const std::string at = addressText(p.address);
    const auto tooShort = [&](std::size_t came, int holds, const Message& reply) {
        return fault(p.address, Kind::Short,
                     QORZUL_TEXT("SiteScan", "the answer from %1 was too short: %2 of the %3 "
                                             "characters of its %4 came (a loose contact, or %5)"),
                     QORZUL_TEXT("SiteScan", "The answer from %1 was too short: %2 of the %3 "
                                             "characters of its %4 came (a loose contact, or "
                                             "%5)."),
                     {at, std::to_string(came), std::to_string(holds), reply, kLineAdvice});
    };
    const std::size_t system = p.system.size();
    const std::size_t camera = p.camera.size();
    if (const auto units = unitsAnswering(system, camera))
        return fault(p.address, Kind::Shared,
                     QORZUL_TEXT("SiteScan",
                                 "two units may share address %1 (its camera 1 reply held %2 "
                                 "characters more than its system reply, where one unit's holds "
                                 "%3 more: %4 units answered at once); give each its own address"),
                     QORZUL_TEXT("SiteScan",
                                 "Two units may share address %1 (its camera 1 reply held %2 "
                                 "characters more than its system reply, where one unit's holds "
                                 "%3 more: %4 units answered at once); give each its own "
                                 "address."),
                     {at, std::to_string(camera - system), std::to_string(kLengthStep),
                      std::to_string(*units)});
    if (system > std::size_t(kLongestReply) || camera > std::size_t(kLongestReply))
        return fault(p.address, Kind::Noise,
                     QORZUL_TEXT("SiteScan", "more came over the line at %1 than a unit sends (%2 "
                                             "in one wait, where a reply holds at most %3): "
                                             "something else sends on the line"),
                     QORZUL_TEXT("SiteScan", "More came over the line at %1 than a unit sends (%2 "
                                             "in one wait, where a reply holds at most %3): "
                                             "something else sends on the line."),
                     {at, charactersText(std::max(system, camera)), std::to_string(kLongestReply)});
    if (!replyHoldsEveryPosition(system, kSystemReplyLength))
        return tooShort(system, kSystemReplyLength, QORZUL_TEXT("SiteScan", "system reply"));
    if (p.staleBeforeCamera > 0)
        return fault(p.address, Kind::Late,
                     QORZUL_TEXT("SiteScan", "%1 came from %2 after its answer was taken whole "
                                             "(2.5 s): the unit sends characters late, which a "
                                             "read takes as part of the next reply"),
                     QORZUL_TEXT("SiteScan", "%1 came from %2 after its answer was taken whole "
                                             "(2.5 s): the unit sends characters late, which a "
                                             "read takes as part of the next reply."),
                     {charactersText(p.staleBeforeCamera), at});
    const int model = p.system[kReplyDataStart - 1 + sys::kModel];
    if (model != sys::kModelNineCamera && model != sys::kModelSixteenCamera) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", model);
        return fault(p.address, Kind::Noise,
                     QORZUL_TEXT("SiteScan", "the answer from %1 holds characters no unit at 1200 "
                                             "baud sends: its model byte is %2, which no model "
                                             "has (%3)"),
                     QORZUL_TEXT("SiteScan", "The answer from %1 holds characters no unit at 1200 "
                                             "baud sends: its model byte is %2, which no model "
                                             "has (%3)."),
                     {at, std::string(hex), kLineAdvice});
    }
    if (!replyHoldsEveryPosition(camera, kCameraReplyLength))
        return tooShort(camera, kCameraReplyLength, QORZUL_TEXT("SiteScan", "camera 1 reply"));
    if (camera != system + kLengthStep)
        return fault(p.address, Kind::Noise,
                     QORZUL_TEXT("SiteScan",
                                 "the answers from %1 hold characters no unit at 1200 baud sends: "
                                 "its camera 1 reply held %2 characters past the last position "
                                 "read and its system reply %3, where one unit sends the same "
                                 "count in every reply (%4)"),
                     QORZUL_TEXT("SiteScan",
                                 "The answers from %1 hold characters no unit at 1200 baud sends: "
                                 "its camera 1 reply held %2 characters past the last position "
                                 "read and its system reply %3, where one unit sends the same "
                                 "count in every reply (%4)."),
                     {at, std::to_string(camera - kCameraReplyLength),
                      std::to_string(system - kSystemReplyLength), kLineAdvice});
    ScanFinding unit = finding(p.address, Kind::Unit, {});
    unit.model = modelCode(model == sys::kModelNineCamera);
    unit.isNtsc = (p.system[kReplyDataStart - 1 + sys::kFlagsA] & sys::kNtscBit) != 0;
    unit.answerStart = p.systemStart;
    unit.extraCharacters = system - kSystemReplyLength;
    unit.text = unitText(unit);
    return unit;
}

// Characters that came after their wait, and the span of time in which they started.
struct Stray {
    Bytes bytes;
    Clock::TimePoint from;
    Clock::TimePoint to;
};

// Asks the addresses of a scan one by one and tells what each showed.
class Scanner {
public:
    Scanner(SerialLink& link, ModeSettings& mode, Clock::Duration presenceWait,
            std::function<void(ScanFinding)> tell)
        : m_link(link)
        , m_mode(mode)
        , m_command(link, mode)
        , m_presenceWait(presenceWait)
        , m_tell(std::move(tell)) {}

    // Asks one address, and again where an earlier one's late answer may have run into its
    // answer; false when the scan ends here: the port failed, or the line never stops sending.
    bool ask(const UnitAddress& address);

    // After the last address: lets the reply wait of the addresses asked last run out, and places
    // a late answer that comes meanwhile. False as ask().
    bool finish();

    bool portFailed() const { return m_portFailed; }
    bool flooded() const { return m_flooded; }

private:
    struct Asked {
        UnitAddress address{};
        Clock::TimePoint at{}; // its last request complete; for a unit found, its answers taken
    };

    // Asks the address for its system block and, when that was answered, for camera 1's; with
    // stopAtStale not for camera 1's where stale characters came before the first request.
    std::optional<Probe> probe(const UnitAddress& address, Clock::Duration wait,
                               bool stopAtStale = false);
    bool settle(const UnitAddress& address, std::size_t characters);
    bool place(const Stray& stray, const UnitAddress& seenAt, std::optional<UnitAddress> self);
    bool report(ScanFinding finding, const UnitAddress& address, std::size_t characters);
    bool couldBeLate(Clock::TimePoint from) const;

    SerialLink& m_link;
    ModeSettings& m_mode;
    UnitCommand m_command;
    Clock::Duration m_presenceWait;
    std::function<void(ScanFinding)> m_tell;
    // Addresses that showed nothing within the presence wait and were not asked again since: the
    // ones a late answer may have come from.
    std::vector<Asked> m_empty;
    // Addresses where a unit was found, for characters one sends after its answer.
    std::vector<Asked> m_units;
    // Addresses told as the source of a late answer.
    std::vector<UnitAddress> m_late;
    Clock::TimePoint m_lastAskedAt{}; // the last request complete
    Clock::TimePoint m_lastWaitEnd{}; // the wait for its answer over
    bool m_waited = false;            // a request's wait has ended since the scan started
    bool m_portFailed = false;
    bool m_flooded = false;
};

std::optional<Probe> Scanner::probe(const UnitAddress& address, Clock::Duration wait,
                                    bool stopAtStale) {
    Probe p;
    p.address = address;
    m_mode.UnitId = address;
    p.answered = m_command.requestIfPresent(kRequestSystemCode, wait);
    p.askedAt = m_command.askedAt();
    p.lastAskedAt = p.askedAt;
    p.stale = m_command.staleInput();
    // An answer that may hold another's late characters is not judged: no need to confirm it.
    const bool judged = !(stopAtStale && m_waited && !p.stale.empty());
    if (p.answered && judged && !m_link.hasWriteError()) {
        p.system = m_link.ReceiveBuffer();
        p.systemStart = m_command.answerStart();
        p.confirmed = m_command.requestIfPresent(confirmCode(), wait);
        p.staleBeforeCamera = m_command.staleCharacters();
        p.lastAskedAt = m_command.askedAt();
        if (p.confirmed) {
            p.camera = m_link.ReceiveBuffer();
            p.cameraStart = m_command.answerStart();
        }
    }
    if (m_link.hasWriteError()) {
        m_portFailed = true;
        return std::nullopt;
    }
    m_lastAskedAt = p.lastAskedAt;
    m_lastWaitEnd = m_link.clock().now();
    m_waited = true;
    return p;
}

// Lets the line go quiet and throws away what came meanwhile: an answer to the last request may
// start until its reply wait is over, and the line is quiet once nothing came for a while after
// that. A line that does not go quiet never stops sending: that is told and ends the scan.
bool Scanner::settle(const UnitAddress& address, std::size_t characters) {
    Clock& clock = m_link.clock();
    const Clock::TimePoint due = m_lastAskedAt + kReplyWait;
    const Clock::Duration before = std::max(Clock::Duration::zero(), due - clock.now());
    Clock::TimePoint changed = clock.now();
    bool quiet = false;
    // What comes is thrown away as it comes: a port keeps only so much waiting, and a full one
    // would look quiet.
    m_link.pauseForReply(before + kLongestSending, [&](std::size_t waiting) {
        const Clock::TimePoint now = clock.now();
        if (waiting > 0) {
            m_link.discardInput();
            changed = now;
        }
        quiet = now >= due && now - changed >= kQuietGap;
        return quiet;
    });
    m_link.discardInput();
    m_lastWaitEnd = clock.now();
    if (quiet)
        return true;
    const std::string at = addressText(address);
    if (characters > std::size_t(kLongestReply))
        m_tell(fault(address, Kind::Flood,
                     QORZUL_TEXT("SiteScan",
                                 "something keeps sending on the line at %1 (%2 in one wait, "
                                 "where a reply holds at most %3): no unit can be heard over it, "
                                 "so the scan ended here; find what sends and disconnect it, then "
                                 "scan again"),
                     QORZUL_TEXT("SiteScan",
                                 "Something keeps sending on the line at %1 (%2 in one wait, "
                                 "where a reply holds at most %3): no unit can be heard over it, "
                                 "so the scan ended here; find what sends and disconnect it, then "
                                 "scan again."),
                     {at, charactersText(characters), std::to_string(kLongestReply)}));
    else
        m_tell(fault(address, Kind::Flood,
                     QORZUL_TEXT("SiteScan",
                                 "something keeps sending on the line at %1 (characters came "
                                 "without a pause for %2 after the answer's wait): no unit can be "
                                 "heard over it, so the scan ended here; find what sends and "
                                 "disconnect it, then scan again"),
                     QORZUL_TEXT("SiteScan",
                                 "Something keeps sending on the line at %1 (characters came "
                                 "without a pause for %2 after the answer's wait): no unit can be "
                                 "heard over it, so the scan ended here; find what sends and "
                                 "disconnect it, then scan again."),
                     {at, millisecondsText(kLongestSending)}));
    m_flooded = true;
    return false;
}

// Tells a finding. A fault of the line or of a unit is told once the line has gone quiet; where
// it does not, the line that never stops sending is told instead. Two units answering at once
// ended their answers within the wait, as one does.
bool Scanner::report(ScanFinding found, const UnitAddress& address, std::size_t characters) {
    if (found.isFault() && found.kind != Kind::Shared && !settle(address, characters))
        return false;
    if (!found.isFault())
        m_units.push_back({found.address, m_link.clock().now()});
    m_tell(std::move(found));
    return true;
}

bool Scanner::couldBeLate(Clock::TimePoint from) const {
    return std::any_of(m_empty.begin(), m_empty.end(),
                       [from](const Asked& a) { return a.at + kReplyWait >= from; });
}

bool Scanner::ask(const UnitAddress& address) {
    // An answer seen here that may have been an earlier address's, and what it looked like.
    std::optional<Stray> earlier;
    Kind firstFault = Kind::Unit;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const bool waited = m_waited;
        const Clock::TimePoint lastWaitEnd = m_lastWaitEnd;
        const std::optional<Probe> p = probe(address, m_presenceWait, attempt == 0);
        if (!p)
            return false;
        if (attempt == 0 && waited && !p->stale.empty()) {
            // An answer came after its wait, and may run on into this address's answer: that is
            // not judged. The late one is placed, then this address is asked again.
            if (!settle(address, p->stale.size()) ||
                !place({p->stale, lastWaitEnd, p->askedAt}, address, std::nullopt))
                return false;
            continue;
        }
        if (!p->answered) {
            m_empty.push_back({address, p->askedAt});
            break;
        }
        if (!p->confirmed) {
            // No camera answer followed: the first answer was not (only) this address's.
            if (!settle(address, p->system.size()) ||
                !place({p->system, p->answeredAt(), p->answeredAt()}, address, address))
                return false;
            break;
        }
        const ScanFinding verdict = judge(*p);
        const std::size_t characters = std::max(p->system.size(), p->camera.size());
        if (verdict.isFault() && verdict.kind != Kind::Shared && attempt == 0 &&
            couldBeLate(p->askedAt)) {
            // An earlier address's late answer may have run into this one's. Asked again on a
            // quiet line, the address shows whether the fault is its own.
            if (!settle(address, characters))
                return false;
            earlier = Stray{p->system, p->askedAt, p->askedAt + kReplyWait};
            firstFault = verdict.kind;
            continue;
        }
        if (earlier && verdict.kind == firstFault)
            earlier.reset(); // the same fault twice: this address's own
        if (!report(verdict, address, characters))
            return false;
        break;
    }
    return !earlier || place(*earlier, address, std::nullopt);
}

bool Scanner::finish() {
    Clock& clock = m_link.clock();
    if (m_empty.empty() || m_empty.back().at + kReplyWait <= clock.now())
        return true;
    const Clock::TimePoint from = m_lastWaitEnd;
    bool came = false;
    m_link.pauseForReply(m_empty.back().at + kReplyWait - clock.now(), [&came](std::size_t n) {
        came = n > 0;
        return came;
    });
    if (!came)
        return true;
    // Enough of it to show a header, where the unit sends one.
    const Clock::TimePoint seen = clock.now();
    m_link.pauseForReply(kReplyWait, [](std::size_t n) { return n >= kReplyDataStart - 1; });
    m_link.PrepareReceive();
    const Bytes bytes = m_link.ReadInput() ? m_link.ReceiveBuffer() : Bytes();
    const UnitAddress last = m_empty.back().address;
    return settle(last, bytes.size()) && place({bytes, from, seen}, last, std::nullopt);
}

// Finds where characters that came after their wait came from: each address that was asked
// within the reply wait before they started and showed nothing (and self, when given) is asked
// again with the whole reply wait. Where the characters start with a request's header, that
// names the one address to ask.
bool Scanner::place(const Stray& stray, const UnitAddress& seenAt,
                    std::optional<UnitAddress> self) {
    std::vector<UnitAddress> candidates;
    for (const Asked& a : m_empty)
        if (a.at <= stray.to && a.at + kReplyWait >= stray.from)
            candidates.push_back(a.address);
    if (self && std::find(candidates.begin(), candidates.end(), *self) == candidates.end())
        candidates.push_back(*self);
    std::optional<UnitAddress> named = headerAddress(stray.bytes);
    const auto known = [](const std::vector<Asked>& list, const UnitAddress& address) {
        return std::any_of(list.begin(), list.end(),
                           [&](const Asked& a) { return a.address == address; });
    };
    // A late answer already told comes again after the address was asked again: told once.
    const bool told = named && std::find(m_late.begin(), m_late.end(), *named) != m_late.end();
    if (told)
        candidates = self ? std::vector<UnitAddress>{*self} : std::vector<UnitAddress>{};
    else if (named && (known(m_empty, *named) ||
                       std::find(candidates.begin(), candidates.end(), *named) != candidates.end()))
        candidates = {*named};
    std::erase_if(m_empty, [&](const Asked& a) {
        return std::find(candidates.begin(), candidates.end(), a.address) != candidates.end();
    });

    const std::size_t characters = stray.bytes.size();
    if (candidates.empty() && told)
        return true;
    if (candidates.empty()) {
        // Not an empty address's: after a unit's answer, the unit's own characters.
        const auto unit = std::find_if(m_units.rbegin(), m_units.rend(), [&](const Asked& a) {
            return a.at <= stray.to && a.at + kReplyWait >= stray.from;
        });
        if (unit != m_units.rend())
            return report(
                fault(unit->address, Kind::Late,
                      QORZUL_TEXT("SiteScan", "%1 came after the answer of %2 was taken whole "
                                              "(2.5 s): the unit sends characters late, which a "
                                              "read takes as part of the next reply"),
                      QORZUL_TEXT("SiteScan", "%1 came after the answer of %2 was taken whole "
                                              "(2.5 s): the unit sends characters late, which a "
                                              "read takes as part of the next reply."),
                      {charactersText(characters), addressText(unit->address)}),
                seenAt, characters);
        return report(
            fault(seenAt, Kind::Noise,
                  QORZUL_TEXT("SiteScan", "%1 came before %2 was asked, when no answer was due "
                                          "(no address asked within 2.5 s before showed "
                                          "nothing): noise on the line, or a unit that answers "
                                          "later than a read waits"),
                  QORZUL_TEXT("SiteScan", "%1 came before %2 was asked, when no answer was due "
                                          "(no address asked within 2.5 s before showed "
                                          "nothing): noise on the line, or a unit that answers "
                                          "later than a read waits."),
                  {charactersText(characters), addressText(seenAt)}),
            seenAt, characters);
    }

    bool answered = false;
    for (const UnitAddress& address : candidates) {
        const std::optional<Probe> p = probe(address, kReplyWait);
        if (!p)
            return false;
        if (!p->answered)
            continue;
        if (!p->confirmed) {
            // Another late answer, perhaps this address's own after the reply wait.
            if (!named)
                named = headerAddress(p->system);
            if (!settle(address, p->system.size()))
                return false;
            continue;
        }
        ScanFinding found = judge(*p);
        if (!found.isFault()) {
            const Clock::Duration latest = std::max(p->systemStart, p->cameraStart);
            found.answersLate = latest > m_presenceWait;
            found.text = foundAgainText(found, p->cameraStart, m_presenceWait);
        }
        answered = true;
        if (!report(std::move(found), address, std::max(p->system.size(), p->camera.size())))
            return false;
    }
    if (answered || told)
        return true;
    if (named) {
        m_late.push_back(*named);
        return report(
            fault(*named, Kind::Late,
                  QORZUL_TEXT("SiteScan", "an answer from %1 came after its wait (%2); asked "
                                          "again, %1 does not answer within the 2.5 s a read "
                                          "waits: the unit answers later than that, or only at "
                                          "times"),
                  QORZUL_TEXT("SiteScan", "An answer from %1 came after its wait (%2); asked "
                                          "again, %1 does not answer within the 2.5 s a read "
                                          "waits: the unit answers later than that, or only at "
                                          "times."),
                  {addressText(*named), charactersText(characters)}),
            seenAt, characters);
    }
    const Message from = candidates.size() == 1 ? Message(addressText(candidates.front()))
                                                : Message(QORZUL_TEXT("SiteScan", "one of %1"),
                                                          {addressesText(candidates)});
    m_late.insert(m_late.end(), candidates.begin(), candidates.end());
    return report(
        fault(candidates.front(), Kind::Late,
              QORZUL_TEXT("SiteScan", "%1 of an answer came after its wait, from %2 (asked within "
                                      "2.5 s before they came) or from an address asked earlier; "
                                      "asked again, none answers within the 2.5 s a read waits: a "
                                      "unit answers later than that, or something else sends on "
                                      "the line"),
              QORZUL_TEXT("SiteScan", "%1 of an answer came after its wait, from %2 (asked within "
                                      "2.5 s before they came) or from an address asked earlier; "
                                      "asked again, none answers within the 2.5 s a read waits: a "
                                      "unit answers later than that, or something else sends on "
                                      "the line."),
              {charactersText(characters), from}),
        seenAt, characters);
}

} // namespace

int ScanResult::units() const {
    return int(std::count_if(findings.begin(), findings.end(),
                             [](const ScanFinding& f) { return !f.isFault(); }));
}

int ScanResult::faults() const {
    return int(findings.size()) - units();
}

std::vector<UnitAddress> SiteScan::numericRange(int from, int to) {
    std::vector<UnitAddress> addresses;
    for (int n = std::max(from, 0); n <= std::min(to, 999); ++n) {
        char text[4];
        std::snprintf(text, sizeof text, "%03d", n);
        addresses.push_back({std::uint8_t(text[0]), std::uint8_t(text[1]), std::uint8_t(text[2])});
    }
    return addresses;
}

std::optional<UnitAddress> SiteScan::parseAddress(const std::string& text) {
    if (text.size() != 3 || text.find_first_not_of(kUnitAddressCharacters) != std::string::npos)
        return std::nullopt;
    return UnitAddress{std::uint8_t(text[0]), std::uint8_t(text[1]), std::uint8_t(text[2])};
}

Clock::Duration SiteScan::duration(std::size_t addresses, Clock::Duration presenceWait) {
    if (addresses == 0)
        return {};
    const Clock::Duration tail = std::max(Clock::Duration(kReplyWait - presenceWait), {});
    return Clock::Duration(requestDuration(presenceWait) * std::ptrdiff_t(addresses)) + tail;
}

Clock::Duration SiteScan::unitDuration() {
    return 2 * requestDuration(kReplyWait);
}

Clock::Duration SiteScan::unitExtra(Clock::Duration presenceWait) {
    return unitDuration() - requestDuration(presenceWait);
}

ScanResult SiteScan::scan(SerialLink& link, ModeSettings& mode,
                          const std::vector<UnitAddress>& addresses, Clock::Duration presenceWait,
                          TransferObserver& observer,
                          const std::function<void(const ScanFinding&)>& found,
                          const std::function<bool()>& stopRequested) {
    ScanResult result;
    if (!mode.LinkOpen) {
        result.result = TransferResult::failure(
            noPortOpenMessage(QORZUL_TEXT("SiteScan", "no unit was asked")));
        return result;
    }
    if (const auto lost = link.startTransfer(); !lost.empty()) {
        result.result = TransferResult::failure(lost);
        return result;
    }
    const UnitAddress kept = mode.UnitId;
    Scanner scanner(link, mode, presenceWait, [&](ScanFinding finding) {
        if (found)
            found(finding);
        result.findings.push_back(std::move(finding));
    });
    observer.progress(0);
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        if (i > 0 && stopRequested && stopRequested()) {
            result.stopped = true;
            break;
        }
        bool goOn = scanner.ask(addresses[i]);
        if (goOn && i + 1 == addresses.size())
            goOn = scanner.finish();
        if (scanner.portFailed()) {
            // On a line that echoes, a unit answering after the presence wait talks while the next
            // address is being asked; with the whole reply wait it never does.
            result.result = TransferResult::failure(lineFailedMessage(
                link, link.echoFault()
                          ? QORZUL_TEXT("SiteScan", "A unit that answers later than the scan "
                                                    "waits does this too: scan again with a wait "
                                                    "of 2500 ms.")
                          : QORZUL_TEXT("SiteScan", "Check the cable, then scan again.")));
            break;
        }
        result.asked = int(i + 1);
        observer.progress(int(100 * (i + 1) / addresses.size()));
        if (!goOn)
            break;
    }
    result.flooded = scanner.flooded();
    mode.UnitId = kept;
    return result;
}

} // namespace qorzul
