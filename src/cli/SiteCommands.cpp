/*
 * Carries out the site commands: making a site folder from the units on a line, applying one
 * configuration to its units, checking them against their files, and printing a record. The three
 * that talk to units open the line through UnitCommands and hand siteJob a callback that treats
 * one unit. Those callbacks pick their unit by a running count, so siteJob has to call them once
 * per address, in the order given. Files are validated before the line is opened, and the folder's
 * check record, which tells apply what a unit is proven to hold, is written after the job.
 */
#include "cli/SiteCommands.h"

#include "backups/Backups.h"
#include "cli/FileCommands.h"
#include "cli/SiteBackups.h"
#include "cli/UnitCommands.h"
#include "files/SettingsFile.h"
#include "files/SiteChecks.h"
#include "image/FactoryDefaults.h"
#include "record/PrintedRecord.h"
#include "record/SiteRecord.h"
#include "transfer/ChangePlan.h"
#include "transfer/SiteApply.h"
#include "transfer/SiteCheck.h"
#include "transfer/SiteKeep.h"
#include "transfer/SiteScan.h"
#include "transfer/SiteTransfers.h"
#include "transfer/TransferDuration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <ostream>

namespace qorzul {

namespace {

// site check's own exit status for a site that cannot be used, as for a usage error.
constexpr int kSiteUnusable = 2;

// Two decimals for people to read: 1500 ms gives "1.50 s". The JSON and the metrics take the
// number from secondsOf instead.
std::string secondsText(Clock::Duration length) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", std::chrono::duration<double>(length).count());
    return text;
}

double secondsOf(Clock::Duration length) {
    return std::chrono::duration<double>(length).count();
}

// The text must have at least three characters, as copy_n does not check the length; anything
// after the third is ignored.
UnitAddress addressOf(const std::string& text) {
    UnitAddress address{};
    std::copy_n(text.begin(), 3, address.begin());
    return address;
}

// "2026-12-18T02:00:00Z".
std::string utcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
#ifdef _WIN32
    // The Windows function takes the result first and the time second, the POSIX one the other way
    // round.
    gmtime_s(&parts, &now);
#else
    gmtime_r(&now, &parts);
#endif
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// A label's value in the node exporter's textfile format: backslash, quote and line end escaped.
std::string labelValue(const std::string& text) {
    std::string out;
    for (char c : text) {
        // The escaping backslash goes in front and the character itself follows, so A\B becomes
        // A\\B. A line end is replaced instead, by a backslash and the letter n, which keeps the
        // sample on one line.
        if (c == '\\' || c == '"')
            out += '\\';
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return out;
}

// One unit's result in a site check. The unit pointer refers into SiteFile::units, so that vector
// must outlive this and must not grow meanwhile. The time is filled in after the whole job, when
// siteJob has returned its results.
struct CheckedUnit {
    const SiteUnit* unit = nullptr;
    UnitCheck check;
    Clock::Duration took{};
};

// Builds the JSON object of a check: an entry for each unit with its differing settings, then the
// totals and the exit status passed in.
QJsonObject jsonOf(const SiteFile& site, const std::vector<CheckedUnit>& checked,
                   Clock::Duration total, int status) {
    QJsonArray units;
    int holds = 0, differs = 0, unread = 0;
    for (const CheckedUnit& c : checked) {
        QJsonArray differences;
        for (const CompareRow& row : c.check.rows)
            differences.append(QJsonObject{{"setting", QString::fromStdString(row.fullName)},
                                           {"name", QString::fromStdString(row.name)},
                                           {"file", QString::fromStdString(row.ours)},
                                           {"unit", QString::fromStdString(row.theirs)}});
        // Each comparison adds 0 or 1. A unit that was read but does not hold its file counts as
        // differing whatever its exact outcome, so one holding, one reachable with another outcome
        // and one unreachable unit give 1, 1 and 1.
        holds += c.check.outcome == UnitCheck::Outcome::Holds;
        differs += c.check.reachable() && c.check.outcome != UnitCheck::Outcome::Holds;
        unread += !c.check.reachable();
        units.append(QJsonObject{
            {"address", QString::fromStdString(c.unit->address)},
            {"name", QString::fromStdString(c.unit->name)},
            {"outcome", QString::fromStdString(std::string(c.check.outcomeName()))},
            {"text", QString::fromStdString(c.check.text().english())},
            {"reachable", c.check.reachable()},
            {"differences", differences},
            {"seconds", secondsOf(c.took)},
        });
    }
    return QJsonObject{
        {"site", QString::fromStdString(site.name)},
        {"units", units},
        {"totals", QJsonObject{{"units", int(checked.size())},
                               {"holds", holds},
                               {"differs", differs},
                               {"unreachable", unread},
                               {"seconds", secondsOf(total)}}},
        {"status", status},
    };
}

// Builds the metrics text. The units are walked once per metric and not once in all, because the
// format wants all samples of a metric together under its HELP and TYPE lines.
std::string metricsOf(const SiteFile& site, const std::vector<CheckedUnit>& checked,
                      Clock::Duration total) {
    const std::string siteLabel = "site=\"" + labelValue(site.name) + "\"";
    // The labels that tell one unit's samples from another's, for example
    // site="Mill",address="001",name="Gate". The site label comes first and also stands alone on
    // the samples for the whole site.
    const auto labels = [&siteLabel](const CheckedUnit& c) {
        return siteLabel + ",address=\"" + labelValue(c.unit->address) + "\",name=\"" +
               labelValue(c.unit->name) + "\"";
    };
    std::string text;
    const auto metric = [&text](const char* name, const char* help) {
        text += std::string("# HELP ") + name + " " + help + "\n# TYPE " + name + " gauge\n";
    };
    metric("qorzul_site_unit_holds",
           "1 when the unit holds the configuration of its settings file, else 0.");
    for (const CheckedUnit& c : checked)
        text += "qorzul_site_unit_holds{" + labels(c) + "} " +
                (c.check.outcome == UnitCheck::Outcome::Holds ? "1" : "0") + "\n";
    metric("qorzul_site_unit_reachable", "1 when the unit was read, else 0.");
    for (const CheckedUnit& c : checked)
        text += "qorzul_site_unit_reachable{" + labels(c) + "} " +
                (c.check.reachable() ? "1" : "0") + "\n";
    metric("qorzul_site_unit_outcome", "The outcome of the unit's check, as the label says.");
    // The outcome is carried by a label and the value is 1 throughout; there are no 0 samples for
    // the outcomes that did not occur.
    for (const CheckedUnit& c : checked)
        text += "qorzul_site_unit_outcome{" + labels(c) + ",outcome=\"" +
                std::string(c.check.outcomeName()) + "\"} 1\n";
    metric("qorzul_site_unit_differences", "The settings that differ from the unit's file.");
    for (const CheckedUnit& c : checked)
        text += "qorzul_site_unit_differences{" + labels(c) + "} " +
                std::to_string(c.check.rows.size()) + "\n";
    metric("qorzul_site_unit_check_seconds", "How long the unit's check took.");
    for (const CheckedUnit& c : checked)
        text += "qorzul_site_unit_check_seconds{" + labels(c) + "} " +
                std::to_string(secondsOf(c.took)) + "\n";
    metric("qorzul_site_check_seconds", "How long the check of the whole site took.");
    text +=
        "qorzul_site_check_seconds{" + siteLabel + "} " + std::to_string(secondsOf(total)) + "\n";
    metric("qorzul_site_check_timestamp_seconds", "When the check ended, in Unix time.");
    // Taken while the text is built, after the units have been checked, and written as whole
    // seconds.
    text += "qorzul_site_check_timestamp_seconds{" + siteLabel + "} " +
            std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count()) +
            "\n";
    return text;
}

} // namespace

