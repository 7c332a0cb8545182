#include "app/MainWindow.h"

#include "app/Backups.h"
#include "app/FilePath.h"
#include "app/GuiClock.h"
#include "app/InputBlocker.h"
#include "app/ModeDialog.h"
#include "app/Prompts.h"
#include "app/RemoteKeyboard.h"
#include "files/SettingsFile.h"
#include "image/FactoryDefaults.h"
#include "link/PortNames.h"
#include "link/SerialLink.h"
#include "pages/CameraSetupPage.h"
#include "pages/CameraZonesPage.h"
#include "pages/DisplayPage.h"
#include "pages/PcClock.h"
#include "pages/SequencePage.h"
#include "pages/SystemPage.h"
#include "pages/TimersPage.h"
#include "report/ConfigReport.h"
#include "transfer/ReadConfiguration.h"
#include "transfer/UnitCommand.h"
#include "transfer/VerifyOutcome.h"
#include "transfer/WriteConfiguration.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qorzul {

namespace {

const QString kFileFilter = QStringLiteral("Text Files(*.txt);;All Files(*.*)");
const QString kPdfFilter = QStringLiteral("PDF Files(*.pdf);;All Files(*.*)");

QAction* addItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The program's few remembered options: ~/.config/qorzul/options.conf on Linux.
QSettings options() {
    return QSettings(QCoreApplication::applicationName(), QStringLiteral("options"));
}

// A checkable item remembered between runs under its object name.
QAction* addRememberedOption(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = addItem(menu, name, caption);
    action->setCheckable(true);
    const QString key = QStringLiteral("options/") + QString::fromLatin1(name);
    action->setChecked(options().value(key, false).toBool());
    QObject::connect(action, &QAction::toggled, action,
                     [key](bool on) { options().setValue(key, on); });
    return action;
}

const QString kTitleChanges = QStringLiteral("Download Changes");
const QString kTitleVerify = QStringLiteral("Verify");
const QString kUnitUnknownTip =
    QStringLiteral("What the unit holds is not known: read it (Upload) or write it (Download) "
                   "first; a change of port, address or mode, or a failed transfer, forgets it.");

// "49 s" from ten seconds on, "1.6 s" below.
QString durationText(std::chrono::milliseconds took) {
    using namespace std::chrono;
    if (took >= seconds(10))
        return QStringLiteral("%1 s").arg(duration_cast<seconds>(took + milliseconds(500)).count());
    return QStringLiteral("%1 s").arg(duration<double>(took).count(), 0, 'f', 1);
}

} // namespace

