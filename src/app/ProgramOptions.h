#pragma once

#include <QCoreApplication>
#include <QSettings>

namespace qorzul {

// The program's few remembered options, recent files and window places:
// ~/.config/qorzul/options.conf on Linux.
inline QSettings programOptions() {
    return QSettings(QCoreApplication::applicationName(), QStringLiteral("options"));
}

// The language chosen in "&Language": a language's code ("de"), or empty for the system's.
inline QString rememberedLanguage() {
    return programOptions().value(QStringLiteral("options/language")).toString();
}

inline void rememberLanguage(const QString& code) {
    programOptions().setValue(QStringLiteral("options/language"), code);
}

} // namespace qorzul