// The folder is the first operand; without operands it stays empty.
SiteCommands::SiteCommands(const CliArguments& arguments, std::string program, std::ostream& out,
                           std::ostream& err)
    : m_arguments(arguments)
    , m_program(std::move(program))
    , m_out(out)
    , m_err(err)
    , m_folder(arguments.operands.empty() ? std::string() : arguments.operands[0]) {}

// Any command that is not one of the three named here runs the check, so a new site command needs
// its own branch above the last line.
int SiteCommands::run() {
    if (m_arguments.command == "site new")
        return makeSite();
    if (m_arguments.command == "site apply")
        return apply();
    if (m_arguments.command == "site report")
        return report();
    return check();
}

// Gives "unit 001 (Gate)" for a named unit and "unit 001" for one without a name.
std::string SiteCommands::unitLabel(const SiteUnit& unit) {
    return "unit " + unit.address + (unit.name.empty() ? "" : " (" + unit.name + ")");
}

// On failure the reason is printed and the caller's site is left as it was; the caller chooses the
// exit status.
bool SiteCommands::loadSite(SiteFile& site) {
    const SiteFileRead read = readSiteFile(m_folder);
    if (!read.ok()) {
        m_err << "qorzul-cli: " << read.message.english() << "\n";
        return false;
    }
    site = read.site;
    return true;
}

