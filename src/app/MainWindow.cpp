#include "app/MainWindow.h"

#include "app/CompareWindow.h"
#include "app/EditorPages.h"
#include "app/FilePath.h"
#include "app/ManualWindow.h"
#include "app/ModeDialog.h"
#include "app/ProgramOptions.h"
#include "app/Prompts.h"
#include "app/RecentFiles.h"
#include "app/RemoteKeyboard.h"
#include "app/TransferDisplay.h"
#include "app/UnitsWindow.h"
#include "app/WindowPlace.h"
#include "files/SettingsFile.h"
#include "report/ConfigReport.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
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

// A checkable item remembered between runs under its object name.
QAction* addRememberedOption(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = addItem(menu, name, caption);
    action->setCheckable(true);
    const QString key = QStringLiteral("options/") + QString::fromLatin1(name);
    action->setChecked(programOptions().value(key, false).toBool());
    QObject::connect(action, &QAction::toggled, action,
                     [key](bool on) { programOptions().setValue(key, on); });
    return action;
}

void bringUp(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

// The one local file a drag carries; empty for several files, a folder or anything else.
QString droppedFile(const QMimeData* data) {
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls[0].isLocalFile())
        return QString();
    const QString name = urls[0].toLocalFile();
    return QFileInfo(name).isDir() ? QString() : name;
}

} // namespace

MainWindow::MainWindow(Services services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(services) {
    setObjectName(QStringLiteral("QOR"));
    setWindowTitle(QStringLiteral("QOR Upload/Download"));

    m_pages = new EditorPages(m_image, m_services.mode, m_services.pcClock, this);
    m_display = std::make_unique<TransferDisplay>(*m_pages, *this, [this] { showTransferItems(); });
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(m_pages->tabs());
    layout->addWidget(m_display->bar());
    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("sbrStatus"));
    m_transfers = std::make_unique<UnitTransfers>(
        UnitTransfers::Services{m_services.link, m_services.mode, m_services.prompts,
                                m_services.pcClock, m_services.backups},
        m_image, [this] { return m_pages->shownUnitAddress(); }, *m_display, *this);
    buildMenus();
    setAcceptDrops(true);
    restoreWindowPlace(*this);
}

MainWindow::~MainWindow() = default;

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
            &MainWindow::printRecord);
    connect(addItem(file, "mnuPrintPreview", QStringLiteral("Print Pre&view...")),
            &QAction::triggered, this, &MainWindow::previewRecord);
    connect(addItem(file, "mnuExportPdf", QStringLiteral("&Export PDF...")), &QAction::triggered,
            this, &MainWindow::exportRecordPdf);
    m_recent = new RecentFiles(m_services.prompts, *this);
    file->addMenu(m_recent->menu());
    connect(m_recent, &RecentFiles::openRequested, this, &MainWindow::openSettingsFileNamed);
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileLine"));
    connect(addItem(file, "mnuExit", QStringLiteral("E&xit")), &QAction::triggered, this,
            &MainWindow::exitProcedure);

    buildEditMenu();

    QMenu* comm = menuBar()->addMenu(QStringLiteral("&Communication"));
    comm->setObjectName(QStringLiteral("mnuComm"));
    connect(addItem(comm, "mnuComPort", QStringLiteral("Setting")), &QAction::triggered, this,
            &MainWindow::showModeDialog);
    connect(addItem(comm, "mnuRemote", QStringLiteral("&Remote Keyboard")), &QAction::triggered,
            this, &MainWindow::showRemoteKeyboard);
    // The names point the other way from the captions: "&Upload" reads from the unit.
    connect(addItem(comm, "mnuDownload", QStringLiteral("&Upload")), &QAction::triggered, this,
            &MainWindow::readFromUnit);
    connect(addItem(comm, "mnuUpload", QStringLiteral("&Download")), &QAction::triggered, this,
            &MainWindow::writeToUnit);
    comm->addSeparator()->setObjectName(QStringLiteral("mnuCommLine"));
    m_quickRead = addRememberedOption(comm, "mnuQuickRead", QStringLiteral("Quick Read"));
    m_quickRead->setStatusTip(QStringLiteral(
        "Upload and Verify take each reply as soon as it is whole instead of waiting 2.5 s."));
    m_downloadChanges = addItem(comm, "mnuDownloadChanges", QStringLiteral("Download &Changes"));
    connect(m_downloadChanges, &QAction::triggered, this, &MainWindow::writeChangesToUnit);
    m_verify = addItem(comm, "mnuVerify", QStringLiteral("&Verify"));
    connect(m_verify, &QAction::triggered, this, &MainWindow::verifyUnit);
    m_verifyAfterDownload = addRememberedOption(comm, "mnuVerifyAfterDownload",
                                                QStringLiteral("Verify After Download"));
    m_verifyAfterDownload->setStatusTip(
        QStringLiteral("Read back what Download and Download Changes sent, every time."));
    comm->addSeparator()->setObjectName(QStringLiteral("mnuUnitsLine"));
    connect(addItem(comm, "mnuUnits", QStringLiteral("Units on the &Line...")), &QAction::triggered,
            this, &MainWindow::showUnits);
    const auto checkUnitKnown = [this] { m_transfers->checkUnitKnown(); };
    connect(comm, &QMenu::aboutToShow, this, checkUnitKnown);
    connect(&m_services.modeDialog, &ModeDialog::showMainWindow, this, checkUnitKnown);
    connect(m_pages, &EditorPages::unitAddressChanged, this, checkUnitKnown);
    checkUnitKnown();

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(addItem(help, "mnuManual", QStringLiteral("Manual")), &QAction::triggered, this,
            &MainWindow::showManual);
    connect(addItem(help, "mnuAbout", QStringLiteral("About")), &QAction::triggered, this,
            &MainWindow::showAbout);
}

