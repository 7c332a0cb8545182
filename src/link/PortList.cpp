/*
 * Turns the system's port records into text for display and matches ports against names and device
 * paths. The text functions build on the fields that are filled in, and portDetails takes its USB
 * line from usbIds. The matching goes two ways: findPort compares short names by text alone, while
 * portsBeyond relies on sameDevice, which may ask the file system. Nothing is kept between calls.
 */
#include "link/PortList.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

namespace qorzul {

namespace {

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    // Passing both ends makes strings of different length unequal instead of reading past b. The
    // casts matter because tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

#ifdef _WIN32
std::string withoutDevicePrefix(const std::string& device) {
    const std::string prefix = "\\\\.\\";
    return device.rfind(prefix, 0) == 0 ? device.substr(prefix.size()) : device;
}
#endif

} // namespace

std::string portLabel(const SystemPort& port) {
    std::string label = port.name;
    if (!port.description.empty())
        label += " - " + port.description;
    if (!port.maker.empty())
        label += " (" + port.maker + ")";
    return label;
}

std::string usbIds(const SystemPort& port) {
    // This tests presence, not value: an id of 0 still prints, as "0000".
    if (!port.vendorId || !port.productId)
        return {};
    char ids[16];
    // The masks cap each id at four hex digits, so the text takes at most 4 + 1 + 4 characters
    // plus the terminator, 10 of the 16 bytes.
    std::snprintf(ids, sizeof ids, "%04x:%04x", *port.vendorId & 0xFFFFu,
                  *port.productId & 0xFFFFu);
    return ids;
}

Message portDetails(const SystemPort& port) {
    std::vector<Message> lines{Message(port.device)};
    if (!port.maker.empty())
        lines.push_back(Message(QORZUL_TEXT("PortList", "Maker: %1"), {port.maker}));
    if (const std::string ids = usbIds(port); !ids.empty())
        lines.push_back(Message(QORZUL_TEXT("PortList", "USB vendor:product: %1"), {ids}));
    if (!port.serialNumber.empty())
        lines.push_back(Message(QORZUL_TEXT("PortList", "Serial number: %1"), {port.serialNumber}));
    return Message::joined(std::move(lines), "\n");
}

bool sameDevice(const std::string& a, const std::string& b) {
    if (a == b)
        return true;
#ifdef _WIN32
    if (equalIgnoringCase(withoutDevicePrefix(a), withoutDevicePrefix(b)))
        return true;
#endif
    // The error_code overload doesn't throw when a path can't be looked up; the answer is then
    // false, so two spellings of an unplugged device count as different.
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

std::vector<SystemPort> portsBeyond(const std::vector<SystemPort>& ports,
                                    const std::vector<std::string>& comDevices) {
    std::vector<SystemPort> beyond;
    for (const SystemPort& port : ports) {
        const bool isCom =
            std::any_of(comDevices.begin(), comDevices.end(),
                        [&port](const std::string& com) { return sameDevice(port.device, com); });
        if (!isCom)
            beyond.push_back(port);
    }
    return beyond;
}

const SystemPort* findPort(const std::vector<SystemPort>& ports, const std::string& text) {
    const auto found = std::find_if(ports.begin(), ports.end(), [&text](const SystemPort& port) {
        return equalIgnoringCase(port.name, text);
    });
    // The pointer leads into the caller's vector and dangles once that is destroyed or
    // reallocated, so don't pass a temporary list and keep the result.
    return found == ports.end() ? nullptr : &*found;
}

} // namespace qorzul
