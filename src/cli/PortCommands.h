#pragma once

#include <iosfwd>

namespace qorzul {

class PortList;

// qorzul-cli ports: the ports a run can be pointed at with --port.
class PortCommands {
public:
    // Com1..Com4, then every other serial port the system reports, one a line under a header:
    // the name --port takes, the device, description, maker, USB vendor:product, serial number,
    // and whether this user can open it now (and if not, why). Returns the exit status.
    static int ports(const PortList& list, std::ostream& out);
};

} // namespace qorzul
