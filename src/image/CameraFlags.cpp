/*
 * Converts between the packed flag bytes of a camera record and plain booleans, without touching
 * the image itself.
 */
#include "image/CameraFlags.h"

#include "image/CameraLayout.h"

namespace qorzul {

namespace {
bool bit(std::uint8_t byte, int n) {
    return (byte >> n) & 1;
}

bool isAlarmTimer(int timer) {
    return timer >= 1 && timer <= 3;
}
} // namespace

std::uint8_t PackCameraFlags(const CameraFlags& flags) {
    using namespace cam;
    // Video present and title shown give 0x30 | 0x01 | 0x80 = 0xB1.
    int byte = kFlagsSpare; // always set
    byte |= flags.videoPresent ? kVideoPresentBit : 0;
    byte |= flags.outline ? kOutlineBit : 0;
    byte |= flags.alarmTypeNO ? kAlarmTypeNOBit : 0;
    byte |= flags.buzzer ? kBuzzerBit : 0;
    byte |= flags.displayTime ? kDisplayTimeBit : 0;
    byte |= flags.displayTitle ? kDisplayTitleBit : 0;
    return static_cast<std::uint8_t>(byte);
}

CameraFlags unpackCameraFlags(std::uint8_t byte) {
    using namespace cam;
    const auto has = [byte](int mask) { return (byte & mask) != 0; };
    // The values are matched by position, so their order must follow the fields of CameraFlags.
    return {has(kVideoPresentBit), has(kOutlineBit),     has(kAlarmTypeNOBit),
            has(kBuzzerBit),       has(kDisplayTimeBit), has(kDisplayTitleBit)};
}

bool alarmTimerUsesDay(std::uint8_t byte27, int timer) {
    // The range test comes first, so the shift count stays between 2 and 4.
    return isAlarmTimer(timer) && bit(byte27, timer + 1);
}

std::uint8_t withAlarmTimerDay(std::uint8_t byte27, int timer, bool day) {
    if (!isAlarmTimer(timer))
        return byte27;
    // Timer 2 uses bit 3, mask 0x08.
    const int mask = 1 << (timer + 1);
    return static_cast<std::uint8_t>(day ? (byte27 | mask) : (byte27 & ~mask));
}

} // namespace qorzul
