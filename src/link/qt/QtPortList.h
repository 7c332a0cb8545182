#pragma once

#include "link/PortList.h"

namespace qorzul {

// The serial ports QSerialPortInfo reports on this machine.
class QtPortList : public PortList {
public:
    std::vector<SystemPort> ports() const override;
    // Opens the device at the line's settings and closes it again at once.
    PortAccess access(const std::string& device) const override;

    // The one list of the machine's ports, for the program and the command line.
    static const QtPortList& system();
};

} // namespace qorzul
