/*
 * Keeps a site (a folder with a site file, one settings file per unit and a record of checks) in
 * step with the table of the units window. Opening or saving sets m_site, m_folder and m_checks
 * together, and the other commands work from those three. A job first loads the settings files of
 * the chosen units and refuses if one is unreadable, then runs over the line through m_jobs, and
 * last records what was proved and refreshes the rows. Rows, m_rowUnits and site units are matched
 * by address text.
 */
#include "app/UnitsWindowSite.h"

#include "app/EditorPages.h"
#include "app/FilePath.h"
#include "app/Prompts.h"
#include "app/RecentFiles.h"
#include "app/UnitTransfers.h"
#include "app/UnitsWindow.h"
#include "files/SettingsFile.h"
#include "record/PrintedRecord.h"
#include "record/SiteRecord.h"
#include "text/qt/TranslatedText.h"
#include "transfer/SiteKeep.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

namespace qorzul {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// At most three characters are copied, and a shorter address leaves the rest zero: "004" fills all
// three places, "04" leaves the third at zero. The site file's text becomes the form the scan and
// the jobs use, and SiteTransfers::addressText is what turns it back for a lookup.
UnitAddress addressOf(const std::string& address) {
    UnitAddress out{};
    std::copy_n(address.begin(), std::min<std::size_t>(address.size(), 3), out.begin());
    return out;
}

// A port number above zero wins: 3 gives "Com3". Otherwise the device name is used as it stands.
// The result is both stored in a new site and compared with a site's port as plain text, so a
// change of this spelling would make saved sites look as if they were on another port.
QString portName(const ModeSettings& mode) {
    if (mode.PortNumber > 0)
        return QStringLiteral("Com%1").arg(mode.PortNumber);
    return text(mode.PortDevice);
}

// Two items "a" and "b" give "a, b", and an empty list gives an empty string. applyEach splits the
// box at the commas and trims each part, so the space put in here does not become part of a name.
std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items)
        out += (out.empty() ? "" : ", ") + item;
    return out;
}

// The words the record of checks keeps a check's outcome in (UnitCheck::outcomeName): the file
// keeps them as they are, the table shows them in the program's language.
constexpr const char* kOutcomeWords[] = {
    QT_TRANSLATE_NOOP("UnitsWindowSite", "holds"),
    QT_TRANSLATE_NOOP("UnitsWindowSite", "differs"),
    QT_TRANSLATE_NOOP("UnitsWindowSite", "other-model"),
    QT_TRANSLATE_NOOP("UnitsWindowSite", "no-reply"),
    QT_TRANSLATE_NOOP("UnitsWindowSite", "shared-address"),
    QT_TRANSLATE_NOOP("UnitsWindowSite", "not-read"),
};

// The outcome is compared by its text with each known word, and the matching word itself is the
// key for the translation. A new outcome needs an entry in the table above, or it is shown
// untranslated.
QString outcomeShown(const std::string& outcome) {
    for (const char* word : kOutcomeWords)
        if (outcome == word)
            return UnitsWindowSite::tr(word);
    return text(outcome); // a word of a later version: as the file has it
}

// The caption carries the "&" of its shortcut key, so the spoken name is passed separately without
// it. The button is made without a parent: it gets one when addControls puts it in the row.
QPushButton* button(const char* name, const QString& caption, const QString& spoken) {
    auto* made = new QPushButton(caption);
    made->setObjectName(QString::fromLatin1(name));
    made->setAccessibleName(spoken);
    return made;
}

} // namespace

UnitsWindowSite::UnitsWindowSite(UnitsWindow& window)
    : m_window(window) {}