MainWindow::MainWindow(Services services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(services) {
    setObjectName(QStringLiteral("QOR"));
    setWindowTitle(QStringLiteral("QOR Upload/Download"));
    buildPages();
    buildMenus();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildPages() {
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("SSTab1"));

    ModeSettings& mode = m_services.mode;
    m_system = new SystemPage(m_image, mode, m_services.pcClock);
    m_sequence = new SequencePage(m_image, mode);
    m_display = new DisplayPage(m_image, mode);
    m_timers = new TimersPage(m_image, mode);
    m_cameraZones = new CameraZonesPage(m_image, mode);
    m_cameraSetup = new CameraSetupPage(m_image, mode, *m_cameraZones);

    const std::pair<QWidget*, const char*> tabs[] = {
        {m_system, "Frame1"}, {m_sequence, "Frame2"},    {m_display, "Frame3"},
        {m_timers, "Frame5"}, {m_cameraSetup, "Frame8"}, {m_cameraZones, "Frame9"},
    };
    const QString captions[] = {
        QStringLiteral("System"),          QStringLiteral("Sequence"),
        QStringLiteral("Digital Display"), QStringLiteral("Timers"),
        QStringLiteral("Camera : Setup"),  QStringLiteral("Camera : Zones"),
    };
    for (int i = 0; i < 6; ++i) {
        tabs[i].first->setObjectName(QString::fromLatin1(tabs[i].second));
        m_tabs->addTab(tabs[i].first, captions[i]);
    }
    layout->addWidget(m_tabs);

    m_pbr = new QProgressBar;
    m_pbr->setObjectName(QStringLiteral("Pbr"));
    m_pbr->setRange(0, 100);
    m_pbr->hide();
    layout->addWidget(m_pbr);
    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("sbrStatus"));
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(addItem(file, "mnuOpen", QStringLiteral("&Open")), &QAction::triggered, this,
            &MainWindow::OpenSettingsFile);
    connect(addItem(file, "mnuSave", QStringLiteral("&Save")), &QAction::triggered, this,
            &MainWindow::SaveSettingsFile);
    connect(addItem(file, "mnuSaveAs", QStringLiteral("Save &As")), &QAction::triggered, this,
            &MainWindow::SaveSettingsFileAs);
    connect(addItem(file, "mnuPrint", QStringLiteral("&Print...")), &QAction::triggered, this,
            &MainWindow::PrintRecord);
    connect(addItem(file, "mnuPrintPreview", QStringLiteral("Print Pre&view...")),
            &QAction::triggered, this, &MainWindow::PreviewRecord);
    connect(addItem(file, "mnuExportPdf", QStringLiteral("&Export PDF...")), &QAction::triggered,
            this, &MainWindow::ExportRecordPdf);
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileLine"));
    connect(addItem(file, "mnuExit", QStringLiteral("E&xit")), &QAction::triggered, this,
            &MainWindow::ExitProcedure);

    QMenu* comm = menuBar()->addMenu(QStringLiteral("&Communication"));
    comm->setObjectName(QStringLiteral("mnuComm"));
    connect(addItem(comm, "mnuComPort", QStringLiteral("Setting")), &QAction::triggered, this,
            &MainWindow::showModeDialog);
    connect(addItem(comm, "mnuRemote", QStringLiteral("&Remote Keyboard")), &QAction::triggered,
            this, &MainWindow::showRemoteKeyboard);
    // The names point the other way from the captions: "&Upload" reads from the unit.
    connect(addItem(comm, "mnuDownload", QStringLiteral("&Upload")), &QAction::triggered, this,
            &MainWindow::ReadFromUnit);
    connect(addItem(comm, "mnuUpload", QStringLiteral("&Download")), &QAction::triggered, this,
            &MainWindow::WriteToUnit);
    comm->addSeparator()->setObjectName(QStringLiteral("mnuCommLine"));
    m_quickRead = addRememberedOption(comm, "mnuQuickRead", QStringLiteral("Quick Read"));
    m_quickRead->setStatusTip(QStringLiteral(
        "Upload and Verify take each reply as soon as it is whole instead of waiting 2.5 s."));
    m_downloadChanges = addItem(comm, "mnuDownloadChanges", QStringLiteral("Download &Changes"));
    connect(m_downloadChanges, &QAction::triggered, this, &MainWindow::WriteChangesToUnit);
    m_verify = addItem(comm, "mnuVerify", QStringLiteral("&Verify"));
    connect(m_verify, &QAction::triggered, this, &MainWindow::VerifyUnit);
    m_verifyAfterDownload = addRememberedOption(comm, "mnuVerifyAfterDownload",
                                                QStringLiteral("Verify After Download"));
    m_verifyAfterDownload->setStatusTip(
        QStringLiteral("Read back what Download and Download Changes sent, every time."));
    connect(comm, &QMenu::aboutToShow, this, &MainWindow::checkUnitKnown);
    connect(&m_services.modeDialog, &ModeDialog::showMainWindow, this, &MainWindow::checkUnitKnown);
    connect(m_system, &SystemPage::unitAddressChanged, this, &MainWindow::checkUnitKnown);
    checkUnitKnown();

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(addItem(help, "mnuManual", QStringLiteral("Manual")), &QAction::triggered, this,
            &MainWindow::showManual);
    connect(addItem(help, "mnuAbout", QStringLiteral("About")), &QAction::triggered, this,
            &MainWindow::showAbout);
}

