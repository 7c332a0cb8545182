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
    return {storeFrames(image, firmwareRevision), {}};
}

Clock::Duration ChangePlan::duration() const {
    return TransferDuration::frames(frames);
}

std::string ChangePlan::framesText() const {
    std::vector<std::string> names;
    for (const StoreFrame& frame : frames)
        names.push_back(frame.name());
    return listed(names);
}

std::vector<std::string> ChangePlan::notWrittenTexts(const std::string& firmwareRevision) const {
    std::vector<std::string> texts;
    for (int c : camerasNotWritten)
        texts.push_back("camera " + std::to_string(c + 1) + " differs, but a unit with firmware " +
                        firmwareRevision + " does not take its block");
    return texts;
}

} // namespace qorzul
