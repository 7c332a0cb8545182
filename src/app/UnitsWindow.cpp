/*
 * Scans the line for units, lists them in a table and runs jobs over the ones checked. A scan adds
 * a row for each finding, and m_rowUnits holds one entry for each row, empty where the row is not
 * a single unit; the slots go from row to unit and back through it, so the two must stay in step.
 * A job goes through startJob(), then a call into m_jobs that reports to this window while it
 * runs, then endJob(). showButtons() works out afresh what may be pressed from the job state, the
 * current row and the check marks.
 */
#include "app/UnitsWindow.h"

#include "app/EditorPages.h"
#include "app/ProgramOptions.h"
#include "app/Prompts.h"
#include "app/UnitTransfers.h"
#include "app/UnitsWindowSite.h"
#include "app/WindowPlace.h"
#include "link/SerialLink.h"
#include "text/qt/TranslatedText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace qorzul {

// scan() stores the range and the wait under these keys once the range has passed its check, and
// buildControls() reads them back, so a refused range is not remembered.
const QString UnitsWindow::kFromKey = QStringLiteral("units/from");
const QString UnitsWindow::kToKey = QStringLiteral("units/to");
const QString UnitsWindow::kWaitKey = QStringLiteral("units/waitMs");

namespace {

// Installers number their units from 000; a site rarely has a hundred.
constexpr int kDefaultFrom = 0;
constexpr int kDefaultTo = 99;
// The longest wait is the whole reply wait, for units that answer late; under 50 ms no unit
// answers.
constexpr std::chrono::milliseconds kShortestWait{50};
constexpr std::chrono::milliseconds kLongestWait{2500};
constexpr std::chrono::milliseconds kWaitStep{50};

// A numeric unit address, shown with its three digits.
class AddressSpinBox : public QSpinBox {
public:
    // setValue() keeps to this range too, so a remembered 1200 would come back as 999.
    AddressSpinBox() { setRange(0, 999); }

protected:
    // Pads with zeros to three digits: 7 is shown as "007". text() gives the same form, which the
    // warning in scan() uses.
    QString textFromValue(int value) const override {
        return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
    }
};

// Returns the widget with its own type, so a control can be made, named and kept in one
// assignment. The object name is what findChild() and a UI script look for; the accessible name is
// what a screen reader speaks.
template <typename Widget> Widget* named(Widget* widget, const char* name, const QString& spoken) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(spoken);
    return widget;
}

