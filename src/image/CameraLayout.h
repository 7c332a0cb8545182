#pragma once

// Byte positions inside one 138-byte camera record of CamData.
namespace qorzul::cam {

inline constexpr int kHTitlePosition = 0;
inline constexpr int kVTitlePosition = 1;
inline constexpr int kHTimePosition = 2;
inline constexpr int kVTimePosition = 3;
inline constexpr int kTitle = 4; // 20 bytes, 4..23
inline constexpr int kTitleLength = 20;
inline constexpr int kFlags = 26;
inline constexpr int kAlarmTimerDayNight = 27;
inline constexpr int kActivityDetection = 28;
inline constexpr int kAlarmInput = 29;
inline constexpr int kDayMotionSens = 30;
inline constexpr int kDayMotionTrigger = 31; // low byte; high byte at 32
inline constexpr int kNightMotionSens = 35;
inline constexpr int kNightMotionTrigger = 36; // low byte; high byte at 37
inline constexpr int kAlarmTimer = 40;         // timer n starts at 40 + 5 (n - 1)
inline constexpr int kAlarmTimerSize = 5;
inline constexpr int kAlarmTimerCount = 3;
inline constexpr int kActSens = 55;
inline constexpr int kDWellSecond = 59;
inline constexpr int kDWellMinute = 60;
inline constexpr int kAlarmDurSecond = 61;
inline constexpr int kAlarmDurMinute = 62;
inline constexpr int kZones = 63; // 72 bytes, 63..134
inline constexpr int kZoneByteCount = 72;

// Offsets inside one alarm timer: minutes come before hours.
inline constexpr int kTimerStartMinute = 0;
inline constexpr int kTimerStartHour = 1;
inline constexpr int kTimerStopMinute = 2;
inline constexpr int kTimerStopHour = 3;
inline constexpr int kTimerDays = 4;

// First byte of alarm timer n (1..3).
constexpr int alarmTimerBase(int n) {
    return kAlarmTimer + kAlarmTimerSize * (n - 1);
}

} // namespace qorzul::cam
