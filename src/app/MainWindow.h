#pragma once

#include "app/UnitTransfers.h"
#include "backups/Backups.h"
#include "image/ConfigImage.h"
#include "image/ModeSettings.h"

#include <QDateTime>
#include <QMainWindow>

#include <memory>

class QAction;

namespace qorzul {

class EditorPages;
class ModeDialog;
class PcClock;
class Prompts;
class RemoteKeyboard;
struct ReportHeader;
class SerialLink;
class TransferDisplay;

// QOR: the editor pages, the transfer progress bar and the menus, with the files, the record and
// the ways out. It owns the one configuration image for its whole life; the pages show and edit
// it, the unit transfers move it between the window and the unit.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    struct Services {
        ModeSettings& mode;
        SerialLink& link;
        Prompts& prompts;
        const PcClock& pcClock;
        Backups& backups;
        ModeDialog& modeDialog;
    };

    explicit MainWindow(Services services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load sequence, run once when the window is created.
    void Load();

    // File commands. SaveSettingsFileAs returns true when the image was written.
    void OpenSettingsFile();
    bool SaveSettingsFile();
    bool SaveSettingsFileAs();

    // "&Upload" reads the unit, "&Download" writes it.
    void ReadFromUnit();
    void WriteToUnit();

    // The configuration record: "&Print...", "Print Pre&view..." and "&Export PDF...".
    void PrintRecord();
    void PreviewRecord();
    void ExportRecordPdf();
    // Past the original: "Download &Changes" writes only the frames whose data differ from what
    // the unit holds; "&Verify" reads back the blocks the last write sent.
    void WriteChangesToUnit();
    void VerifyUnit();

    // "E&xit" of the File menu.
    void ExitProcedure();

    ConfigImage& image() { return m_image; }
    const QString& CurrentFileName() const { return m_currentFileName; }
    RemoteKeyboard* remoteKeyboard() { return m_remote; }
    bool transferRunning() const { return m_transfers->running(); }

signals:
    // The program is to end now, with no further question.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    ReportHeader recordHeader() const;
    bool writeImageTo(const QString& path);
    void showRemoteKeyboard();
    void showModeDialog();
    void showManual();
    void showAbout();
    enum class SaveOutcome { Saved, Cancelled, Failed };
    SaveOutcome saveAs();
    ReplyWait replyWait() const;
    void verifyAfterDownload();
    // "Do you want to save the changes": false when the program is to stay open.
    bool mayEndWithChanges(bool stayAfterSave);
    void endProgram();

    // Download Changes and Verify follow what is known of the unit and of the last write.
    void showTransferItems();

    Services m_services;
    ConfigImage m_image;
    QString m_currentFileName;
    QDateTime m_readAt; // when the image was read from the unit; invalid when it was not
    bool m_ending = false;

    EditorPages* m_pages = nullptr;
    std::unique_ptr<TransferDisplay> m_display;
    std::unique_ptr<UnitTransfers> m_transfers;
    RemoteKeyboard* m_remote = nullptr;
    QAction* m_quickRead = nullptr;
    QAction* m_downloadChanges = nullptr;
    QAction* m_verify = nullptr;
    QAction* m_verifyAfterDownload = nullptr;
};

} // namespace qorzul