// Builds the controls, puts them in the row in the order they are to be seen, then connects them.
// They start as Qt makes them; setEnabled decides afterwards which can be used.
void UnitsWindowSite::addControls(QHBoxLayout& row) {
    m_open = button("cmdOpenSite", tr("&Open Site..."), tr("Open Site"));
    m_open->setToolTip(tr("Show the units of a site's folder (its site.txt)."));
    m_save = button("cmdSaveSite", tr("Sa&ve Site..."), tr("Save Site"));
    m_save->setToolTip(tr("Write the units of the table, with their names, as a site's folder."));
    m_checkEach = button("cmdCheckEach", tr("C&heck Each"), tr("Check Each"));
    m_checkEach->setToolTip(
        tr("Read each unit checked and say whether it still holds its settings file."));
    m_compare = button("cmdCompareUnit", tr("Co&mpare..."), tr("Compare"));
    m_compare->setToolTip(
        tr("Open the unit's settings file and compare it with what the unit holds."));
    m_apply = button("cmdApplyEach", tr("&Apply to Each..."), tr("Apply to Each"));
    m_apply->setToolTip(
        tr("Write a settings file to each unit checked, each keeping the settings named beside "
           "it; a unit's file is updated once it is read back to hold it."));
    m_keep = new QLineEdit;
    m_keep->setObjectName(QStringLiteral("txtSiteKeep"));
    m_keep->setAccessibleName(tr("Settings each unit keeps"));
    //: "title" is the name of a setting as a settings file writes it: it stays as it is.
    m_keep->setToolTip(tr("The settings each unit keeps as its own, by name, joined by commas: "
                          "\"title\" keeps each camera's title."));
    // The length is passed along because data() of a string view need not end in a null. This
    // default stands until a site is opened, when openFolder puts that site's own list in the box.
    m_keep->setText(QString::fromLatin1(SiteFile::kDefaultKeep.data(),
                                        qsizetype(SiteFile::kDefaultKeep.size())));
    m_export = button("cmdExportSitePdf", tr("E&xport PDF..."), tr("Export PDF"));
    m_export->setToolTip(tr("The site's record to hand over: its units, when each was last "
                            "checked, and each unit's settings file."));
    m_recent =
        new RecentFiles(m_window.prompts(), m_window,
                        {QStringLiteral("recent/sites"), tr("Recent Sites"),
                         QStringLiteral("mnuRecentSites"), QStringLiteral("mnuRecentSite(%1)"),
                         //: Put in a sentence where a site is taken off its list.
                         tr("the recent sites")});
    m_recentButton = new QToolButton;
    m_recentButton->setObjectName(QStringLiteral("cmdRecentSites"));
    m_recentButton->setAccessibleName(tr("Recent Sites"));
    m_recentButton->setText(tr("Recent Sites"));
    m_recentButton->setPopupMode(QToolButton::InstantPopup);
    m_recentButton->setMenu(m_recent->menu());
    // The window is the context object of this connection and of those below, so Qt drops them
    // when the window is destroyed. A recent site goes through openFolder just as one picked in
    // the folder dialog does.
    QObject::connect(m_recent, &RecentFiles::openRequested, &m_window,
                     [this](const QString& folder) { openFolder(folder); });
    m_port = new QLabel;
    m_port->setObjectName(QStringLiteral("lblSitePort"));
    m_port->setAccessibleName(tr("The site's port"));
    m_port->setWordWrap(true);
    row.addWidget(m_open);
    row.addWidget(m_recentButton);
    row.addWidget(m_save);
    row.addWidget(m_checkEach);
    row.addWidget(m_compare);
    row.addWidget(m_apply);
    // The box says what it holds, not only in its tooltip.
    auto* keepLabel = new QLabel(tr("&Keeping:"));
    keepLabel->setObjectName(QStringLiteral("lblSiteKeep"));
    // The buddy makes the label's shortcut key move the focus to the box.
    keepLabel->setBuddy(m_keep);
    row.addWidget(keepLabel);
    row.addWidget(m_keep);
    row.addWidget(m_export);
    row.addWidget(m_port, 1);
    QObject::connect(m_open, &QPushButton::clicked, &m_window, [this] { open(); });
    QObject::connect(m_save, &QPushButton::clicked, &m_window, [this] { save(); });
    QObject::connect(m_checkEach, &QPushButton::clicked, &m_window, [this] { checkEach(); });
    QObject::connect(m_compare, &QPushButton::clicked, &m_window, [this] { compareUnit(); });
    QObject::connect(m_apply, &QPushButton::clicked, &m_window, [this] { applyEach(); });
    QObject::connect(m_export, &QPushButton::clicked, &m_window, [this] { exportPdf(); });
}

