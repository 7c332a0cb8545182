#include "transfer/TransferDuration.h"

#include "link/Timing.h"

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

Clock::Duration TransferDuration::read() {
    return read(UnitBlocks::all());
}

Clock::Duration TransferDuration::read(const UnitBlocks& blocks) {
    return blocks.count() * (kFrameFrame + kReplyWait);
}

Clock::Duration TransferDuration::frames(std::span<const StoreFrame> frames) {
    Clock::Duration total{};
    for (const StoreFrame& frame : frames)
        total +=
            kFrameFrame + sentAsPairs(frame.parameters) +
            (frame.escape == Escape::SendByte ? sentByByte(frame.data) : sentAsPairs(frame.data));
    return total;
}

Clock::Duration TransferDuration::write(const ConfigImage& image,
                                        const std::string& firmwareRevision) {
    return frames(storeFrames(image, firmwareRevision));
}

Clock::Duration TransferDuration::key() {
    return kFrameFrame;
}

} // namespace qorzul
