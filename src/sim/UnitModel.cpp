/*
 * Turns the bytes a program sends down the line into changes of a held settings image and into
 * events for the caller to log or send. receive cuts the stream at carriage returns and endFrame
 * undoes the escape; handleFrame then checks address and code and passes the frame to a store
 * method or to answer. A store writes to m_image or m_spareTables and is told in the log alone,
 * with no reply, while answer builds a reply from that same state, so a later request shows what
 * was stored. The frame under way is kept between calls, so frames have to be fed in the order
 * they arrive.
 */
#include "sim/UnitModel.h"

#include "image/CameraLayout.h"
#include "image/Conversions.h"
#include "transfer/CommandSet.h"
#include "transfer/RemoteKeys.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

namespace qorzul {

namespace {

constexpr Byte kCarriageReturn = 13;
constexpr Byte kEscapeFirst = 0xFE;
constexpr Byte kEscapeSecond = 0x02;
constexpr std::size_t kHeaderLength = 8; // "=", the address, the command code

// The camera record as the unit holds it: the program's record with each fixed pair (0xFE 0x02
// in the program's record, the escape of a 13 on the line) as one 13.
constexpr std::size_t kUnitCameraLength = cam::kUnitRecordSize;
// The first and last entries serve as the lowest and highest display table number, and unitTable
// gets an index by subtracting the first. The list therefore has to stay ascending and without
// gaps.
constexpr int kFirstDispTable = kDispTableNumbers.front();
constexpr int kUnitTableCount = kDispTableNumbers.back() + 1;
// What the table slots 4..7 hold in a new unit: not zero, so a reader that takes them shows it.
constexpr Byte kSpareTableFill = 0xEE;

// The program's record as the unit holds it.
std::vector<Byte> unitRecord(const CameraRecord& record) {
    // Neither pair is looked at: whatever the record holds at those two places, a single 13 takes
    // its place. The result is two bytes shorter than the record, and everything after the first
    // pair moves forward.
    std::vector<Byte> out(record.begin(), record.begin() + cam::kFirstFixedPair);
    out.push_back(kCarriageReturn);
    out.insert(out.end(), record.begin() + cam::kFirstFixedPair + 2,
               record.begin() + cam::kSecondFixedPair);
    out.push_back(kCarriageReturn);
    out.insert(out.end(), record.begin() + cam::kSecondFixedPair + 2, record.end());
    return out;
}

// Works from left to right, so FE FE 02 becomes FE 0D. A 254 at the very end has no partner and
// stays as it is. Data that really held 254 then 2 is also joined into one 13, which the length
// checks of the stores then notice.
std::vector<Byte> unescaped(const std::vector<Byte>& line) {
    std::vector<Byte> out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == kEscapeFirst && i + 1 < line.size() && line[i + 1] == kEscapeSecond) {
            out.push_back(kCarriageReturn);
            ++i;
        } else {
            out.push_back(line[i]);
        }
    }
    return out;
}

// One character for each byte, so the text is as long as the input and control bytes cannot
// disturb the log.
std::string printable(std::span<const Byte> bytes) {
    std::string text;
    for (Byte b : bytes)
        text += std::isprint(b) ? char(b) : '.';
    return text;
}

// The mask keeps the text to two digits, so "0x0A" and its terminating zero take five of the eight
// characters.
std::string hexByte(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value & 0xFF);
    return text;
}

// The camera index is the code's position in kCameraCodes, so the order of that list decides which
// record a request gets.
std::optional<int> cameraOfCode(std::string_view code) {
    const auto found = std::find(kCameraCodes.begin(), kCameraCodes.end(), code);
    if (found == kCameraCodes.end())
        return std::nullopt;
    return int(found - kCameraCodes.begin());
}

