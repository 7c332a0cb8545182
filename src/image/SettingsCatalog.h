#pragma once

#include "image/CameraLayout.h"
#include "image/ConfigImage.h"
#include "image/DayCode.h"
#include "image/PageTexts.h"
#include "image/SystemLayout.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace qorzul {

// Which part of the image a setting's bytes belong to. A camera's record, an alarm timer and the
// system timers come several times; a setting of theirs gives its offset inside one of them.
enum class Region {
    System,             // SysData from byte 0
    Camera,             // a camera's record from byte 0
    AlarmTimer,         // one alarm timer inside a camera's record
    SequenceTimer,      // one sequence timer in SysData
    FrameSwitcherTimer, // one frame switcher timer in SysData
    Tables,             // the sequence and display tables
};

// How many bytes a setting takes and which of their bits.
enum class Width {
    Byte,     // one byte
    Bits,     // the bits `mask` of one byte
    TimerBit, // a bit of a camera byte shared by the alarm timers: timer n's is mask << (n - 1)
    Word,     // a 16-bit pair, low byte first
    Run,      // `length` bytes in a row (a title, a time's minute and hour)
};

// How the bytes read as a value.
enum class Encoding {
    Number,         // a decimal number; bits as they stand in the byte
    ListIndex,      // item (value - listOffset) of `items`
    DayCode,        // an item of the timers' day lists
    Flag,           // item `setItem` of two when the bits are set, the other one when clear
    Text,           // a camera title, one byte a character
    Time,           // minute, hour: "HH:MM"
    MinutesSeconds, // second, minute: "MM min SS s"
    Position,       // horizontal, vertical
    Digits,         // two digits a byte (the access code)
    Clock,          // minute, hour, day of week (Sunday 1), day, month, year
    Cameras,        // a table of camera numbers (the sequences)
    Layouts,        // the display tables by the screen each lays out
    Zones,          // a zone grid, one line a row
    Uncovered,      // each byte of its region no other setting covers, named by its position
};

// The editor pages, in the order of their tabs.
namespace tab {
enum Page { System, Sequence, Display, Timers, CameraSetup, CameraZones };
} // namespace tab

// The values a control of a setting takes.
struct Range {
    int min = 0;
    int max = 0;
};

// What a new unit holds in a setting's bytes.
struct Factory {
    static constexpr int kSame = -1;
    static constexpr std::size_t kMaxBytes = 6;
    // A number's or a word's value, a list's stored value, a flag's bits as they stand in the
    // byte (a timer bit's as timer 1's); a run without `bytes` holds it in each of its bytes.
    int value = 0;
    int pal = kSame;       // the value under PAL, where the video standard decides it
    int firstCopy = kSame; // the value of the region's first copy, where it differs
    // A run whose bytes differ: each byte in order (a time's minute and hour).
    std::array<Byte, kMaxBytes> bytes{};
    int byteCount = 0;
};

// One named setting: where its bytes are, how they read, the caption the pages show, the page it
// is on, the values its control takes and what a new unit holds.
struct CatalogEntry {
    // As `show` prints it; in a region that comes several times, the part after the region's own
    // name ("title" of "camera03.title").
    std::string_view name;
    Region region = Region::System;
    int offset = 0;
    Width width = Width::Byte;
    Encoding encoding = Encoding::Number;
    Byte mask = 0xFF; // Bits, TimerBit and Zones
    int length = 1;   // Run
    // The words of a setting (its items, the remark below and its caption) are the pages' shared
    // texts (PageTexts.h), which the program translates where it shows them.
    std::span<const std::string_view> items{};
    int listOffset = 0; // ListIndex: the stored value of the first item
    int setItem = 1;    // Flag: the item shown while the bits are set
    // A value no item stands for: "<value> (not an item of the list)".
    std::string_view notAnItem = texts::kNotAnItem;
    // Empty for a setting no page shows (the printed record leaves those out).
    std::string_view caption{};
    tab::Page page = tab::System;
    Range range{0, 255};            // a number, a word or each byte of a run
    std::span<const Range> parts{}; // a run whose bytes take different values: one each
    Factory factory{};

