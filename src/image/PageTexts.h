#pragma once

#include <array>
#include <string_view>

// The captions and list items of the editor pages, in the system's own words. The pages build
// their controls from them, and `show` and the printed record describe the image with them, so
// a setting reads the same everywhere.
namespace qorzul::texts {

using Items2 = std::array<std::string_view, 2>;

// The two models, the nine-camera model first.
inline constexpr Items2 kModelNames{"QOR-9VK", "QOR-16VK"};
constexpr std::string_view modelName(bool nineCamera) {
    return kModelNames[nineCamera ? 0 : 1];
}

// System page lists, in the order the lists show them (list index = stored value or flag).
inline constexpr Items2 kVideoModes{"NTSC", "PAL"};
inline constexpr std::array<std::string_view, 3> kLanguages{"English", "French", "German"};
inline constexpr Items2 kDateFormats{"USA", "Europe"};
inline constexpr std::array<std::string_view, 4> kAlarmPics{"1", "4", "9", "16"};
inline constexpr Items2 kClearAlarm{"Manual", "Auto"};
inline constexpr Items2 kTimeFormats{"Normal", "Military"};
inline constexpr std::array<std::string_view, 4> kPrintTypes{"Text", "PC", "PCL5", "PCL5A"};
inline constexpr std::array<std::string_view, 7> kWeekdays{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
inline constexpr Items2 kRecordTypes{"HOUR", "FIELD"};
inline constexpr Items2 kVcrTypes{"COMP", "SVHS"};

// Camera Setup page lists.
inline constexpr std::array<std::string_view, 5> kAlarmInputs{"OFF", "MD", "HC", "BOTH", "OR"};
inline constexpr Items2 kAlarmTypes{"N/O", "N/C"};
inline constexpr std::array<std::string_view, 4> kActivityDet{"REC OFF", "OFF", "ON", "ONLY"};
inline constexpr Items2 kUseSettings{"DAY", "NIGHT"};

// Timers page monitor list (stored as 2 and 3) and Digital Display modes.
inline constexpr Items2 kMonitors{"A", "B"};
inline constexpr std::array<std::string_view, 3> kDisplayModes{"4X", "9X", "16X"};

// System page captions.
inline constexpr std::string_view kModel = "Model :";
inline constexpr std::string_view kVideoMode = "Video Mode";
inline constexpr std::string_view kUnitId = "Unit ID";
inline constexpr std::string_view kLanguage = "Language";
inline constexpr std::string_view kAccessCode = "Access Code";
inline constexpr std::string_view kDateFormat = "Date Format";
inline constexpr std::string_view kAlarmPicsCaption = "Alarm Pics";
inline constexpr std::string_view kClearAlarmCaption = "Clear Alarm";
inline constexpr std::string_view kTimeFormat = "Time Format";
inline constexpr std::string_view kTime = "Time";
inline constexpr std::string_view kPrintType = "Print Type";
inline constexpr std::string_view kDayOfWeek = "Day of week";
inline constexpr std::string_view kPrintTime = "Print Time";
inline constexpr std::string_view kAlarmPosition = "Alarm Position ";
inline constexpr std::string_view kRecordType = "Record Type";
inline constexpr std::string_view kVcrType = "VCR Type";
inline constexpr std::string_view kRecordRates = "Record Rates";
inline constexpr std::string_view kNormal = "Normal";
inline constexpr std::string_view kAlarm = "Alarm";
inline constexpr std::string_view kFields = "Fields";
inline constexpr std::string_view kAlarmDisplay = "Alarm Display";
inline constexpr std::string_view kAnnotateAlarm = "Annotate Alarm";
inline constexpr std::string_view kPrintLog = "Print Log Every 24 Hour";
inline constexpr std::string_view kPrintPicture = "Print Picture";
inline constexpr std::string_view kHoriz = "Horiz";
inline constexpr std::string_view kVert = "Vert";

// Camera Setup page captions.
inline constexpr std::string_view kCamera = "Camera :";
inline constexpr std::string_view kTitle = "Title (20 Chars max)";
inline constexpr std::string_view kVideoPresent = "Video Present";
inline constexpr std::string_view kDisplayTime = "Display Time";
inline constexpr std::string_view kDisplayTitle = "Display Title";
inline constexpr std::string_view kOutlineText = "Outline Text";
inline constexpr std::string_view kBuzzerOn = "Buzzer On";
inline constexpr std::string_view kAlarmInput = "Alarm Input";
inline constexpr std::string_view kAlarmType = "Alarm Type";
inline constexpr std::string_view kAlarmDuration = "Alarm Duration";
inline constexpr std::string_view kDWellTime = "DWell Time";
inline constexpr std::string_view kActivityDetCaption = "Activity Det";
inline constexpr std::string_view kActivitySensitive = "Activity Sensitive";
inline constexpr std::string_view kDayMotionSettings = "Day Motion Settings";
inline constexpr std::string_view kNightMotionSettings = "Night Motion Settings";
inline constexpr std::string_view kSensitivity = "Sensitivity";
inline constexpr std::string_view kTriggerLevel = "Trigger Level";
inline constexpr std::string_view kPositionTime = "Position Time";
inline constexpr std::string_view kPositionTitle = "Position Title";
inline constexpr std::string_view kAlarmTimer = "Alarm Timer";
inline constexpr std::string_view kMin = "Min";
inline constexpr std::string_view kSec = "Sec";

// Camera Zones page captions.
inline constexpr std::string_view kMotionDetectZone = "Motion Detect Zone";
inline constexpr std::string_view kActivityZone = "Activity Zone";

// Digital Display page captions.
inline constexpr std::string_view kHue = "Hue";
inline constexpr std::string_view kContrast = "Contrast";
inline constexpr std::string_view kSaturation = "Saturation";
inline constexpr std::string_view kBrightness = "Brightness";

// Timers page captions.
inline constexpr std::string_view kSequenceTimers = "Sequence Timers";
inline constexpr std::string_view kFrameSwitcherTimers = "Frame Switcher Timers";
inline constexpr std::string_view kMonitor = "Monitor";
inline constexpr std::string_view kSequence = "Sequence";
inline constexpr std::string_view kRate = "Rate";

} // namespace qorzul::texts