// "key 0x0A "10"": the code and the caption of the key on the unit's keyboard.
std::string keyText(int code) {
    std::string text = "key " + hexByte(code);
    const auto key = std::find_if(kRemoteKeys.begin(), kRemoteKeys.end(),
                                  [code](const RemoteKey& k) { return k.code == code; });
    if (key != kRemoteKeys.end())
        text += " \"" + std::string(key->caption) + "\"";
    else
        text += " (no key of the keyboard)";
    return text;
}

// Searching backwards from position 0 can match at the start alone, so a long text is not scanned
// any further.
bool startsWith(const std::string& text, std::string_view prefix) {
    return text.rfind(prefix, 0) == 0;
}

void log(std::vector<UnitEvent>& events, std::string text) {
    events.push_back({UnitEvent::Kind::Log, std::move(text), {}, {}});
}

// The hint about the escape is added for short data alone, because undoing the escape can shrink a
// frame but not lengthen it.
std::string lengthMismatch(const std::string& what, std::size_t got, std::size_t expected) {
    std::string text = what + " not stored: " + std::to_string(got) +
                       " bytes after undoing the escape where it holds " + std::to_string(expected);
    if (got < expected)
        text += " (a byte 254 followed by a byte 2 cannot be told from an escaped 13)";
    return text;
}

} // namespace

// Works on its own image, which the stores change; image() hands out the current state for saving.
UnitModel::UnitModel(const ConfigImage& image, const std::array<Byte, 3>& unitId,
                     const UnitFaults& faults, const UnitAnswering& answering)
    : m_image(image)
    , m_unitId(unitId)
    , m_faults(faults)
    , m_answering(answering) {
    for (Table& table : m_spareTables)
        table.fill(kSpareTableFill);
}

// Maps one run of numbers onto three places: the sequence tables, the spare ones, then the display
// tables. No range is checked, so the caller must keep t within 0..14. The reference points into
// the model, and a later store shows through it.
const Table& UnitModel::unitTable(int t) const {
    if (t < kSeqTableCount)
        return m_image.SeqTable[t];
    if (t < kFirstDispTable)
        return m_spareTables[t - kSeqTableCount];
    return m_image.DispTable[t - kFirstDispTable];
}

// Shares the mapping of unitTable so that reading and storing cannot disagree. Casting the const
// away is allowed because this method runs on a model that is not const.
Table& UnitModel::mutableTable(int t) {
    return const_cast<Table&>(std::as_const(*this).unitTable(t));
}

std::vector<UnitEvent> UnitModel::receive(std::span<const Byte> bytes) {
    std::vector<UnitEvent> events;
    for (Byte b : bytes) {
        // One carriage return both closes a frame and opens the next, so a frame is not handled
        // until the return after it arrives. Two in a row make an empty frame, which endFrame
        // passes over.
        if (b == kCarriageReturn) {
            if (m_inFrame)
                endFrame(events);
            m_inFrame = true;
            m_frame.clear();
            m_overflow = false;
        } else if (m_inFrame && !m_overflow) {
            // The limit counts bytes as on the line, with each escape as two. The 1025th byte
            // drops the whole frame and is logged once; the flag then skips the rest up to the
            // next carriage return, so the tail is not taken for a command.
            if (m_frame.size() < kMaxFrameLength) {
                m_frame.push_back(b);
            } else {
                m_overflow = true;
                m_frame.clear();
                log(events, "ignored: more than " + std::to_string(kMaxFrameLength) +
                                " bytes without a carriage return");
            }
        }
    }
    return events;
}

void UnitModel::endFrame(std::vector<UnitEvent>& events) {
    if (m_frame.empty() || m_overflow)
        return;
    // The escape is undone after the cut at carriage returns. The other way round, a 13 in the
    // data would end its own frame.
    const std::vector<Byte> body = unescaped(m_frame);
    const std::size_t shown = std::min(body.size(), kHeaderLength);
    // The event carries the frame still escaped and comes before handling, so a trace shows the
    // bytes ahead of what they caused. A frame shorter than the header is shown as far as it goes.
    events.push_back(
        {UnitEvent::Kind::Frame, printable(std::span(body).first(shown)), m_frame, {}});
    handleFrame(body, events);
}