QPushButton* button(const char* name, const QString& caption, const QString& spoken) {
    return named(new QPushButton(caption), name, spoken);
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

QString addressOf(const UnitAddress& address) {
    return text(SiteTransfers::addressText(address));
}

// Rounds up: 1.2 s left reads "about 2 s left", and 0 is shown only when no time is left.
QString secondsLeft(Clock::Duration left) {
    return UnitsWindow::tr("about %1 s left")
        .arg(std::chrono::ceil<std::chrono::seconds>(left).count());
}

// Leaves out Qt::ItemIsEditable, which a new item has by default; otherwise the table's edit
// triggers would open an editor in this cell.
QTableWidgetItem* cell(const QString& shown) {
    auto* item = new QTableWidgetItem(shown);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// A value of the unit that is not the Mode dialog's: shown with the dialog's beside it, in bold.
QTableWidgetItem* valueCell(const QString& unit, const QString& mode) {
    // The two are compared as shown, so both must be made by the same function, as addRow() does
    // with modelShown() and standardShown().
    if (unit == mode)
        return cell(unit);
    //: %1 is what the unit is, %2 what the Mode dialog is set for: a model or a video standard.
    QTableWidgetItem* item = cell(UnitsWindow::tr("%1 (Mode dialog: %2)").arg(unit, mode));
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    item->setToolTip(
        UnitsWindow::tr("This unit is %1; the Mode dialog is set for %2.").arg(unit, mode));
    return item;
}

QString modelShown(const std::string& model) {
    return QStringLiteral("QOR-%1").arg(text(model));
}

QString standardShown(bool ntsc) {
    return ntsc ? QStringLiteral("NTSC") : QStringLiteral("PAL");
}

// A key that was never stored counts as off. The jobs ask at their start, so a change made between
// two jobs holds for the second.
bool rememberedItem(const char* name) {
    return programOptions().value(QStringLiteral("options/") + QLatin1String(name), false).toBool();
}

} // namespace

// The order of the steps matters. buildControls() calls m_site->addControls(), so m_site comes
// before it; m_jobs is given *m_stop, so it comes after. setBusy(false) needs the controls and
// brings them into their idle state.
UnitsWindow::UnitsWindow(UnitsWindowJobs::Services services, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_services(services) {
    setObjectName(QStringLiteral("frmUnits"));
    setWindowTitle(tr("Units on the Line"));
    m_site = std::make_unique<UnitsWindowSite>(*this);
    buildControls();
    m_jobs = std::make_unique<UnitsWindowJobs>(services, *this, *m_stop);
    setBusy(false);
    resize(980, 460);
}

// Defined here, where UnitsWindowSite and UnitsWindowJobs are complete types, which a unique_ptr
// needs to delete what it holds.
UnitsWindow::~UnitsWindow() = default;

// The place is restored after the constructor has run, so it wins over the size set there. A
// parent, when given, owns the window and deletes it.
UnitsWindow* UnitsWindow::create(UnitsWindowJobs::Services services, QWidget* parent) {
    auto* window = new UnitsWindow(services, parent);
    restoreWindowPlace(*window);
    return window;
}

// The signals are connected last, so filling in the controls here does not call the slots.
void UnitsWindow::buildControls() {
    const QSettings options = programOptions();
    m_from = named(new AddressSpinBox, "udnScanFrom", tr("First address to scan"));
    m_from->setValue(options.value(kFromKey, kDefaultFrom).toInt());
    m_to = named(new AddressSpinBox, "udnScanTo", tr("Last address to scan"));
    m_to->setValue(options.value(kToKey, kDefaultTo).toInt());
    m_wait = named(new QSpinBox, "udnScanWait", tr("Wait for an answer"));
    // The range must be set before the value: a new QSpinBox goes from 0 to 99 and would cut a
    // wait of 250 to 99. With the range in place a stored 10 becomes 50 and a stored 9000 becomes
    // 2500.
    m_wait->setRange(int(kShortestWait.count()), int(kLongestWait.count()));
    m_wait->setSingleStep(int(kWaitStep.count()));
    //: The unit of the wait, after its number: "250 ms".
    m_wait->setSuffix(tr(" ms"));
    m_wait->setValue(
        options.value(kWaitKey, int(std::chrono::milliseconds(SiteScan::kPresenceWait).count()))
            .toInt());
    m_wait->setToolTip(tr("How long an address is given to start its answer; units that answer "
                          "late need up to 2500 ms."));
    m_scan = button("cmdScan", tr("&Scan"), tr("Scan"));

    auto* range = new QHBoxLayout;
    // Puts a caption and its control side by side. As the caption's buddy the control gets the
    // focus when the letter marked with & is pressed with Alt.
    const auto label = [range](const char* name, const QString& caption, QWidget* buddy) {
        QLabel* shown = named(new QLabel(caption), name, caption);
        shown->setBuddy(buddy);
        range->addWidget(shown);
        range->addWidget(buddy);
    };
    label("lblScanFrom", tr("Addresses &from"), m_from);
    //: Between the first and the last address to scan: "Addresses from 000 to 099".
    label("lblScanTo", tr("&to"), m_to);
    range->addSpacing(12);
    label("lblScanWait", tr("&Wait for an answer"), m_wait);
    range->addStretch();
    range->addWidget(m_scan);

    m_bar = named(new QProgressBar, "prgUnits", tr("Progress"));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_left = named(new QLabel, "lblTimeLeft", tr("Time remaining"));
    // Room kept for the text, so the bar beside it does not change its width each time a short
    // text comes or goes.
    m_left->setMinimumWidth(110);
    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(m_bar, 1);
    progressRow->addWidget(m_left);

    m_table = named(new QTableWidget(0, ColumnCount), "tblUnits", tr("Units found"));
    m_table->setHorizontalHeaderLabels({tr("Address"), tr("Model"), tr("Video standard"),
                                        //: The column of how soon each unit answered the scan.
                                        tr("Answer"), tr("Result"), tr("Name"),
                                        tr("Last checked")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The selected row is the one Use This Unit takes, so one is enough; the jobs on several units
    // go by the check marks.
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only a unit's name is typed in the table.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all sections, which would set this column back to the width of its
    // contents.
    m_table->horizontalHeader()->setSectionResizeMode(Result, QHeaderView::Stretch);
    m_table->setToolTip(tr("Check the units that Read Each and Write to Each take."));

    m_status = named(new QLabel, "lblUnitsStatus", tr("What the last job did"));
    m_status->setWordWrap(true);
    m_status->setText(tr("Scan to find the units on the line."));

    m_useUnit = button("cmdUseUnit", tr("&Use This Unit"), tr("Use This Unit"));
    m_useUnit->setToolTip(tr("Every later command goes to the unit of the row chosen."));
    m_readEach = button("cmdReadEach", tr("&Read Each to Folder..."), tr("Read Each to Folder"));
    m_writeEach = button("cmdWriteEach", tr("Write to &Each"), tr("Write to Each"));
    m_writeEach->setToolTip(
        tr("Write the configuration to each unit checked: only what differs where this run knows "
           "what the unit holds, read back when Verify After Download is checked."));
    m_stop = button("cmdStop", tr("Sto&p"), tr("Stop"));
    m_stop->setToolTip(tr("Stop after the unit being done now."));
    m_close = button("cmdClose", tr("Close"), tr("Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_useUnit);
    buttons->addWidget(m_readEach);
    buttons->addWidget(m_writeEach);
    buttons->addStretch();
    buttons->addWidget(m_stop);
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addLayout(progressRow);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
    auto* siteRow = new QHBoxLayout;
    m_site->addControls(*siteRow);
    layout->addLayout(siteRow);

    connect(m_scan, &QPushButton::clicked, this, &UnitsWindow::scan);
    connect(m_useUnit, &QPushButton::clicked, this, &UnitsWindow::useThisUnit);
    connect(m_readEach, &QPushButton::clicked, this, &UnitsWindow::readEach);
    connect(m_writeEach, &QPushButton::clicked, this, &UnitsWindow::writeEach);
    // setBusy(true) enables this button, so the click comes while the slot that started the job is
    // still waiting for m_jobs to return. It can therefore only leave a request. The button goes
    // off to show that the request was taken, and the next job enables it again.
    connect(m_stop, &QPushButton::clicked, this, [this] {
        m_jobs->requestStop();
        m_stop->setEnabled(false);
        m_status->setText(tr("Stopping after the unit being done now..."));
    });
    // The window is hidden, not deleted, so its table and last status are still there when it is
    // shown again.
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_table, &QTableWidget::currentCellChanged, this, [this] { showButtons(); });
    // Checking or unchecking a unit comes here, and so does each text the window writes into a
    // cell, during a job as well; showButtons() must therefore stay cheap and must not change an
    // item itself.
    connect(m_table, &QTableWidget::itemChanged, this, [this] { showButtons(); });
}

// ---- the scan ----------------------------------------------------------------------------

void UnitsWindow::scan() {
    const int from = m_from->value();
    const int to = m_to->value();
    // Refused before anything is stored or cleared, so the table of the last scan stays. Equal
    // ends are allowed and ask one address.
    if (from > to) {
        prompts().warning(this,
                          tr("The first address %1 comes after the last %2; nothing was sent.")
                              .arg(m_from->text(), m_to->text()));
        return;
    }
    QSettings options = programOptions();
    options.setValue(kFromKey, from);
    options.setValue(kToKey, to);
    options.setValue(kWaitKey, m_wait->value());

    m_table->setRowCount(0);
    m_rowUnits.clear();
    const std::vector<UnitAddress> addresses = SiteScan::numericRange(from, to);
    const std::chrono::milliseconds wait(m_wait->value());
    // Rounds to the nearest second, and a half to the even one: 2.4 s and 2.5 s both give 2.
    const auto seconds = [](Clock::Duration length) {
        return std::chrono::round<std::chrono::seconds>(length).count();
    };
    m_status->setText(
        tr("Asking %1 addresses, about %2 s (about %3 s more for each unit that answers)...")
            .arg(addresses.size())
            .arg(seconds(SiteScan::duration(addresses.size(), wait)))
            .arg(seconds(SiteScan::unitExtra(wait))));
    setBusy(true);
    // Returns when the scan is over. Until then the rows come in through found() and the bar moves
    // through progress(), which is why the table was emptied and the status set before.
    const ScanResult scanned = m_jobs->scan(addresses, wait, *this);
    setBusy(false);

    const int units = scanned.units();
    QStringList shared;
    QStringList faults;
    for (const ScanFinding& finding : scanned.findings) {
        // Any kind but Shared points at the faults list, a plain unit too; isFault() then decides
        // whether the address is added at all. An address with several findings of one sort is
        // named once.
        QStringList& list = finding.kind == ScanFinding::Kind::Shared ? shared : faults;
        if (finding.isFault() && !list.contains(text(finding.addressText())))
            list << text(finding.addressText());
    }
    // A whole sentence for each case, so that a translation is free in its word order and plural
    // forms: 2 units with 1 address asked gives "2 units found at 1 address."
    const QString foundAt = units == 1
                                ? (scanned.asked == 1 ? tr("%1 unit found at %2 address.")
                                                      : tr("%1 unit found at %2 addresses."))
                                : (scanned.asked == 1 ? tr("%1 units found at %2 address.")
                                                      : tr("%1 units found at %2 addresses."));
    QString said = foundAt.arg(units).arg(scanned.asked);
    // Each further sentence follows after a space.
    if (scanned.stopped)
        said += QLatin1Char(' ') + tr("Stopped: %1 of %2 addresses were not asked.")
                                       .arg(addresses.size() - std::size_t(scanned.asked))
                                       .arg(addresses.size());
    if (!shared.isEmpty())
        //: %1 lists addresses: "004, 017".
        said += QLatin1Char(' ') + (shared.size() == 1
                                        ? tr("Two units may share address %1: give each its own "
                                             "address.")
                                        : tr("Two units may share addresses %1: give each its own "
                                             "address."))
                                       .arg(shared.join(QStringLiteral(", ")));
    // The last address in the faults list is named as the place where the scan ended, so a flooded
    // result has to bring a finding that is a fault and not Shared. This sentence replaces the
    // general one about faults.
    if (scanned.flooded)
        said += QLatin1Char(' ') + tr("The scan ended at %1: something keeps sending on the line.")
                                       .arg(faults.constLast());
    else if (!faults.isEmpty())
        said += QLatin1Char(' ') +
                (faults.size() == 1 ? tr("The line is at fault at address %1: see the table.")
                                    : tr("The line is at fault at addresses %1: see the table."))
                    .arg(faults.join(QStringLiteral(", ")));
    if (!scanned.result.ok)
        said = translated(scanned.result.message) + QLatin1Char(' ') + said;
    // Set before the warning, so the window already shows what was found up to the failure when
    // the question of what went wrong comes up.
    m_status->setText(said);
    m_table->resizeRowsToContents();
    if (!scanned.result.ok)
        prompts().warning(this, translated(scanned.result.message));
    showButtons();
}

// Adds the row as the finding comes in, so the table fills while the scan is still running.
void UnitsWindow::found(const ScanFinding& finding) {
    addRow(finding);
}

// Both paths append one table row and one entry to m_rowUnits, so that the same index means the
// same finding in both. Sorting the table would break this, as it moves the items and not the
// entries.
void UnitsWindow::addRow(const ScanFinding& finding) {
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    QTableWidgetItem* address = cell(text(finding.addressText()));
    // The address item goes in before m_rowUnits gets its entry. Changes to items emit
    // itemChanged, from which showButtons() calls chosenUnits(), and that reads the address item
    // of each row that has a unit.
    m_table->setItem(row, Address, address);
    if (finding.kind != ScanFinding::Kind::Unit) {
        // Not one unit: nothing can be done to it, and what was seen takes the row.
        m_rowUnits.emplace_back();
        QTableWidgetItem* seen = cell(translated(finding.text));
        seen->setToolTip(seen->text());
        seen->setForeground(QColor(Qt::darkRed));
        m_table->setItem(row, Model, seen);
        // The text covers the columns from Model on. The cells beneath get no items, so item(row,
        // Result) is null for such a row; startJob() tests for that.
        m_table->setSpan(row, Model, 1, ColumnCount - Model);
        return;
    }
    const LineUnit unit{finding.address, finding.model, finding.isNtsc};
    m_rowUnits.emplace_back(unit);
    // Every unit found is chosen for the jobs on each unit until it is unchecked.
    address->setFlags(address->flags() | Qt::ItemIsUserCheckable);
    address->setCheckState(Qt::Checked);
    const ModeSettings& mode = m_services.mainTransfers.services().mode;
    m_table->setItem(row, Model,
                     valueCell(modelShown(unit.model),
                               modelShown(std::string(modelCode(isNineCameraModel(mode))))));
    m_table->setItem(row, VideoStandard,
                     valueCell(standardShown(unit.isNtsc), standardShown(mode.IsNtsc)));
    // Found only when asked again with the whole reply wait: it answers, but late.
    const QString answerTime = finding.answersLate ? tr("%1 ms, late") : tr("%1 ms");
    // duration_cast cuts off the fraction: an answer that starts after 41.9 ms is shown as 41 ms.
    QTableWidgetItem* answer = cell(answerTime.arg(
        std::chrono::duration_cast<std::chrono::milliseconds>(finding.answerStart).count()));
    if (finding.answersLate)
        answer->setToolTip(translated(finding.text));
    m_table->setItem(row, AnswerTime, answer);
    m_table->setItem(row, Result, cell(QString()));
    auto* name = new QTableWidgetItem;
    name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    m_table->setItem(row, UnitName, name);
    m_table->setItem(row, LastCheck, cell(QString()));
    // The first unit found becomes the current row, so Use This Unit has something to act on
    // without a click. Rows that are not a unit have returned before this, and later units leave
    // the choice alone.
    if (m_table->currentRow() < 0)
        m_table->setCurrentCell(row, Address);
}

// ---- the jobs ----------------------------------------------------------------------------

std::vector<LineUnit> UnitsWindow::chosenUnits() const {
    // Gives the units in the order of the table, as copies, so a job keeps the set it was started
    // with.
    std::vector<LineUnit> units;
    for (std::size_t row = 0; row < m_rowUnits.size(); ++row)
        if (m_rowUnits[row] && m_table->item(int(row), Address)->checkState() == Qt::Checked)
            units.push_back(*m_rowUnits[row]);
    return units;
}

int UnitsWindow::rowOf(const UnitAddress& address) const {
    // Callers use the row without testing for -1, so a job may report only addresses that are in
    // the table. This holds because Scan, which empties the table, is disabled while a job runs.
    for (std::size_t row = 0; row < m_rowUnits.size(); ++row)
        if (m_rowUnits[row] && m_rowUnits[row]->address == address)
            return int(row);
    return -1;
}

void UnitsWindow::useThisUnit() {
    const int row = m_table->currentRow();
    // The current row can be one that shows a fault, which has no unit to hand over.
    if (row < 0 || !m_rowUnits[std::size_t(row)])
        return;
    const UnitAddress address = m_rowUnits[std::size_t(row)]->address;
    m_services.pages.chooseUnitAddress(address);
    m_status->setText(
        tr("Every command now goes to unit %1: the System page's address lists show it.")
            .arg(addressOf(address)));
}

void UnitsWindow::readEach() {
    const std::vector<LineUnit> units = chosenUnits();
    if (units.empty())
        return;
    // Asked before startJob(), which clears the results of the last job: when no folder is chosen
    // the table stays as it was.
    const QString folder = prompts().folderName(this);
    if (folder.isEmpty())
        return;
    startJob(units, (units.size() == 1 ? tr("Reading %1 unit...") : tr("Reading %1 units..."))
                        .arg(units.size()));
    const ReplyWait wait = rememberedItem("mnuQuickRead") ? ReplyWait::Quick : ReplyWait::Standard;
    endJob(m_jobs->readEach(units, folder, wait, *this), Job::Read);
}

void UnitsWindow::writeEach() {
    const std::vector<LineUnit> units = chosenUnits();
    if (units.empty())
        return;
    // Kept from before the job, so that the remark at the end goes by the setting the job ran
    // with.
    const bool verify = rememberedItem("mnuVerifyAfterDownload");
    startJob(units, (units.size() == 1 ? tr("Writing the configuration to %1 unit...")
                                       : tr("Writing the configuration to %1 units..."))
                        .arg(units.size()));
    const ReplyWait wait = rememberedItem("mnuQuickRead") ? ReplyWait::Quick : ReplyWait::Standard;
    const std::vector<SiteTransfers::UnitResult> results =
        m_jobs->writeEach(units, verify, wait, *this);
    endJob(results, Job::Write);
    // Counts a unit that was done and did not hold the configuration already, whether or not it
    // ended well. When every unit held it there is nothing to confirm and the remark is left out.
    const bool sent = std::any_of(results.begin(), results.end(), [](const auto& result) {
        return result.done && !result.outcome.heldAlready;
    });
    if (!verify && sent)
        m_status->setText(m_status->text() + QLatin1Char(' ') +
                          tr("A unit confirms nothing it stores: with Verify After Download "
                             "checked each one is read back."));
}

void UnitsWindow::startJob(const std::vector<LineUnit>& units, const QString& starting) {
    // Clears the rows that are not in this job too, so that no result of an earlier job is taken
    // for one of this.
    for (int row = 0; row < m_table->rowCount(); ++row)
        if (QTableWidgetItem* result = m_table->item(row, Result))
            result->setText(QString());
    for (const LineUnit& unit : units)
        m_table->item(rowOf(unit.address), Result)->setText(tr("waiting"));
    m_status->setText(starting);
    setBusy(true);
}

// Makes the first sentence only; endJob() adds the failed and the stopped. units is the number the
// job was given, not the number it reached: 3 written and 1 held out of 5 gives "3 of 5 units
// written; 1 already held it."
QString UnitsWindow::jobDone(Job job, int succeeded, std::size_t units, int heldAlready) {
    // A read finds no unit that holds its configuration already, so only a write says so.
    if (heldAlready > 0 && job != Job::Read) {
        // Only a job on more than one unit comes here: a single unit held it or did not.
        //: %1 of the %2 units took the configuration, %3 held it already.
        const QString said = job == Job::Write ? tr("%1 of %2 units written; %3 already held it.")
                                               : tr("%1 of %2 units given it; %3 already held it.");
        return said.arg(succeeded).arg(units).arg(heldAlready);
    }
    QString said;
    // There is no default, so a new Job needs its own case here, or the sentence stays empty.
    switch (job) {
    case Job::Read:
        said = units == 1 ? tr("%1 of %2 unit read.") : tr("%1 of %2 units read.");
        break;
    case Job::Write:
        said = units == 1 ? tr("%1 of %2 unit written.") : tr("%1 of %2 units written.");
        break;
    case Job::Apply:
        //: The settings file was given to %1 of %2 units.
        said = units == 1 ? tr("%1 of %2 unit given it.") : tr("%1 of %2 units given it.");
        break;
    }
    return said.arg(succeeded).arg(units);
}

void UnitsWindow::endJob(const std::vector<SiteTransfers::UnitResult>& results, Job job) {
    setBusy(false);
    int succeeded = 0;
    int notDone = 0;
    int heldAlready = 0; // written to nothing: the unit held the configuration already
    for (const SiteTransfers::UnitResult& result : results) {
        succeeded += result.done && result.outcome.ok && !result.outcome.heldAlready ? 1 : 0;
        heldAlready += result.done && result.outcome.heldAlready ? 1 : 0;
        notDone += result.done ? 0 : 1;
    }
    // Each result falls into one group, since a unit that held the configuration is kept out of
    // succeeded; what remains has failed. With 6 results, 3 written, 1 held and 1 not done, failed
    // is 1, and the status reads "3 of 6 units written; 1 already held it. One failed: see its
    // result. Stopped: one unit was not done."
    const int failed = int(results.size()) - succeeded - heldAlready - notDone;
    QString said;
    // When all held it, failed and notDone are 0 and this sentence stands alone. The first test
    // keeps an empty list of results out.
    if (heldAlready > 0 && heldAlready == int(results.size()))
        said = results.size() == 1
                   ? tr("The unit already held this configuration; nothing was sent.")
                   : tr("%1 units already held this configuration; nothing was sent.")
                         .arg(heldAlready);
    else
        said = jobDone(job, succeeded, results.size(), heldAlready);
    // Each further sentence follows after a space.
    if (failed > 0)
        said += QLatin1Char(' ') + (failed == 1 ? tr("One failed: see its result.")
                                                : tr("%1 failed: see its result.").arg(failed));
    if (notDone > 0)
        said +=
            QLatin1Char(' ') + (notDone == 1 ? tr("Stopped: one unit was not done.")
                                             : tr("Stopped: %1 units were not done.").arg(notDone));
    m_status->setText(said);
}

void UnitsWindow::unitStarting(const UnitAddress& address) {
    const int row = rowOf(address);
    m_table->item(row, Result)->setText(tr("in progress..."));
    // Keeps the unit being done in view when the table is longer than the window.
    m_table->scrollToItem(m_table->item(row, Address));
}

void UnitsWindow::unitEnded(const SiteTransfers::UnitResult& result) {
    QTableWidgetItem* item = m_table->item(rowOf(result.address), Result);
    // A unit the stopped job did not reach still had "waiting" in its row; it gets the reason, in
    // a paler colour than a failure.
    if (!result.done) {
        item->setText(tr("not done: the job was stopped before this unit"));
        item->setForeground(palette().color(QPalette::PlaceholderText));
        return;
    }
    // A unit refused before anything was sent took no time worth saying.
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(result.took);
    // Less than a whole millisecond counts as no time. Otherwise the duration follows the text:
    // 1600 ms adds "1.6 s", 49200 ms adds "49 s".
    item->setText(took.count() > 0 ? QStringLiteral("%1, %2").arg(translated(result.outcome.text),
                                                                  UnitTransfers::durationText(took))
                                   : translated(result.outcome.text));
    item->setToolTip(item->text());
    m_table->resizeRowToContents(item->row());
    item->setForeground(result.outcome.ok ? palette().color(QPalette::Text) : QColor(Qt::darkRed));
}

// value is on the bar's scale of 0 to 100; QProgressBar ignores one outside it.
void UnitsWindow::progress(int value, Clock::Duration left) {
    m_bar->setValue(value);
    m_left->setText(secondsLeft(left));
}

// ---- the controls ------------------------------------------------------------------------

void UnitsWindow::setBusy(bool busy) {
    // A scan begun during a job would empty the rows the job writes to.
    for (QWidget* control : std::initializer_list<QWidget*>{m_from, m_to, m_wait, m_scan, m_close})
        control->setEnabled(!busy);
    m_stop->setEnabled(busy);
    // Reset only at the start, so the bar keeps its last value after a job; the time left is
    // cleared both times.
    if (busy)
        m_bar->setValue(0);
    m_left->clear();
    showButtons();
}

void UnitsWindow::showButtons() {
    // Without m_jobs, as while the window is being built, nothing can be running.
    const bool idle = !m_jobs || !m_jobs->running();
    const int row = m_table->currentRow();
    // The size is tested too, as the table is one row ahead of m_rowUnits for a moment in
    // addRow().
    m_useUnit->setEnabled(idle && row >= 0 && std::size_t(row) < m_rowUnits.size() &&
                          m_rowUnits[std::size_t(row)].has_value());
    const bool chosen = !chosenUnits().empty();
    m_readEach->setEnabled(idle && chosen);
    m_writeEach->setEnabled(idle && chosen);
    m_site->setEnabled(idle, chosen, row);
}

// The Close button and the window's own close control both end in a hide event, so the place is
// kept here for either; create() restores it.
void UnitsWindow::hideEvent(QHideEvent* event) {
    keepWindowPlace(*this);
    QWidget::hideEvent(event);
}

} // namespace qorzul
