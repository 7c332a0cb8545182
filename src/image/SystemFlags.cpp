#include "image/SystemFlags.h"

namespace qorzul {

namespace {
constexpr Byte bitIf(bool set, int bit) {
    return set ? Byte(1u << bit) : Byte(0);
}
constexpr bool hasBit(Byte byte, int bit) {
    return (byte >> bit) & 1u;
}
} // namespace

Byte encodeSystemFlagsA(const SystemFlagsA& f) {
    return Byte(bitIf(f.recordHour, 0) | bitIf(f.annotateAlarm, 1) | bitIf(f.military, 2) |
                bitIf(f.europe, 3) | bitIf(f.alarmDisplay, 4) | bitIf(f.ntsc, 5) |
                bitIf(f.svhs, 6));
}

SystemFlagsA decodeSystemFlagsA(Byte b) {
    return {hasBit(b, 0), hasBit(b, 1), hasBit(b, 2), hasBit(b, 3),
            hasBit(b, 4), hasBit(b, 5), hasBit(b, 6)};
}

Byte encodeSystemFlagsB(const SystemFlagsB& f) {
    return Byte(bitIf(f.printLog, 1) | bitIf(f.printPicture, 2) | bitIf(f.clearManual, 3));
}

SystemFlagsB decodeSystemFlagsB(Byte b) {
    return {hasBit(b, 1), hasBit(b, 2), hasBit(b, 3)};
}

} // namespace qorzul