// `idle` is that no job runs, `chosen` that units are checked in the table, and `row` the current
// row, negative for none. Checking, applying and exporting need an open site, while saving needs
// only rows, since a scanned table can become a new site.
void UnitsWindowSite::setEnabled(bool idle, bool chosen, int row) {
    // Before addControls has run there is nothing to set; m_open stands for all the controls, as
    // they are made together.
    if (!m_open)
        return;
    m_open->setEnabled(idle);
    m_save->setEnabled(idle && !m_window.m_rowUnits.empty());
    m_checkEach->setEnabled(idle && chosen && m_site.has_value());
    m_apply->setEnabled(idle && chosen && m_site.has_value());
    m_export->setEnabled(idle && m_site.has_value());
    m_recentButton->setEnabled(idle && !m_recent->files().isEmpty());
    const auto& units = m_window.m_rowUnits;
    // Comparing goes by the current row, not by the checked units. The row must lie within
    // m_rowUnits, have a unit there and be an address of the open site, because the settings file
    // to compare with comes from the site. The range tests stand first so that the index is used
    // only when it is valid.
    m_compare->setEnabled(idle && row >= 0 && std::size_t(row) < units.size() &&
                          units[std::size_t(row)] &&
                          siteUnit(SiteTransfers::addressText(units[std::size_t(row)]->address)));
}

// Null without an open site, so callers need only this one test to cover both "no site" and "not a
// unit of the site".
const SiteUnit* UnitsWindowSite::siteUnit(const std::string& address) const {
    return m_site ? m_site->unit(address) : nullptr;
}

void UnitsWindowSite::open() {
    const QString folder = m_window.prompts().folderName(&m_window);
    if (!folder.isEmpty())
        openFolder(folder);
}

// Returns false, after a warning, when the site file cannot be read. The site open until then, its
// folder and the table are untouched in that case, because nothing is assigned before the check.
bool UnitsWindowSite::openFolder(const QString& folder) {
    const SiteFileRead read = readSiteFile(toPath(folder));
    if (!read.ok()) {
        const QString file = QDir(folder).filePath(text(std::string(SiteFile::kFileName)));
        m_window.prompts().warning(
            &m_window,
            read.line > 0
                ? tr("The site was not opened: %1, line %2: %3")
                      .arg(file, QString::number(read.line), translated(read.message))
                : tr("The site was not opened: %1: %2").arg(file, translated(read.message)));
        return false;
    }
    // The site, its folder and its checks are set before the rows are filled: showLastCheck looks
    // the unit up in m_site, reads its file from m_folder and takes the entry from m_checks.
    m_site = read.site;
    m_folder = folder;
    m_checks = SiteChecks::read(toPath(folder));
    m_keep->setText(text(joined(m_site->keep)));
    // The table's rows and m_rowUnits share one index, so both are emptied before addRow fills
    // them again.
    m_window.m_table->setRowCount(0);
    m_window.m_rowUnits.clear();
    for (const SiteUnit& unit : m_site->units) {
        // A unit of the site file is given to the table as if a scan had found it, so that its row
        // works with the jobs like a scanned one. What a scan does not know, the name and the last
        // check, is filled in below.
        ScanFinding finding;
        finding.address = addressOf(unit.address);
        finding.model = unit.model;
        finding.isNtsc = unit.isNtsc;
        m_window.addRow(finding);
        const int row = m_window.m_table->rowCount() - 1;
        // Not asked on the line: no answer time to show.
        m_window.m_table->item(row, UnitsWindow::AnswerTime)->setText(QString());
        m_window.m_table->item(row, UnitsWindow::UnitName)->setText(text(unit.name));
        showLastCheck(row, unit.address);
    }
    m_window.m_table->resizeRowsToContents();
    showPort();
    //: %1 is the site's name, %2 the number of its units, %3 its folder.
    const QString opened = m_site->units.size() == 1 ? tr("Site \"%1\": %2 unit from %3.")
                                                     : tr("Site \"%1\": %2 units from %3.");
    // The three values go in with one call to arg, so a site whose name happens to contain "%2" is
    // shown as named and does not disturb the values after it.
    m_window.m_status->setText(opened.arg(text(m_site->name), QString::number(m_site->units.size()),
                                          QDir::toNativeSeparators(folder)));
    m_recent->add(folder);
    m_window.showButtons();
    return true;
}

