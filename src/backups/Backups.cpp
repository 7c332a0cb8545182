/*
 * Writes an image as a dated settings file in the backup folder and removes the oldest ones beyond
 * the limit. saveForTransfer calls save and passes its reason on once per object; save calls prune
 * after a successful write. m_lastSaved carries the result of a save to lastSaved(), whose text
 * keptNote can put into a message.
 */
#include "backups/Backups.h"

#include "files/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace qorzul {

namespace {

// The name as the system encodes it on disk.
std::filesystem::path diskPath(const QString& name) {
#ifdef _WIN32
    return std::filesystem::path(name.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

// Characters of a unit address that cannot stand in a file name on every system.
QString fileSafe(QString text) {
    // Letters and digits of any script stay, the rest become an underscore: "0:A" gives "0_A".
    for (QChar& c : text) {
        if (!c.isLetterOrNumber())
            c = QLatin1Char('_');
    }
    return text;
}

} // namespace

Backups::Backups(QString folder)
    : m_folder(folder.isEmpty()
                   ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                         QStringLiteral("/backups")
                   : std::move(folder)) {}

Message Backups::save(const ConfigImage& image, Direction direction, const QString& unitAddress,
                      const QDateTime& when) {
    // Cleared first, so that each failing return below leaves no earlier file's name behind.
    m_lastSaved.clear();
    if (!QDir().mkpath(m_folder))
        return Message(QORZUL_TEXT("Backups", "Cannot create the backup folder %1."),
                       {m_folder.toStdString()});
    // The milliseconds keep two saves within one second apart, and the fixed-width date in front
    // is what prune sorts by.
    const QString name =
        QStringLiteral("%1_unit-%2_%3.txt")
            .arg(when.toString(QStringLiteral("yyyy-MM-dd_HHmmss-zzz")), fileSafe(unitAddress),
                 direction == Direction::Upload ? QStringLiteral("upload")
                                                : QStringLiteral("download"));
    const QString file = QDir(m_folder).filePath(name);
    const FileResult written = WriteSettingsFile(diskPath(file), image);
    if (!written.ok)
        return written.message;
    m_lastSaved = file;
    prune();
    return {};
}

Message Backups::keptNote(const QString& saved) {
    if (saved.isEmpty())
        return Message(
            QORZUL_TEXT("Backups", "No backup of the configuration read could be kept either."));
    return Message(QORZUL_TEXT("Backups", "The configuration read is kept in the backups: %1"),
                   {saved.toStdString()});
}

Message Backups::saveForTransfer(const ConfigImage& image, Direction direction,
                                 const QString& unitAddress) {
    Message reason = save(image, direction, unitAddress);
    if (reason.empty() || m_failedBefore)
        return {};
    // Never set back, so later failures stay silent even after a save that worked.
    m_failedBefore = true;
    return Message(QORZUL_TEXT("Backups", "No backup of the configuration could be kept in %1. %2"),
                   {m_folder.toStdString(), std::move(reason)});
}

void Backups::prune() const {
    // Names begin with the date and time, so the name order is the age order.
    QDir dir(m_folder);
    // The pattern leaves other files in the folder alone. Reversed name order puts the newest
    // first, so with 203 backups indexes 200 to 202, the three oldest, are removed.
    const QStringList names =
        dir.entryList({QStringLiteral("*_unit-*_*.txt")}, QDir::Files, QDir::Name | QDir::Reversed);
    for (int i = kKeep; i < names.size(); ++i)
        dir.remove(names[i]);
}

} // namespace qorzul
