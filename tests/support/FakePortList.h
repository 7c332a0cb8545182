#pragma once

#include "link/PortList.h"

#include <map>
#include <string>
#include <vector>

namespace qorzul {

// The serial ports of a machine for tests: the list is whatever the test puts in listed at the
// moment it is asked for, and every device is free unless the test says why not.
class FakePortList : public PortList {
public:
    std::vector<SystemPort> ports() const override;
    PortAccess access(const std::string& device) const override;

    std::vector<SystemPort> listed;
    std::map<std::string, PortAccess> refused; // by device
    // How often the list was asked for.
    mutable int listings = 0;
};

// Adapters as the system reports them.
inline const SystemPort kFtdiAdapter{"ttyUSB0", "/dev/ttyUSB0", "FT232R USB UART", "FTDI",
                                     0x0403,    0x6001,         "A50285BI"};
inline const SystemPort kCh340Adapter{
    "ttyUSB1", "/dev/ttyUSB1", "USB Serial", "QinHeng", 0x1a86, 0x7523, ""};

} // namespace qorzul
