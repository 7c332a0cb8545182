#pragma once

#include "app/Backups.h"
#include "image/ConfigImage.h"
#include "image/FactoryDefaults.h"
#include "image/ModeSettings.h"
#include "link/Clock.h"
#include "transfer/TransferResult.h"
#include "transfer/UnitBlocks.h"
#include "transfer/UnitHolds.h"

#include <QDateTime>
#include <QMainWindow>

#include <functional>
#include <optional>

class QAction;
class QProgressBar;
class QTabWidget;

namespace qorzul {

class CameraSetupPage;
class CameraZonesPage;
class DisplayPage;
class ModeDialog;
class PcClock;
class Prompts;
class RemoteKeyboard;
struct ReportHeader;
class SequencePage;
class SerialLink;
class SystemPage;
class TimersPage;

// QOR: the six editor pages on one tab control, the transfer progress bar and the menus. It owns
// the one configuration image for its whole life.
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
    void LoadFactoryDefaults();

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
    bool transferRunning() const { return m_transferRunning; }

signals:
    // The program is to end now, with no further question.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    ReportHeader recordHeader() const;
    void buildPages();
    void applyModelLayout();
    void refreshSystemPage();
    void refreshCameraPages();
    void refreshTablePages();
    void refreshAfterOpen();
    bool writeImageTo(const QString& path);
    void showRemoteKeyboard();
    void showModeDialog();
    void showManual();
    void showAbout();
    enum class SaveOutcome { Saved, Cancelled, Failed };
    SaveOutcome saveAs();
    class TransferProgress;
    template <typename Run> TransferResult runTransfer(Run run);
    // The unit the next transfer talks to.
    UnitKey currentUnit() const;
    QString currentPortName() const;
    // Forgets what the unit holds when the unit is another now, and enables the items that
    // need it.
    void checkUnitKnown();
    // The last write: its image and the blocks it sent, for "&Verify".
    void rememberWrite(const UnitBlocks& blocks);
    void verifyAfterDownload();
    // The status bar's line after a transfer: what happened, at what time, how long it took.
    struct TransferStart {
        QDateTime at;            // the computer's clock, for the time of day shown
        Clock::TimePoint link{}; // the link's clock, for how long it took
    };
    TransferStart transferStart() const;
    void showTransferLine(const QString& what, const TransferStart& started);
    void transferFailed(const QString& what, const TransferStart& started,
                        const TransferResult& result);
    QString unitAndPort() const;
    void backUp(Backups::Direction direction);
    void endProgram();

    Services m_services;
    ConfigImage m_image;
    QString m_currentFileName;
    QDateTime m_readAt; // when the image was read from the unit; invalid when it was not
    bool m_transferRunning = false;
    bool m_ending = false;
    bool m_backupWarned = false;
    UnitHolds m_unitHolds;
    struct LastWrite {
        ConfigImage image;
        UnitBlocks blocks;
    };
    std::optional<LastWrite> m_lastWrite;

    QTabWidget* m_tabs = nullptr;
    QProgressBar* m_pbr = nullptr;
    SystemPage* m_system = nullptr;
    SequencePage* m_sequence = nullptr;
    DisplayPage* m_display = nullptr;
    TimersPage* m_timers = nullptr;
    CameraSetupPage* m_cameraSetup = nullptr;
    CameraZonesPage* m_cameraZones = nullptr;
    RemoteKeyboard* m_remote = nullptr;
    QAction* m_quickRead = nullptr;
    QAction* m_downloadChanges = nullptr;
    QAction* m_verify = nullptr;
    QAction* m_verifyAfterDownload = nullptr;
};

} // namespace qorzul