    // The same setting with what a new unit holds: one value, or one under NTSC and one under
    // PAL, or a run's bytes.
    constexpr CatalogEntry startsAs(int value) const {
        CatalogEntry entry = *this;
        entry.factory.value = value;
        return entry;
    }
    constexpr CatalogEntry startsAs(int ntsc, int pal) const {
        CatalogEntry entry = startsAs(ntsc);
        entry.factory.pal = pal;
        return entry;
    }
    constexpr CatalogEntry startsAsBytes(std::initializer_list<Byte> bytes) const {
        CatalogEntry entry = *this;
        for (Byte b : bytes)
            entry.factory.bytes[std::size_t(entry.factory.byteCount++)] = b;
        return entry;
    }
    // The first copy of the region starts at `value`, the others as startsAs says.
    constexpr CatalogEntry firstStartsAs(int value) const {
        CatalogEntry entry = *this;
        entry.factory.firstCopy = value;
        return entry;
    }
    constexpr CatalogEntry within(int min, int max) const {
        CatalogEntry entry = *this;
        entry.range = {min, max};
        return entry;
    }
    constexpr CatalogEntry within(std::span<const Range> byPart) const {
        CatalogEntry entry = *this;
        entry.parts = byPart;
        return entry;
    }
    constexpr CatalogEntry onPage(tab::Page shownOn) const {
        CatalogEntry entry = *this;
        entry.page = shownOn;
        return entry;
    }
};

