/*
 * Builds the main window around one configuration image and wires every menu item to the object
 * that does the work. The constructor creates the pages, the transfer display, the transfers, the
 * settings document, the printed record and the compare commands in an order where each receives
 * the ones before it, then builds the menus on top. A transfer goes from a menu item through
 * UnitTransfers, and its outcome decides whether the document is renamed, the edit history
 * restarted or a verify started. The secondary windows are made on first use and then kept. Both
 * ways out meet in endProgram, and m_ending stops the second of them from asking again.
 */
#include "app/MainWindow.h"

#include "app/CompareCommands.h"
#include "app/DisabledItemTips.h"
#include "app/EditorPages.h"
#include "app/LanguageMenu.h"
#include "app/LineTestWindow.h"
#include "app/LineTraceCommand.h"
#include "app/ManualWindow.h"
#include "app/ModeDialog.h"
#include "app/ProgramOptions.h"
#include "app/Prompts.h"
#include "app/RecordCommands.h"
#include "app/RemoteKeyboard.h"
#include "app/SettingsDocument.h"
#include "app/TransferDisplay.h"
#include "app/UnitsWindow.h"
#include "app/WindowPlace.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qorzul {

namespace {

QAction* addItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// A checkable item remembered between runs under its object name.
QAction* addRememberedOption(QMenu* menu, const char* name, const QString& caption) {
    // The object name is also the settings key: "mnuQuickRead" is kept as "options/mnuQuickRead".
    // Renaming an item therefore loses the choice stored for it.
    QAction* action = addItem(menu, name, caption);
    action->setCheckable(true);
    const QString key = QStringLiteral("options/") + QString::fromLatin1(name);
    // The stored state is set before toggled is connected, so restoring it does not write it back.
    // An option never stored starts unchecked.
    action->setChecked(programOptions().value(key, false).toBool());
    QObject::connect(action, &QAction::toggled, action,
                     [key](bool on) { programOptions().setValue(key, on); });
    return action;
}

} // namespace