// Past the original: "&Edit" takes back and brings again the edits on the pages.
void MainWindow::buildEditMenu() {
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    m_undo = addItem(edit, "mnuUndo", QStringLiteral("&Undo"));
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(m_undo, &QAction::triggered, m_pages, &EditorPages::undo);
    m_redo = addItem(edit, "mnuRedo", QStringLiteral("&Redo"));
    m_redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(m_redo, &QAction::triggered, m_pages, &EditorPages::redo);
    edit->addSeparator()->setObjectName(QStringLiteral("mnuEditLine"));
    connect(addItem(edit, "mnuCompareUnit", QStringLiteral("Compare with the &Unit")),
            &QAction::triggered, this, &MainWindow::compareWithUnit);
    connect(addItem(edit, "mnuCompareFile", QStringLiteral("Compare with a &File...")),
            &QAction::triggered, this, &MainWindow::compareWithFile);
    connect(addItem(edit, "mnuCompareDefaults", QStringLiteral("Compare with &Factory Settings")),
            &QAction::triggered, this, &MainWindow::compareWithDefaults);
    // The edit of the event that opened the menu is a step by the time the items show.
    connect(edit, &QMenu::aboutToShow, m_pages, &EditorPages::recordEdits);
    connect(m_pages, &EditorPages::historyChanged, this, &MainWindow::showHistoryItems);
    showHistoryItems();
}

void MainWindow::showHistoryItems() {
    const auto show = [](QAction* item, const QString& caption, const QString& step) {
        item->setEnabled(!step.isEmpty());
        item->setText(step.isEmpty() ? caption : caption + QLatin1Char(' ') + step);
    };
    show(m_undo, QStringLiteral("&Undo"), m_pages->undoName());
    show(m_redo, QStringLiteral("&Redo"), m_pages->redoName());
}

void MainWindow::Load() {
    m_pages->Load();
}

// ---- files -------------------------------------------------------------------------------

void MainWindow::OpenSettingsFile() {
    const QString name = m_services.prompts.openFileName(this, kFileFilter);
    if (!name.isEmpty())
        openSettingsFileNamed(name);
}

void MainWindow::openSettingsFileNamed(const QString& name) {
    // The whole file is checked before anything changes: a bad file leaves the image and the
    // current file name as they were.
    const SettingsReadResult read = readSettingsFile(toPath(name));
    if (!read.ok()) {
        // The message names the file and the line at fault.
        m_services.prompts.warning(this, QString::fromStdString(read.message));
        return;
    }
    m_currentFileName = name;
    ApplySettingsValues(read.values, m_image);
    m_pages->refreshAfterOpen();
    m_pages->startHistory();
    const std::string other = CompareRows::otherModel(m_image, m_services.mode);
    if (!other.empty())
        statusBar()->showMessage(
            QStringLiteral("%1 holds %2; the window is laid out for %3.")
                .arg(QFileInfo(name).fileName(), QString::fromStdString(other),
                     QString::fromStdString(CompareRows::modelOf(m_services.mode))));
    m_recent->add(name);
}

