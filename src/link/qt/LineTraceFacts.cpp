/*
 * Builds the opening facts of a line trace in one pass from the mode's settings, Qt's description
 * of the system and, on Linux, a USB lookup.
 */
#include "link/qt/LineTraceFacts.h"

#include "link/NetworkAddress.h"
#include "link/PortEnvironment.h"

#include <QString>
#include <QSysInfo>

namespace qorzul {

LineTrace::Facts LineTraceFacts::of(const ModeSettings& mode, const std::string& program) {
    LineTrace::Facts facts;
    facts.program = program;
    facts.system = QStringLiteral("%1 (%2 %3, %4)")
                       .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(),
                            QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture())
                       .toStdString();
    facts.device = mode.PortDevice;
    // A port number wins over the device name: 2 with "/dev/ttyUSB0" gives "Com2", 0 gives
    // "ttyUSB0".
    if (mode.PortNumber > 0)
        facts.port = "Com" + std::to_string(mode.PortNumber);
    else if (mode.PortDevice.starts_with("/dev/"))
        facts.port = mode.PortDevice.substr(5); // "ttyUSB0", "pts/3"
    else
        facts.port = mode.PortDevice; // a network port, or a Windows port's name
#ifdef __linux__
    // A network name is no local device to look up; a lookup without a result leaves the id empty.
    if (!mode.PortDevice.empty() && !NetworkAddress::isNetworkName(mode.PortDevice))
        facts.usbId = PortEnvironment().usbId(mode.PortDevice).value_or("");
#endif
    facts.settings = mode.LineSettings;
    return facts;
}

} // namespace qorzul