// Without a site, or with one that names no port, the label is empty. With a site on "Com3" and
// the Mode dialog on "Com4", both are named; with the same port on both sides only the site's is.
void UnitsWindowSite::showPort() {
    const QString mode = portName(m_window.m_services.mainTransfers.services().mode);
    if (!m_site || m_site->port.empty()) {
        m_port->clear();
        return;
    }
    const QString site = text(m_site->port);
    // The jobs go out on the Mode dialog's port: a site's other port is said, never switched to.
    m_port->setText(site == mode
                        ? tr("Site port: %1").arg(site)
                        : tr("Site port: %1; the Mode dialog's port is %2, and the jobs use it.")
                              .arg(site, mode));
}

void UnitsWindowSite::showLastCheck(int row, const std::string& address) {
    QTableWidgetItem* item = m_window.m_table->item(row, UnitsWindow::LastCheck);
    const auto found = m_checks.units.find(address);
    if (found == m_checks.units.end()) {
        //: When a unit was last checked: never.
        item->setText(tr("never"));
        return;
    }
    const SiteChecks::Entry& entry = found->second;
    // A check proves what the unit holds only while its file is the one checked.
    bool changedSince = false;
    // Only a "holds" can be outdated by a later edit of the file, so the file is read again just
    // for that outcome. Say unit 004 was found to hold its file and the file was then edited: it
    // loads, its contents no longer match the check, and the cell says that it changed since. A
    // file that cannot be loaded adds no such note.
    if (const SiteUnit* unit = siteUnit(address); unit && entry.outcome == "holds") {
        ConfigImage image;
        changedSince = loadUnitFile(*unit, image).isEmpty() && !m_checks.proves(address, image);
    }
    //: %1 is when the unit was last checked, %2 what the check found ("holds", "differs").
    const QString shown = changedSince ? tr("%1, %2 (its file has changed since)") : tr("%1, %2");
    item->setText(shown.arg(text(entry.time), outcomeShown(entry.outcome)));
}

// Starts from a copy of the open site, so whatever the table does not show, such as the kept
// settings, survives a save. Only the units are rebuilt, in the order of the rows. With no site
// open the port is taken from the Mode dialog.
SiteFile UnitsWindowSite::siteOfTable() const {
    SiteFile site = m_site.value_or(SiteFile{});
    if (!m_site)
        site.port = portName(m_window.m_services.mainTransfers.services().mode).toStdString();
    // This empties the copy alone. m_site still has its units, which is how siteUnit below finds
    // the file name a unit had before.
    site.units.clear();
    for (std::size_t row = 0; row < m_window.m_rowUnits.size(); ++row) {
        const auto& unit = m_window.m_rowUnits[row];
        // A row without a unit is left out of the site, but the counter still moves on, as it is
        // also the row number in the table.
        if (!unit)
            continue;
        const std::string address = SiteTransfers::addressText(unit->address);
        const SiteUnit* before = siteUnit(address);
        // The name comes from the table cell, where it can differ from the opened site's. A unit
        // already in the site keeps its file name, so its existing settings file stays attached to
        // it; a new unit gets the name made from its address.
        site.units.push_back({address,
                              m_window.m_table->item(int(row), UnitsWindow::UnitName)
                                  ->text()
                                  .trimmed()
                                  .toStdString(),
                              unit->model, unit->isNtsc,
                              before ? before->file : SiteTransfers::unitFileName(unit->address)});
    }
    return site;
}