void MainWindow::Load() {
    m_system->resetUnitId();
    applyModelLayout();
    m_system->CopyPcClock();
    LoadFactoryDefaults();
    refreshSystemPage();
    m_image.bDataChanged = false;
}

void MainWindow::applyModelLayout() {
    const bool nine = isNineCameraModel(m_services.mode);
    m_system->applyModelLayout(nine);
    m_sequence->applyModelLayout(nine);
    m_display->applyModelLayout(nine);
}

void MainWindow::LoadFactoryDefaults() {
    const ModeSettings& mode = m_services.mode;
    const bool nine = isNineCameraModel(mode);

    m_cameraSetup->fillCameraList(nine);
    for (int c = 0; c < kCameraCount; ++c)
        m_image.CamData[std::size_t(c)] = defaultCameraRecord(c);
    m_cameraSetup->selectCamera(0);

    // The camera page's own handlers store these; with the records above they change nothing.
    m_cameraSetup->chooseFactoryDefaults();

    m_display->selectDisplayMode(DisplayPage::Quad);

    m_sequence->chooseStepsInOrder();

    m_image.SeqTable = defaultSeqTables();
    m_image.DispTable = defaultDispTables();

    m_display->selectDisplayMode(DisplayPage::Quad);
    m_display->selectDisplayPage(1);
    m_display->RefreshDisplayPage(1);

    m_image.SysData = defaultSysData(mode.ModelCode, mode.IsNtsc, m_system->shownClockFields());
}

// The System page's refresh also fills the Digital Display page's dwell time and picture
// adjustments and shows timer 1 of both timer sets again, each at its point of the order.
void MainWindow::refreshSystemPage() {
    m_system->RefreshSystemPage({
        .showDwellTime = [this] { m_display->ShowDwellTime(); },
        .restartTimerNumbers = [this] { m_timers->restartTimerNumbers(); },
        .showPictureAdjustments = [this] { m_display->ShowPictureAdjustments(); },
    });
}

// Each page shows the replaced image through its own selectors, moved away and back.
void MainWindow::refreshCameraPages() {
    m_cameraSetup->reselectCamera();
}

void MainWindow::refreshTablePages() {
    m_display->restartModeAndPage();
    m_sequence->restartSequenceNumber();
}

void MainWindow::refreshAfterOpen() {
    refreshTablePages();
    refreshSystemPage();
    refreshCameraPages();
}

// ---- files -------------------------------------------------------------------------------

void MainWindow::OpenSettingsFile() {
    const QString name = m_services.prompts.openFileName(this, kFileFilter);
    if (name.isEmpty())
        return;
    // The whole file is checked before anything changes: a bad file leaves the image and the
    // current file name as they were.
    const SettingsReadResult read = readSettingsFile(ToPath(name));
    if (!read.ok()) {
        // The message names the file and the line at fault.
        m_services.prompts.warning(this, QString::fromStdString(read.message));
        return;
    }
    m_currentFileName = name;
    ApplySettingsValues(read.values, m_image);
    refreshAfterOpen();
}

bool MainWindow::writeImageTo(const QString& path) {
    const FileResult result = WriteSettingsFile(ToPath(path), m_image);
    if (!result.ok) {
        // The old file is still whole: the new one replaces it only once it is written.
        m_services.prompts.warning(this, QStringLiteral("The settings were not saved. %1")
                                             .arg(QString::fromStdString(result.message)));
        return false;
    }
    m_image.bDataChanged = false;
    return true;
}

