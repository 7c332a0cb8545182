#pragma once

namespace qorzul {

// Offsets inside one timer record, the same for a camera's alarm timers and for the sequence and
// frame switcher timers of SysData: minutes come before hours, then the day code.
inline constexpr int kTimerStartMinute = 0;
inline constexpr int kTimerStartHour = 1;
inline constexpr int kTimerStopMinute = 2;
inline constexpr int kTimerStopHour = 3;
inline constexpr int kTimerDays = 4;

} // namespace qorzul
