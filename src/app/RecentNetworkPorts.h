#pragma once

#include <QStringList>

namespace qorzul {

// The network ports last connected to, most recent first, remembered between runs in the
// program's options, so that a unit behind a device server is one pick away next time.
class RecentNetworkPorts {
public:
    static constexpr int kKept = 5;

    QStringList list() const;
    // Puts address first, once, and forgets the oldest beyond kKept.
    void remember(const QString& address);
};

} // namespace qorzul
