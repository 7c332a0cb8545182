#pragma once

#include "image/ConfigImage.h"
#include "link/Clock.h"
#include "text/Message.h"
#include "transfer/StoreFrames.h"
#include "transfer/TextPlace.h"
#include "transfer/UnitBlocks.h"

#include <string>
#include <vector>

namespace qorzul {

// What a changes-only write sends: the frames of a whole write whose data differ from what the
// unit holds, each exactly as the whole write sends it and in its order, and the cameras that
// differ but that the revision never writes. The program and qorzul-cli both plan here.
struct ChangePlan {
    std::vector<StoreFrame> frames;
    std::vector<int> camerasNotWritten; // camera indices

    // The frames of `image` that differ from `held`, what the unit is known to hold.
    static ChangePlan between(const ConfigImage& held, const ConfigImage& image,
                              const std::string& firmwareRevision);
    // Every frame of a whole write: nothing is known of what the unit holds.
    static ChangePlan whole(const ConfigImage& image, const std::string& firmwareRevision);

    bool empty() const { return frames.empty(); }
    // The blocks the frames store, for reading them back.
    UnitBlocks blocks() const { return blocksOf(frames); }
    // The frames' time on the line.
    Clock::Duration duration() const;
    // "camera 3, sequence 2 and system block".
    Message framesText() const;
    // One line for each camera the revision does not take: "camera 14 differs, but a unit with
    // firmware 337 does not take its block", or at the start of a sentence "Camera 14 differs,
    // ...".
    std::vector<Message> notWrittenTexts(const std::string& firmwareRevision,
                                         TextPlace place) const;
};

} // namespace qorzul