void UnitsWindowSite::save() {
    const QString folder = m_window.prompts().folderName(&m_window);
    if (folder.isEmpty())
        return;
    const SiteFile site = siteOfTable();
    // The first write does not ask for replacement. If it fails and a site file is there, the user
    // is asked and the write is repeated with replacement allowed; if it fails with no such file,
    // the cause is something else and goes straight to the warning.
    FileResult written = writeSiteFile(toPath(folder), site, false);
    if (!written.ok &&
        QFileInfo::exists(QDir(folder).filePath(text(std::string(SiteFile::kFileName))))) {
        if (m_window.prompts().ask(&m_window, tr("Save Site"),
                                   tr("%1 holds a site file already. Replace it?")
                                       .arg(QDir::toNativeSeparators(folder)),
                                   Prompts::Buttons::YesNo) != Prompts::Answer::Yes)
            return;
        written = writeSiteFile(toPath(folder), site, true);
    }
    if (!written.ok) {
        m_window.prompts().warning(
            &m_window, tr("The site was not saved: %1").arg(translated(written.message)));
        return;
    }
    // Each unit's settings file: the opened site's, else what this run knows the unit holds. A
    // file already in the folder is left as it is.
    UnitTransfers& transfers = m_window.m_services.mainTransfers;
    // `missing` gathers units for which there is nothing to write a file from, `failed` those
    // whose file could not be copied or written. Neither stops the save: the site file is already
    // written, and both lists are told in the status line.
    QStringList missing;
    QStringList failed;
    for (const SiteUnit& unit : site.units) {
        const QString target = QDir(folder).filePath(text(unit.file));
        if (QFileInfo::exists(target))
            continue;
        // The source is looked for in the folder the site was opened from, under the same file
        // name. It stays empty for a unit that the open site does not have, and then what the unit
        // is known to hold is tried.
        const QString source = m_site && m_site->unit(unit.address)
                                   ? QDir(m_folder).filePath(text(unit.file))
                                   : QString();
        if (!source.isEmpty() && QFileInfo::exists(source)) {
            if (!QFile::copy(source, target))
                failed << text(unit.address);
            continue;
        }
        if (const ConfigImage* held =
                transfers.services().unitHolds.image(transfers.unitAt(addressOf(unit.address)))) {
            const FileResult kept = writeSettingsFileInFolder(toPath(folder), unit.file, *held);
            if (!kept.ok)
                failed << text(unit.address);
            continue;
        }
        missing << text(unit.address);
    }
    // Only now does the new folder become the current one: the loop above still needed the earlier
    // m_site and m_folder to find the files to copy. The checks are read from the new folder, so
    // that they belong to the site now open.
    m_site = site;
    m_folder = folder;
    m_checks = SiteChecks::read(toPath(folder));
    m_recent->add(folder);
    showPort();
    QString said = (site.units.size() == 1 ? tr("Saved the site's %1 unit to %2.")
                                           : tr("Saved the site's %1 units to %2."))
                       .arg(QString::number(site.units.size()), QDir::toNativeSeparators(folder));
    // Each further sentence follows after a space; %1 lists unit addresses: "001, 004".
    if (!missing.isEmpty())
        said += QLatin1Char(' ') + tr("No settings file yet for %1: Read Each to Folder makes it.")
                                       .arg(missing.join(QStringLiteral(", ")));
    if (!failed.isEmpty())
        said += QLatin1Char(' ') + tr("The settings file of %1 could not be written.")
                                       .arg(failed.join(QStringLiteral(", ")));
    m_window.m_status->setText(said);
    m_window.showButtons();
}

