#pragma once

#include "text/Message.h"

#include <optional>
#include <string>
#include <vector>

namespace qorzul {

// One serial port the system reports, as a person recognises it.
struct SystemPort {
    std::string name;        // "ttyUSB0", "COM7": what --port takes
    std::string device;      // "/dev/ttyUSB0", "\\.\COM7": what the port opens
    std::string description; // "FT232R USB UART"
    std::string maker;       // "FTDI"
    std::optional<unsigned> vendorId;
    std::optional<unsigned> productId;
    std::string serialNumber;
};

// Why a port did not open, as far as the user can do something about it.
enum class OpenFailure {
    NotFound,   // no such device
    Permission, // the device exists but this user may not open it
    Busy,       // another program holds the device
    Other,
};

// Whether this user can open a device now.
struct PortAccess {
    bool free = false;
    OpenFailure failure = OpenFailure::Other; // why not, when not free
    std::string reason;                       // the port facility's own words
};

// The serial ports of this machine. Listing is cheap and may be asked for at any moment: an
// adapter plugged in a second ago is in the next list.
class PortList {
public:
    virtual ~PortList() = default;
    virtual std::vector<SystemPort> ports() const = 0;
    // Tries the device the way a pick would, and lets it go again.
    virtual PortAccess access(const std::string& device) const = 0;
};

// "ttyUSB0 - FT232R USB UART (FTDI)"; the parts the system does not know are left out.
std::string portLabel(const SystemPort& port);
// "0403:6001", empty when the port is not a USB device.
std::string usbIds(const SystemPort& port);
// The device path, maker, USB vendor:product and serial number, one a line, as far as known.
Message portDetails(const SystemPort& port);

// Whether two device names lead to the same device: the same text, the same file once links are
// followed, or (Windows) the same port name in any case and with or without the \\.\ prefix.
bool sameDevice(const std::string& a, const std::string& b);

// The ports that are not already the device of one of comDevices, in the order reported.
std::vector<SystemPort> portsBeyond(const std::vector<SystemPort>& ports,
                                    const std::vector<std::string>& comDevices);

// The port whose name is text (in any case), if one is listed.
const SystemPort* findPort(const std::vector<SystemPort>& ports, const std::string& text);

} // namespace qorzul
