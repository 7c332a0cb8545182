#pragma once

#include "image/ConfigImage.h"
#include "image/ModeSettings.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QMainWindow;
class QMenu;
class QMimeData;

namespace qorzul {

class EditorPages;
class Prompts;
class RecentFiles;

// The image as a settings file: "&Open", "&Save", "Save &As", "Recent &Files" and a file dropped
// on the window, the modified flag and the question about unsaved changes. It knows where the
// image came from (a file, a read from the unit or the factory settings) for the record.
class SettingsDocument : public QObject {
    Q_OBJECT

public:
    // `transferRunning`: a transfer in progress owns the image until it ends, so a file dropped
    // meanwhile is refused.
    SettingsDocument(ConfigImage& image, EditorPages& pages, const ModeSettings& mode,
                     Prompts& prompts, QMainWindow& window, std::function<bool()> transferRunning);

    // "Recent &Files", for the File menu.
    QMenu* recentMenu() const;

    // "&Open": the file chosen in the dialog.
    void open();
    // Opens a file named elsewhere (the command line, a drop, "Recent &Files") as "&Open" opens
    // the file chosen in its dialog, with the same messages.
    void openNamed(const QString& name);
    // "&Save" and "Save &As"; true when the image was written.
    bool save();
    bool saveAs();

    // The open dialog with the settings files' filter; empty when cancelled.
    QString chooseFile();
    // The values of a settings file, checked whole; a malformed file is refused with a message
    // that names it and the line at fault.
    std::optional<std::vector<Byte>> readChecked(const QString& name);

    // Before a read replaces the image: unsaved changes are offered to "Save &As". False when
    // that save failed; a cancelled one lets the read go on.
    bool offerSaveBeforeRead();
    // The image is what `unit` ("unit 000 over Com1") held at `readAt`: it is no file's any
    // more.
    void replacedByRead(const QDateTime& readAt, const QString& unit);
    // "Do you want to save the changes": false when the program is to stay open.
    bool mayEndWithChanges(bool stayAfterSave);

    const QString& CurrentFileName() const { return m_currentFileName; }
    // What the image is, as the window's title names it: the file's name, the unit it was read
    // from ("unit 000 over Com1") or "factory settings".
    QString shownName() const;
    // When the image was read from the unit; invalid when it was not.
    const QDateTime& readAt() const { return m_readAt; }

signals:
    // Where the image comes from, or whether it is saved, changed.
    void documentChanged();
    // A line for the status bar: "Opened site-a.txt", "Saved site-b.txt".
    void done(const QString& line);

protected:
    // A settings file dropped on the window opens as "&Open" opens it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // "Text Files(*.txt)" and all files, for the file dialogs.
    static QString fileFilter();
    // The one local file a drag carries; empty for several files, a folder or anything else,
    // and while a transfer runs.
    QString droppedFile(const QMimeData* data) const;
    enum class SaveOutcome { Saved, Cancelled, Failed };
    SaveOutcome askAndSave();
    bool writeImageTo(const QString& path);

    ConfigImage& m_image;
    EditorPages& m_pages;
    const ModeSettings& m_mode;
    Prompts& m_prompts;
    QMainWindow& m_window;
    std::function<bool()> m_transferRunning;
    RecentFiles* m_recent = nullptr;
    QString m_currentFileName;
    QDateTime m_readAt;
    QString m_readFrom; // the unit the image was read from, while it is no file's
};

} // namespace qorzul
