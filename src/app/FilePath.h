#pragma once

#include <QFile>
#include <QString>

#include <filesystem>

namespace qorzul {

// A file name from a dialog as the core's path: the system's own encoding of the name.
inline std::filesystem::path toPath(const QString& name) {
#ifdef _WIN32
    return std::filesystem::path(name.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

} // namespace qorzul
