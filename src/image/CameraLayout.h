#pragma once

#include "image/ConfigImage.h"
#include "image/TimerLayout.h"
#include "image/ZoneCells.h"

#include <array>

// Byte positions inside one 138-byte camera record of CamData.
namespace qorzul::cam {

inline constexpr int kHTitlePosition = 0;
inline constexpr int kVTitlePosition = 1;
inline constexpr int kHTimePosition = 2;
inline constexpr int kVTimePosition = 3;
inline constexpr int kTitle = 4; // 20 bytes, 4..23
inline constexpr int kTitleLength = 20;
// The record's fixed pairs: 254, 2 at 24, 25 and again at 135, 136. On the line that pair is how a
// 13 travels, so the unit keeps each pair as one byte 13 and the write does not refuse them.
inline constexpr int kFirstFixedPair = 24;
inline constexpr int kSecondFixedPair = 135;
inline constexpr std::array kFixedPairs{kFirstFixedPair, kSecondFixedPair};
inline constexpr std::array<Byte, 2> kFixedPairValue{254, 2};
inline constexpr int kFlags = 26;
// The settings packed into the flags byte. Bits 4 and 5 are not represented: every packed byte
// carries them set, as the unit expects.
inline constexpr Byte kVideoPresentBit = 0x01;
inline constexpr Byte kOutlineBit = 0x02;
inline constexpr Byte kAlarmTypeNOBit = 0x04; // "N/O" when set, "N/C" when clear
inline constexpr Byte kBuzzerBit = 0x08;
inline constexpr Byte kFlagsSpare = 0x30;
inline constexpr Byte kDisplayTimeBit = 0x40;
inline constexpr Byte kDisplayTitleBit = 0x80;
// One bit per alarm timer n (1..3) at bit n + 1: set "DAY", clear "NIGHT"; the rest are spare.
inline constexpr int kAlarmTimerDayNight = 27;
inline constexpr Byte kFirstAlarmTimerDayBit = 0x04;
inline constexpr Byte kAlarmTimerSpare = 0xE3;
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
inline constexpr int kZoneByteCount = kZoneBytes;
inline constexpr int kLastByte = kCameraRecordSize - 1; // no page edits it

// The unit's own copy of a record: each fixed pair as one byte 13, so two bytes shorter. Program
// byte k is unit byte k before the first pair, k - 1 between the pairs and k - 2 after them.
inline constexpr int kUnitRecordSize = kCameraRecordSize - 2;
inline constexpr int kUnitFirstPair = kFirstFixedPair;
inline constexpr int kUnitSecondPair = kSecondFixedPair - 1;
constexpr int unitByteOf(int k) {
    return k < kFirstFixedPair ? k : k < kSecondFixedPair ? k - 1 : k - 2;
}
// A camera reply carries the unit's copy up to this program byte; the rest stays as it is.
inline constexpr int kLastByteRead = 133;

using qorzul::kTimerDays;
using qorzul::kTimerStartHour;
using qorzul::kTimerStartMinute;
using qorzul::kTimerStopHour;
using qorzul::kTimerStopMinute;

// First byte of alarm timer n (1..3).
constexpr int alarmTimerBase(int n) {
    return kAlarmTimer + kAlarmTimerSize * (n - 1);
}

} // namespace qorzul::cam
