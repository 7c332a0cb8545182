#include "transfer/TransferDuration.h"

#include "link/Timing.h"
#include "transfer/WriteConfiguration.h"

#include <span>

namespace qorzul {

namespace {

constexpr std::uint8_t kCarriageReturn = 13;
// "=", the three address characters and the four characters of the command code. None of them
// can be a 13: the address characters and the codes are printable.
constexpr int kHeadBytes = 8;

// Two bare carriage returns, the resync pause, the head, and at the end the terminator.
constexpr Clock::Duration kFrameFrame =
    2 * kBytePause + kResyncPause + kHeadBytes * kBytePause + kBytePause;

// Through SendByte a 13 leaves as 0xFE, pause, 0x02, pause, then the byte's own pause.
Clock::Duration sentByByte(std::span<const std::uint8_t> bytes) {
    Clock::Duration total{};
    for (std::uint8_t b : bytes)
        total += b == kCarriageReturn ? 3 * kBytePause : kBytePause;
    return total;
}

// As an explicit pair a 13 is two plain bytes.
Clock::Duration sentAsPairs(std::span<const std::uint8_t> bytes) {
    Clock::Duration total{};
    for (std::uint8_t b : bytes)
        total += b == kCarriageReturn ? 2 * kBytePause : kBytePause;
    return total;
}

} // namespace

Clock::Duration TransferDuration::Read() {
    return kCameraCount * (kFrameFrame + kReplyWait) + 2 * (kFrameFrame + kReplyWait);
}

Clock::Duration TransferDuration::Write(const ConfigImage& image,
                                        const std::string& firmwareRevision) {
    Clock::Duration total{};
    for (int c : CamerasWritten(firmwareRevision)) {
        const std::uint8_t parameters[] = {1, static_cast<std::uint8_t>(c)};
        total += kFrameFrame + sentAsPairs(parameters) + sentByByte(image.CamData[c]);
    }
    // Parameters 0x04 and a table number other than 13: two plain bytes.
    for (int t = 0; t < kSeqTableCount; ++t)
        total += kFrameFrame + 2 * kBytePause + sentAsPairs(image.SeqTable[t]);
    for (int t = 0; t < kDispTableCount; ++t)
        total += sentAsPairs(image.DispTable[t]);
    total += 6 * (kFrameFrame + 2 * kBytePause); // tables 1..4, 5 with 6, and 7 of the display
    total += kFrameFrame + 2 * kBytePause + sentAsPairs(image.SysData);
    return total;
}

Clock::Duration TransferDuration::Key() {
    return kFrameFrame;
}

} // namespace qorzul
