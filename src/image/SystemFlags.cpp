/*
 * Packs two groups of yes/no settings into one SysData byte each and unpacks them, both ways
 * through the same masks. Decoding drops the bits that no field stands for, so they do not survive
 * a round trip: 0xA1 decodes to recordHour and ntsc, and packs again as 0x21.
 */
#include "image/SystemFlags.h"

#include "image/SystemLayout.h"

namespace qorzul {

namespace {
constexpr Byte bitIf(bool set, Byte mask) {
    return set ? mask : Byte(0);
}
constexpr bool has(Byte byte, Byte mask) {
    return (byte & mask) != 0;
}
} // namespace

Byte encodeSystemFlagsA(const SystemFlagsA& f) {
    using namespace sys;
    return Byte(bitIf(f.recordHour, kRecordHourBit) | bitIf(f.annotateAlarm, kAnnotateAlarmBit) |
                bitIf(f.military, kMilitaryBit) | bitIf(f.europe, kEuropeBit) |
                bitIf(f.alarmDisplay, kAlarmDisplayBit) | bitIf(f.ntsc, kNtscBit) |
                bitIf(f.svhs, kSvhsBit));
}

SystemFlagsA decodeSystemFlagsA(Byte b) {
    using namespace sys;
    // The values go in by position, so they must follow the member order of SystemFlagsA; all are
    // bool, and a swapped pair would still compile.
    return {has(b, kRecordHourBit), has(b, kAnnotateAlarmBit), has(b, kMilitaryBit),
            has(b, kEuropeBit),     has(b, kAlarmDisplayBit),  has(b, kNtscBit),
            has(b, kSvhsBit)};
}

Byte encodeSystemFlagsB(const SystemFlagsB& f) {
    using namespace sys;
    return Byte(bitIf(f.printLog, kPrintLogBit) | bitIf(f.printPicture, kPrintPictureBit) |
                bitIf(f.clearManual, kClearManualBit));
}

SystemFlagsB decodeSystemFlagsB(Byte b) {
    using namespace sys;
    return {has(b, kPrintLogBit), has(b, kPrintPictureBit), has(b, kClearManualBit)};
}

} // namespace qorzul
