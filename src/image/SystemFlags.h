#pragma once

#include "image/ConfigImage.h"

namespace qorzul {

// The seven settings packed into SysData 16. Bit 7 is not represented: a packed byte carries 0.
struct SystemFlagsA {
    bool recordHour = false;    // bit 0: record type "HOUR" (else "FIELD")
    bool annotateAlarm = false; // bit 1
    bool military = false;      // bit 2: time format "Military" (else "Normal")
    bool europe = false;        // bit 3: date format "Europe" (else "USA")
    bool alarmDisplay = false;  // bit 4
    bool ntsc = false;          // bit 5: video mode "NTSC" (else "PAL")
    bool svhs = false;          // bit 6: VCR type "SVHS" (else "COMP")
};

// The three settings packed into SysData 18. Bits 0 and 4..7 are not represented: 0 when packed.
struct SystemFlagsB {
    bool printLog = false;     // bit 1: print the log every 24 hours
    bool printPicture = false; // bit 2
    bool clearManual = false;  // bit 3: clear alarm "Manual" (else "Auto")
};

Byte encodeSystemFlagsA(const SystemFlagsA& flags);
SystemFlagsA decodeSystemFlagsA(Byte byte);
Byte encodeSystemFlagsB(const SystemFlagsB& flags);
SystemFlagsB decodeSystemFlagsB(Byte byte);

} // namespace qorzul