void UnitModel::handleFrame(const std::vector<Byte>& body, std::vector<UnitEvent>& events) {
    // The length is tested first because all that follows reads by position: "=" at 0, the address
    // at 1 to 3, the code at 4 to 7. In "=0013500" the address is 001 and the code 3500.
    if (body.size() < kHeaderLength || body[0] != '=') {
        log(events, "ignored: a frame that is no command (" + printable(body) + ")");
        return;
    }
    if (!std::equal(m_unitId.begin(), m_unitId.end(), body.begin() + 1)) {
        log(events, "ignored: a frame for unit " + printable(std::span(body).subspan(1, 3)));
        return;
    }
    const std::string code(body.begin() + 4, body.begin() + kHeaderLength);
    const std::span<const Byte> rest = std::span(body).subspan(kHeaderLength);

    const bool key = startsWith(code, kKeyPrefix);
    const bool request = code == kRequestSystemCode || code == kRequestTablesCode ||
                         startsWith(code, kRequestCameraPrefix) || key;
    // Requests and keys are complete with their code, so trailing bytes mean a damaged frame,
    // which must not be answered as if it were whole.
    if (request && !rest.empty()) {
        log(events, "ignored: " + code + " with " + std::to_string(rest.size()) +
                        " bytes after the command");
        return;
    }
    if (code == kRequestSystemCode)
        return answer(ReplyBlock::systemBlock(), code, events);
    if (code == kRequestTablesCode)
        return answer(ReplyBlock::tablesBlock(), code, events);
    if (startsWith(code, kRequestCameraPrefix)) {
        if (auto camera = cameraOfCode(std::string_view(code).substr(2)))
            return answer(ReplyBlock::cameraBlock(*camera), code, events);
        return log(events, "ignored: " + code + " names no camera");
    }
    // Both characters have to be hex digits; otherwise the code falls through to the unknown
    // commands. "0A" gives 16 * 0 + 10 = 10. A key is logged and changes nothing in the image.
    if (key && std::isxdigit(Byte(code[2])) && std::isxdigit(Byte(code[3]))) {
        const int keyCode = 16 * HexDigitValue(code[2]) + HexDigitValue(code[3]);
        return log(events, keyText(keyCode));
    }
    if (code == kStoreCameraCode)
        return storeCamera(rest, events);
    if (code == kStoreTableCode || code == kStoreDoubleTableCode)
        return storeTables(code, rest, events);
    if (code == kStoreSystemCode)
        return storeSystem(rest, events);
    log(events, "ignored: unknown command " + printable(std::span(body).subspan(4, 4)));
}

void UnitModel::storeCamera(std::span<const Byte> rest, std::vector<UnitEvent>& events) {
    // The size test guards the two reads after it. The index is checked here because it selects
    // the record to be overwritten.
    if (rest.size() < 2 || rest[0] != kStoreCameraParameter || rest[1] >= kCameraCount) {
        log(events, "ignored: 3500 without a camera index 0..15");
        return;
    }
    const int camera = rest[1];
    const std::string what = ReplyBlock::cameraBlock(camera).name();
    const std::span<const Byte> data = rest.subspan(2);
    if (data.size() != kUnitCameraLength) {
        log(events, lengthMismatch(what, data.size(), kUnitCameraLength));
        return;
    }
    // Data of the right length can still be shifted inside, and a 13 at both places shows that it
    // is not. Every check comes before the first copy, so a refused store leaves the old record
    // untouched.
    if (data[cam::kUnitFirstPair] != kCarriageReturn ||
        data[cam::kUnitSecondPair] != kCarriageReturn) {
        log(events, what + " not stored: its fixed pairs are not where a camera record has them");
        return;
    }
    CameraRecord& record = m_image.CamData[camera];
    // Copies the three stretches around the pairs. At each pair the source steps over one byte and
    // the record over two, which opens the gaps that the loop below fills.
    std::copy_n(data.begin(), cam::kUnitFirstPair, record.begin());
    std::copy(data.begin() + cam::kUnitFirstPair + 1, data.begin() + cam::kUnitSecondPair,
              record.begin() + cam::kFirstFixedPair + 2);
    std::copy(data.begin() + cam::kUnitSecondPair + 1, data.end(),
              record.begin() + cam::kSecondFixedPair + 2);
    for (int k : cam::kFixedPairs) {
        record[k] = kEscapeFirst;
        record[k + 1] = kEscapeSecond;
    }
    log(events, "stored " + what);
}