MainWindow::SaveOutcome MainWindow::saveAs() {
    const QString name = m_services.prompts.saveFileName(this, kFileFilter);
    if (name.isEmpty())
        return SaveOutcome::Cancelled;
    m_currentFileName = name;
    return writeImageTo(name) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

bool MainWindow::SaveSettingsFileAs() {
    return saveAs() == SaveOutcome::Saved;
}

bool MainWindow::SaveSettingsFile() {
    if (m_currentFileName.trimmed().isEmpty())
        return SaveSettingsFileAs();
    return writeImageTo(m_currentFileName);
}

// ---- transfers ---------------------------------------------------------------------------

// Moves the progress bar and refreshes the pages at the points the read reports.
class MainWindow::TransferProgress : public TransferObserver {
public:
    explicit TransferProgress(MainWindow& window)
        : m_window(window) {}
    void progress(int value) override {
        m_window.m_pbr->setValue(value);
        m_window.m_pbr->repaint();
    }
    void refresh(RefreshPoint point) override {
        switch (point) {
        case RefreshPoint::Cameras:
            m_window.refreshCameraPages();
            break;
        case RefreshPoint::Tables:
            m_window.refreshTablePages();
            break;
        case RefreshPoint::System:
            m_window.refreshSystemPage();
            break;
        }
    }

private:
    MainWindow& m_window;
};

template <typename Run> TransferResult MainWindow::runTransfer(Run run) {
    // The transfer runs inside its menu command: the window paints and the bar moves, but no
    // input is taken and the System page's clock does not write the image meanwhile.
    const InputBlocker blocker;
    const GuiClock::PaintScope painting(m_services.link.clock());
    m_transferRunning = true;
    m_system->setClockSuspended(true);
    m_pbr->setRange(0, 100);
    m_pbr->setValue(0);
    m_pbr->show();
    TransferProgress observer(*this);
    const TransferResult result = run(observer);
    m_pbr->hide();
    m_system->setClockSuspended(false);
    m_transferRunning = false;
    return result;
}

void MainWindow::backUp(Backups::Direction direction) {
    const UnitAddress id = m_services.mode.UnitId;
    const QString address = QString::fromLatin1(reinterpret_cast<const char*>(id.data()), 3);
    const QString reason = m_services.backups.save(m_image, direction, address);
    if (!reason.isEmpty() && !m_backupWarned) {
        // Said once a run: a backup that cannot be kept never stops a transfer.
        m_backupWarned = true;
        m_services.prompts.warning(
            this, QStringLiteral("No backup of the configuration could be kept in %1. %2")
                      .arg(m_services.backups.folder(), reason));
    }
}

void MainWindow::ReadFromUnit() {
    const Prompts::Answer model =
        m_services.prompts.ask(this, QStringLiteral("Download"),
                               QStringLiteral("Do you use QOR-16VK"), Prompts::Buttons::YesNo);
    m_services.mode.ModelCode = modelCode(model != Prompts::Answer::Yes);
    // A save that failed (not one the operator cancelled) stops here: the read would replace
    // the unsaved changes.
    if (m_image.bDataChanged && saveAs() == SaveOutcome::Failed)
        return;

    const ConfigImage before = m_image;
    const TransferStart started = transferStart();
    const ReplyWait wait = m_quickRead->isChecked() ? ReplyWait::Quick : ReplyWait::Standard;
    const TransferResult result = runTransfer([this, wait](TransferObserver& observer) {
        return readConfiguration(
            m_services.link, m_services.mode, m_image,
            [this] { return m_system->shownUnitAddress(); }, observer, wait);
    });
    // The image no longer comes from the file it was opened from.
    if (result.ok || !m_image.sameTables(before)) {
        m_currentFileName.clear();
        m_readAt = result.ok ? started.at : QDateTime();
    }
    if (!result.ok) {
        transferFailed(QStringLiteral("Read from %1 failed").arg(unitAndPort()), started, result);
        return;
    }
    m_unitHolds.set(currentUnit(), m_image);
    checkUnitKnown();
    showTransferLine(QStringLiteral("Read %1").arg(unitAndPort()), started);
    backUp(Backups::Direction::Upload);
}

void MainWindow::WriteToUnit() {
    backUp(Backups::Direction::Download);
    checkUnitKnown();
    const TransferStart started = transferStart();
    const TransferResult result = runTransfer([this](TransferObserver& observer) {
        return writeConfiguration(
            m_services.link, m_services.mode, m_image,
            [this] { return m_system->shownUnitAddress(); }, observer);
    });
    if (!result.ok) {
        transferFailed(QStringLiteral("Write to %1 failed").arg(unitAndPort()), started, result);
        return;
    }
    const std::vector<StoreFrame> frames = storeFrames(m_image, m_services.mode.FirmwareRevision);
    rememberWrite(blocksOf(frames));
    showTransferLine(QStringLiteral("Wrote the whole configuration to %1").arg(unitAndPort()),
                     started);
    verifyAfterDownload();
}

void MainWindow::WriteChangesToUnit() {
    checkUnitKnown();
    const UnitKey unit = currentUnit();
    const ConfigImage* held = m_unitHolds.image(unit);
    if (!held) {
        m_services.prompts.warning(this, kUnitUnknownTip);
        return;
    }
    const std::string& revision = m_services.mode.FirmwareRevision;
    const std::vector<StoreFrame> frames = changedStoreFrames(*held, m_image, revision);
    QString notWritten;
    for (int c : changedCamerasNotWritten(*held, m_image, revision))
        notWritten += QStringLiteral("\nCamera %1 differs, but a unit with firmware %2 does not "
                                     "take its block: it was not written.")
                          .arg(c + 1)
                          .arg(QString::fromStdString(revision));
    if (frames.empty()) {
        statusBar()->showMessage(
            QStringLiteral("Nothing differs from what %1 holds; nothing was sent (%2)")
                .arg(unitAndPort(), transferStart().at.toString(QStringLiteral("HH:mm"))));
        m_services.prompts.ask(
            this, kTitleChanges,
            QStringLiteral("Nothing differs from what the unit holds; nothing was sent.") +
                notWritten,
            Prompts::Buttons::Ok);
        return;
    }
    backUp(Backups::Direction::Download);
    const TransferStart started = transferStart();
    const TransferResult result = runTransfer([this, &frames](TransferObserver& observer) {
        return writeFrames(
            m_services.link, m_services.mode, m_image, frames,
            [this] { return m_system->shownUnitAddress(); }, observer);
    });
    if (!result.ok) {
        transferFailed(QStringLiteral("Write to %1 failed").arg(unitAndPort()), started, result);
        return;
    }
    const UnitBlocks blocks = blocksOf(frames);
    const QString what = QString::fromStdString(blocks.text());
    rememberWrite(blocks);
    QString written = what;
    if (!written.isEmpty())
        written[0] = written[0].toLower();
    showTransferLine(QStringLiteral("Wrote %1 to %2").arg(written, unitAndPort()), started);
    m_services.prompts.ask(this, kTitleChanges,
                           what +
                               (blocks.count() == 1 ? QStringLiteral(" was written.")
                                                    : QStringLiteral(" were written.")) +
                               notWritten,
                           Prompts::Buttons::Ok);
    verifyAfterDownload();
}

void MainWindow::rememberWrite(const UnitBlocks& blocks) {
    // The unit now holds what was sent; a block the revision never takes keeps what the unit
    // was known to hold, or what the image holds when nothing was known.
    const UnitKey unit = currentUnit();
    ConfigImage held = m_image;
    if (const ConfigImage* before = m_unitHolds.image(unit))
        for (int c = 0; c < kCameraCount; ++c)
            if (!blocks.cameras[c])
                held.CamData[c] = before->CamData[c];
    m_unitHolds.set(unit, held);
    m_lastWrite = LastWrite{m_image, blocks};
    checkUnitKnown();
}

void MainWindow::verifyAfterDownload() {
    if (m_verifyAfterDownload->isChecked())
        VerifyUnit();
}

void MainWindow::VerifyUnit() {
    checkUnitKnown();
    if (!m_lastWrite) {
        m_services.prompts.warning(
            this, QStringLiteral("Nothing was written to the unit in this run, so there is "
                                 "nothing to verify: use &Download or Download &Changes first."));
        return;
    }
    // Read over a copy of what was written, so that only what the unit holds can differ; the
    // image is not touched.
    const LastWrite written = *m_lastWrite;
    ConfigImage held = written.image;
    const ReplyWait wait = m_quickRead->isChecked() ? ReplyWait::Quick : ReplyWait::Standard;
    const TransferStart started = transferStart();
    const TransferResult result = runTransfer([&](TransferObserver& observer) {
        return readBlocks(
            m_services.link, m_services.mode, held, [this] { return m_system->shownUnitAddress(); },
            observer, written.blocks, wait);
    });
    if (!result.ok) {
        transferFailed(QStringLiteral("Verify of %1 failed").arg(unitAndPort()), started, result);
        return;
    }
    const VerifyOutcome outcome =
        VerifyOutcome::compare(written.image, held, written.blocks.count());
    if (outcome.holds()) {
        showTransferLine(QStringLiteral("Verify: the unit holds what was written"), started);
    } else {
        // The unit is not what the write left: what it holds now is not known.
        m_unitHolds.forget();
        checkUnitKnown();
        showTransferLine(QStringLiteral("Verify: the unit differs in %1 %2")
                             .arg(outcome.differences.size())
                             .arg(outcome.differences.size() == 1 ? QStringLiteral("setting")
                                                                  : QStringLiteral("settings")),
                         started);
    }
    m_services.prompts.ask(this, kTitleVerify, QString::fromStdString(outcome.text()),
                           Prompts::Buttons::Ok);
}

QString MainWindow::currentPortName() const {
    return QString::fromStdString(
        qorzul::currentPortName(m_services.mode.PortNumber, m_services.mode.PortDevice));
}

UnitKey MainWindow::currentUnit() const {
    ModeSettings mode = m_services.mode;
    mode.UnitId = m_system->shownUnitAddress();
    return UnitKey::of(mode, mode.LinkOpen ? mode.PortDevice : "");
}

void MainWindow::checkUnitKnown() {
    m_unitHolds.forgetUnless(currentUnit());
    const bool known = m_unitHolds.known();
    m_downloadChanges->setEnabled(known);
    m_downloadChanges->setStatusTip(
        known ? QStringLiteral("Write only what differs from what the unit holds.")
              : kUnitUnknownTip);
    m_verify->setEnabled(m_lastWrite.has_value());
    m_verify->setStatusTip(
        m_lastWrite ? QStringLiteral("Read back the blocks the last write sent and compare them.")
                    : QStringLiteral("Nothing was written in this run, so there is nothing to "
                                     "verify."));
}

QString MainWindow::unitAndPort() const {
    const UnitAddress id = m_system->shownUnitAddress();
    return QStringLiteral("unit %1 over %2")
        .arg(QString::fromLatin1(reinterpret_cast<const char*>(id.data()), 3))
        .arg(currentPortName());
}

MainWindow::TransferStart MainWindow::transferStart() const {
    return {m_services.pcClock.currentDateTime(), m_services.link.clock().now()};
}

void MainWindow::showTransferLine(const QString& what, const TransferStart& started) {
    // Timed on the link's clock, which the transfer's pauses run on.
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        m_services.link.clock().now() - started.link);
    statusBar()->showMessage(
        QStringLiteral("%1 at %2 in %3")
            .arg(what, started.at.toString(QStringLiteral("HH:mm")), durationText(took)));
}

