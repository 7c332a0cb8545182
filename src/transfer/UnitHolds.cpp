/*
 * Remembers one image per port and address, and hands it out only while the whole key, model,
 * standard and firmware included, still matches.
 */
#include "transfer/UnitHolds.h"

namespace qorzul {

UnitKey UnitKey::of(const ModeSettings& mode, std::string port) {
    return {std::move(port), mode.UnitId, mode.ModelCode, mode.IsNtsc, mode.FirmwareRevision};
}

void UnitHolds::set(const UnitKey& key, const ConfigImage& image) {
    m_known.insert_or_assign(placeOf(key), Entry{key, image});
}

void UnitHolds::setWritten(const UnitKey& key, const ConfigImage& image, const UnitBlocks& sent) {
    // Blocks that were sent, the tables and the system block come from the written image; only
    // unsent cameras are taken back from the earlier one.
    ConfigImage held = image;
    if (const ConfigImage* before = this->image(key))
        for (int c = 0; c < kCameraCount; ++c)
            if (!sent.cameras[c])
                held.CamData[c] = before->CamData[c];
    set(key, held);
}

void UnitHolds::forget(const UnitKey& key) {
    m_known.erase(placeOf(key));
}

const ConfigImage* UnitHolds::image(const UnitKey& key) const {
    const auto it = m_known.find(placeOf(key));
    if (it == m_known.end() || !(it->second.key == key))
        return nullptr;
    // Points into the map: a later set changes the image behind it, and forget leaves it dangling.
    return &it->second.image;
}

} // namespace qorzul