void UnitModel::storeTables(const std::string& code, std::span<const Byte> rest,
                            std::vector<UnitEvent>& events) {
    const int count = code == kStoreDoubleTableCode ? 2 : 1;
    // The count is added so that a double store cannot run past the end: with 15 tables, number 14
    // passes alone (14 + 1 = 15) but not as the first of two (14 + 2 = 16).
    if (rest.size() < 2 || rest[0] != kStoreTableParameter || rest[1] + count > kUnitTableCount) {
        log(events, "ignored: " + code + " without a table number");
        return;
    }
    const int first = rest[1];
    const std::string what =
        count == 1 ? "table " + std::to_string(first)
                   : "tables " + std::to_string(first) + " and " + std::to_string(first + 1);
    const std::span<const Byte> data = rest.subspan(2);
    if (data.size() != std::size_t(count * kTableSize)) {
        log(events, lengthMismatch(what, data.size(), count * kTableSize));
        return;
    }
    // A double store carries its two tables back to back. The spare numbers are accepted too, and
    // the next tables reply sends what was stored there.
    for (int i = 0; i < count; ++i)
        std::copy_n(data.begin() + i * kTableSize, kTableSize, mutableTable(first + i).begin());
    log(events, "stored " + what);
}

void UnitModel::storeSystem(std::span<const Byte> rest, std::vector<UnitEvent>& events) {
    if (rest.size() < 2 ||
        !std::equal(kStoreSystemParameters.begin(), kStoreSystemParameters.end(), rest.begin())) {
        log(events, "ignored: 3558 without its parameters 0x02 0x00");
        return;
    }
    const std::span<const Byte> data = rest.subspan(2);
    // The block is replaced as a whole or not at all; the exact length is also what keeps the copy
    // below within SysData.
    if (data.size() != std::size_t(kSysDataSize)) {
        log(events, lengthMismatch("system block", data.size(), kSysDataSize));
        return;
    }
    std::copy(data.begin(), data.end(), m_image.SysData.begin());
    log(events, "stored system block");
}

// Data goes out as it is held, without putting the escape back, so a 13 in a table leaves as a
// bare 13.
std::vector<Byte> UnitModel::replyData(const ReplyBlock& block) const {
    std::vector<Byte> data;
    switch (block.kind) {
    case ReplyBlock::Kind::Camera:
        // As far as the program reads: its bytes 0..133 with the first pair as one character.
        data = unitRecord(m_image.CamData[block.camera]);
        data.resize(kCameraReplyLength - kHeaderLength);
        break;
    case ReplyBlock::Kind::Tables:
        // Sends the tables in number order with the spare ones in between, so table t starts t *
        // kTableSize bytes into the data.
        for (int t = 0; t < kUnitTableCount; ++t)
            data.insert(data.end(), unitTable(t).begin(), unitTable(t).end());
        break;
    case ReplyBlock::Kind::System:
        data.assign(m_image.SysData.begin(), m_image.SysData.end());
        break;
    }
    return data;
}