void MainWindow::transferFailed(const QString& what, const TransferStart& started,
                                const TransferResult& result) {
    // The transfer stopped halfway: the unit may hold anything now.
    m_unitHolds.forget();
    checkUnitKnown();
    showTransferLine(what, started);
    m_services.prompts.warning(this, QString::fromStdString(result.message));
}

// ---- the configuration record ------------------------------------------------------------

ReportHeader MainWindow::recordHeader() const {
    const ModeSettings& mode = m_services.mode;
    ReportHeader header = ReportHeader::ForUnit(mode);
    if (!m_currentFileName.isEmpty())
        header.source = ReportHeader::FromFile(m_currentFileName);
    else if (m_readAt.isValid())
        header.source = ReportHeader::ReadFromUnit(m_readAt, currentPortName());
    else
        header.source = QStringLiteral("the factory defaults");
    if (m_image.bDataChanged)
        header.source += QStringLiteral(", with changes not saved");
    return header;
}

void MainWindow::PrintRecord() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!ConfigReport::Print(m_image, recordHeader(), printer))
        m_services.prompts.warning(
            this,
            QStringLiteral("The record could not be printed on %1.").arg(printer.printerName()));
}

void MainWindow::PreviewRecord() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* shown) { ConfigReport::Print(m_image, recordHeader(), *shown); });
    dialog.exec();
}

