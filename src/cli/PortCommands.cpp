/*
 * Prints the serial ports as a table: four fixed Com rows first, then the other ports the system
 * lists. Rows are gathered as text and printed together at the end, because each column's width
 * depends on all of them. The last column comes from asking the port list about the row's device.
 */
#include "cli/PortCommands.h"

#include "link/PortList.h"
#include "link/PortNames.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace qorzul {

namespace {

constexpr std::size_t kColumns = 7;
using Row = std::array<std::string, kColumns>;

// Unknown fields show as "-", so that every line has all its columns.
std::string shown(const std::string& field) {
    return field.empty() ? "-" : field;
}

// A null listed means the system does not report the device; the row still carries its name,
// device and access answer, with "-" in between.
Row rowOf(const std::string& name, const std::string& device, const SystemPort* listed,
          const PortList& list) {
    Row row{name, device, "-", "-", "-", "-", accessText(list.access(device), device)};
    if (listed) {
        row[2] = shown(listed->description);
        row[3] = shown(listed->maker);
        row[4] = shown(usbIds(*listed));
        row[5] = shown(listed->serialNumber);
    }
    return row;
}

void print(const std::vector<Row>& rows, std::ostream& out) {
    std::array<std::size_t, kColumns> widths{};
    for (const Row& row : rows)
        for (std::size_t i = 0; i < kColumns; ++i)
            widths[i] = std::max(widths[i], row[i].size());
    // Cells are padded to the column's widest plus two spaces, the last column not at all. With a
    // widest name of 12 characters, "Com1" is followed by 10 spaces.
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < kColumns; ++i) {
            line += row[i];
            if (i + 1 < kColumns)
                line += std::string(widths[i] - row[i].size() + 2, ' ');
        }
        out << line << "\n";
    }
}

} // namespace

int PortCommands::ports(const PortList& list, std::ostream& out) {
    const std::vector<SystemPort> ports = list.ports();
    std::vector<Row> rows{
        {"PORT", "DEVICE", "DESCRIPTION", "MAKER", "USB ID", "SERIAL NUMBER", "CAN OPEN"}};
    std::vector<std::string> comDevices;
    for (int port = 1; port <= 4; ++port) {
        const std::string device = comDeviceName(port);
        comDevices.push_back(device);
        const auto listed = std::find_if(ports.begin(), ports.end(), [&](const SystemPort& p) {
            return sameDevice(p.device, device);
        });
        rows.push_back(rowOf("Com" + std::to_string(port), device,
                             listed == ports.end() ? nullptr : &*listed, list));
    }
    // The four Com devices are passed along so that a port shown above is not listed again.
    for (const SystemPort& port : portsBeyond(ports, comDevices))
        rows.push_back(rowOf(port.name, port.device, &port, list));
    print(rows, out);
    return 0;
}

} // namespace qorzul
