#include "link/qt/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <map>
#include <memory>

namespace qorzul {

namespace {

#ifdef Q_OS_WIN
constexpr const char* kModuleEnding = ".dll";
#else
constexpr const char* kModuleEnding = ".so";
#endif

QString& chosenFolder() {
    static QString folder;
    return folder;
}

// The folders a module may come from, most likely first.
QStringList folders() {
    if (!chosenFolder().isEmpty())
        return {chosenFolder()};
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.absolutePath(),
            QDir::cleanPath(program.absoluteFilePath(QStringLiteral(QORZUL_MODULES_FROM_PROGRAM)))};
}

// The modules opened so far, by name. A module is never unloaded: objects it made may outlive
// any one user.
std::map<std::string, std::unique_ptr<QLibrary>>& opened() {
    static std::map<std::string, std::unique_ptr<QLibrary>> modules;
    return modules;
}

} // namespace

ProgramModule::ProgramModule(const char* name)
    : m_name(name) {}

void ProgramModule::lookIn(const QString& folder) {
    chosenFolder() = folder;
}

void* ProgramModule::entry(const char* symbol) {
    m_error.clear();
    auto& modules = opened();
    auto found = modules.find(m_name);
    if (found == modules.end()) {
        QStringList looked;
        for (const QString& folder : folders()) {
            // The file by its full name, so that the system's loader searches nowhere else.
            const QString file = QDir(folder).absoluteFilePath(QString::fromLatin1(m_name) +
                                                               QLatin1String(kModuleEnding));
            if (!QFileInfo::exists(file)) {
                looked << QDir::toNativeSeparators(folder);
                continue;
            }
            auto library = std::make_unique<QLibrary>(file);
            if (!library->load()) {
                m_error = std::string(m_name) +
                          " could not be loaded: " + library->errorString().toStdString();
                return nullptr;
            }
            found = modules.emplace(m_name, std::move(library)).first;
            break;
        }
        if (found == modules.end()) {
            looked.removeDuplicates();
            m_error = std::string(m_name) + " is missing: it is " +
                      (looked.size() == 1
                           ? "not in " + looked.front().toStdString()
                           : "in neither " + looked.join(QStringLiteral(" nor ")).toStdString());
            return nullptr;
        }
    }
    void* function = reinterpret_cast<void*>(found->second->resolve(symbol));
    if (!function)
        m_error = std::string(m_name) + " is not the one this program was built with (" +
                  found->second->errorString().toStdString() + ")";
    return function;
}

} // namespace qorzul
