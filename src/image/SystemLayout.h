#pragma once

#include "image/ConfigImage.h"
#include "image/TimerLayout.h"

#include <array>

// Positions inside SysData, and the layout of the sequence and frame switcher timer records.
namespace qorzul::sys {

inline constexpr int kAccessCode = 0; // four digits, 0..3
inline constexpr int kAccessCodeLength = 4;
inline constexpr int kTimeMinute = 8;
inline constexpr int kTimeHour = 9;
inline constexpr int kDayOfWeek = 10; // 1 Sunday .. 7 Saturday
inline constexpr int kSunday = 1;
inline constexpr int kDay = 11;
inline constexpr int kMonth = 12;
inline constexpr int kYear = 13;
inline constexpr int kDWellDigiSecond = 14;
inline constexpr int kDWellDigiMinute = 15;
inline constexpr int kFlagsA = 16;
inline constexpr int kLanguage = 17;
inline constexpr int kFlagsB = 18;

// The settings packed into flags A; bit 7 is not represented and a packed byte carries it clear.
inline constexpr Byte kRecordHourBit = 0x01; // record type "HOUR" (else "FIELD")
inline constexpr Byte kAnnotateAlarmBit = 0x02;
inline constexpr Byte kMilitaryBit = 0x04; // time format "Military" (else "Normal")
inline constexpr Byte kEuropeBit = 0x08;   // date format "Europe" (else "USA")
inline constexpr Byte kAlarmDisplayBit = 0x10;
inline constexpr Byte kNtscBit = 0x20; // video mode "NTSC" (else "PAL")
inline constexpr Byte kSvhsBit = 0x40; // VCR type "SVHS" (else "COMP")
inline constexpr Byte kFlagsASpare = 0x80;
// The settings packed into flags B; bits 0 and 4..7 are not represented, clear when packed.
inline constexpr Byte kPrintLogBit = 0x02; // print the log every 24 hours
inline constexpr Byte kPrintPictureBit = 0x04;
inline constexpr Byte kClearManualBit = 0x08; // clear alarm "Manual" (else "Auto")
inline constexpr Byte kFlagsBSpare = 0xF1;
inline constexpr int kAlarmPics = 22;
inline constexpr int kPrnMinute = 23;
inline constexpr int kPrnHour = 24;
inline constexpr int kPrnType = 25;
inline constexpr int kContrast = 87; // 16-bit pairs, low byte first
inline constexpr int kSaturation = 89;
inline constexpr int kBrightness = 91;
inline constexpr int kHue = 93;
inline constexpr int kRecRateNormal = 95;
inline constexpr int kRecRateAlarm = 97;
inline constexpr int kHAlarmPosition = 99;
inline constexpr int kVAlarmPosition = 100;

// The model byte: no page edits it, the factory defaults set it.
inline constexpr int kModel = 83;
inline constexpr int kModelNineCamera = 1;
inline constexpr int kModelSixteenCamera = 2;

// Four timers of each kind, seven bytes each.
inline constexpr int kTimerCount = 4;
inline constexpr int kTimerSize = 7;
inline constexpr int kSequenceTimers = 27;
inline constexpr int kFrameSwitcherTimers = 55;

// Offsets inside one timer record: the times and days of every timer, then the kind's own.
// The day code carries + 128 when the timer is on.
using qorzul::kTimerDays;
using qorzul::kTimerStartHour;
using qorzul::kTimerStartMinute;
using qorzul::kTimerStopHour;
using qorzul::kTimerStopMinute;
inline constexpr int kTimerMonitor = 5;  // sequence timer: 2 "A", 3 "B"
inline constexpr int kTimerSequence = 6; // sequence timer: 1..4
inline constexpr int kTimerRateLow = 5;  // frame switcher timer: 16-bit rate
inline constexpr int kTimerRateHigh = 6;

inline constexpr int kMonitorA = 2;
inline constexpr int kMonitorB = 3;

// First byte of timer n (1..4) of the set that starts at `first`.
constexpr int timerBase(int first, int n) {
    return first + kTimerSize * (n - 1);
}

} // namespace qorzul::sys