// Returns an empty string on success, else a sentence part naming the file and the reason, ready
// to be put into the caller's message. `image` is overwritten in either case, so it is to be used
// only after success.
QString UnitsWindowSite::loadUnitFile(const SiteUnit& unit, ConfigImage& image) const {
    const QString file = QDir(m_folder).filePath(text(unit.file));
    const SettingsReadResult read = readSettingsFile(toPath(file));
    // The values are laid over the factory settings of the unit's own model and video standard, so
    // the image starts as one that fits this unit and not as whatever the caller passed in.
    image = m_window.m_services.pages.factorySettings(unit.model, unit.isNtsc);
    if (!read.ok() || !ApplySettingsValues(read.values, image))
        //: %1 is a settings file, %2 why it could not be read.
        return tr("%1: %2").arg(QDir::toNativeSeparators(file),
                                read.ok() ? tr("not a settings file") : translated(read.message));
    return {};
}

// Fills three lists that share one index: the unit for the line, its settings file's contents and
// its entry in the site. Checked units that are not in the site are passed over without a word.
// The first unreadable file ends it with false and a warning, `refused` with the reason in its %1,
// so a job does not start on part of the choice. True can still come with empty lists.
bool UnitsWindowSite::chosenSiteUnits(const QString& refused, std::vector<LineUnit>& units,
                                      std::vector<ConfigImage>& files,
                                      std::vector<const SiteUnit*>& kept) {
    for (const LineUnit& unit : m_window.chosenUnits()) {
        const SiteUnit* site = siteUnit(SiteTransfers::addressText(unit.address));
        if (!site)
            continue;
        ConfigImage image;
        if (const QString failed = loadUnitFile(*site, image); !failed.isEmpty()) {
            m_window.prompts().warning(&m_window, refused.arg(failed));
            return false;
        }
        units.push_back(unit);
        files.push_back(image);
        kept.push_back(site);
    }
    return true;
}

void UnitsWindowSite::checkEach() {
    if (!m_site)
        return;
    std::vector<LineUnit> units;
    std::vector<ConfigImage> expected;
    std::vector<const SiteUnit*> kept;
    if (!chosenSiteUnits(tr("Nothing was checked: %1"), units, expected, kept))
        return;
    // The addresses are copied in the order of `units`, so that the results can be filed by index
    // once the job is over.
    std::vector<std::string> addresses;
    for (const SiteUnit* unit : kept)
        addresses.push_back(unit->address);
    if (units.empty())
        return;
    m_window.startJob(units,
                      (units.size() == 1 ? tr("Checking %1 unit...") : tr("Checking %1 units..."))
                          .arg(units.size()));
    std::vector<UnitCheck> checks;
    // Returns when the job has ended. `checks` follows the order of `units` but is shorter when
    // the job was stopped, so the loop below runs over its size and leaves the earlier entries of
    // the units not reached.
    const auto results = m_window.m_jobs->checkEach(units, expected, checks, m_window);
    m_window.setBusy(false);
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    int holds = 0;
    int differs = 0;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        // The fingerprint is that of the file as it was compared, not as it may be later. That is
        // what lets showLastCheck tell afterwards that the file has changed.
        m_checks.units[addresses[i]] = {now.toStdString(), std::string(checks[i].outcomeName()),
                                        SiteChecks::fingerprintOf(expected[i])};
        holds += checks[i].outcome == UnitCheck::Outcome::Holds ? 1 : 0;
        // Only a unit that could be reached counts as differing; what is in neither count is
        // reported as not read. With 5 units chosen, a stop after 3, one holding, one differing
        // and one silent, the line says 3 of 5 checked, 1 hold, 1 differ, and 3 - 1 - 1 = 1 could
        // not be read.
        differs += checks[i].reachable() && checks[i].outcome != UnitCheck::Outcome::Holds ? 1 : 0;
        showLastCheck(m_window.rowOf(units[i].address), addresses[i]);
    }
    QString said = tr("%1 of %2 checked: %3 hold their settings file, %4 differ, %5 could not "
                      "be read.")
                       .arg(checks.size())
                       .arg(units.size())
                       .arg(holds)
                       .arg(differs)
                       .arg(int(checks.size()) - holds - differs);
    // Each further sentence follows after a space.
    if (checks.size() < results.size() || checks.size() < units.size())
        said += QLatin1Char(' ') + tr("Stopped before the rest.");
    if (const FileResult kept = m_checks.write(toPath(m_folder)); !kept.ok)
        said += QLatin1Char(' ') +
                tr("When each unit was checked was not kept: %1").arg(translated(kept.message));
    m_window.m_status->setText(said);
}

