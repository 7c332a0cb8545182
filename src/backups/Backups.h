#pragma once

#include "image/ConfigImage.h"
#include "text/Message.h"

#include <QDateTime>
#include <QString>

namespace qorzul {

// Keeps a settings file of every image read from a unit and of every image about to be written
// to one, so that no configuration is ever lost to a mistaken transfer. The newest kKeep stay.
// The program and qorzul-cli share the folder: both run as the application "qorzul".
class Backups {
public:
    static constexpr int kKeep = 200;
    enum class Direction { Upload, Download };

    // folder empty: the user's data folder, "backups" inside it.
    explicit Backups(QString folder = QString());

    QString folder() const { return m_folder; }
    // Writes the backup and prunes old ones. Returns the reason it failed, empty on success.
    Message save(const ConfigImage& image, Direction direction, const QString& unitAddress,
                 const QDateTime& when = QDateTime::currentDateTime());

    // As save, for a transfer, which a backup that cannot be kept never stops: says why only the
    // first time a save fails ("No backup of the configuration could be kept in FOLDER. Reason"),
    // and nothing otherwise, so that a user is told once.
    Message saveForTransfer(const ConfigImage& image, Direction direction,
                            const QString& unitAddress);

    // The file the last save wrote; empty when it failed or none was made yet.
    QString lastSaved() const { return m_lastSaved; }
    // For a message after a read whose own file could not be saved: where the configuration
    // read is kept, from lastSaved(), or that no backup of it could be kept either.
    static Message keptNote(const QString& saved);

private:
    void prune() const;

    QString m_folder;
    QString m_lastSaved;
    bool m_failedBefore = false;
};

} // namespace qorzul