bool MainWindow::writeImageTo(const QString& path) {
    const FileResult result = WriteSettingsFile(toPath(path), m_image);
    if (!result.ok) {
        // The old file is still whole: the new one replaces it only once it is written.
        m_services.prompts.warning(this, QStringLiteral("The settings were not saved. %1")
                                             .arg(QString::fromStdString(result.message)));
        return false;
    }
    m_image.bDataChanged = false;
    m_pages->markSaved();
    m_recent->add(path);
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

ReplyWait MainWindow::replyWait() const {
    return m_quickRead->isChecked() ? ReplyWait::Quick : ReplyWait::Standard;
}

void MainWindow::readFromUnit() {
    const Prompts::Answer model =
        m_services.prompts.ask(this, QStringLiteral("Download"),
                               QStringLiteral("Do you use QOR-16VK"), Prompts::Buttons::YesNo);
    m_services.mode.ModelCode = modelCode(model != Prompts::Answer::Yes);
    // A save that failed (not one the operator cancelled) stops here: the read would replace
    // the unsaved changes.
    if (m_image.bDataChanged && saveAs() == SaveOutcome::Failed)
        return;
    const UnitTransfers::ReadOutcome read = m_transfers->read(replyWait());
    if (read.imageReplaced) {
        m_currentFileName.clear();
        m_readAt = read.readAt;
        m_pages->startHistory();
    }
}

void MainWindow::writeToUnit() {
    if (m_transfers->write())
        verifyAfterDownload();
}

void MainWindow::writeChangesToUnit() {
    if (m_transfers->writeChanges())
        verifyAfterDownload();
}

void MainWindow::verifyAfterDownload() {
    if (m_verifyAfterDownload->isChecked())
        verifyUnit();
}

void MainWindow::verifyUnit() {
    m_transfers->verify(replyWait());
}

void MainWindow::showTransferItems() {
    const bool known = m_transfers->unitKnown();
    m_downloadChanges->setEnabled(known);
    m_downloadChanges->setStatusTip(
        known ? QStringLiteral("Write only what differs from what the unit holds.")
              : UnitTransfers::kUnitUnknownTip);
    const bool written = m_transfers->hasWritten();
    m_verify->setEnabled(written);
    m_verify->setStatusTip(
        written ? QStringLiteral("Read back the blocks the last write sent and compare them.")
                : QStringLiteral("Nothing was written in this run, so there is nothing to "
                                 "verify."));
}

// ---- compare ---------------------------------------------------------------------------

void MainWindow::showCompare(QString description, const ConfigImage& other, bool isUnit) {
    if (!m_compare) {
        m_compare = new CompareWindow(m_image, *m_pages, m_services.mode, this);
        connect(m_compare, &CompareWindow::downloadChangesRequested, this, [this] {
            writeChangesToUnit();
            // The unit holds something else now, or is not known any more.
            if (m_transfers->heldImage())
                compareWithUnit();
            else
                m_compare->hide();
        });
    }
    m_compare->compareWith({std::move(description), other, isUnit});
    bringUp(*m_compare);
}

void MainWindow::compareWithUnit() {
    const ConfigImage* held = m_transfers->heldImage();
    if (!held)
        held = m_transfers->readHeld(replyWait());
    if (!held)
        return;
    showCompare(QStringLiteral("what %1 holds").arg(m_transfers->unitName()), *held, true);
}

void MainWindow::compareWithFile() {
    const QString name = m_services.prompts.openFileName(this, kFileFilter);
    if (name.isEmpty())
        return;
    // Read as "&Open" reads it: a malformed file is refused with its line.
    const SettingsReadResult read = readSettingsFile(toPath(name));
    if (!read.ok()) {
        m_services.prompts.warning(this, QString::fromStdString(read.message));
        return;
    }
    ConfigImage other = m_image;
    ApplySettingsValues(read.values, other);
    showCompare(QFileInfo(name).fileName(), other, false);
}

void MainWindow::compareWithDefaults() {
    showCompare(QStringLiteral("the factory settings of %1")
                    .arg(QString::fromStdString(CompareRows::modelOf(m_services.mode))),
                m_pages->factorySettings(), false);
}

// ---- the configuration record ------------------------------------------------------------

ReportHeader MainWindow::recordHeader() const {
    const ModeSettings& mode = m_services.mode;
    ReportHeader header = ReportHeader::forUnit(mode);
    if (!m_currentFileName.isEmpty())
        header.source = ReportHeader::fromFile(m_currentFileName);
    else if (m_readAt.isValid())
        header.source = ReportHeader::readFromUnit(m_readAt, m_transfers->portName());
    else
        header.source = QStringLiteral("the factory defaults");
    if (m_image.bDataChanged)
        header.source += QStringLiteral(", with changes not saved");
    return header;
}

void MainWindow::printRecord() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!ConfigReport::print(m_image, recordHeader(), printer))
        m_services.prompts.warning(
            this,
            QStringLiteral("The record could not be printed on %1.").arg(printer.printerName()));
}

