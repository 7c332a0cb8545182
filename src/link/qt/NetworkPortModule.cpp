// The entry point of the qorzul-network module: the ports behind a device server, with Qt Network
// and what it links, loaded only when such a port is first opened.

#include "link/qt/NetworkPort.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT qorzul::SerialPort* qorzulMakeNetworkPort() {
    return new qorzul::NetworkPort();
}