namespace catalog {

// The page a region's settings are on unless a row says otherwise.
constexpr tab::Page pageOf(Region region) {
    switch (region) {
    case Region::Camera:
    case Region::AlarmTimer:
        return tab::CameraSetup;
    case Region::SequenceTimer:
    case Region::FrameSwitcherTimer:
        return tab::Timers;
    case Region::Tables:
        return tab::Sequence;
    case Region::System:
        break;
    }
    return tab::System;
}

// The values of the bytes of a run, one each.
inline constexpr std::array<Range, 2> kMinuteHour{{{0, 59}, {0, 23}}};
inline constexpr std::array<Range, 2> kHorizontalVertical{{{0, 23}, {0, 11}}};
inline constexpr std::array<Range, 6> kClockParts{
    {{0, 59}, {0, 23}, {0, 7}, {1, 31}, {1, 12}, {0, 99}}};
inline constexpr int kWordMax = 65535;

// A bit of a packed byte shown as "on" or "off".
constexpr CatalogEntry onOff(std::string_view name, Region region, int offset, Byte mask,
                             std::string_view caption) {
    return {.name = name,
            .region = region,
            .offset = offset,
            .width = Width::Bits,
            .encoding = Encoding::Flag,
            .mask = mask,
            .items = texts::kOnOff,
            .caption = caption,
            .page = pageOf(region)};
}
// A bit of a packed byte shown as one of two list items.
constexpr CatalogEntry flag(std::string_view name, Region region, int offset, Byte mask,
                            std::span<const std::string_view> items, int setItem,
                            std::string_view caption) {
    return {.name = name,
            .region = region,
            .offset = offset,
            .width = Width::Bits,
            .encoding = Encoding::Flag,
            .mask = mask,
            .items = items,
            .setItem = setItem,
            .caption = caption,
            .page = pageOf(region)};
}
// The bits of a packed byte that no control represents.
constexpr CatalogEntry spareBits(std::string_view name, Region region, int offset, Byte mask) {
    return {.name = name,
            .region = region,
            .offset = offset,
            .width = Width::Bits,
            .mask = mask,
            .page = pageOf(region)};
}
constexpr CatalogEntry number(std::string_view name, Region region, int offset,
                              std::string_view caption, Width width = Width::Byte) {
    return {.name = name,
            .region = region,
            .offset = offset,
            .width = width,
            .caption = caption,
            .page = pageOf(region),
            .range = {0, width == Width::Word ? kWordMax : 255}};
}
constexpr CatalogEntry list(std::string_view name, Region region, int offset,
                            std::span<const std::string_view> items, std::string_view caption,
                            int listOffset = 0) {
    return {.name = name,
            .region = region,
            .offset = offset,
            .encoding = Encoding::ListIndex,
            .items = items,
            .listOffset = listOffset,
            .caption = caption,
            .page = pageOf(region)};
}
// Bytes in a row that read as one value.
constexpr CatalogEntry run(std::string_view name, Region region, int offset, int length,
                           Encoding encoding, std::string_view caption) {
    return {.name = name,
            .region = region,
            .offset = offset,
            .width = Width::Run,
            .encoding = encoding,
            .length = length,
            .caption = caption,
            .page = pageOf(region)};
}

// The system settings, in the order `show` lists them.
inline constexpr CatalogEntry kModel{.name = "system.model",
                                     .offset = sys::kModel,
                                     .encoding = Encoding::ListIndex,
                                     .items = texts::kModelNames,
                                     .listOffset = sys::kModelNineCamera,
                                     .notAnItem = texts::kUnknownModel,
                                     .caption = texts::kModel};
inline constexpr CatalogEntry kVideoMode =
    flag("system.video-mode", Region::System, sys::kFlagsA, sys::kNtscBit, texts::kVideoModes, 0,
         texts::kVideoMode)
        .startsAs(sys::kNtscBit, 0);
inline constexpr CatalogEntry kLanguage =
    list("system.language", Region::System, sys::kLanguage, texts::kLanguages, texts::kLanguage);
inline constexpr CatalogEntry kAccessCode =
    run("system.access-code", Region::System, sys::kAccessCode, sys::kAccessCodeLength,
        Encoding::Digits, texts::kAccessCode)
        .within(0, 16)
        .startsAsBytes({1, 2, 3, 4});
// Until the computer's clock is copied: no day chosen, the first of January of the year 01.
inline constexpr CatalogEntry kClock = CatalogEntry{.name = "system.clock",
                                                    .offset = sys::kTimeMinute,
                                                    .width = Width::Run,
                                                    .encoding = Encoding::Clock,
                                                    .length = sys::kYear - sys::kTimeMinute + 1,
                                                    .items = texts::kWeekdays,
                                                    .listOffset = sys::kSunday,
                                                    .caption = texts::kTime,
                                                    .parts = kClockParts}
                                           .startsAsBytes({0, 0, 0, 1, 1, 1});
inline constexpr CatalogEntry kDateFormat =
    flag("system.date-format", Region::System, sys::kFlagsA, sys::kEuropeBit, texts::kDateFormats,
         1, texts::kDateFormat);
inline constexpr CatalogEntry kTimeFormat =
    flag("system.time-format", Region::System, sys::kFlagsA, sys::kMilitaryBit, texts::kTimeFormats,
         1, texts::kTimeFormat);
inline constexpr CatalogEntry kRecordType =
    flag("system.record-type", Region::System, sys::kFlagsA, sys::kRecordHourBit,
         texts::kRecordTypes, 0, texts::kRecordType)
        .startsAs(sys::kRecordHourBit);
inline constexpr CatalogEntry kVcrType = flag("system.vcr-type", Region::System, sys::kFlagsA,
                                              sys::kSvhsBit, texts::kVcrTypes, 1, texts::kVcrType);
inline constexpr CatalogEntry kAlarmDisplay =
    onOff("system.alarm-display", Region::System, sys::kFlagsA, sys::kAlarmDisplayBit,
          texts::kAlarmDisplay)
        .startsAs(sys::kAlarmDisplayBit);
inline constexpr CatalogEntry kAnnotateAlarm =
    onOff("system.annotate-alarm", Region::System, sys::kFlagsA, sys::kAnnotateAlarmBit,
          texts::kAnnotateAlarm)
        .startsAs(sys::kAnnotateAlarmBit);
inline constexpr CatalogEntry kFlagsASpareBits =
    spareBits("system.flags-a-spare-bits", Region::System, sys::kFlagsA, sys::kFlagsASpare);
inline constexpr CatalogEntry kClearAlarm =
    flag("system.clear-alarm", Region::System, sys::kFlagsB, sys::kClearManualBit,
         texts::kClearAlarm, 0, texts::kClearAlarmCaption)
        .startsAs(sys::kClearManualBit);
inline constexpr CatalogEntry kPrintLog = onOff("system.print-log-every-24-hour", Region::System,
                                                sys::kFlagsB, sys::kPrintLogBit, texts::kPrintLog);
inline constexpr CatalogEntry kPrintPicture =
    onOff("system.print-picture", Region::System, sys::kFlagsB, sys::kPrintPictureBit,
          texts::kPrintPicture);
inline constexpr CatalogEntry kFlagsBSpareBits =
    spareBits("system.flags-b-spare-bits", Region::System, sys::kFlagsB, sys::kFlagsBSpare);
inline constexpr CatalogEntry kAlarmPics =
    list("system.alarm-pics", Region::System, sys::kAlarmPics, texts::kAlarmPics,
         texts::kAlarmPicsCaption)
        .startsAs(1);
inline constexpr CatalogEntry kPrintTime =
    run("system.print-time", Region::System, sys::kPrnMinute, 2, Encoding::Time, texts::kPrintTime)
        .within(kMinuteHour);
inline constexpr CatalogEntry kPrintType =
    list("system.print-type", Region::System, sys::kPrnType, texts::kPrintTypes, texts::kPrintType);
inline constexpr CatalogEntry kAlarmPosition =
    run("system.alarm-position", Region::System, sys::kHAlarmPosition, 2, Encoding::Position,
        texts::kAlarmPosition)
        .within(kHorizontalVertical)
        .startsAsBytes({7, 0});
inline constexpr CatalogEntry kRecRateNormal =
    number("system.record-rate-normal", Region::System, sys::kRecRateNormal, texts::kNormal,
           Width::Word)
        .startsAs(11, 7);
inline constexpr CatalogEntry kRecRateAlarm = number(
    "system.record-rate-alarm", Region::System, sys::kRecRateAlarm, texts::kAlarm, Width::Word);

// One sequence timer and one frame switcher timer; the day byte carries the on flag.
inline constexpr CatalogEntry kSeqTimerOn =
    onOff("on", Region::SequenceTimer, sys::kTimerDays, DayCode::kOnFlag, texts::kSequenceTimerOn);
inline constexpr CatalogEntry kSeqTimerDays{.name = "days",
                                            .region = Region::SequenceTimer,
                                            .offset = sys::kTimerDays,
                                            .width = Width::Bits,
                                            .encoding = Encoding::DayCode,
                                            .mask = Byte(~DayCode::kOnFlag),
                                            .caption = texts::kDayCaption,
                                            .page = tab::Timers};
inline constexpr CatalogEntry kSeqTimerStart =
    run("start", Region::SequenceTimer, sys::kTimerStartMinute, 2, Encoding::Time,
        texts::kStartTime)
        .within(kMinuteHour);
inline constexpr CatalogEntry kSeqTimerStop =
    run("stop", Region::SequenceTimer, sys::kTimerStopMinute, 2, Encoding::Time, texts::kStopTime)
        .within(kMinuteHour);
inline constexpr CatalogEntry kSeqTimerMonitor =
    list("monitor", Region::SequenceTimer, sys::kTimerMonitor, texts::kMonitors, texts::kMonitor,
         sys::kMonitorA)
        .startsAs(sys::kMonitorA);
inline constexpr CatalogEntry kSeqTimerSequence =
    number("sequence", Region::SequenceTimer, sys::kTimerSequence, texts::kSequence)
        .within(1, kSeqTableCount)
        .startsAs(1);

inline constexpr CatalogEntry kFstOn = onOff("on", Region::FrameSwitcherTimer, sys::kTimerDays,
                                             DayCode::kOnFlag, texts::kFrameSwitcherTimerOn);
inline constexpr CatalogEntry kFstDays = [] {
    CatalogEntry days = kSeqTimerDays;
    days.region = Region::FrameSwitcherTimer;
    return days;
}();
inline constexpr CatalogEntry kFstStart =
    run("start", Region::FrameSwitcherTimer, sys::kTimerStartMinute, 2, Encoding::Time,
        texts::kStartTime)
        .within(kMinuteHour);
inline constexpr CatalogEntry kFstStop =
    run("stop", Region::FrameSwitcherTimer, sys::kTimerStopMinute, 2, Encoding::Time,
        texts::kStopTime)
        .within(kMinuteHour);
inline constexpr CatalogEntry kFstRate =
    number("rate", Region::FrameSwitcherTimer, sys::kTimerRateLow, texts::kRate, Width::Word)
        .startsAs(11, 7);

inline constexpr CatalogEntry kSequences{.name = "sequence",
                                         .region = Region::Tables,
                                         .encoding = Encoding::Cameras,
                                         .page = tab::Sequence};

// The Digital Display page's settings.
inline constexpr std::array<Range, 2> kDisplayDwellParts{{{0, 59}, {0, 10}}}; // second, minute
inline constexpr CatalogEntry kDisplayDwellTime =
    run("display.dwell-time", Region::System, sys::kDWellDigiSecond, 2, Encoding::MinutesSeconds,
        texts::kDWellTime)
        .onPage(tab::Display)
        .within(kDisplayDwellParts)
        .startsAsBytes({5, 0});
inline constexpr CatalogEntry kContrast =
    number("display.contrast", Region::System, sys::kContrast, texts::kContrast, Width::Word)
        .onPage(tab::Display)
        .startsAs(216);
inline constexpr CatalogEntry kSaturation =
    number("display.saturation", Region::System, sys::kSaturation, texts::kSaturation, Width::Word)
        .onPage(tab::Display)
        .startsAs(320);
inline constexpr CatalogEntry kBrightness =
    number("display.brightness", Region::System, sys::kBrightness, texts::kBrightness, Width::Word)
        .onPage(tab::Display)
        .startsAs(128);
inline constexpr CatalogEntry kHue =
    number("display.hue", Region::System, sys::kHue, texts::kHue, Width::Word)
        .onPage(tab::Display)
        .startsAs(128);
inline constexpr CatalogEntry kDisplayLayouts{.name = "display",
                                              .region = Region::Tables,
                                              .encoding = Encoding::Layouts,
                                              .page = tab::Display};

// A camera's second and minute fields.
inline constexpr std::array<Range, 2> kAlarmDurationParts{{{0, 59}, {0, 4}}};
inline constexpr std::array<Range, 2> kCameraDwellParts{{{0, 59}, {0, 3}}};

// A camera's settings. A new unit's title names its camera: "CAMERA-01" padded with spaces.
inline constexpr CatalogEntry kTitle{.name = "title",
                                     .region = Region::Camera,
                                     .offset = cam::kTitle,
                                     .width = Width::Run,
                                     .encoding = Encoding::Text,
                                     .length = cam::kTitleLength,
                                     .caption = texts::kTitle,
                                     .page = tab::CameraSetup};
inline constexpr CatalogEntry kTitlePosition =
    run("title-position", Region::Camera, cam::kHTitlePosition, 2, Encoding::Position,
        texts::kPositionTitle)
        .within(kHorizontalVertical)
        .startsAsBytes({11, 8});
inline constexpr CatalogEntry kTimePosition =
    run("time-position", Region::Camera, cam::kHTimePosition, 2, Encoding::Position,
        texts::kPositionTime)
        .within(kHorizontalVertical)
        .startsAsBytes({11, 9});
inline constexpr CatalogEntry kVideoPresent =
    onOff("video-present", Region::Camera, cam::kFlags, cam::kVideoPresentBit, texts::kVideoPresent)
        .startsAs(cam::kVideoPresentBit);
inline constexpr CatalogEntry kDisplayTime =
    onOff("display-time", Region::Camera, cam::kFlags, cam::kDisplayTimeBit, texts::kDisplayTime)
        .startsAs(cam::kDisplayTimeBit);
inline constexpr CatalogEntry kDisplayTitle =
    onOff("display-title", Region::Camera, cam::kFlags, cam::kDisplayTitleBit, texts::kDisplayTitle)
        .startsAs(cam::kDisplayTitleBit);
inline constexpr CatalogEntry kOutline =
    onOff("outline-text", Region::Camera, cam::kFlags, cam::kOutlineBit, texts::kOutlineText)
        .startsAs(cam::kOutlineBit);
inline constexpr CatalogEntry kBuzzer =
    onOff("buzzer-on", Region::Camera, cam::kFlags, cam::kBuzzerBit, texts::kBuzzerOn);
inline constexpr CatalogEntry kAlarmType =
    flag("alarm-type", Region::Camera, cam::kFlags, cam::kAlarmTypeNOBit, texts::kAlarmTypes, 0,
         texts::kAlarmType)
        .startsAs(cam::kAlarmTypeNOBit);
inline constexpr CatalogEntry kCameraFlagsSpareBits =
    spareBits("flags-spare-bits", Region::Camera, cam::kFlags, cam::kFlagsSpare)
        .startsAs(cam::kFlagsSpare);
inline constexpr CatalogEntry kAlarmInput =
    list("alarm-input", Region::Camera, cam::kAlarmInput, texts::kAlarmInputs, texts::kAlarmInput);
inline constexpr CatalogEntry kAlarmDuration =
    run("alarm-duration", Region::Camera, cam::kAlarmDurSecond, 2, Encoding::MinutesSeconds,
        texts::kAlarmDuration)
        .within(kAlarmDurationParts)
        .startsAsBytes({4, 0});
inline constexpr CatalogEntry kCameraDwellTime =
    run("dwell-time", Region::Camera, cam::kDWellSecond, 2, Encoding::MinutesSeconds,
        texts::kDWellTime)
        .within(kCameraDwellParts)
        .startsAsBytes({4, 0});
inline constexpr CatalogEntry kActivityDet =
    list("activity-det", Region::Camera, cam::kActivityDetection, texts::kActivityDet,
         texts::kActivityDetCaption)
        .startsAs(2);
inline constexpr CatalogEntry kActivitySensitive =
    number("activity-sensitive", Region::Camera, cam::kActSens, texts::kActivitySensitive)
        .within(0, 99)
        .startsAs(50);
inline constexpr CatalogEntry kDayMotionSens =
    number("day-motion-sensitivity", Region::Camera, cam::kDayMotionSens, texts::kSensitivity)
        .within(0, 99)
        .startsAs(50);
inline constexpr CatalogEntry kDayMotionTrigger =
    number("day-motion-trigger-level", Region::Camera, cam::kDayMotionTrigger, texts::kTriggerLevel,
           Width::Word)
        .startsAs(500);
inline constexpr CatalogEntry kNightMotionSens =
    number("night-motion-sensitivity", Region::Camera, cam::kNightMotionSens, texts::kSensitivity)
        .within(0, 99)
        .startsAs(50);
inline constexpr CatalogEntry kNightMotionTrigger =
    number("night-motion-trigger-level", Region::Camera, cam::kNightMotionTrigger,
           texts::kTriggerLevel, Width::Word)
        .startsAs(500);

// One alarm timer of a camera; its day/night choice is a bit of camera byte 27.
inline constexpr CatalogEntry kAlarmTimerDays{
    .name = "days",
    .region = Region::AlarmTimer,
    .offset = cam::kTimerDays,
    .encoding = Encoding::DayCode,
    .caption = texts::kDaysCaption,
    .page = tab::CameraSetup,
    .factory = {.firstCopy = DayCode::kCodes[8]}}; // "D", every day
inline constexpr CatalogEntry kAlarmTimerType{.name = "use-settings",
                                              .region = Region::AlarmTimer,
                                              .offset = cam::kAlarmTimerDayNight,
                                              .width = Width::TimerBit,
                                              .encoding = Encoding::Flag,
                                              .mask = cam::kFirstAlarmTimerDayBit,
                                              .items = texts::kUseSettings,
                                              .setItem = 0,
                                              .caption = texts::kUseSettingsCaption,
                                              .page = tab::CameraSetup,
                                              .factory = {.value = cam::kFirstAlarmTimerDayBit}};
inline constexpr CatalogEntry kAlarmTimerStart =
    run("start", Region::AlarmTimer, cam::kTimerStartMinute, 2, Encoding::Time, texts::kStartTime)
        .within(kMinuteHour);
inline constexpr CatalogEntry kAlarmTimerStop =
    run("stop", Region::AlarmTimer, cam::kTimerStopMinute, 2, Encoding::Time, texts::kStopTime)
        .within(kMinuteHour)
        .startsAsBytes({59, 23});
inline constexpr CatalogEntry kAlarmTimerSpareBits =
    spareBits("alarm-timer-spare-bits", Region::Camera, cam::kAlarmTimerDayNight,
              cam::kAlarmTimerSpare)
        .startsAs(cam::kAlarmTimerSpare);

// The two grids share their bytes: each byte holds four cells of each, the motion grid's on the
// even bits and the activity grid's on the odd ones.
inline constexpr CatalogEntry kMotionZone{.name = "motion-zone",
                                          .region = Region::Camera,
                                          .offset = cam::kZones,
                                          .width = Width::Run,
                                          .encoding = Encoding::Zones,
                                          .mask = 0x55,
                                          .length = cam::kZoneByteCount,
                                          .caption = texts::kMotionDetectZone,
                                          .page = tab::CameraZones,
                                          .factory = {.value = 0xFF}}; // every cell clear
inline constexpr CatalogEntry kActivityZone = [] {
    CatalogEntry zone = kMotionZone;
    zone.name = "activity-zone";
    zone.mask = 0xAA;
    zone.caption = texts::kActivityZone;
    return zone;
}();

// The bytes no named setting covers, each named after its position: "system.byte19",
// "camera01.byte33".
inline constexpr CatalogEntry kSystemBytes{.name = "system.byte", .encoding = Encoding::Uncovered};
inline constexpr CatalogEntry kCameraBytes{.name = "byte",
                                           .region = Region::Camera,
                                           .encoding = Encoding::Uncovered,
                                           .page = tab::CameraSetup};

// Every setting in the order `show` lists them.
inline constexpr auto kEntries = std::to_array<const CatalogEntry*>({
    &kModel,
    &kVideoMode,
    &kLanguage,
    &kAccessCode,
    &kClock,
    &kDateFormat,
    &kTimeFormat,
    &kRecordType,
    &kVcrType,
    &kAlarmDisplay,
    &kAnnotateAlarm,
    &kFlagsASpareBits,
    &kClearAlarm,
    &kPrintLog,
    &kPrintPicture,
    &kFlagsBSpareBits,
    &kAlarmPics,
    &kPrintTime,
    &kPrintType,
    &kAlarmPosition,
    &kRecRateNormal,
    &kRecRateAlarm,
    &kSystemBytes,
    &kSeqTimerOn,
    &kSeqTimerDays,
    &kSeqTimerStart,
    &kSeqTimerStop,
    &kSeqTimerMonitor,
    &kSeqTimerSequence,
    &kFstOn,
    &kFstDays,
    &kFstStart,
    &kFstStop,
    &kFstRate,
    &kSequences,
    &kDisplayDwellTime,
    &kContrast,
    &kSaturation,
    &kBrightness,
    &kHue,
    &kDisplayLayouts,
    &kTitle,
    &kTitlePosition,
    &kTimePosition,
    &kVideoPresent,
    &kDisplayTime,
    &kDisplayTitle,
    &kOutline,
    &kBuzzer,
    &kAlarmType,
    &kCameraFlagsSpareBits,
    &kAlarmInput,
    &kAlarmDuration,
    &kCameraDwellTime,
    &kActivityDet,
    &kActivitySensitive,
    &kDayMotionSens,
    &kDayMotionTrigger,
    &kNightMotionSens,
    &kNightMotionTrigger,
    &kAlarmTimerDays,
    &kAlarmTimerType,
    &kAlarmTimerStart,
    &kAlarmTimerStop,
    &kAlarmTimerSpareBits,
    &kCameraBytes,
    &kMotionZone,
    &kActivityZone,
});

} // namespace catalog

