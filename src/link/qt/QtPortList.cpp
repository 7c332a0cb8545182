/*
 * Copies what QSerialPortInfo reports into SystemPort records, and finds out whether a device can
 * be used by opening it.
 */
#include "link/qt/QtPortList.h"

#include "link/LineSettings.h"
#include "link/qt/QtSerialPort.h"

#include <QSerialPortInfo>

namespace qorzul {

std::vector<SystemPort> QtPortList::ports() const {
    std::vector<SystemPort> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SystemPort port;
        port.name = info.portName().toStdString();
        port.device = info.systemLocation().toStdString();
        port.description = info.description().trimmed().toStdString();
        port.maker = info.manufacturer().trimmed().toStdString();
        // The identifiers are copied only when the system reports them; otherwise the record keeps
        // its initial value, so a missing one is not passed off as a reported 0.
        if (info.hasVendorIdentifier())
            port.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier())
            port.productId = info.productIdentifier();
        port.serialNumber = info.serialNumber().trimmed().toStdString();
        ports.push_back(std::move(port));
    }
    return ports;
}

PortAccess QtPortList::access(const std::string& device) const {
    // The probe is local, so the device is closed again on either return, when QSerialPort is
    // destroyed.
    QtSerialPort probe(0);
    if (probe.open(device, LineSettings{}).empty()) // 1200 baud, 8N1
        return PortAccess{true, OpenFailure::Other, {}};
    return PortAccess{false, probe.lastFailure().value_or(OpenFailure::Other),
                      probe.lastFailureReason()};
}

const QtPortList& QtPortList::system() {
    static const QtPortList list;
    return list;
}

} // namespace qorzul
