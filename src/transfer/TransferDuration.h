#pragma once

#include "image/ConfigImage.h"
#include "link/Clock.h"
#include "transfer/StoreFrames.h"
#include "transfer/UnitBlocks.h"

#include <span>

#include <string>

namespace qorzul {

// The time a transfer takes at the line's pace: every byte 10 ms, a 13 sent as 0xFE 0x02 30 ms
// through SendByte and 20 ms as an explicit pair, the resync 120 ms, a reply 2.5 s. The pacing is
// fixed, so this is both the least time a transfer can take and what a progress display counts
// down from.
class TransferDuration {
public:
    // Eighteen requests of 2.71 s.
    static Clock::Duration read();
    // One request of 2.71 s for each block. A quick read of them takes at most this long.
    static Clock::Duration read(const UnitBlocks& blocks);
    // The frames sent one after the other.
    static Clock::Duration frames(std::span<const StoreFrame> frames);
    // The camera frames of the firmware revision, the ten table frames and the system frame.
    static Clock::Duration write(const ConfigImage& image, const std::string& firmwareRevision);
    // One key press.
    static Clock::Duration key();
};

} // namespace qorzul
