#pragma once

#include "link/SerialLink.h"
#include "support/FakeSerialPort.h"
#include "support/VirtualClock.h"

#include <string>

namespace qorzul {

// A link on fake ports and a virtual clock, Com1 open at 1200 baud, unit address 000.
struct FakeLink {
    ModeSettings mode;
    VirtualClock clock;
    FakePorts ports{clock};
    SerialLink link{mode, ports.factory(), clock, [](int) { return std::string("/dev/fake"); }};

    explicit FakeLink(const std::string& firmwareRevision = "338") {
        mode.UnitId = {'0', '0', '0'};
        mode.FirmwareRevision = firmwareRevision;
        link.OpenPort(1, "1200");
    }
};

} // namespace qorzul
