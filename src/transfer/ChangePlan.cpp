/*
 * Plans a write as store frames plus the cameras the firmware will not take, and words both for
 * the user. between() compares two images and whole() takes one image as it is; the duration and
 * the texts are then worked out from the lists held.
 */
#include "transfer/ChangePlan.h"

#include "transfer/TransferDuration.h"
#include "transfer/TransferMessages.h"

namespace qorzul {

ChangePlan ChangePlan::between(const ConfigImage& held, const ConfigImage& image,
                               const std::string& firmwareRevision) {
    return {changedStoreFrames(held, image, firmwareRevision),
            changedCamerasNotWritten(held, image, firmwareRevision)};
}

ChangePlan ChangePlan::whole(const ConfigImage& image, const std::string& firmwareRevision) {
    // With nothing to compare against, no camera can be said to differ, so the second list stays
    // empty.
    return {storeFrames(image, firmwareRevision), {}};
}

Clock::Duration ChangePlan::duration() const {
    return TransferDuration::frames(frames);
}

Message ChangePlan::framesText() const {
    std::vector<Message> names;
    for (const StoreFrame& frame : frames)
        names.push_back(frame.name());
    return listed(names);
}

std::vector<Message> ChangePlan::notWrittenTexts(const std::string& firmwareRevision,
                                                 TextPlace place) const {
    // Two whole patterns, differing in the first letter, let a language word each position by
    // itself.
    constexpr TextPattern kStart = QORZUL_TEXT(
        "ChangePlan", "Camera %1 differs, but a unit with firmware %2 does not take its block");
    constexpr TextPattern kInside = QORZUL_TEXT(
        "ChangePlan", "camera %1 differs, but a unit with firmware %2 does not take its block");
    std::vector<Message> texts;
    // Indices count from 0 and the texts from 1: index 13 reads "Camera 14".
    for (int c : camerasNotWritten)
        texts.push_back(Message(place == TextPlace::Start ? kStart : kInside,
                                {std::to_string(c + 1), firmwareRevision}));
    return texts;
}

} // namespace qorzul