// Where one copy of a repeated region is: the camera (0-based) and the timer number (1-based).
struct Instance {
    int camera = 0;
    int timer = 1;
};

// The bytes of the catalog's settings, in the order `show` lists them.
class SettingsCatalog {
public:
    static std::span<const CatalogEntry* const> entries();
    // How many copies of a region the image holds (1 for System and Tables).
    static int copiesOf(Region region);
    // The entry's first byte inside its table (SysData or the camera's record).
    static int byteIndexOf(const CatalogEntry& entry, const Instance& at = {});
    // The bits of the byte the entry takes (0xFF for a whole byte; a zone grid, its bits of each).
    static Byte maskOf(const CatalogEntry& entry, const Instance& at = {});
    // How many bytes from byteIndexOf the entry takes (0 for the tables and the uncovered bytes).
    static int byteCountOf(const CatalogEntry& entry);
    // The value of byte `part` of a run, or of the whole setting otherwise, that a new unit
    // holds at the copy `at` under the video standard (NTSC when `ntsc`).
    static int factoryValueOf(const CatalogEntry& entry, int part = 0, const Instance& at = {},
                              bool ntsc = true);
    // Byte k (from byteIndexOf) of what a new unit holds, in the entry's bits (maskOf) only.
    static Byte factoryByteOf(const CatalogEntry& entry, int k, const Instance& at, bool ntsc);
    // The values byte `part` of a run, or the whole setting, takes.
    static Range rangeOf(const CatalogEntry& entry, int part = 0);
    // The table a region lies in: Region::System for SysData and its timers, Region::Camera for
    // a camera's record and its alarm timers, Region::Tables for the tables.
    static Region tableOf(Region region);
    // Calls visit(entry, at, index, k) for byte k of each setting of SysData (Region::System) or
    // of a camera's record (Region::Camera), at each copy of a region repeated inside it; index
    // is the byte's place in the table.
    template <class Visit> static void forEachByteIn(Region table, Visit visit) {
        for (const CatalogEntry* entry : entries()) {
            if (tableOf(entry->region) != table)
                continue;
            const int copies = entry->region == table ? 1 : copiesOf(entry->region);
            for (int n = 1; n <= copies; ++n) {
                const Instance at{.timer = n};
                const int first = byteIndexOf(*entry, at);
                for (int k = 0; k < byteCountOf(*entry); ++k)
                    visit(*entry, at, first + k, k);
            }
        }
    }
    // The bytes of SysData (Region::System) or of a camera's record (Region::Camera) no named
    // setting covers, in position order.
    static const std::vector<int>& uncoveredBytes(Region region);

private:
    static std::vector<int> findUncoveredBytes(Region region);
};

} // namespace qorzul
