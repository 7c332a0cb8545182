#pragma once

#include "app/UnitTransfers.h"
#include "backups/Backups.h"
#include "image/ConfigImage.h"
#include "image/ModeSettings.h"

#include <QDateTime>
#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;

namespace qorzul {

class CompareWindow;
class EditorPages;
class ManualWindow;
class ModeDialog;
class PcClock;
class Prompts;
class RecentFiles;
class RemoteKeyboard;
struct ReportHeader;
class SerialLink;
class TransferDisplay;
class UnitsWindow;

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
        // Where "Manual" looks for the manual, first found first.
        std::function<QStringList()> manualPlaces;
    };

    explicit MainWindow(Services services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load sequence, run once when the window is created.
    void Load();

    // File commands. SaveSettingsFileAs returns true when the image was written.
    void OpenSettingsFile();
    // Opens a file named elsewhere (the command line, a drop, "Recent &Files") as "&Open" opens
    // the file chosen in its dialog, with the same messages.
    void openSettingsFileNamed(const QString& name);
    bool SaveSettingsFile();
    bool SaveSettingsFileAs();

    // "&Upload" reads the unit, "&Download" writes it.
    void readFromUnit();
    void writeToUnit();

    // The configuration record: "&Print...", "Print Pre&view..." and "&Export PDF...".
    void printRecord();
    void previewRecord();
    void exportRecordPdf();
    // Past the original: "Download &Changes" writes only the frames whose data differ from what
    // the unit holds; "&Verify" reads back the blocks the last write sent.
    void writeChangesToUnit();
    void verifyUnit();
    // The compare window against what the unit holds (read first when it is not known), a
    // settings file or the factory settings.
    void compareWithUnit();
    void compareWithFile();
    void compareWithDefaults();

    // "E&xit" of the File menu.
    void exitProcedure();

    ConfigImage& image() { return m_image; }
    const QString& CurrentFileName() const { return m_currentFileName; }
    RemoteKeyboard* remoteKeyboard() { return m_remote; }
    CompareWindow* compareWindow() { return m_compare; }
    bool transferRunning() const { return m_transfers->running(); }
    // Stores the size and place of the main window and the remote keyboard for the next run.
    void keepWindowPlaces();

signals:
    // The program is to end now, with no further question.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildMenus();
    void buildEditMenu();
    void showHistoryItems();
    ReportHeader recordHeader() const;
    bool writeImageTo(const QString& path);
    void showRemoteKeyboard();
    void showUnits();
    void showCompare(QString description, const ConfigImage& other, bool isUnit);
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
    UnitsWindow* m_units = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    CompareWindow* m_compare = nullptr;
    ManualWindow* m_manual = nullptr;
    RecentFiles* m_recent = nullptr;
    QAction* m_quickRead = nullptr;
    QAction* m_downloadChanges = nullptr;
    QAction* m_verify = nullptr;
    QAction* m_verifyAfterDownload = nullptr;
};

} // namespace qorzul