// Makes the arguments for opening the line. A port given on the command line wins over the site's,
// while the units are replaced by the site's own, in file order. That order lets the callbacks and
// results be matched to site.units by index.
CliArguments SiteCommands::lineArguments(const SiteFile& site) const {
    CliArguments arguments = m_arguments;
    if (arguments.port.empty())
        arguments.port = site.port;
    arguments.units.clear();
    for (const SiteUnit& unit : site.units)
        arguments.units.push_back(addressOf(unit.address));
    return arguments;
}

// Scans the given addresses, reads each unit that answered into a settings file of its own, and
// writes the site file last, so that it names files already written. A unit that fails is left out
// and the others go on.
int SiteCommands::makeSite() {
    std::error_code ec;
    if (!m_arguments.force && std::filesystem::exists(m_folder / SiteFile::kFileName, ec)) {
        m_err << "qorzul-cli: " << displayName(m_folder / SiteFile::kFileName)
              << " exists already; nothing was asked (--force replaces it).\n";
        return 1;
    }
    std::filesystem::create_directories(m_folder, ec);
    // The folder test decides, not the result of the creation, because a folder that existed
    // already is fine. Doing this before the line is opened spares a long read that could not be
    // stored.
    if (!std::filesystem::is_directory(m_folder, ec)) {
        m_err << "qorzul-cli: Cannot make the folder " << displayName(m_folder)
              << "; nothing was asked.\n";
        return 1;
    }
    // There is no site file to take a port or units from yet, so the command's arguments are used
    // unchanged.
    UnitCommands line(m_arguments, m_out, m_err);
    if (!line.openLine())
        return 1;
    TransferObserver quiet;
    // The callback prints and flushes each finding as it comes, so a long scan shows its progress;
    // the collected findings are used again below.
    const ScanResult scanned = SiteScan::scan(
        line.link(), line.mode(), m_arguments.units, SiteScan::kPresenceWait, quiet,
        [this](const ScanFinding& finding) { m_out << finding.text.english() << std::endl; });
    if (!scanned.result.ok) {
        m_err << "qorzul-cli: " << scanned.result.message.english() << "\n";
        return 1;
    }
    // Faults are not read as units, but they are remembered and make the final status 1 even when
    // every other unit is stored.
    std::vector<ScanFinding> found;
    bool faults = false;
    for (const ScanFinding& finding : scanned.findings) {
        if (finding.isFault())
            faults = true;
        else
            found.push_back(finding);
    }
    if (found.empty()) {
        m_err << "qorzul-cli: No unit answered; no site was written.\n";
        return 1;
    }
    SiteFile site;
    site.port = m_arguments.port;
    SiteBackups backups(m_err);
    std::vector<UnitAddress> addresses;
    for (const ScanFinding& finding : found)
        addresses.push_back(finding.address);
    SiteChecks record;
    std::size_t next = 0;
    const auto results = line.siteJob(addresses, [&](SiteProgress& progress) -> SiteOutcome {
        const ScanFinding& finding = found[next++];
        // The image starts as the factory defaults for the model and video standard the scan saw,
        // and the unit's settings are then read into it.
        ConfigImage image = factoryDefaultsImage(finding.model, finding.isNtsc, clockFieldsNow());
        const SiteOutcome read = SiteTransfers::read(
            line.link(), line.mode(), image,
            m_arguments.quick ? ReplyWait::Quick : ReplyWait::Standard, progress);
        if (!read.ok)
            return read;
        // The backup comes before the settings file, so a unit whose file cannot be written has
        // still been offered to the backups.
        backups.save(image, Backups::Direction::Upload, finding.address);
        const std::string name = SiteTransfers::unitFileName(finding.address);
        const FileResult written = writeSettingsFileInFolder(m_folder, name, image);
        if (!written.ok)
            return {false, "read, but " + written.message.english()};
        // The read proves what the unit holds: a later apply sends it only what differs.
        record.units[finding.addressText()] = {utcNow(), "holds", SiteChecks::fingerprintOf(image)};
        // Added after the file is written, so a unit without a file does not get into the site.
        // The name is left empty for the user to fill in.
        site.units.push_back(
            {finding.addressText(), {}, SiteCheck::modelOf(image), SiteCheck::isNtsc(image), name});
        return {true, "read into " + displayName(m_folder / name)};
    });
    bool all = !faults;
    for (const SiteTransfers::UnitResult& result : results) {
        all = all && result.outcome.ok;
        m_out << "unit " << SiteTransfers::addressText(result.address) << ": "
              << result.outcome.text.english() << " (" << secondsText(result.took) << ")\n";
    }
    // With no unit stored, no site file is written; the reasons have been printed above.
    if (site.units.empty())
        return 1;
    const FileResult written = writeSiteFile(m_folder, site, m_arguments.force);
    if (!written.ok) {
        m_err << "qorzul-cli: " << written.message.english() << "\n";
        return 1;
    }
    // Losing this record is only reported. The site is complete without it, so the exit status
    // stays as it is.
    if (const FileResult kept = record.write(m_folder); !kept.ok)
        m_err << "qorzul-cli: When each unit was read was not kept: " << kept.message.english()
              << "\n";
    m_out << "Wrote the site of " << site.units.size()
          << (site.units.size() == 1 ? " unit" : " units") << " to "
          << displayName(m_folder / SiteFile::kFileName) << "; give each unit its name there.\n";
    // A partly read site is still written but gives status 1: if three units answer and one read
    // fails, the file lists two units.
    return all ? 0 : 1;
}