void MainWindow::previewRecord() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* shown) { ConfigReport::print(m_image, recordHeader(), *shown); });
    dialog.exec();
}

void MainWindow::exportRecordPdf() {
    QString name = m_services.prompts.saveFileName(this, kPdfFilter);
    if (name.isEmpty())
        return;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    // Letter where the system measures in inches, A4 elsewhere.
    const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    const ConfigReport report(
        m_image, recordHeader(),
        ConfigReport::pageSizeOf(letter ? ConfigReport::Paper::Letter : ConfigReport::Paper::A4));
    const FileResult written = report.writePdf(toPath(name));
    if (!written.ok)
        m_services.prompts.warning(this, QStringLiteral("The record was not exported. %1")
                                             .arg(QString::fromStdString(written.message)));
}

// ---- windows -----------------------------------------------------------------------------

void MainWindow::showModeDialog() {
    bringUp(m_services.modeDialog);
}

void MainWindow::showRemoteKeyboard() {
    if (!m_remote) {
        m_remote = new RemoteKeyboard(m_services.link, m_services.mode, m_services.prompts, this);
        restoreWindowPlace(*m_remote);
    }
    bringUp(*m_remote);
}

void MainWindow::showUnits() {
    if (!m_units)
        m_units = UnitsWindow::create({*m_transfers, *m_pages, m_image}, this);
    bringUp(*m_units);
}

void MainWindow::showManual() {
    // A missing or unreadable manual is not reported: nothing is shown.
    for (const QString& place : m_services.manualPlaces()) {
        if (!QFileInfo(place).isFile())
            continue;
        if (!m_manual)
            m_manual = new ManualWindow(this);
        if (m_manual->load(place))
            bringUp(*m_manual);
        return;
    }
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

void MainWindow::keepWindowPlaces() {
    keepWindowPlace(*this);
    if (m_remote)
        keepWindowPlace(*m_remote);
}

void MainWindow::endProgram() {
    keepWindowPlaces();
    m_services.modeDialog.hide();
    if (m_remote)
        m_remote->hide();
    m_ending = true;
    emit quitRequested();
}

bool MainWindow::mayEndWithChanges(bool stayAfterSave) {
    m_pages->recordEdits();
    if (!m_image.bDataChanged)
        return true;
    switch (m_services.prompts.ask(this, QStringLiteral("Warning"),
                                   QStringLiteral("Do you want to save the changes"),
                                   Prompts::Buttons::YesNoCancel)) {
    case Prompts::Answer::Yes:
        // A save that was cancelled or failed keeps the window open: ending now would lose the
        // changes.
        return SaveSettingsFileAs() && !stayAfterSave;
    case Prompts::Answer::No:
        return true;
    default:
        return false;
    }
}

void MainWindow::exitProcedure() {
    // After a save the program stays open: the operator sees the save happen and leaves again.
    if (!mayEndWithChanges(true))
        return;
    endProgram();
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_ending) {
        event->accept();
        return;
    }
    if (transferRunning() || !mayEndWithChanges(false)) {
        event->ignore();
        return;
    }
    event->accept();
    endProgram();
}

// ---- files from the desktop ------------------------------------------------------------

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty() && !transferRunning())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString name = droppedFile(event->mimeData());
    // A transfer in progress owns the image until it ends.
    if (name.isEmpty() || transferRunning())
        return;
    event->acceptProposedAction();
    openSettingsFileNamed(name);
}

} // namespace qorzul
