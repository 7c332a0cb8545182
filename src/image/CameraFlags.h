#pragma once

#include <cstdint>

namespace qorzul {

// The six settings packed into camera byte 26. Bits 4 and 5 are not represented: every packed
// byte carries them set, as the unit expects.
struct CameraFlags {
    bool videoPresent = false; // bit 0
    bool outline = false;      // bit 1
    bool alarmTypeNO = false;  // bit 2: "N/O" when set, "N/C" when clear
    bool buzzer = false;       // bit 3
    bool displayTime = false;  // bit 6
    bool displayTitle = false; // bit 7
};

std::uint8_t PackCameraFlags(const CameraFlags& flags);
CameraFlags unpackCameraFlags(std::uint8_t byte);

// Camera byte 27 holds one bit per alarm timer n (1..3) at bit n + 1: set "DAY", clear "NIGHT".
bool alarmTimerUsesDay(std::uint8_t byte27, int timer);
// Byte 27 with only the bit of the timer changed; a timer outside 1..3 changes nothing.
std::uint8_t withAlarmTimerDay(std::uint8_t byte27, int timer, bool day);

} // namespace qorzul