// Sends one configuration to the site's units, each keeping its own values for the settings in the
// keep list. The site, the configuration, the keep list and the units' files are all checked
// first, so bad input ends the command before the line is opened.
int SiteCommands::apply() {
    SiteFile site;
    if (!loadSite(site))
        return 1;
    const std::string& file = m_arguments.operands[1];
    ConfigImage configuration;
    if (!FileCommands::load(file, configuration, m_err)) {
        m_err << "qorzul-cli: Nothing was sent to the units.\n";
        return 1;
    }
    // A keep list on the command line replaces the site's list as a whole; the two are not merged.
    const std::vector<std::string>& keep = m_arguments.keep.empty() ? site.keep : m_arguments.keep;
    if (const Message refused = SiteKeep::check(keep); !refused.empty()) {
        m_err << "qorzul-cli: " << refused.english() << " Nothing was sent to the units.\n";
        // A bad list from the command line is a usage error, status 2; one from the site file
        // gives 1.
        return m_arguments.keep.empty() ? 1 : 2;
    }
    // Each unit's file is read whole before anything is sent.
    std::map<std::string, ConfigImage> held;
    for (const SiteUnit& unit : site.units)
        if (!FileCommands::load(displayName(m_folder / unit.file), held[unit.address], m_err)) {
            m_err << "qorzul-cli: Nothing was sent to the units.\n";
            return 1;
        }
    // The choice of what each unit keeps is remembered in the site file.
    if (!m_arguments.keep.empty() && !m_arguments.dryRun && m_arguments.keep != site.keep) {
        site.keep = m_arguments.keep;
        if (const FileResult written = writeSiteFile(m_folder, site, true); !written.ok) {
            m_err << "qorzul-cli: " << written.message.english()
                  << " Nothing was sent to the units.\n";
            return 1;
        }
    }
    SiteChecks record = SiteChecks::read(m_folder);
    // A check proves what a unit holds only while its file is what was checked.
    const auto proven = [&](const SiteUnit& unit) {
        return record.proves(unit.address, held[unit.address]);
    };
    const std::string& revision = m_arguments.firmware;
    // The dry run and the real run share this, so the preview comes from the same decision as the
    // sending. It looks up the unit's file and its proof at the time of the call.
    const auto plan = [&](const SiteUnit& unit) {
        return SiteApply::plan(configuration, file, held[unit.address], keep, proven(unit),
                               revision);
    };
    // Prints the plan for each unit without opening the line. A refused unit makes the status 1,
    // and the rest are still shown.
    if (m_arguments.dryRun) {
        bool all = true;
        for (const SiteUnit& unit : site.units) {
            const UnitApply apply = plan(unit);
            all = all && !apply.refused;
            m_out << unitLabel(unit) << ": ";
            if (apply.refused)
                m_out << "refused: " << apply.refusal.english()
                      << "; nothing would be sent to it\n";
            else if (apply.plan.empty())
                m_out << "holds it already; nothing would go\n";
            else
                m_out << apply.plan.frames.size()
                      << (apply.plan.frames.size() == 1 ? " frame" : " frames") << " ("
                      << apply.framesText().english()
                      << (apply.whole ? ": no check proved what it holds" : "") << "), "
                      << secondsText(SiteTransfers::writeDuration(apply.plan, true))
                      << " with the read-back\n";
        }
        m_out << "Nothing was sent.\n";
        return all ? 0 : 1;
    }
    CliArguments arguments = lineArguments(site);
    UnitCommands line(arguments, m_out, m_err);
    if (!line.openLine())
        return 1;
    SiteBackups backups(m_err);
    std::size_t next = 0;
    const auto results = line.siteJob(arguments.units, [&](SiteProgress& progress) -> SiteOutcome {
        // The addresses were built from site.units in the same order, so the count finds the unit
        // that belongs to this call.
        const SiteUnit& unit = site.units[next++];
        const UnitApply apply = plan(unit);
        if (apply.refused)
            return {false, "refused: " + apply.refusal.english() + "; nothing was sent to it"};
        // Comes before the test for an empty plan, so settings that will not be written are named
        // even when there is nothing to send.
        for (const Message& text : apply.plan.notWrittenTexts(revision, TextPlace::Inside))
            m_err << "qorzul-cli: " << unitLabel(unit) << ": " << text.english()
                  << ": it is not written.\n";
        // Returns before the backup, the file and the check record, none of which change for a
        // unit that needs nothing.
        if (apply.plan.empty())
            return {true, std::string("holds it already; nothing was sent"), true};
        // What is backed up is the image about to be sent, and this happens before the transfer
        // starts.
        backups.save(apply.target, Backups::Direction::Download, addressOf(unit.address));
        const SiteOutcome written =
            SiteTransfers::write(line.link(), line.mode(), apply.target, apply.plan, true,
                                 ReplyWait::Quick, progress, file);
        if (!written.ok)
            return written;
        // Only a unit read back to hold it has its file updated.
        const FileResult saved = writeSettingsFileInFolder(m_folder, unit.file, apply.target);
        if (!saved.ok)
            return {false, written.text.english() +
                               ", but its file was not updated: " + saved.message.english()};
        // The fingerprint is of the same image just saved as the unit's file, so a later apply can
        // match that file against it.
        record.units[unit.address] = {utcNow(), "holds", SiteChecks::fingerprintOf(apply.target)};
        return {true, written.text.english() + " (" + apply.framesText().english() + ")"};
    });
    if (const FileResult kept = record.write(m_folder); !kept.ok)
        m_err << "qorzul-cli: What each unit was verified to hold was not kept: "
              << kept.message.english() << "\n";
    bool all = true;
    // Results are paired with the site's units by index, which holds because both follow the order
    // of arguments.units.
    for (std::size_t i = 0; i < results.size(); ++i) {
        all = all && results[i].outcome.ok;
        m_out << unitLabel(site.units[i]) << ": " << results[i].outcome.text.english() << " ("
              << secondsText(results[i].took) << ")\n";
    }
    return line.keepTrace(all ? 0 : 1, m_program);
}

