#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qorzul {

// The 70 characters a unit-address character can be, in the order of the address lists.
inline constexpr std::string_view kUnitAddressCharacters =
    "0123456789:<>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz ,-./";

// The program-wide record of the mode dialog's choices and the link state. Plain data: the mode
// dialog, the serial link and the main window write it.
struct ModeSettings {
    std::uint8_t PortNumber = 0; // 1..4 once Com1..Com4 opened; 0 for a port opened by name
    std::string PortDevice;      // the device of the current port, once one opened
    bool LinkOpen = false;
    std::string LineSettings;             // e.g. "1200,n,8,1"
    bool IsNtsc = false;                  // true NTSC, false PAL
    std::string ModelCode;                // "9VK" or "16VK"
    std::string FirmwareRevision;         // "337" or "338"
    std::array<std::uint8_t, 3> UnitId{}; // character codes of the unit address
};

// The model codes the mode dialog sets.
inline constexpr std::string_view kNineCameraModel = "9VK";
inline constexpr std::string_view kSixteenCameraModel = "16VK";

// The code of the nine- or the sixteen-camera model.
constexpr std::string_view modelCode(bool nineCamera) {
    return nineCamera ? kNineCameraModel : kSixteenCameraModel;
}

// Whether the mode values name the nine-camera QOR-9VK; every other code, none chosen yet
// included, lays the pages out for sixteen cameras.
inline bool isNineCameraModel(const ModeSettings& mode) {
    return mode.ModelCode == kNineCameraModel;
}

} // namespace qorzul
