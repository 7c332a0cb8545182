#pragma once

#include "link/PortList.h"
#include "text/Message.h"

#include <optional>
#include <string>

namespace qorzul {

// The device behind Com1..Com4 (port 1..4): the environment variable QORZUL_COM1..QORZUL_COM4
// when it is set and not empty, else /dev/ttyS0../dev/ttyS3 on Linux and COM1..COM4 on Windows.
std::string comDeviceName(int port);

// The name of the variable that overrides the device of a port: "QORZUL_COM2".
std::string comVariableName(int port);

// A port given on a command line: "Com1".."Com4" in any case selects that port (1..4) and its
// device; the name of a listed port ("ttyUSB0", "COM7", in any case) its device; any other text
// names the device itself; "tcp://HOST:PORT" and "rfc2217://HOST:PORT" a unit behind a device
// server, in the form NetworkAddress writes (none when the address is not valid). Port 0 stands for
// a device opened by its name.
struct PortChoice {
    int port = 0;
    std::string device;
};
std::optional<PortChoice> parsePortArgument(const std::string& text,
                                            const std::vector<SystemPort>& listed = {});

// Text the user gave (a port name, an address) as a message shows it: control characters are
// written as \n, \t, \r or \x1b, so that a name cannot move the cursor or clear a terminal.
std::string shownText(const std::string& text);
// The same between double quotes: "\"ttyUSB9\"".
std::string quotedText(const std::string& text);

// The current port as the user picked it: "Com3", or the name of a port opened by its device
// ("ttyUSB0", "COM7"), or the address of a network port; empty while none is open.
std::string currentPortName(int port, const std::string& device);

// The message shown when a port did not open on its device, with what the user can do about
// it: port 1..4 for Com1..Com4, 0 for a device opened by its name. description is the port
// facility's own reason.
Message openFailureMessage(int port, const std::string& device, OpenFailure failure,
                           const std::string& description);

// Whether this user can open the device, for a list of ports: "yes", or "no" and why, with the
// group to join when permission is missing.
std::string accessText(const PortAccess& access, const std::string& device);

} // namespace qorzul