// Everything that can refuse the job comes before startJob: the kept names, the settings file, the
// units' own files and the saving of the kept names. That is why those warnings can say that
// nothing was sent. Only then are the plans made and run.
void UnitsWindowSite::applyEach() {
    if (!m_site)
        return;
    // Blank parts are dropped and the rest trimmed: "title, ,x" gives "title" and "x". An empty
    // box gives an empty list, which is checked like any other.
    std::vector<std::string> keep;
    for (const QString& item : m_keep->text().split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!item.trimmed().isEmpty())
            keep.push_back(item.trimmed().toStdString());
    if (const Message refused = SiteKeep::check(keep); !refused.empty()) {
        m_window.prompts().warning(
            //: %1 says what went wrong, in a sentence of its own.
            &m_window, tr("%1 Nothing was sent to the units.").arg(translated(refused)));
        return;
    }
    const QString name = m_window.prompts().openFileName(&m_window, tr("Settings files (*.txt)"));
    if (name.isEmpty())
        return;
    const SettingsReadResult read = readSettingsFile(toPath(name));
    // The file's values go into a copy, so the configuration being edited in the main window is
    // not changed by applying a file to the units.
    ConfigImage configuration = m_window.m_services.image;
    if (!read.ok() || !ApplySettingsValues(read.values, configuration)) {
        m_window.prompts().warning(
            &m_window,
            //: %1 is a settings file, %2 why it could not be read.
            tr("Nothing was sent to the units: %1: %2")
                .arg(QDir::toNativeSeparators(name),
                     read.ok() ? tr("not a settings file") : translated(read.message)));
        return;
    }
    std::vector<LineUnit> units;
    std::vector<ConfigImage> files;
    std::vector<const SiteUnit*> kept;
    if (!chosenSiteUnits(tr("Nothing was sent to the units: %1"), units, files, kept) ||
        units.empty())
        return;
    // The choice of what each unit keeps is remembered in the site file.
    if (keep != m_site->keep) {
        // The changed copy is written first and m_site follows only after success, so the site in
        // memory does not name kept settings that its file lacks. If the write fails, the job is
        // given up.
        SiteFile site = *m_site;
        site.keep = keep;
        if (const FileResult written = writeSiteFile(toPath(m_folder), site, true); !written.ok) {
            m_window.prompts().warning(
                &m_window,
                tr("%1 Nothing was sent to the units.").arg(translated(written.message)));
            return;
        }
        m_site = site;
    }
    const std::string source = QFileInfo(name).fileName().toStdString();
    const std::string& revision =
        m_window.m_services.mainTransfers.services().mode.FirmwareRevision;
    std::vector<UnitApply> plans;
    // Each plan combines the chosen configuration with the unit's own file and the settings it
    // keeps. It is also told whether the record of checks proves that the unit holds that file,
    // which depends on the file's present contents. The plans have the same index as `units` and
    // `kept`.
    for (std::size_t i = 0; i < units.size(); ++i)
        plans.push_back(SiteApply::plan(configuration, source, files[i], keep,
                                        m_checks.proves(kept[i]->address, files[i]), revision));
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    //: %1 is the settings file, %2 the number of units.
    m_window.startJob(units, (units.size() == 1 ? tr("Applying %1 to %2 unit...")
                                                : tr("Applying %1 to %2 units..."))
                                 .arg(QFileInfo(name).fileName(), QString::number(units.size())));
    const auto results = m_window.m_jobs->applyEach(
        units, plans, source,
        [&](std::size_t i) -> Message {
            // Runs during the job, for a unit just read back to hold its target. The target is
            // saved as the unit's file first, and the check is recorded only if that worked, so an
            // entry does not vouch for a file that was not written. A failure is handed back as
            // the message for that unit.
            const FileResult saved =
                writeSettingsFileInFolder(toPath(m_folder), kept[i]->file, plans[i].target);
            if (!saved.ok)
                return saved.message.english();
            // The fingerprint is of the target, which is now also the file's contents, so the row
            // will not say that the file has changed since.
            m_checks.units[kept[i]->address] = {now.toStdString(), "holds",
                                                SiteChecks::fingerprintOf(plans[i].target)};
            return {};
        },
        m_window);
    m_window.endJob(results, UnitsWindow::Job::Apply);
    // Goes by the results and not by the units, as a stopped job may report on fewer of them.
    for (std::size_t i = 0; i < results.size(); ++i)
        showLastCheck(m_window.rowOf(units[i].address), kept[i]->address);
    // The record is written once after the job, also when it was stopped, so the units proved
    // until then are kept. A failure is added to the status text already there and does not
    // replace it.
    if (const FileResult written = m_checks.write(toPath(m_folder)); !written.ok)
        m_window.m_status->setText(m_window.m_status->text() + QLatin1Char(' ') +
                                   tr("What each unit was read back to hold was not kept: %1")
                                       .arg(translated(written.message)));
}

