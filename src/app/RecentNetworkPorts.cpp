/*
 * Keeps a short list of addresses in the stored options, read afresh on each call, so no copy in
 * memory can go stale.
 */
#include "app/RecentNetworkPorts.h"

#include <QCoreApplication>
#include <QSettings>

namespace qorzul {

namespace {

const QString kKey = QStringLiteral("network/recent");

// The program's remembered options: ~/.config/qorzul/options.conf on Linux.
QSettings options() {
    return QSettings(QCoreApplication::applicationName(), QStringLiteral("options"));
}

} // namespace

QStringList RecentNetworkPorts::list() const {
    QStringList addresses = options().value(kKey).toStringList();
    addresses.removeAll(QString());
    return addresses.mid(0, kKept);
}

void RecentNetworkPorts::remember(const QString& address) {
    QStringList addresses = list();
    // Removing before prepending keeps an address single: A, B, C becomes C, A, B when C is
    // remembered.
    addresses.removeAll(address);
    addresses.prepend(address);
    options().setValue(kKey, addresses.mid(0, kKept));
}

} // namespace qorzul
