/*
 * Spells the command codes that carry a camera or a key.
 */
#include "transfer/CommandSet.h"

namespace qorzul {

std::string requestCameraCode(int cameraIndex) {
    // at() throws std::out_of_range outside 0..15.
    return std::string(kRequestCameraPrefix) + std::string(kCameraCodes.at(cameraIndex));
}

std::string keyCommandCode(std::uint8_t keyCode) {
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    return std::string(kKeyPrefix) + kHexDigits[keyCode >> 4] + kHexDigits[keyCode & 0x0F];
}

} // namespace qorzul
