#pragma once

#include <QCoreApplication>
#include <QSettings>

namespace qorzul {

// The program's few remembered options, recent files and window places:
// ~/.config/qorzul/options.conf on Linux.
inline QSettings programOptions() {
    return QSettings(QCoreApplication::applicationName(), QStringLiteral("options"));
}

} // namespace qorzul
