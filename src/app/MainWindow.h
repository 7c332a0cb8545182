#pragma once

#include "app/CompareCommands.h"
#include "app/SettingsDocument.h"
#include "app/UnitTransfers.h"
#include "backups/Backups.h"
#include "image/ConfigImage.h"
#include "image/ModeSettings.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;

namespace qorzul {

class CompareWindow;
class EditorPages;
class LineRecorder;
class LineTestWindow;
class ManualWindow;
class ModeDialog;
class PcClock;
class RecordCommands;
class Prompts;
class RemoteKeyboard;
class SerialLink;
class TransferDisplay;
class UnitsWindow;

// QOR: the editor pages, the transfer progress bar and the menus. It owns the one configuration
// image for its whole life and coordinates the pieces that use it: the pages show and edit it,
// the unit transfers move it between the window and the unit, the settings document keeps it in
// files, the printed record and the compare commands read it. The ways out are its own.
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
        // What went over the line lately, for "Save Line &Trace...".
        const LineRecorder& recorder;
    };

    explicit MainWindow(Services services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load sequence, run once when the window is created.
    void Load();

    // File commands. SaveSettingsFileAs returns true when the image was written.
    void OpenSettingsFile() { m_document->open(); }
    // Opens a file named elsewhere (the command line, a drop, "Recent &Files") as "&Open" opens
    // the file chosen in its dialog, with the same messages.
    void openSettingsFileNamed(const QString& name) { m_document->openNamed(name); }
    bool SaveSettingsFile() { return m_document->save(); }
    bool SaveSettingsFileAs() { return m_document->saveAs(); }

    // "&Upload" reads the unit, "&Download" writes it.
    void readFromUnit();
    void writeToUnit();

    // Past the original: "Download &Changes" writes only the frames whose data differ from what
    // the unit holds; "&Verify" reads back the blocks the last write sent.
    void writeChangesToUnit();
    void verifyUnit();

    // "E&xit" of the File menu.
    void exitProcedure();
    // Whether the program may end now: unsaved changes are offered to "Save &As" first, and a
    // Cancel, or a save that did not happen, keeps it open.
    bool mayEnd() { return m_document->mayEndWithChanges(false); }

    ConfigImage& image() { return m_image; }
    const QString& CurrentFileName() const { return m_document->CurrentFileName(); }
    RemoteKeyboard* remoteKeyboard() { return m_remote; }
    CompareWindow* compareWindow() { return m_compares->window(); }
    bool transferRunning() const { return m_transfers->running(); }
    // Stores the size and place of the main window and the remote keyboard for the next run.
    void keepWindowPlaces();

signals:
    // The program is to end now, with no further question.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    // The title names what is open ("site-b.txt", "unit 000 over Com1", "factory settings") and
    // marks unsaved changes.
    void showTitle();
    void buildEditMenu();
    void showHistoryItems();
    void showRemoteKeyboard();
    void showUnits();
    void testLine();
    void showModeDialog();
    void showManual();
    void showAbout();
    ReplyWait replyWait() const;
    void verifyAfterDownload();
    void endProgram();

    // Download Changes and Verify follow what is known of the unit and of the last write.
    void showTransferItems();

    Services m_services;
    ConfigImage m_image;
    // What each unit of the line holds, for the transfers here and the jobs of Units on the Line.
    UnitHolds m_unitHolds;
    bool m_ending = false;

    EditorPages* m_pages = nullptr;
    std::unique_ptr<TransferDisplay> m_display;
    std::unique_ptr<UnitTransfers> m_transfers;
    SettingsDocument* m_document = nullptr;
    RecordCommands* m_record = nullptr;
    CompareCommands* m_compares = nullptr;
    RemoteKeyboard* m_remote = nullptr;
    UnitsWindow* m_units = nullptr;
    LineTestWindow* m_lineTest = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    ManualWindow* m_manual = nullptr;
    QAction* m_quickRead = nullptr;
    QAction* m_downloadChanges = nullptr;
    QAction* m_verify = nullptr;
    QAction* m_verifyAfterDownload = nullptr;
};

} // namespace qorzul
