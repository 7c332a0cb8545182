#pragma once

#include <optional>
#include <string>

namespace qorzul {

// The device behind Com1..Com4 (port 1..4): the environment variable QORZUL_COM1..QORZUL_COM4
// when it is set and not empty, else /dev/ttyS0../dev/ttyS3 on Linux and COM1..COM4 on Windows.
std::string ComDeviceName(int port);

// The name of the variable that overrides the device of a port: "QORZUL_COM2".
std::string ComVariableName(int port);

// A port given on a command line: "Com1".."Com4" in any case selects that port and its device;
// any other text names the device itself, carried by port 1.
struct PortChoice {
    int port = 1;
    std::string device;
};
std::optional<PortChoice> ParsePortArgument(const std::string& text);

// Why a port did not open, as far as the user can do something about it.
enum class OpenFailure {
    NotFound,   // no such device
    Permission, // the device exists but this user may not open it (or it is in use)
    Other,
};

// The message shown when port 1..4 did not open on its device, with what the user can do about
// it. description is the port facility's own reason.
std::string OpenFailureMessage(int port, const std::string& device, OpenFailure failure,
                               const std::string& description);

} // namespace qorzul
