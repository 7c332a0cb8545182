#include "image/CameraFlags.h"

namespace qorzul {

namespace {
constexpr std::uint8_t kAlwaysSet = 16 + 32;

bool bit(std::uint8_t byte, int n) {
    return (byte >> n) & 1;
}

bool isAlarmTimer(int timer) {
    return timer >= 1 && timer <= 3;
}
} // namespace

std::uint8_t PackCameraFlags(const CameraFlags& flags) {
    int byte = kAlwaysSet;
    byte |= flags.videoPresent ? 1 : 0;
    byte |= flags.outline ? 2 : 0;
    byte |= flags.alarmTypeNO ? 4 : 0;
    byte |= flags.buzzer ? 8 : 0;
    byte |= flags.displayTime ? 64 : 0;
    byte |= flags.displayTitle ? 128 : 0;
    return static_cast<std::uint8_t>(byte);
}

CameraFlags unpackCameraFlags(std::uint8_t byte) {
    return {bit(byte, 0), bit(byte, 1), bit(byte, 2), bit(byte, 3), bit(byte, 6), bit(byte, 7)};
}

bool alarmTimerUsesDay(std::uint8_t byte27, int timer) {
    return isAlarmTimer(timer) && bit(byte27, timer + 1);
}

std::uint8_t withAlarmTimerDay(std::uint8_t byte27, int timer, bool day) {
    if (!isAlarmTimer(timer))
        return byte27;
    const int mask = 1 << (timer + 1);
    return static_cast<std::uint8_t>(day ? (byte27 | mask) : (byte27 & ~mask));
}

} // namespace qorzul
