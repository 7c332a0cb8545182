#include "transfer/SiteScan.h"

#include "image/SystemLayout.h"
#include "link/Timing.h"
#include "transfer/CommandSet.h"
#include "transfer/TransferMessages.h"

#include <algorithm>
#include <cstdio>
#include <span>

namespace qorzul {

namespace {

// The characters of a system request: two resync terminators, "=", the address, the code and the
// terminator, each followed by the byte pause.
constexpr int kRequestCharacters = 2 + 1 + 3 + 4 + 1;

std::string millisecondsText(Clock::Duration length) {
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(length).count()) +
           " ms";
}

// The first eight characters of the unit's system reply: "=", its address and the request's code.
Bytes headerOf(const UnitAddress& address) {
    // Reserved first and appended byte by byte: GCC 12 at -O3 misjudges a range insert into a
    // one-byte vector as out of bounds.
    Bytes header;
    header.reserve(1 + address.size() + kRequestSystemCode.size());
    header.push_back('=');
    for (const std::uint8_t c : address)
        header.push_back(c);
    for (const char c : kRequestSystemCode)
        header.push_back(static_cast<std::uint8_t>(c));
    return header;
}

ScanFinding lateFinding(const UnitAddress& address, std::size_t characters) {
    ScanFinding finding{address, ScanFinding::Kind::Late, {}, false, {}, {}};
    finding.text = std::to_string(characters) + " characters of an answer from " +
                   finding.addressText() +
                   " came after its wait: a unit there answers late; scan it again with a longer "
                   "wait";
    return finding;
}

// What a system reply shows: one unit, or characters no single unit sends. Replies carry no
// checksum, so a reply is one unit's only when it starts with the unit's own header, holds it
// only once, holds every position of the block and no more than one reply can, and names a model.
ScanFinding classify(const UnitAddress& address, const Bytes& reply, Clock::Duration start,
                     std::span<const UnitAddress> earlier) {
    ScanFinding finding{address, ScanFinding::Kind::Unit, {}, false, start, {}};
    const Bytes header = headerOf(address);
    const bool headed =
        reply.size() >= header.size() && std::equal(header.begin(), header.end(), reply.begin());
    const bool again =
        std::search(reply.begin() + 1, reply.end(), header.begin(), header.end()) != reply.end();
    const bool sized = replyHoldsEveryPosition(reply.size(), kSystemReplyLength) &&
                       reply.size() <= std::size_t(kLongestReply);
    const int model = sized ? reply[kReplyDataStart - 1 + sys::kModel] : 0;
    if (headed && !again && sized &&
        (model == sys::kModelNineCamera || model == sys::kModelSixteenCamera)) {
        finding.model = modelCode(model == sys::kModelNineCamera);
        finding.isNtsc = (reply[kReplyDataStart - 1 + sys::kFlagsA] & sys::kNtscBit) != 0;
        finding.text = finding.addressText() + "  QOR-" + finding.model + "  " +
                       (finding.isNtsc ? "NTSC" : "PAL") + "  answered after " +
                       millisecondsText(start);
        return finding;
    }
    // The header of an address asked before: a unit that answered after its wait.
    if (reply.size() >= header.size() && reply[0] == '=' &&
        std::equal(header.begin() + 4, header.end(), reply.begin() + 4)) {
        if (const auto other =
                SiteScan::parseAddress(std::string(reply.begin() + 1, reply.begin() + 4));
            other && std::find(earlier.begin(), earlier.end(), *other) != earlier.end())
            return lateFinding(*other, reply.size());
    }
    finding.kind = ScanFinding::Kind::Shared;
    finding.text = "two units may share address " + finding.addressText() + " (" +
                   std::to_string(reply.size()) + " characters came that no single unit sends)";
    return finding;
}

} // namespace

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
    const Clock::Duration one = kRequestCharacters * kBytePause + kResyncPause + presenceWait;
    return Clock::Duration(one * std::ptrdiff_t(addresses));
}

ScanResult SiteScan::scan(SerialLink& link, ModeSettings& mode,
                          const std::vector<UnitAddress>& addresses, Clock::Duration presenceWait,
                          TransferObserver& observer,
                          const std::function<void(const ScanFinding&)>& found,
                          const std::function<bool()>& stopRequested) {
    ScanResult result;
    if (!mode.LinkOpen) {
        result.result = TransferResult::failure(noPortOpenMessage("no unit was asked"));
        return result;
    }
    if (const std::string lost = link.beginTransfer(); !lost.empty()) {
        result.result = TransferResult::failure(lost);
        return result;
    }
    const UnitAddress kept = mode.UnitId;
    UnitCommand command(link, mode);
    const auto tell = [&](ScanFinding finding) {
        if (found)
            found(finding);
        result.findings.push_back(std::move(finding));
    };
    observer.progress(0);
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        if (i > 0 && stopRequested && stopRequested()) {
            result.stopped = true;
            break;
        }
        mode.UnitId = addresses[i];
        const bool came = command.requestIfPresent(kRequestSystemCode, presenceWait);
        if (link.hasWriteError()) {
            result.result = TransferResult::failure(
                lineFailedMessage(link, "Check the cable, then scan again."));
            break;
        }
        // What waited before this request came after the last one's wait ended.
        if (i > 0 && command.staleCharacters() > 0)
            tell(lateFinding(addresses[i - 1], command.staleCharacters()));
        if (came)
            tell(classify(addresses[i], link.ReceiveBuffer(), command.answerStart(),
                          std::span(addresses).first(i)));
        result.asked = int(i + 1);
        observer.progress(int(100 * (i + 1) / addresses.size()));
    }
    mode.UnitId = kept;
    return result;
}

} // namespace qorzul
