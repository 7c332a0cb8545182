/*
 * Turns what a user types for a serial port into a port number and a device, and turns such pairs,
 * open failures and access checks back into text for the user. Port 0 stands for a device opened
 * by its name throughout. The functions keep no state of their own, but the device of a Com port
 * is read from the environment at each call, and outside Windows the permission texts look up the
 * device's group each time they are built.
 */
#include "link/PortNames.h"

#include "link/NetworkAddress.h"

#include <cctype>
#include <cstdlib>

#ifndef _WIN32
#include <grp.h>
#include <sys/stat.h>
#endif

namespace qorzul {

namespace {

std::string lowerCase(std::string text) {
    // tolower is defined only for EOF and values that fit an unsigned char, so a negative char has
    // to be cast first.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

#ifndef _WIN32
// The group that owns the device, which a user must belong to in order to open it.
std::string deviceGroup(const std::string& device) {
    struct stat info {};
    // stat follows symbolic links, so a link yields the group of the device it leads to. When the
    // device or its group's name cannot be looked up, the fixed name at the end is used.
    if (stat(device.c_str(), &info) == 0) {
        if (const group* owner = getgrgid(info.st_gid); owner && owner->gr_name)
            return owner->gr_name;
    }
    return "dialout";
}
#endif

// A Com port is named with its device; a port opened by its device name by the device alone.
std::string portLabel(int port, const std::string& device) {
    if (port == 0)
        return shownText(device);
    return "Com" + std::to_string(port) + " (" + shownText(device) + ")";
}

#ifndef _WIN32
std::string joinGroupHint(const std::string& device) {
    return "sudo usermod -aG " + deviceGroup(device) + " $USER";
}
#endif

} // namespace

std::string shownText(const std::string& text) {
    std::string shown;
    for (char c : text) {
        // Bytes from 0x80 up pass unchanged, so UTF-8 names stay readable. Without the cast they
        // would be negative where char is signed, and would be escaped like control characters.
        if (const auto code = static_cast<unsigned char>(c); code >= 0x20 && code != 0x7F) {
            shown += c;
            continue;
        }
        switch (c) {
        case '\n':
            shown += "\\n";
            break;
        case '\t':
            shown += "\\t";
            break;
        case '\r':
            shown += "\\r";
            break;
        default: {
            static constexpr char kDigits[] = "0123456789abcdef";
            const auto code = static_cast<unsigned char>(c);
            shown += "\\x";
            // The high four bits give the first digit and the low four the second: 27 is 0x1B, so
            // it is shown as \x1b.
            shown += kDigits[code >> 4];
            shown += kDigits[code & 0xF];
        }
        }
    }
    return shown;
}

std::string quotedText(const std::string& text) {
    // Appended piece by piece: GCC 12 at -O3 misjudges a chain of + that starts with a
    // one-character literal as overlapping copies.
    std::string quoted(1, '"');
    quoted.append(shownText(text));
    quoted.push_back('"');
    return quoted;
}

std::string currentPortName(int port, const std::string& device) {
    if (port >= 1 && port <= 4)
        return "Com" + std::to_string(port);
    if (NetworkAddress::isNetworkName(device))
        return device; // the whole address: host and port name the unit
    // In /dev/ttyUSB0 the last separator is at index 4, so the name starts at 5 and is ttyUSB0.
    const auto slash = device.find_last_of("/\\");
    return slash == std::string::npos ? device : device.substr(slash + 1);
}

std::string comVariableName(int port) {
    return "QORZUL_COM" + std::to_string(port);
}

std::string comDeviceName(int port) {
    if (const char* value = std::getenv(comVariableName(port).c_str()); value && *value)
        return value;
#ifdef _WIN32
    return "COM" + std::to_string(port);
#else
    return "/dev/ttyS" + std::to_string(port - 1);
#endif
}

// The order of the checks decides what a text means: network address, Com1 to Com4, listed port,
// then the text itself as a device. Com3 is therefore port 3 even when a listed port has that
// name. Only empty text or an address that does not parse gives no choice; a device is not checked
// for existence here.
std::optional<PortChoice> parsePortArgument(const std::string& text,
                                            const std::vector<SystemPort>& listed) {
    if (text.empty())
        return std::nullopt;
    if (NetworkAddress::isNetworkName(text)) {
        Message error;
        const auto address = NetworkAddress::parse(text, error);
        if (!address)
            return std::nullopt;
        return PortChoice{0, address->text()};
    }
    const std::string lower = lowerCase(text);
    // The length is tested first, so lower[3] exists and COM10 is not taken for port 1.
    if (lower.size() == 4 && lower.compare(0, 3, "com") == 0 && lower[3] >= '1' &&
        lower[3] <= '4') {
        const int port = lower[3] - '0';
        return PortChoice{port, comDeviceName(port)};
    }
    if (const SystemPort* port = findPort(listed, text))
        return PortChoice{0, port->device};
    return PortChoice{0, text};
}

Message openFailureMessage(int port, const std::string& device, OpenFailure failure,
                           const std::string& description) {
    const std::string label = portLabel(port, device);
    const bool isCom = port != 0;
    // For port 0 this name has no meaning, and only the messages for Com ports use it.
    const std::string variable = comVariableName(port);
    switch (failure) {
    case OpenFailure::NotFound:
        if (!isCom)
            return Message(QORZUL_TEXT("PortNames", "%1 does not exist. Plug in the serial "
                                                    "adapter, then pick its port again."),
                           {label});
#ifdef _WIN32
        return Message(QORZUL_TEXT("PortNames",
                                   "%1 does not exist. Plug in the serial adapter, or set %2 to "
                                   "the adapter's port name (for example COM5)."),
                       {label, variable});
#else
        return Message(QORZUL_TEXT("PortNames",
                                   "%1 does not exist. Plug in the serial adapter, or set %2 to "
                                   "the adapter's device (for example /dev/ttyUSB0)."),
                       {label, variable});
#endif
#ifdef _WIN32
    // Windows says "access denied" for a port another program holds.
    case OpenFailure::Permission:
    case OpenFailure::Busy:
        return Message(QORZUL_TEXT("PortNames",
                                   "%1 is in use by another program or access was denied. Close "
                                   "the other program and pick the port again."),
                       {label});
#else
    case OpenFailure::Permission:
        return Message(QORZUL_TEXT("PortNames",
                                   "%1: permission denied. Your user must be in the device's "
                                   "group \"%2\" (%3), then log out and in again."),
                       {label, deviceGroup(device), joinGroupHint(device)});
    case OpenFailure::Busy:
        return Message(QORZUL_TEXT("PortNames", "%1 is in use by another program. Close that "
                                                "program, then pick the port again."),
                       {label});
#endif
    // The cases above return their own wording; only a failure that leaves the switch here shows
    // the description.
    case OpenFailure::Other:
        break;
    }
    std::string reason = description;
    // The message puts its own full stop after the reason, so "No such device. " is cut to "No
    // such device". The empty test comes first because back() needs at least one character.
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' '))
        reason.pop_back();
    if (isCom)
        return Message(QORZUL_TEXT("PortNames",
                                   "%1 could not be opened: %2. Check the serial adapter, or set "
                                   "%3 to the device that leads to the unit."),
                       {label, reason, variable});
    return Message(
        QORZUL_TEXT("PortNames", "%1 could not be opened: %2. Check the serial adapter."),
        {label, reason});
}

std::string accessText(const PortAccess& access, const std::string& device) {
    if (access.free)
        return "yes";
    switch (access.failure) {
    case OpenFailure::NotFound:
        return "no: no such device";
    case OpenFailure::Permission:
#ifdef _WIN32
        (void)device;
        return "no: access denied";
#else
        return "no: permission denied, join group " + deviceGroup(device) + " (" +
               joinGroupHint(device) + ", then log in again)";
#endif
    case OpenFailure::Busy:
        return "no: in use by another program";
    // With no fixed wording for this failure, the reason stored with the access is shown, or a
    // bare "no" when there is none.
    case OpenFailure::Other:
        break;
    }
    return access.reason.empty() ? std::string("no") : "no: " + access.reason;
}

} // namespace qorzul
