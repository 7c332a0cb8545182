#include "transfer/UnitHolds.h"

#include <utility>

namespace qorzul {

UnitKey UnitKey::of(const ModeSettings& mode, std::string port) {
    return {std::move(port), mode.UnitId, mode.ModelCode, mode.IsNtsc, mode.FirmwareRevision};
}

void UnitHolds::set(const UnitKey& key, const ConfigImage& image) {
    m_known = Entry{key, image};
}

void UnitHolds::setWritten(const UnitKey& key, const ConfigImage& image, const UnitBlocks& sent) {
    ConfigImage held = image;
    if (const ConfigImage* before = this->image(key))
        for (int c = 0; c < kCameraCount; ++c)
            if (!sent.cameras[c])
                held.CamData[c] = before->CamData[c];
    set(key, held);
}

void UnitHolds::forgetUnless(const UnitKey& key) {
    if (m_known && !(m_known->key == key))
        forget();
}

const ConfigImage* UnitHolds::image(const UnitKey& key) const {
    if (!m_known || !(m_known->key == key))
        return nullptr;
    return &m_known->image;
}

} // namespace qorzul
