#pragma once

#include "text/Message.h"

#include <array>
#include <string_view>

// The captions and list items of the editor pages, in the system's own words. The pages build
// their controls from them, and `show` and the printed record describe the image with them, so
// a setting reads the same everywhere. `show` and qorzul-cli print them as they stand; the pages
// and the record translate each under the context "PageTexts", so every word the catalog gives a
// setting (its caption, its items, the remark on a value no item stands for) is filed there. The
// unit's own on-screen words (NTSC, OFF, N/O, 4X) are marked too: a language keeps those.
namespace qorzul::texts {

using Items2 = std::array<std::string_view, 2>;

// The two models, the nine-camera model first.
inline constexpr Items2 kModelNames{QORZUL_NOOP("PageTexts", "QOR-9VK"),
                                    QORZUL_NOOP("PageTexts", "QOR-16VK")};
constexpr std::string_view modelName(bool nineCamera) {
    return kModelNames[nineCamera ? 0 : 1];
}

// System page lists, in the order the lists show them (list index = stored value or flag).
inline constexpr Items2 kVideoModes{QORZUL_NOOP("PageTexts", "NTSC"),
                                    QORZUL_NOOP("PageTexts", "PAL")};
inline constexpr std::array<std::string_view, 3> kLanguages{QORZUL_NOOP("PageTexts", "English"),
                                                            QORZUL_NOOP("PageTexts", "French"),
                                                            QORZUL_NOOP("PageTexts", "German")};
inline constexpr Items2 kDateFormats{QORZUL_NOOP("PageTexts", "USA"),
                                     QORZUL_NOOP("PageTexts", "Europe")};
// Numbers: no language changes them.
inline constexpr std::array<std::string_view, 4> kAlarmPics{"1", "4", "9", "16"};
inline constexpr Items2 kClearAlarm{QORZUL_NOOP("PageTexts", "Manual"),
                                    QORZUL_NOOP("PageTexts", "Auto")};
inline constexpr Items2 kTimeFormats{QORZUL_NOOP("PageTexts", "Normal"),
                                     QORZUL_NOOP("PageTexts", "Military")};
inline constexpr std::array<std::string_view, 4> kPrintTypes{
    QORZUL_NOOP("PageTexts", "Text"), QORZUL_NOOP("PageTexts", "PC"),
    QORZUL_NOOP("PageTexts", "PCL5"), QORZUL_NOOP("PageTexts", "PCL5A")};
inline constexpr std::array<std::string_view, 7> kWeekdays{
    QORZUL_NOOP("PageTexts", "Sunday"),   QORZUL_NOOP("PageTexts", "Monday"),
    QORZUL_NOOP("PageTexts", "Tuesday"),  QORZUL_NOOP("PageTexts", "Wednesday"),
    QORZUL_NOOP("PageTexts", "Thursday"), QORZUL_NOOP("PageTexts", "Friday"),
    QORZUL_NOOP("PageTexts", "Saturday")};
inline constexpr Items2 kRecordTypes{QORZUL_NOOP("PageTexts", "HOUR"),
                                     QORZUL_NOOP("PageTexts", "FIELD")};
inline constexpr Items2 kVcrTypes{QORZUL_NOOP("PageTexts", "COMP"),
                                  QORZUL_NOOP("PageTexts", "SVHS")};

// Camera Setup page lists.
inline constexpr std::array<std::string_view, 5> kAlarmInputs{
    QORZUL_NOOP("PageTexts", "OFF"), QORZUL_NOOP("PageTexts", "MD"), QORZUL_NOOP("PageTexts", "HC"),
    QORZUL_NOOP("PageTexts", "BOTH"), QORZUL_NOOP("PageTexts", "OR")};
inline constexpr Items2 kAlarmTypes{QORZUL_NOOP("PageTexts", "N/O"),
                                    QORZUL_NOOP("PageTexts", "N/C")};
inline constexpr std::array<std::string_view, 4> kActivityDet{
    QORZUL_NOOP("PageTexts", "REC OFF"), QORZUL_NOOP("PageTexts", "OFF"),
    QORZUL_NOOP("PageTexts", "ON"), QORZUL_NOOP("PageTexts", "ONLY")};
inline constexpr Items2 kUseSettings{QORZUL_NOOP("PageTexts", "DAY"),
                                     QORZUL_NOOP("PageTexts", "NIGHT")};

// Timers page monitor list (stored as 2 and 3) and Digital Display modes.
inline constexpr Items2 kMonitors{QORZUL_NOOP("PageTexts", "A"), QORZUL_NOOP("PageTexts", "B")};
inline constexpr std::array<std::string_view, 3> kDisplayModes{QORZUL_NOOP("PageTexts", "4X"),
                                                               QORZUL_NOOP("PageTexts", "9X"),
                                                               QORZUL_NOOP("PageTexts", "16X")};

// The day lists of every timer, in the order they show them (DayCode gives each its code).
inline constexpr std::array<std::string_view, 11> kDayCodes{
    QORZUL_NOOP("PageTexts", "OFF"), QORZUL_NOOP("PageTexts", "SU"),
    QORZUL_NOOP("PageTexts", "M"),   QORZUL_NOOP("PageTexts", "TU"),
    QORZUL_NOOP("PageTexts", "WED"), QORZUL_NOOP("PageTexts", "TH"),
    QORZUL_NOOP("PageTexts", "FR"),  QORZUL_NOOP("PageTexts", "SA"),
    QORZUL_NOOP("PageTexts", "D"),   QORZUL_NOOP("PageTexts", "M-F"),
    QORZUL_NOOP("PageTexts", "SS")};

// A setting shown as a bit of its own, the bit clear then set.
inline constexpr Items2 kOnOff{QORZUL_NOOP("PageTexts", "off"), QORZUL_NOOP("PageTexts", "on")};
// After a stored value that no item of its list stands for: "7 (not an item of the list)".
inline constexpr std::string_view kNotAnItem =
    QORZUL_NOOP("PageTexts", "(not an item of the list)");
inline constexpr std::string_view kUnknownModel = QORZUL_NOOP("PageTexts", "(unknown)");

// System page captions.
inline constexpr std::string_view kModel = QORZUL_NOOP("PageTexts", "Model :");
inline constexpr std::string_view kVideoMode = QORZUL_NOOP("PageTexts", "Video Mode");
inline constexpr std::string_view kUnitId = QORZUL_NOOP("PageTexts", "Unit ID");
inline constexpr std::string_view kLanguage = QORZUL_NOOP("PageTexts", "Language");
inline constexpr std::string_view kAccessCode = QORZUL_NOOP("PageTexts", "Access Code");
inline constexpr std::string_view kDateFormat = QORZUL_NOOP("PageTexts", "Date Format");
inline constexpr std::string_view kAlarmPicsCaption = QORZUL_NOOP("PageTexts", "Alarm Pics");
inline constexpr std::string_view kClearAlarmCaption = QORZUL_NOOP("PageTexts", "Clear Alarm");
inline constexpr std::string_view kTimeFormat = QORZUL_NOOP("PageTexts", "Time Format");
inline constexpr std::string_view kTime = QORZUL_NOOP("PageTexts", "Time");
inline constexpr std::string_view kPrintType = QORZUL_NOOP("PageTexts", "Print Type");
inline constexpr std::string_view kDayOfWeek = QORZUL_NOOP("PageTexts", "Day of week");
inline constexpr std::string_view kPrintTime = QORZUL_NOOP("PageTexts", "Print Time");
inline constexpr std::string_view kAlarmPosition = QORZUL_NOOP("PageTexts", "Alarm Position ");
inline constexpr std::string_view kRecordType = QORZUL_NOOP("PageTexts", "Record Type");
inline constexpr std::string_view kVcrType = QORZUL_NOOP("PageTexts", "VCR Type");
inline constexpr std::string_view kRecordRates = QORZUL_NOOP("PageTexts", "Record Rates");
inline constexpr std::string_view kNormal = QORZUL_NOOP("PageTexts", "Normal");
inline constexpr std::string_view kAlarm = QORZUL_NOOP("PageTexts", "Alarm");
inline constexpr std::string_view kFields = QORZUL_NOOP("PageTexts", "Fields");
inline constexpr std::string_view kAlarmDisplay = QORZUL_NOOP("PageTexts", "Alarm Display");
inline constexpr std::string_view kAnnotateAlarm = QORZUL_NOOP("PageTexts", "Annotate Alarm");
inline constexpr std::string_view kPrintLog = QORZUL_NOOP("PageTexts", "Print Log Every 24 Hour");
inline constexpr std::string_view kPrintPicture = QORZUL_NOOP("PageTexts", "Print Picture");
inline constexpr std::string_view kHoriz = QORZUL_NOOP("PageTexts", "Horiz");
inline constexpr std::string_view kVert = QORZUL_NOOP("PageTexts", "Vert");

// Camera Setup page captions.
inline constexpr std::string_view kCamera = QORZUL_NOOP("PageTexts", "Camera :");
inline constexpr std::string_view kTitle = QORZUL_NOOP("PageTexts", "Title (20 Chars max)");
inline constexpr std::string_view kVideoPresent = QORZUL_NOOP("PageTexts", "Video Present");
inline constexpr std::string_view kDisplayTime = QORZUL_NOOP("PageTexts", "Display Time");
inline constexpr std::string_view kDisplayTitle = QORZUL_NOOP("PageTexts", "Display Title");
inline constexpr std::string_view kOutlineText = QORZUL_NOOP("PageTexts", "Outline Text");
inline constexpr std::string_view kBuzzerOn = QORZUL_NOOP("PageTexts", "Buzzer On");
inline constexpr std::string_view kAlarmInput = QORZUL_NOOP("PageTexts", "Alarm Input");
inline constexpr std::string_view kAlarmType = QORZUL_NOOP("PageTexts", "Alarm Type");
inline constexpr std::string_view kAlarmDuration = QORZUL_NOOP("PageTexts", "Alarm Duration");
inline constexpr std::string_view kDWellTime = QORZUL_NOOP("PageTexts", "DWell Time");
inline constexpr std::string_view kActivityDetCaption = QORZUL_NOOP("PageTexts", "Activity Det");
inline constexpr std::string_view kActivitySensitive =
    QORZUL_NOOP("PageTexts", "Activity Sensitive");
inline constexpr std::string_view kDayMotionSettings =
    QORZUL_NOOP("PageTexts", "Day Motion Settings");
inline constexpr std::string_view kNightMotionSettings =
    QORZUL_NOOP("PageTexts", "Night Motion Settings");
inline constexpr std::string_view kSensitivity = QORZUL_NOOP("PageTexts", "Sensitivity");
inline constexpr std::string_view kTriggerLevel = QORZUL_NOOP("PageTexts", "Trigger Level");
inline constexpr std::string_view kPositionTime = QORZUL_NOOP("PageTexts", "Position Time");
inline constexpr std::string_view kPositionTitle = QORZUL_NOOP("PageTexts", "Position Title");
inline constexpr std::string_view kAlarmTimer = QORZUL_NOOP("PageTexts", "Alarm Timer");
inline constexpr std::string_view kMin = QORZUL_NOOP("PageTexts", "Min");
inline constexpr std::string_view kSec = QORZUL_NOOP("PageTexts", "Sec");

// Camera Zones page captions.
inline constexpr std::string_view kMotionDetectZone =
    QORZUL_NOOP("PageTexts", "Motion Detect Zone");
inline constexpr std::string_view kActivityZone = QORZUL_NOOP("PageTexts", "Activity Zone");

// Digital Display page captions.
inline constexpr std::string_view kHue = QORZUL_NOOP("PageTexts", "Hue");
inline constexpr std::string_view kContrast = QORZUL_NOOP("PageTexts", "Contrast");
inline constexpr std::string_view kSaturation = QORZUL_NOOP("PageTexts", "Saturation");
inline constexpr std::string_view kBrightness = QORZUL_NOOP("PageTexts", "Brightness");

// Timers page captions.
inline constexpr std::string_view kSequenceTimers = QORZUL_NOOP("PageTexts", "Sequence Timers");
inline constexpr std::string_view kFrameSwitcherTimers =
    QORZUL_NOOP("PageTexts", "Frame Switcher Timers");
inline constexpr std::string_view kMonitor = QORZUL_NOOP("PageTexts", "Monitor");
inline constexpr std::string_view kSequence = QORZUL_NOOP("PageTexts", "Sequence");
inline constexpr std::string_view kRate = QORZUL_NOOP("PageTexts", "Rate");
inline constexpr std::string_view kSequenceTimerOn = QORZUL_NOOP("PageTexts", "Timer On");
inline constexpr std::string_view kFrameSwitcherTimerOn = QORZUL_NOOP("PageTexts", "Timer ON");
inline constexpr std::string_view kDayCaption = QORZUL_NOOP("PageTexts", "Day");
inline constexpr std::string_view kStartTime = QORZUL_NOOP("PageTexts", "Start Time");
inline constexpr std::string_view kStopTime = QORZUL_NOOP("PageTexts", "Stop Time");

// A camera's alarm timer captions.
inline constexpr std::string_view kDaysCaption = QORZUL_NOOP("PageTexts", "Days");
inline constexpr std::string_view kUseSettingsCaption = QORZUL_NOOP("PageTexts", "Use Settings");

} // namespace qorzul::texts