// Each choice gives eight characters, so the data begins at position 9 whichever is set. Not
// const, because random characters advance the noise source.
std::vector<Byte> UnitModel::replyStart(const std::string& code) {
    switch (m_faults.replyStart) {
    case ReplyStart::Header:
        break;
    case ReplyStart::Fixed:
        return {kFixedReplyStart.begin(), kFixedReplyStart.end()};
    case ReplyStart::Random:
        return m_noise.next(kHeaderLength);
    }
    std::vector<Byte> header{'='};
    header.insert(header.end(), m_unitId.begin(), m_unitId.end());
    header.insert(header.end(), code.begin(), code.end());
    return header;
}

void UnitModel::answer(const ReplyBlock& block, const std::string& code,
                       std::vector<UnitEvent>& events) {
    // Leaves before anything is built, so a silent unit logs the request but queues no reply.
    if (m_faults.silent) {
        log(events, "not answering " + block.name() + " (silent)");
        return;
    }
    std::vector<Byte> reply = replyStart(code);
    const std::vector<Byte> data = replyData(block);
    reply.insert(reply.end(), data.begin(), data.end());
    // Taken before the extra characters are added: it marks where the trailer may be split off. A
    // negative extra counts as none, since as an unsigned size it would be enormous.
    const std::size_t lastRead = reply.size();
    reply.insert(reply.end(), std::size_t(std::max(m_answering.extra, 0)), kExtraFill);

    const std::size_t full = reply.size();
    std::string text = "answered " + block.name() + " with ";
    // Garbage wins over a short reply for the same block. A short count is measured against the
    // length with the extra characters, and one that reaches it leaves the reply whole.
    if (m_faults.garbage.contains(block)) {
        // A line at the wrong speed turns the reply into noise and loses characters on the way
        // (several wrongly timed bits make one character). The reply carries no checksum and its
        // first characters are not read, so only the count can show it: half of them, short of
        // every block's length by far and yet plainly more than the silence of no reply.
        reply = m_noise.next(full / 2);
        text += std::to_string(reply.size()) + " random characters of " + std::to_string(full) +
                " (garbage)";
    } else if (auto it = m_faults.shortReply.find(block);
               it != m_faults.shortReply.end() && std::size_t(it->second) < full) {
        reply.resize(it->second);
        text += std::to_string(reply.size()) + " of " + std::to_string(full) + " characters";
    } else {
        text += std::to_string(full) + " characters";
    }
    std::chrono::milliseconds delay = m_answering.delay;
    // The late time takes the place of the normal delay and is not added to it, so it can also
    // make an answer come sooner.
    if (auto it = m_faults.late.find(block); it != m_faults.late.end())
        delay = it->second;
    if (delay.count() > 0)
        text += " after " + std::to_string(delay.count()) + " ms";
    // The characters past the last position read leave as a reply of their own, right behind
    // the rest and after the silence.
    std::vector<Byte> trailer;
    const std::chrono::milliseconds pause = m_answering.trailerPause;
    // Tested after any shortening, so there may be less to split off, or nothing. With 100
    // characters read, 5 extra and a short count of 103, the reply keeps 100 and the trailer gets
    // 3.
    if (pause.count() > 0 && !m_faults.garbage.contains(block) && reply.size() > lastRead) {
        trailer.assign(reply.begin() + std::ptrdiff_t(lastRead), reply.end());
        reply.resize(lastRead);
        text += ", the last " + std::to_string(trailer.size()) + " after a silence of " +
                std::to_string(pause.count()) + " ms";
    }
    // The main part has to be pushed before its trailer, as both carry the same delay. The
    // trailer's text stays empty because this event already tells of it, and the loop that sends
    // replies logs no line for an empty text.
    events.push_back({UnitEvent::Kind::Reply, std::move(text), std::move(reply), delay});
    if (!trailer.empty())
        events.push_back({UnitEvent::Kind::Reply, {}, std::move(trailer), delay, pause});
}

} // namespace qorzul
