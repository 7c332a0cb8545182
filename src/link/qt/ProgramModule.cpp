/*
 * Opens a shared library by its full path the first time an entry point is asked for, and hands
 * back that entry point's address. entry() calls load() as long as no library is held, and load()
 * takes the first file that exists in the list from folders(). The folder set through lookIn() is
 * shared by all ProgramModule objects, so it counts only for modules that are loaded after it was
 * set.
 */
#include "link/qt/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace qorzul {

namespace {

#ifdef Q_OS_WIN
constexpr const char* kModuleEnding = ".dll";
#else
constexpr const char* kModuleEnding = ".so";
#endif

constexpr const char* kRemedy = ". Installing the program again puts it back.";

QString& chosenFolder() {
    static QString folder;
    return folder;
}

// The folders a module may come from, most likely first.
QStringList folders() {
    // A chosen folder replaces both usual places; they are not tried after it.
    if (!chosenFolder().isEmpty())
        return {chosenFolder()};
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.absolutePath(),
            QDir::cleanPath(program.absoluteFilePath(QStringLiteral(QORZUL_MODULES_FROM_PROGRAM)))};
}

} // namespace

ProgramModule::ProgramModule(const char* name)
    : m_name(name) {}

ProgramModule::~ProgramModule() = default; // QLibrary's destructor leaves the library loaded

void ProgramModule::lookIn(const QString& folder) {
    chosenFolder() = folder;
}

void* ProgramModule::entry(const char* symbol) {
    m_error.clear();
    if (!m_library)
        m_library = load();
    // After a failed load m_library stays null, so the next entry() searches again from the start.
    if (!m_library)
        return nullptr;
    void* function = reinterpret_cast<void*>(m_library->resolve(symbol));
    if (!function)
        m_error = std::string(m_name) + " is not the one this program was built with (" +
                  m_library->errorString().toStdString() + ")" + kRemedy;
    return function;
}

std::unique_ptr<QLibrary> ProgramModule::load() {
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
        if (library->load())
            return library;
        // A file that exists but does not load ends the search, so the reason given is the
        // loader's own and not "is missing".
        m_error = std::string(m_name) +
                  " could not be loaded: " + library->errorString().toStdString() + kRemedy;
        return nullptr;
    }
    // Both places can come out as the same path; with one left the message says "not in X" instead
    // of "in neither X nor X".
    looked.removeDuplicates();
    m_error =
        std::string(m_name) + " is missing: it is " +
        (looked.size() == 1 ? "not in " + looked.front().toStdString()
                            : "in neither " + looked.join(QStringLiteral(" nor ")).toStdString()) +
        kRemedy;
    return nullptr;
}

} // namespace qorzul