void UnitsWindowSite::exportPdf() {
    if (!m_site)
        return;
    // The record covers the whole site, not only the checked rows. Each image is loaded straight
    // into its place in the list, and one unreadable file ends the export before a file name is
    // asked for.
    std::vector<SiteRecord::Unit> units;
    for (const SiteUnit& unit : m_site->units) {
        units.push_back({unit, {}});
        if (const QString failed = loadUnitFile(unit, units.back().image); !failed.isEmpty()) {
            m_window.prompts().warning(&m_window,
                                       tr("The record was not exported: %1").arg(failed));
            return;
        }
    }
    QString name =
        m_window.prompts().saveFileName(&m_window, tr("PDF files (*.pdf)"), QStringLiteral("pdf"));
    if (name.isEmpty())
        return;
    // Only a name without a suffix gets one: "site" becomes "site.pdf", while "site.v2" is left as
    // typed.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    // Letter where the system measures in inches, A4 elsewhere, as the record of one unit.
    const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    // The list of units is moved into the record and is not to be used after this; the message at
    // the end counts the units of m_site for that reason.
    const SiteRecord record(*m_site, std::move(units), m_checks,
                            PrintedRecord::pageSizeOf(letter ? PrintedRecord::Paper::Letter
                                                             : PrintedRecord::Paper::A4));
    const FileResult written = record.writePdf(toPath(name));
    if (!written.ok) {
        m_window.prompts().warning(
            &m_window, tr("The record was not exported. %1").arg(translated(written.message)));
        return;
    }
    //: %1 is the number of units, %2 of pages, %3 the PDF file.
    const QString exported =
        m_site->units.size() == 1
            ? tr("Exported the record of the site's %1 unit (%2 pages) to %3.")
            : tr("Exported the record of the site's %1 units (%2 pages) to %3.");
    m_window.m_status->setText(exported.arg(QString::number(m_site->units.size()),
                                            QString::number(record.pageCount()),
                                            QDir::toNativeSeparators(name)));
}

// Needs a current row with a unit of the open site, and a compareUnit service that has been set,
// since calling an empty std::function throws. The same conditions on the row enable the button;
// they are tested again here so that the command does not rely on the button's state.
void UnitsWindowSite::compareUnit() {
    const int row = m_window.m_table->currentRow();
    if (row < 0 || std::size_t(row) >= m_window.m_rowUnits.size() ||
        !m_window.m_rowUnits[std::size_t(row)] || !m_window.m_services.compareUnit)
        return;
    const UnitAddress address = m_window.m_rowUnits[std::size_t(row)]->address;
    const SiteUnit* unit = siteUnit(SiteTransfers::addressText(address));
    if (!unit)
        return;
    m_window.m_services.compareUnit(QDir(m_folder).filePath(text(unit->file)), address);
}

} // namespace qorzul