// Compares each unit with its settings file and reports the result as text or JSON, in the check
// record and, if asked for, as metrics. A port that does not open goes down the same path as a
// finished check, so scripts and collectors get a result then too.
int SiteCommands::check() {
    SiteFile site;
    if (!loadSite(site))
        return kSiteUnusable;
    // All files are loaded before the line is opened; one that cannot be used ends the command
    // with status 2 and leaves the record and metrics untouched.
    std::map<std::string, ConfigImage> expected;
    for (const SiteUnit& unit : site.units)
        if (!FileCommands::load(displayName(m_folder / unit.file), expected[unit.address], m_err))
            return kSiteUnusable;
    CliArguments arguments = lineArguments(site);
    UnitCommands line(arguments, m_out, m_err);
    std::vector<CheckedUnit> checked;
    // Started before the port is opened, so the total covers opening it as well as the units.
    const auto started = std::chrono::steady_clock::now();
    if (line.openLine()) {
        SiteBackups backups(m_err);
        std::size_t next = 0;
        const auto results =
            line.siteJob(arguments.units, [&](SiteProgress& progress) -> SiteOutcome {
                const SiteUnit& unit = site.units[next++];
                ConfigImage held;
                // Compares the unit with its expected image; held receives what was read, for the
                // backup below.
                const UnitCheck check = SiteCheck::check(line.link(), line.mode(),
                                                         expected[unit.address], progress, held);
                // What a changed unit holds is kept, so the change can be looked at and undone.
                if (check.outcome == UnitCheck::Outcome::Differs ||
                    check.outcome == UnitCheck::Outcome::OtherModel)
                    backups.save(held, Backups::Direction::Upload, addressOf(unit.address));
                // The time is not known inside the callback, so it stays zero here and is copied
                // from the results after the job.
                checked.push_back({&unit, check, {}});
                return {check.outcome == UnitCheck::Outcome::Holds, check.text()};
            });
        for (std::size_t i = 0; i < checked.size(); ++i)
            checked[i].took = results[i].took;
    } else {
        // A port that does not open leaves every unit unread; the outcome, the record and the
        // metrics say so as they say any other.
        for (const SiteUnit& unit : site.units)
            checked.push_back(
                {&unit,
                 {UnitCheck::Outcome::NotRead, {}, std::string("the port did not open")},
                 {}});
    }
    const Clock::Duration total = std::chrono::steady_clock::now() - started;
    // The existing record is read first and then updated, so entries for addresses outside this
    // site file stay. Each checked unit's entry is replaced whatever its outcome, and all get the
    // same time.
    SiteChecks record = SiteChecks::read(m_folder);
    const std::string now = utcNow();
    for (const CheckedUnit& c : checked)
        record.units[c.unit->address] = {now, std::string(c.check.outcomeName()),
                                         SiteChecks::fingerprintOf(expected[c.unit->address])};
    std::vector<UnitCheck> checks;
    for (const CheckedUnit& c : checked)
        checks.push_back(c.check);
    // The status comes from all the outcomes together, units not read included.
    int status = SiteCheck::exitStatus(checks);
    if (m_arguments.json) {
        m_out << QJsonDocument(jsonOf(site, checked, total, status))
                     .toJson(QJsonDocument::Indented)
                     .toStdString();
    } else {
        for (const CheckedUnit& c : checked)
            m_out << unitLabel(*c.unit) << ": " << c.check.text().english() << " ("
                  << secondsText(c.took) << ")\n";
    }
    if (const FileResult kept = record.write(m_folder); !kept.ok)
        m_err << "qorzul-cli: When each unit was checked was not kept: " << kept.message.english()
              << "\n";
    if (!m_arguments.metrics.empty()) {
        // Renamed into place whole, so that a collector never reads half a file.
        const FileResult written =
            replaceFileContents(m_arguments.metrics, metricsOf(site, checked, total));
        if (!written.ok) {
            m_err << "qorzul-cli: The metrics were not written: " << written.message.english()
                  << "\n";
            // A failed metrics file raises a status of 0 but does not hide one that already
            // reports a problem with the site.
            if (status == 0)
                status = 1;
        }
    }
    return line.keepTrace(status, m_program);
}

// Prints the whole site from its files and the last check record; no unit is asked and no line is
// opened.
int SiteCommands::report() {
    SiteFile site;
    if (!loadSite(site))
        return 1;
    std::vector<SiteRecord::Unit> units;
    for (const SiteUnit& unit : site.units) {
        // The entry is added first so that the settings load straight into its image. One file
        // that cannot be loaded ends the command before a PDF is written.
        units.push_back({unit, {}});
        if (!FileCommands::load(displayName(m_folder / unit.file), units.back().image, m_err))
            return 1;
    }
    const SiteRecord record(site, std::move(units), SiteChecks::read(m_folder),
                            PrintedRecord::pageSizeOf(m_arguments.paper == "letter"
                                                          ? PrintedRecord::Paper::Letter
                                                          : PrintedRecord::Paper::A4));
    const FileResult written = record.writePdf(m_arguments.output);
    if (!written.ok) {
        m_err << "qorzul-cli: " << written.message.english() << "\n";
        return 1;
    }
    m_out << "Wrote the record of the site's " << site.units.size()
          << (site.units.size() == 1 ? " unit" : " units") << " (" << record.pageCount()
          << " pages) to " << m_arguments.output << ".\n";
    return 0;
}

} // namespace qorzul