// The order of construction matters, because later pieces take references to earlier ones by
// dereferencing the member pointers. The callbacks are different: they look up their members only
// when called, so they may name things that do not exist yet.
MainWindow::MainWindow(Services services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(services) {
    setObjectName(QStringLiteral("QOR"));

    m_pages = new EditorPages(m_image, m_services.mode, m_services.pcClock, this);
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(m_pages->tabs());
    setCentralWidget(central);
    m_pages->addPageKeys(*this);
    statusBar()->setObjectName(QStringLiteral("sbrStatus"));
    // The callback ends in showTransferItems, which dereferences m_transfers and two menu items.
    // It must not fire until buildMenus has created those items.
    m_display = std::make_unique<TransferDisplay>(*m_pages, *this, [this] { showTransferItems(); });
    // The shown address is passed as a function, so a transfer sees the address on the pages at
    // the time it asks and not the one at start-up. m_unitHolds stays owned by the window.
    m_transfers = std::make_unique<UnitTransfers>(
        UnitTransfers::Services{m_services.link, m_services.mode, m_services.prompts,
                                m_services.pcClock, m_services.backups, m_unitHolds},
        m_image, [this] { return m_pages->shownUnitAddress(); }, *m_display, *this);
    m_document = new SettingsDocument(m_image, *m_pages, m_services.mode, m_services.prompts, *this,
                                      [this] { return transferRunning(); });
    m_record = new RecordCommands({m_image, m_services.mode, *m_document, *m_transfers},
                                  m_services.prompts, *this);
    m_compares =
        new CompareCommands({m_image, *m_pages, m_services.mode, *m_document, *m_transfers,
                             [this] { return replyWait(); }, [this] { writeChangesToUnit(); }},
                            *this);
    // The menus connect straight to m_document, m_record, m_compares and m_transfers, so all of
    // them must exist by now.
    buildMenus();
    connect(m_document, &SettingsDocument::documentChanged, this, &MainWindow::showTitle);
    connect(m_document, &SettingsDocument::done, this,
            [this](const QString& line) { m_display->showStatus(line); });
    connect(m_pages, &EditorPages::historyChanged, this, &MainWindow::showTitle);
    showTitle();
    restoreWindowPlace(*this);
}

// Defaulted here and not in the header, because the unique_ptr to TransferDisplay needs the
// complete type to delete it. Members go in reverse order, so m_transfers is destroyed before the
// display it refers to.
MainWindow::~MainWindow() = default;

void MainWindow::showTitle() {
    // As desktop programs do: what is open and the mark of unsaved changes, then the program.
    setWindowTitle(tr("%1[*] - QOR Upload/Download").arg(m_document->shownName()));
    setWindowModified(m_image.bDataChanged);
}

void MainWindow::buildMenus() {
    // The keys every desktop program gives its File items, the same on every system. The unit's
    // own menu items carry no shortcut keys, so for them the key is the window's own, beside the
    // menu (as F1 is); an item of ours carries its key itself.
    const auto withKey = [this](QAction* item, QKeyCombination key) {
        // The second action only triggers the item, so key and menu take the same path, and a
        // disabled item ignores its key too. The item is returned so that the call can sit inside
        // the connect that gives it its command.
        auto* windowKey = new QAction(this);
        windowKey->setObjectName(item->objectName() + QStringLiteral("Key"));
        windowKey->setShortcut(QKeySequence(key));
        addAction(windowKey);
        connect(windowKey, &QAction::triggered, item, &QAction::trigger);
        return item;
    };
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(withKey(addItem(file, "mnuOpen", tr("&Open")), Qt::CTRL | Qt::Key_O),
            &QAction::triggered, this, &MainWindow::OpenSettingsFile);
    connect(withKey(addItem(file, "mnuSave", tr("&Save")), Qt::CTRL | Qt::Key_S),
            &QAction::triggered, this, &MainWindow::SaveSettingsFile);
    connect(withKey(addItem(file, "mnuSaveAs", tr("Save &As")), Qt::CTRL | Qt::SHIFT | Qt::Key_S),
            &QAction::triggered, this, &MainWindow::SaveSettingsFileAs);
    QAction* print = addItem(file, "mnuPrint", tr("&Print..."));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(print, &QAction::triggered, m_record, &RecordCommands::print);
    connect(addItem(file, "mnuPrintPreview", tr("Print Pre&view...")), &QAction::triggered,
            m_record, &RecordCommands::preview);
    connect(addItem(file, "mnuExportPdf", tr("&Export PDF...")), &QAction::triggered, m_record,
            &RecordCommands::exportPdf);
    file->addMenu(m_document->recentMenu());
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileLine"));
    connect(withKey(addItem(file, "mnuExit", tr("E&xit")), Qt::CTRL | Qt::Key_Q),
            &QAction::triggered, this, &MainWindow::exitProcedure);

    // Called between File and Communication because menus appear on the bar in the order they are
    // added.
    buildEditMenu();

    QMenu* comm = menuBar()->addMenu(tr("&Communication"));
    comm->setObjectName(QStringLiteral("mnuComm"));
    connect(addItem(comm, "mnuComPort", tr("Setting")), &QAction::triggered, this,
            &MainWindow::showModeDialog);
    connect(addItem(comm, "mnuRemote", tr("&Remote Keyboard")), &QAction::triggered, this,
            &MainWindow::showRemoteKeyboard);
    // The names point the other way from the captions: "&Upload" reads from the unit.
    connect(addItem(comm, "mnuDownload", tr("&Upload")), &QAction::triggered, this,
            &MainWindow::readFromUnit);
    connect(addItem(comm, "mnuUpload", tr("&Download")), &QAction::triggered, this,
            &MainWindow::writeToUnit);
    comm->addSeparator()->setObjectName(QStringLiteral("mnuCommLine"));
    m_quickRead = addRememberedOption(comm, "mnuQuickRead", tr("Quick Read"));
    m_quickRead->setStatusTip(
        tr("Upload and Verify take each reply as soon as it is whole instead of waiting 2.5 s."));
    m_downloadChanges = addItem(comm, "mnuDownloadChanges", tr("Download &Changes"));
    connect(m_downloadChanges, &QAction::triggered, this, &MainWindow::writeChangesToUnit);
    m_verify = addItem(comm, "mnuVerify", tr("&Verify"));
    connect(m_verify, &QAction::triggered, this, &MainWindow::verifyUnit);
    m_verifyAfterDownload =
        addRememberedOption(comm, "mnuVerifyAfterDownload", tr("Verify After Download"));
    m_verifyAfterDownload->setStatusTip(
        tr("Read back what Download and Download Changes sent, every time."));
    comm->addSeparator()->setObjectName(QStringLiteral("mnuUnitsLine"));
    connect(addItem(comm, "mnuUnits", tr("Units on the &Line...")), &QAction::triggered, this,
            &MainWindow::showUnits);
    connect(addItem(comm, "mnuTestLine", tr("&Test the Line")), &QAction::triggered, this,
            &MainWindow::testLine);
    DisabledItemTips::watch(*comm, *statusBar());
    // What is known of the unit can change with the settings in the mode dialog or the address on
    // the pages, so it is checked again on both signals and whenever the menu opens. The direct
    // call below covers the time before any of these. It comes after m_downloadChanges and
    // m_verify are set, since showTransferItems uses both.
    const auto checkUnitKnown = [this] { m_transfers->checkUnitKnown(); };
    connect(comm, &QMenu::aboutToShow, this, checkUnitKnown);
    connect(&m_services.modeDialog, &ModeDialog::showMainWindow, this, checkUnitKnown);
    connect(m_pages, &EditorPages::unitAddressChanged, this, checkUnitKnown);
    checkUnitKnown();

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(addItem(help, "mnuManual", tr("Manual")), &QAction::triggered, this,
            &MainWindow::showManual);
    // F1 opens the manual from every window of the program, as desktop programs do. The menu
    // items carry no shortcut keys, so the key is the window's own, beside the menu.
    auto* manualKey = new QAction(this);
    manualKey->setObjectName(QStringLiteral("actManualKey"));
    manualKey->setShortcut(QKeySequence(Qt::Key_F1));
    // With the default context the key would work only while the main window is the active one.
    manualKey->setShortcutContext(Qt::ApplicationShortcut);
    addAction(manualKey);
    connect(manualKey, &QAction::triggered, this, &MainWindow::showManual);
    connect(addItem(help, "mnuAbout", tr("About")), &QAction::triggered, this,
            &MainWindow::showAbout);
    connect(addItem(help, "mnuSaveTrace", tr("Save Line &Trace...")), &QAction::triggered, this,
            [this] {
                const QString saved = LineTraceCommand::save(*this, m_services.prompts,
                                                             m_services.recorder, m_services.mode);
                // An empty result means there is no line to show, and the status bar keeps what it
                // had.
                if (!saved.isEmpty())
                    m_display->showStatus(saved);
            });
    help->addMenu(new LanguageMenu(m_services.prompts, this, help));
}

// Past the original: "&Edit" takes back and brings again the edits on the pages.
void MainWindow::buildEditMenu() {
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    m_undo = addItem(edit, "mnuUndo", tr("&Undo"));
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(m_undo, &QAction::triggered, m_pages, &EditorPages::undo);
    m_redo = addItem(edit, "mnuRedo", tr("&Redo"));
    m_redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(m_redo, &QAction::triggered, m_pages, &EditorPages::redo);
    edit->addSeparator()->setObjectName(QStringLiteral("mnuEditLine"));
    connect(addItem(edit, "mnuCompareUnit", tr("Compare with the U&nit")), &QAction::triggered,
            m_compares, &CompareCommands::withUnit);
    connect(addItem(edit, "mnuCompareFile", tr("Compare with a F&ile...")), &QAction::triggered,
            m_compares, &CompareCommands::withFile);
    connect(addItem(edit, "mnuCompareDefaults", tr("Compare with &Factory Settings")),
            &QAction::triggered, m_compares, &CompareCommands::withDefaults);
    // The edit of the event that opened the menu is a step by the time the items show.
    connect(edit, &QMenu::aboutToShow, m_pages, &EditorPages::recordEdits);
    connect(m_pages, &EditorPages::historyChanged, this, &MainWindow::showHistoryItems);
    // No history signal has reached the items yet, so their first captions and enabled states are
    // set by hand.
    showHistoryItems();
}

void MainWindow::showHistoryItems() {
    // With a step, the item names it: "&Undo Camera 3 Title".
    const auto show = [](QAction* item, const QString& caption, const QString& withStep,
                         const QString& step) {
        // An empty step name means there is nothing to undo or redo: the item is disabled and goes
        // back to its plain caption, so no old step name stays on it.
        item->setEnabled(!step.isEmpty());
        item->setText(step.isEmpty() ? caption : withStep.arg(step));
    };
    show(m_undo, tr("&Undo"),
         //: %1 is the step undone, as "Camera 3 Title".
         tr("&Undo %1"), m_pages->undoName());
    show(m_redo, tr("&Redo"),
         //: %1 is the step done again, as "Camera 3 Title".
         tr("&Redo %1"), m_pages->redoName());
}

void MainWindow::Load() {
    m_pages->Load();
}

// ---- transfers ---------------------------------------------------------------------------

ReplyWait MainWindow::replyWait() const {
    // The option is read at each call, so a change applies from the next read, verify or compare
    // without a restart.
    return m_quickRead->isChecked() ? ReplyWait::Quick : ReplyWait::Standard;
}

// Reads the unit into the image in three stages: the model question, the offer to save, then the
// transfer. The document and the history are touched only if the transfer reports that the image
// was replaced.
void MainWindow::readFromUnit() {
    const Prompts::Answer model = m_services.prompts.ask(
        this, tr("Download"), tr("Do you use QOR-16VK"), Prompts::Buttons::YesNo);
    // Any answer other than Yes selects the other model. The code is set before the save offer, so
    // it stays set even if the operator then calls off the read.
    m_services.mode.ModelCode = modelCode(model != Prompts::Answer::Yes);
    // The read overwrites the one image, so a false answer here stops before the line is used and
    // unsaved edits stay in place.
    if (!m_document->offerSaveBeforeRead())
        return;
    const UnitTransfers::ReadOutcome read = m_transfers->read(replyWait());
    // A read that did not replace the image leaves the shown name and the undo steps as they were,
    // since they still belong to what is on the pages.
    if (read.imageReplaced) {
        m_document->replacedByRead(read.readAt, m_transfers->unitName());
        m_pages->startHistory();
    }
}

void MainWindow::writeToUnit() {
    // The verify follows only a write that returned true. It works on the blocks of the last
    // write, so it has to come after it.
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

// Sets both items from the current state of m_transfers. They follow separate conditions: Download
// Changes needs a unit whose content is known, while Verify needs an earlier write in this run.
void MainWindow::showTransferItems() {
    // Off, the tip says why; it is the item's tooltip too.
    const auto show = [](QAction* item, bool on, const QString& tip, const QString& reason) {
        item->setEnabled(on);
        item->setStatusTip(on ? tip : reason);
        // The tooltip is cleared when the item is on, so the reason from an earlier disabled state
        // does not linger.
        item->setToolTip(on ? QString() : reason);
    };
    show(m_downloadChanges, m_transfers->unitKnown(),
         tr("Write only what differs from what the unit holds."), UnitTransfers::unitUnknownTip());
    show(m_verify, m_transfers->hasWritten(),
         tr("Read back the blocks the last write sent and compare them."),
         tr("Nothing was written in this run, so there is nothing to verify."));
}

// ---- windows -----------------------------------------------------------------------------

void MainWindow::showModeDialog() {
    // The mode dialog comes in from outside as a service and is not created here, unlike the other
    // windows below.
    bringUp(m_services.modeDialog);
}

void MainWindow::showRemoteKeyboard() {
    // The stored place is restored only at creation. Later calls bring up the same window where
    // the operator left it.
    if (!m_remote) {
        m_remote = new RemoteKeyboard(m_services.link, m_services.mode, m_services.prompts, this);
        restoreWindowPlace(*m_remote);
    }
    bringUp(*m_remote);
}

void MainWindow::showUnits() {
    // The callback runs when the units window asks to compare a unit with a file. It opens the
    // file as the configuration, selects the unit's address and then starts the comparison, and it
    // gives up at the first step that fails.
    if (!m_units)
        m_units = UnitsWindow::create({*m_transfers, *m_pages, m_image,
                                       [this](const QString& file, const UnitAddress& address) {
                                           if (!m_document->offerSaveBeforeRead())
                                               return;
                                           m_document->openNamed(file);
                                           // A file that could not be read leaves the configuration
                                           // as it was.
                                           if (m_document->CurrentFileName() != file)
                                               return;
                                           // The transfers take their unit from the address shown
                                           // on the pages, so it must be chosen before withUnit
                                           // starts.
                                           m_pages->chooseUnitAddress(address);
                                           m_compares->withUnit();
                                       }},
                                      this);
    bringUp(*m_units);
}

void MainWindow::testLine() {
    // The window is made once, but each use of the menu item starts a new run below. Its two
    // callbacks let it ask for the address currently shown and suspend or resume the clock on the
    // pages.
    if (!m_lineTest)
        m_lineTest = new LineTestWindow({m_services.link, m_services.mode,
                                         [this] { return m_pages->shownUnitAddress(); },
                                         [this](bool held) { m_pages->setClockSuspended(held); }},
                                        this);
    bringUp(*m_lineTest);
    m_lineTest->run();
}

void MainWindow::showManual() {
    // A missing or unreadable manual is not reported: nothing is shown.
    for (const QString& place : m_services.manualPlaces()) {
        // Places are tried in order and missing files are skipped. The first file that exists
        // settles the search: if it fails to load, the return below ends the loop without trying
        // the next place.
        if (!QFileInfo(place).isFile())
            continue;
        if (!m_manual)
            m_manual = new ManualWindow(this);
        // The manual is loaded afresh at each call, and the window is brought up only after a
        // successful load.
        if (m_manual->load(place))
            bringUp(*m_manual);
        return;
    }
}

void MainWindow::showAbout() {
    m_services.prompts.ask(
        //: The title of the About box: the short name of the units qorzul configures.
        this, tr("QOR"),
        //: %1 is the program's version.
        tr("qorzul %1 - configuration for QOR-9VK and QOR-16VK multiplexers - MIT licence")
            .arg(QStringLiteral(QORZUL_VERSION)),
        Prompts::Buttons::Ok);
}

// ---- exit --------------------------------------------------------------------------------

void MainWindow::keepWindowPlaces() {
    keepWindowPlace(*this);
    // A remote keyboard never opened in this run has no window to measure, so its stored place is
    // left alone.
    if (m_remote)
        keepWindowPlace(*m_remote);
}

// The shared end of both exits, reached only after the question of unsaved changes is settled. It
// asks nothing itself.
void MainWindow::endProgram() {
    keepWindowPlaces();
    m_services.modeDialog.hide();
    if (m_remote)
        m_remote->hide();
    // Set before the signal and before exitProcedure calls close, so that a close event arriving
    // from either finds it true and is accepted without a second question.
    m_ending = true;
    emit quitRequested();
}

void MainWindow::exitProcedure() {
    // After a save the program stays open: the operator sees the save happen and leaves again.
    if (!m_document->mayEndWithChanges(true))
        return;
    // endProgram must come before close: with m_ending still false, closeEvent would ask about the
    // changes again and run endProgram a second time.
    endProgram();
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_ending) {
        event->accept();
        return;
    }
    // A running transfer is tested first, so the operator is not asked about saving when the
    // window could not close anyway. Either refusal ignores the event, which keeps the window
    // open.
    if (transferRunning() || !m_document->mayEndWithChanges(false)) {
        event->ignore();
        return;
    }
    event->accept();
    endProgram();
}

} // namespace qorzul