void MainWindow::ExportRecordPdf() {
    QString name = m_services.prompts.saveFileName(this, kPdfFilter);
    if (name.isEmpty())
        return;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    // Letter where the system measures in inches, A4 elsewhere.
    const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    const ConfigReport report(
        m_image, recordHeader(),
        ConfigReport::PageSizeOf(letter ? ConfigReport::Paper::Letter : ConfigReport::Paper::A4));
    const FileResult written = report.writePdf(ToPath(name));
    if (!written.ok)
        m_services.prompts.warning(this, QStringLiteral("The record was not exported. %1")
                                             .arg(QString::fromStdString(written.message)));
}

// ---- windows -----------------------------------------------------------------------------

void MainWindow::showModeDialog() {
    ModeDialog& dialog = m_services.modeDialog;
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void MainWindow::showRemoteKeyboard() {
    if (!m_remote)
        m_remote = new RemoteKeyboard(m_services.link, m_services.mode, m_services.prompts, this);
    m_remote->show();
    m_remote->raise();
    m_remote->activateWindow();
}

void MainWindow::showManual() {
    // A missing help file or viewer is not reported.
    m_services.prompts.showHelp(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/Help_QOR.hlp"));
}

void MainWindow::showAbout() {
    m_services.prompts.ask(
        this, QStringLiteral("QOR"),
        QStringLiteral("qorzul %1 - configuration for QOR-9VK and QOR-16VK multiplexers - MIT "
                       "licence")
            .arg(QStringLiteral(QORZUL_VERSION)),
        Prompts::Buttons::Ok);
}

// ---- exit --------------------------------------------------------------------------------

void MainWindow::endProgram() {
    m_services.modeDialog.hide();
    if (m_remote)
        m_remote->hide();
    m_ending = true;
    emit quitRequested();
}

void MainWindow::ExitProcedure() {
    if (m_image.bDataChanged) {
        switch (m_services.prompts.ask(this, QStringLiteral("Warning"),
                                       QStringLiteral("Do you want to save the changes"),
                                       Prompts::Buttons::YesNoCancel)) {
        case Prompts::Answer::Yes:
            // The program stays open: the operator sees the save happen and leaves again.
            SaveSettingsFileAs();
            return;
        case Prompts::Answer::No:
            break;
        default:
            return;
        }
    }
    endProgram();
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_ending) {
        event->accept();
        return;
    }
    if (m_transferRunning) {
        event->ignore();
        return;
    }
    if (m_image.bDataChanged) {
        switch (m_services.prompts.ask(this, QStringLiteral("Warning"),
                                       QStringLiteral("Do you want to save the changes"),
                                       Prompts::Buttons::YesNoCancel)) {
        case Prompts::Answer::Yes:
            // A save that was cancelled or failed keeps the window open: ending now would
            // lose the changes.
            if (!SaveSettingsFileAs()) {
                event->ignore();
                return;
            }
            break;
        case Prompts::Answer::No:
            break;
        default:
            event->ignore();
            return;
        }
    }
    event->accept();
    endProgram();
}

} // namespace qorzul
