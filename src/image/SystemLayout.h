#pragma once

#include "image/TimerLayout.h"

#include <array>

// Positions inside SysData, and the layout of the sequence and frame switcher timer records.
namespace qorzul::sys {

inline constexpr int kAccessCode = 0; // four digits, 0..3
inline constexpr int kTimeMinute = 8;
inline constexpr int kTimeHour = 9;
inline constexpr int kDayOfWeek = 10; // 1 Sunday .. 7 Saturday
inline constexpr int kDay = 11;
inline constexpr int kMonth = 12;
inline constexpr int kYear = 13;
inline constexpr int kDWellDigiSecond = 14;
inline constexpr int kDWellDigiMinute = 15;
inline constexpr int kFlagsA = 16;
inline constexpr int kLanguage = 17;
inline constexpr int kFlagsB = 18;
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

// The bytes no page edits besides the model byte.
inline constexpr std::array kNotEdited{4, 5, 6, 7, 19, 20, 21, 26, 84, 85, 86};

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
