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

} // namespace qorzul
