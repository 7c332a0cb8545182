#pragma once

#include "image/ConfigImage.h"
#include "image/SettingsCatalog.h"

#include <array>
#include <span>
#include <string>

namespace qorzul {

// The numeric values of the System page's clock fields at the moment the defaults are loaded.
// Each holds a value of its field's range; dayOfWeekIndex is the cmbDOW list index (0 Sunday ..
// 6 Saturday), -1 when no day is selected.
struct ClockFields {
    int minute = 0;
    int hour = 0;
    int dayOfWeekIndex = -1;
    int day = 1;
    int month = 1;
    int year = 1; // last two digits of the year
};

// The clock fields for a calendar date and time (year in four digits, month 1..12, day 1..31).
ClockFields clockFieldsFrom(int year, int month, int day, int hour, int minute);
// The clock fields for the computer's local date and time now.
ClockFields clockFieldsNow();

// What a new unit holds in a byte no setting covers.
struct UncoveredByte {
    int index = 0; // in SysData or in a camera's record
    Byte value = 0;
};
// The bytes of SysData (Region::System) or of a camera's record (Region::Camera) no setting
// covers, with what a new unit holds there, in position order.
std::span<const UncoveredByte> uncoveredDefaults(Region table);

// The pieces of the defaults, for callers that store them in a fixed order of their own. The
// same record goes to every camera but for the number in its title (camera 0 -> CAMERA-01).
CameraRecord defaultCameraRecord(int camera);
std::array<Table, kSeqTableCount> defaultSeqTables();
std::array<Table, kDispTableCount> defaultDispTables();
// modelCode "16VK" is the sixteen-camera model; any other code the nine-camera model.
std::array<Byte, kSysDataSize> defaultSysData(const std::string& modelCode, bool isNtsc,
                                              const ClockFields& clock);

// The whole image of a new unit; flags and zone copies as in a new image.
ConfigImage factoryDefaultsImage(const std::string& modelCode, bool isNtsc,
                                 const ClockFields& clock);

} // namespace qorzul
