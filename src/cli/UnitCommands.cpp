/*
 * Runs the commands that talk to units over a serial or network line: read, write, verify, key
 * presses, scan, line test and the jobs repeated for several units. Files are loaded and plans
 * made before the line opens, so that bad input stops a command with nothing sent. A command then
 * opens a Session, which holds the link, its clock and the progress display, asks it for an
 * observer per transfer, and passes the result to failed(), which closes the display and writes
 * the error. Results go to m_out, errors and progress to m_err, and the returned number is the
 * exit status.
 */
#include "cli/UnitCommands.h"

#include "backups/Backups.h"
#include "cli/FileCommands.h"
#include "cli/LineTestJson.h"
#include "cli/ProgressBar.h"
#include "cli/ProgressClock.h"
#include "cli/SiteBackups.h"
#include "cli/TracingPort.h"
#include "files/FileIo.h"
#include "files/SettingsFile.h"
#include "image/FactoryDefaults.h"
#include "image/ModeSettings.h"
#include "image/NamedSettings.h"
#include "link/LineTrace.h"
#include "link/NetworkAddress.h"
#include "link/PortNames.h"
#include "link/RecordingPort.h"
#include "link/SerialLink.h"
#include "link/SteadyClock.h"
#include "link/Timing.h"
#include "link/qt/DevicePort.h"
#include "link/qt/LineTraceFacts.h"
#include "link/qt/QtPortList.h"
#include "transfer/ChangePlan.h"
#include "transfer/LineTest.h"
#include "transfer/ReadConfiguration.h"
#include "transfer/RemoteKeys.h"
#include "transfer/SiteScan.h"
#include "transfer/SiteTransfers.h"
#include "transfer/StoreFrames.h"
#include "transfer/TransferDuration.h"
#include "transfer/UnitBlocks.h"
#include "transfer/WriteConfiguration.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <memory>
#include <optional>
#include <ostream>

#ifdef _WIN32
#include <io.h>
// The Windows runtime has these two under underscore names; the macros let the terminal test below
// read the same on both platforms.
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

namespace qorzul {

namespace {

using namespace std::chrono_literals;

// Text, not a number, because both ways of opening the link below are given the speed in this
// form.
constexpr const char* kLineSpeed = "1200";
// How often the progress bar is redrawn while the line waits.
constexpr auto kRedrawInterval = 250ms;

// The three bytes are taken as characters, not as numbers, so leading zeros stay: '0', '0', '1'
// gives "001".
std::string addressText(const std::array<std::uint8_t, 3>& id) {
    return std::string(id.begin(), id.end());
}

// Converts to fractional seconds before formatting, so nothing is cut to whole clock units: 1500
// ms gives "1.50 s".
std::string secondsText(Clock::Duration length) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", std::chrono::duration<double>(length).count());
    return text;
}

ReplyWait waitOf(const CliArguments& arguments) {
    return arguments.quick ? ReplyWait::Quick : ReplyWait::Standard;
}

// Progress as the command line shows it: a bar on a terminal, else one line per step.
class CliObserver : public TransferObserver {
public:
    CliObserver(std::ostream& err, std::string label, bool lines)
        : m_err(err)
        , m_label(std::move(label))
        , m_lines(lines) {}

    // Silent unless lines were asked for. A bar does not use these values: it is drawn from the
    // clock, against the length given to observe().
    void progress(int value) override {
        if (m_lines)
            m_err << m_label << ": " << value << "%" << std::endl;
    }

private:
    std::ostream& m_err;
    std::string m_label;
    bool m_lines;
};

} // namespace

// The open line to the unit for one run: the port, its pacing clock and the progress display.
class UnitCommands::Session {
public:
    // Never throws for a port it cannot use: the reason is left in m_error, and ok() tells whether
    // that is empty. The recorder may be null, which means no recording.
    Session(const CliArguments& arguments, ModeSettings& mode, std::ostream& err,
            LineRecorder* recorder)
        : m_err(err)
        , m_progressClock(
              m_steady, [this](Clock::TimePoint now) { drawBar(now); }, kRedrawInterval) {
        // Only a bare name can be a listed port's: a path needs no list of the machine's ports.
        const bool bareName = arguments.port.find_first_of("/\\") == std::string::npos;
        // An empty list of ports for a path or network address also spares the search for ports on
        // this machine.
        const auto choice = parsePortArgument(
            arguments.port, bareName ? QtPortList::system().ports() : std::vector<SystemPort>{});
        if (!choice) {
            m_error = quotedText(arguments.port) +
                      " is not a port: give Com1..Com4, a port name that qorzul-cli ports "
                      "prints, a device path, or tcp://HOST:PORT or rfc2217://HOST:PORT.";
            Message refused;
            // An argument written as a network address but malformed gets the parser's own reason
            // in place of the general list of port forms.
            if (NetworkAddress::isNetworkName(arguments.port) &&
                !NetworkAddress::parse(arguments.port, refused))
                m_error = refused.english();
            // m_link is still null and m_device empty here, so after this return only ok(),
            // error() and device() are of use.
            return;
        }
        SerialPortFactory factory = DevicePort::factory();
        // The wrappers nest: the recorder sits next to the device and the trace outside it, so a
        // sent byte passes the trace wrapper, then the recorder, then the device.
        if (recorder)
            factory = RecordingPort::wrap(std::move(factory), *recorder);
        if (arguments.trace)
            factory = TracingPort::wrap(std::move(factory), err);
        const PortChoice port = *choice;
        // A terminal bar and trace lines would overwrite each other: with --trace the progress
        // comes as lines.
        // A scan shows its progress on a terminal unasked: it has no other sign of life.
        m_barWanted = (arguments.progress || arguments.command == "scan") && !arguments.trace &&
                      isatty(fileno(stderr));
        // With --progress and --trace there are lines; a scan on a terminal without --trace has a
        // bar; a scan with its error stream redirected and no --progress shows neither.
        m_stepLines = arguments.progress && !m_barWanted;
        // The link waits on this clock. Only the progress clock calls drawBar during a wait, so
        // without a bar the plain clock is enough.
        Clock& clock = m_barWanted ? static_cast<Clock&>(m_progressClock) : m_steady;
        m_link = std::make_unique<SerialLink>(mode, factory, clock);
        // Known before the port opens, for what a failure to open it is checked against.
        m_device = port.device;
#ifndef _WIN32
        // A device named on the command line that is neither listed nor there: say so in the
        // command line's terms.
        std::error_code ec;
        // The device equals the argument only when the name was used as given, not when it was
        // resolved from another form such as Com1. The error code overload keeps exists() from
        // throwing.
        if (port.device == arguments.port && !NetworkAddress::isNetworkName(port.device) &&
            !std::filesystem::exists(port.device, ec)) {
            m_error = "There is no serial port " + shownText(port.device) +
                      ". Plug in the adapter and give a port that qorzul-cli ports lists, or "
                      "Com1..Com4.";
            return;
        }
#endif
        // Port number 0 means the choice is known by its device name alone; other numbers open
        // through the numbered port. An empty message is what ok() takes as success.
        m_error = (port.port == 0 ? m_link->openDevice(port.device, kLineSpeed)
                                  : m_link->OpenPort(port.port, kLineSpeed))
                      .english();
    }

    // Must be checked before link() is used, since link() dereferences a pointer that a refused
    // port leaves null.
    bool ok() const {
        return m_error.empty();
    }
    const std::string& error() const {
        return m_error;
    }
    // The device the port names, or the network address; empty when --port names no port.
    const std::string& device() const {
        return m_device;
    }
    SerialLink& link() {
        return *m_link;
    }

    // Shows progress for a transfer of the given length, from now on.
    CliObserver observe(const std::string& label, Clock::Duration total) {
        // Replaces a bar left from an earlier transfer and counts its time from this moment, so
        // call it right before the transfer starts.
        if (m_barWanted)
            m_bar.emplace(m_err, label, m_steady.now(), total);
        return CliObserver(m_err, label, m_stepLines);
    }
    void finish(bool succeeded) {
        // Does nothing without a bar. The reset keeps later waits on the clock from redrawing a
        // bar that has ended.
        if (m_bar)
            m_bar->finish(m_steady.now(), succeeded);
        m_bar.reset();
    }

private:
    void drawBar(Clock::TimePoint now) {
        // The clock can call this between transfers, or while the port is being opened, when there
        // is no bar yet.
        if (m_bar)
            m_bar->draw(now);
    }

    std::ostream& m_err;
    // The order of these members matters: m_progressClock is constructed from m_steady, and m_link
    // is given one of the two clocks, so it comes after them and is destroyed before them.
    SteadyClock m_steady;
    ProgressClock m_progressClock;
    std::unique_ptr<SerialLink> m_link;
    std::optional<ProgressBar> m_bar;
    bool m_barWanted = false;
    bool m_stepLines = false;
    std::string m_error;
    std::string m_device;
};

UnitCommands::UnitCommands(const CliArguments& arguments, std::ostream& out, std::ostream& err)
    : m_arguments(arguments)
    , m_out(out)
    , m_err(err) {
    // This mode is shared by every transfer of the object. The model and video standard are fixed
    // starting values, while the unit and firmware come from the arguments.
    m_mode.UnitId = arguments.unitId;
    m_mode.FirmwareRevision = arguments.firmware;
    m_mode.ModelCode = kSixteenCameraModel;
    m_mode.IsNtsc = true;
    // The recorder exists only when a trace file was asked for; its absence is how keepTrace knows
    // there is nothing to save. It belongs to this object, not to the Session, so it can still be
    // read after the command.
    if (!arguments.traceFile.empty()) {
        m_traceClock = std::make_unique<SteadyClock>();
        m_recorder = std::make_unique<LineRecorder>(*m_traceClock);
    }
}

// Defined here, where Session is a complete type, because destroying the unique_ptr that holds it
// needs the full definition.
UnitCommands::~UnitCommands() = default;

// Returns the message for the first operand that is not a key, or an empty string when all are. It
// must pass before key() runs, which dereferences the parsed codes without testing them again.
std::string UnitCommands::checkKeys() const {
    for (const std::string& key : m_arguments.operands)
        if (!parseRemoteKey(key))
            return "\"" + key +
                   "\" is not a key of the remote keyboard; nothing was sent. Give a caption "
                   "such as 10, \"Mon A\" or Setup, or a key code such as 0x20.";
    return {};
}

// Makes a new Session, replacing an earlier one. On false the reason has already been written, so
// callers just return 1.
bool UnitCommands::open() {
    m_session = std::make_unique<Session>(m_arguments, m_mode, m_err, m_recorder.get());
    if (m_session->ok())
        return true;
    m_err << "qorzul-cli: " << m_session->error() << "\n";
    return false;
}

// Returns true on failure, so callers can write "if (failed(...)) return 1". It needs a session,
// and it closes the display before writing the message, as both use the same stream.
bool UnitCommands::failed(const TransferResult& result) {
    m_session->finish(result.ok);
    if (result.ok)
        return false;
    m_err << "qorzul-cli: " << result.message.english() << "\n";
    return true;
}

// Overwrites the image in place with what the unit sends, so the caller decides what the remaining
// bytes hold: defaults for read(), the expected file for verify().
bool UnitCommands::readUnit(ConfigImage& image) {
    // A quick read takes at most the standard time; its bar ends early.
    CliObserver observer = m_session->observe("read", TransferDuration::read());
    return !failed(
        readConfiguration(m_session->link(), m_mode, image, {}, observer, waitOf(m_arguments)));
}

int UnitCommands::read() {
    if (!open())
        return 1;
    // The read fills what the unit sends into the settings of a new unit; the bytes no reply
    // carries keep those.
    ConfigImage image =
        factoryDefaultsImage(std::string(kSixteenCameraModel), true, clockFieldsNow());
    if (!readUnit(image))
        return 1;
    const FileResult written = WriteSettingsFile(m_arguments.output, image);
    if (!written.ok) {
        // What was read is not lost: it goes to the backups, and the message says where.
        const std::string backup =
            SiteBackups(m_err).save(image, Backups::Direction::Upload, m_mode.UnitId);
        m_err << "qorzul-cli: The unit was read, but " << written.message.english() << ". "
              << Backups::keptNote(QString::fromStdString(backup)).english() << "\n";
        return 1;
    }
    m_out << "Read the configuration of unit " << addressText(m_mode.UnitId) << " on "
          << m_session->device() << " into " << m_arguments.output << ".\n";
    return 0;
}

// Loads the file before anything else, so an unreadable one never opens the port. A dry run or a
// --changed-from write is handed to writeChanges, which works frame by frame.
int UnitCommands::write() {
    const std::string& file = m_arguments.operands[0];
    ConfigImage image;
    if (!FileCommands::load(file, image, m_err)) {
        m_err << "qorzul-cli: Nothing was sent to the unit.\n";
        return 1;
    }
    if (!m_arguments.changedFrom.empty() || m_arguments.dryRun)
        return writeChanges(file, image);
    if (!open())
        return 1;
    CliObserver observer =
        m_session->observe("write", TransferDuration::write(image, m_mode.FirmwareRevision));
    if (failed(writeConfiguration(m_session->link(), m_mode, image, {}, observer)))
        return 1;
    m_out << "Wrote " << file << " into unit " << addressText(m_mode.UnitId) << " on "
          << m_session->device()
          << ". The unit does not confirm what it stores; qorzul-cli verify reads it back.\n";
    return 0;
}

// Sends only the frames in which the image differs from the base, or lists them for a dry run.
// writeEach also comes here when nothing is to be sent; both of those cases return before the port
// opens.
int UnitCommands::writeChanges(const std::string& file, const ConfigImage& image) {
    // Without a base the unit is taken to hold nothing known: every frame differs.
    const std::string& revision = m_mode.FirmwareRevision;
    ChangePlan plan = ChangePlan::whole(image, revision);
    if (!m_arguments.changedFrom.empty()) {
        ConfigImage base;
        if (!FileCommands::load(m_arguments.changedFrom, base, m_err)) {
            m_err << "qorzul-cli: Nothing was sent to the unit.\n";
            return 1;
        }
        plan = ChangePlan::between(base, image, revision);
    }
    // Settings that no frame of this firmware revision carries are reported even for a dry run or
    // an empty plan.
    for (const Message& text : plan.notWrittenTexts(revision, TextPlace::Start))
        m_err << "qorzul-cli: " << text.english() << ": it is not written.\n";
    // Refers into the plan, which must not be reassigned from here on.
    const std::vector<StoreFrame>& frames = plan.frames;
    const Clock::Duration total = plan.duration();
    // Tested before the empty plan, so a dry run without differences still reports its count, "0
    // frames".
    if (m_arguments.dryRun) {
        for (const StoreFrame& frame : frames)
            m_out << frame.code << "  " << std::left << std::setw(24) << frame.name().english()
                  << secondsText(TransferDuration::frames(std::span(&frame, 1))) << "\n";
        m_out << frames.size() << (frames.size() == 1 ? " frame, " : " frames, ")
              << secondsText(total) << "; nothing was sent.\n";
        return 0;
    }
    if (plan.empty()) {
        m_out << "Nothing differs between " << m_arguments.changedFrom << " and " << file
              << "; nothing was sent.\n";
        return 0;
    }
    if (!open())
        return 1;
    CliObserver observer = m_session->observe("write", total);
    if (failed(writeFrames(m_session->link(), m_mode, image, frames, {}, observer)))
        return 1;
    // The time shown is the planned length of the frames, not a measured one.
    m_out << "Wrote " << plan.framesText().english() << " of " << file << " into unit "
          << addressText(m_mode.UnitId) << " on " << m_session->device() << " ("
          << secondsText(total) << "). qorzul-cli verify --changed-from " << m_arguments.changedFrom
          << " " << file << " reads them back.\n";
    return 0;
}

// Presses the keys in the order given and stops at the first failure; keys already sent are not
// taken back. Each success is reported at once, so the output shows how far it got.
int UnitCommands::key() {
    if (!open())
        return 1;
    for (const std::string& key : m_arguments.operands) {
        const std::uint8_t code = *parseRemoteKey(key);
        if (failed(sendRemoteKey(m_session->link(), m_mode, code)))
            return 1;
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", code);
        m_out << "Pressed " << key << " (" << hex << ").\n";
    }
    return 0;
}

// Returns 0 only when no difference was found. A difference, a file that cannot be loaded and a
// failed read all give 1.
int UnitCommands::verify() {
    const std::string& file = m_arguments.operands[0];
    ConfigImage expected;
    if (!FileCommands::load(file, expected, m_err))
        return 1;
    UnitBlocks blocks = UnitBlocks::all();
    if (!m_arguments.changedFrom.empty()) {
        ConfigImage base;
        if (!FileCommands::load(m_arguments.changedFrom, base, m_err))
            return 1;
        // Only blocks in which the two files differ are read back, which matches what a write with
        // the same base sent. Without a base, all blocks are read.
        blocks = UnitBlocks::differing(base, expected);
        if (blocks.empty()) {
            m_out << m_arguments.changedFrom << " and " << file
                  << " do not differ; nothing was read.\n";
            return 0;
        }
    }
    if (!open())
        return 1;
    // Read over a copy of the file, so that the bytes no reply carries compare equal and only
    // what the unit holds can differ.
    ConfigImage held = expected;
    if (m_arguments.changedFrom.empty()) {
        if (!readUnit(held))
            return 1;
    } else {
        // The bar's length is that of the chosen blocks only, so it fits a partial read.
        CliObserver observer = m_session->observe("verify", TransferDuration::read(blocks));
        if (failed(readBlocks(m_session->link(), m_mode, held, {}, observer, blocks,
                              waitOf(m_arguments))))
            return 1;
    }
    return printDifferences(file, expected, held, blocks.count());
}

int UnitCommands::printDifferences(const std::string& file, const ConfigImage& expected,
                                   const ConfigImage& held, int blocksChecked) {
    // The file's image is passed first, so each change reads from the file's value to the unit's,
    // as the heading below says.
    const std::vector<SettingChange> changes = NamedSettings::differences(expected, held);
    if (changes.empty()) {
        m_out << "The unit holds the settings of " << file << " (" << blocksChecked
              << (blocksChecked == 1 ? " block" : " blocks") << " checked).\n";
        return 0;
    }
    m_out << "The unit differs from " << file << " in " << changes.size()
          << (changes.size() == 1 ? " setting" : " settings") << " (file -> unit):\n";
    FileCommands::printChanges(changes, m_out);
    return 1;
}

} // namespace qorzul

namespace qorzul {

// Asks each address in turn and writes findings as they come. Status 1 means the scan failed or
// found a fault; with no fault it is 0, however many units were found.
int UnitCommands::scan() {
    if (!open())
        return 1;
    const std::vector<UnitAddress>& addresses = m_arguments.units;
    // Tests whether a wait was given, not its value, so a given 0 is used as it is. Both branches
    // are converted so that they share one type.
    const Clock::Duration wait =
        m_arguments.waitMs ? Clock::Duration(std::chrono::milliseconds(*m_arguments.waitMs))
                           : Clock::Duration(SiteScan::kPresenceWait);
    const Clock::Duration total = SiteScan::duration(addresses.size(), wait);
    // Rounds to the nearest second, a tie going to the even one: 2.6 s shows as 3 and 2.5 s as 2.
    const auto seconds = [](Clock::Duration length) {
        return std::chrono::round<std::chrono::seconds>(length).count();
    };
    // Ends with a flush, so that the estimate is on screen before the slow part begins.
    m_out << "Asking " << addresses.size() << (addresses.size() == 1 ? " address" : " addresses")
          << " on " << m_session->device() << ", about " << seconds(total) << " s (about "
          << seconds(SiteScan::unitExtra(wait)) << " s more for each unit that answers)."
          << std::endl;
    CliObserver observer = m_session->observe("scan", total);
    // The callback prints and flushes each finding during the scan, so results already found stay
    // visible if a later step fails.
    const ScanResult scanned = SiteScan::scan(
        m_session->link(), m_mode, addresses, wait, observer,
        [this](const ScanFinding& finding) { m_out << finding.text.english() << std::endl; });
    if (failed(scanned.result))
        return 1;
    const int units = scanned.units();
    m_out << units << (units == 1 ? " unit" : " units") << " found at " << scanned.asked
          << (scanned.asked == 1 ? " address." : " addresses.") << "\n";
    // The exit status says whether every answer was one unit's.
    std::vector<std::string> faulty;
    // One address can have several faults. It is listed once, at the place of its first fault, so
    // the count below is of addresses.
    for (const ScanFinding& finding : scanned.findings)
        if (finding.isFault() &&
            std::find(faulty.begin(), faulty.end(), finding.addressText()) == faulty.end())
            faulty.push_back(finding.addressText());
    if (faulty.empty())
        return 0;
    m_out << "Faults at " << faulty.size() << (faulty.size() == 1 ? " address" : " addresses")
          << " (above): ";
    // Three addresses come out as "001, 002 and 003", two as "001 and 002", and a single one
    // without a separator.
    for (std::size_t i = 0; i < faulty.size(); ++i)
        m_out << (i == 0 ? "" : i + 1 == faulty.size() ? " and " : ", ") << faulty[i];
    m_out << ".\n";
    return 1;
}

// A unit's transfers as the command line shows them: each its own progress display, a failure's
// message written as it happens.
class UnitCommands::SiteSteps : public SiteProgress {
public:
    SiteSteps(UnitCommands& commands, std::string unit)
        : m_commands(commands)
        , m_unit(std::move(unit)) {}
    TransferObserver& starting(Step step, Clock::Duration length) override {
        // Indexed by the value of Step, so the order must stay read, write, verify. With the
        // unit's text added, a label becomes "write unit 002".
        static constexpr const char* kLabels[] = {"read ", "write ", "verify "};
        // The observer is kept in a member because a reference to it is returned. That reference
        // holds until the next step starts or this object goes.
        m_observer.emplace(m_commands.m_session->observe(kLabels[int(step)] + m_unit, length));
        return *m_observer;
    }
    // The returned flag is not needed: the call is made to close the display and write the
    // message, and the job returns its own outcome.
    void ended(const TransferResult& result) override { m_commands.failed(result); }

private:
    UnitCommands& m_commands;
    std::string m_unit;
    std::optional<CliObserver> m_observer;
};

// Valid only after open() returned true.
SerialLink& UnitCommands::link() {
    return m_session->link();
}

const std::string& UnitCommands::device() const {
    return m_session->device();
}

// Runs the job for the given addresses over the session already open, so open() must come first.
// The jobs get no address: they take the unit from m_mode.UnitId, which is why m_mode is handed
// over here.
std::vector<SiteTransfers::UnitResult>
UnitCommands::siteJob(const std::vector<UnitAddress>& addresses,
                      const std::function<SiteOutcome(SiteProgress& progress)>& job) {
    return SiteTransfers::eachUnit(
        m_mode, m_session->link().clock(), addresses, [&](const UnitAddress& address) {
            // Made anew for each address, so labels and observers are not carried from one unit to
            // the next.
            SiteSteps steps(*this, "unit " + SiteTransfers::addressText(address));
            return job(steps);
        });
}

// Prints the summary after all the jobs have returned, one line per result with its time. One
// failed unit turns the status to 1 but does not cut the summary short.
int UnitCommands::eachUnit(const std::function<SiteOutcome(SiteProgress& progress)>& job) {
    const auto results = siteJob(m_arguments.units, job);
    bool all = true;
    for (const SiteTransfers::UnitResult& result : results) {
        all = all && result.outcome.ok;
        m_out << "unit " << SiteTransfers::addressText(result.address) << ": "
              << result.outcome.text.english() << " (" << secondsText(result.took) << ")\n";
    }
    return all ? 0 : 1;
}

int UnitCommands::readEach() {
    const std::filesystem::path folder = m_arguments.output;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // This check decides, not the error code of the creation: a folder that already exists is
    // fine, while a plain file of that name is refused before the port opens.
    if (!std::filesystem::is_directory(folder, ec)) {
        m_err << "qorzul-cli: Cannot make the folder " << folder.string()
              << "; nothing was read.\n";
        return 1;
    }
    if (!open())
        return 1;
    SiteBackups backups(m_err);
    return eachUnit([&](SiteProgress& progress) -> SiteOutcome {
        // Fresh defaults for each unit, so that bytes one unit does not send are not filled from
        // the unit before it.
        ConfigImage image =
            factoryDefaultsImage(std::string(kSixteenCameraModel), true, clockFieldsNow());
        const SiteOutcome read =
            SiteTransfers::read(m_session->link(), m_mode, image, waitOf(m_arguments), progress);
        if (!read.ok)
            return read;
        // Saved before the settings file is tried, and for each unit read, whereas read() saves a
        // backup only when its output file fails.
        const std::string backup = backups.save(image, Backups::Direction::Upload, m_mode.UnitId);
        const std::string name = SiteTransfers::unitFileName(m_mode.UnitId);
        // The settings file is written whole or not at all, and not through a link that leads
        // out of the folder.
        const FileResult written = writeSettingsFileInFolder(folder, name, image);
        // The read itself succeeded, but the unit counts as failed because its file is not in the
        // folder; the text says where the copy is.
        if (!written.ok)
            return {false, "read, but " + written.message.english() + ". " +
                               Backups::keptNote(QString::fromStdString(backup)).english()};
        return {true, "read into " + (folder / name).string()};
    });
}

int UnitCommands::writeEach() {
    const std::string& file = m_arguments.operands[0];
    ConfigImage image;
    if (!FileCommands::load(file, image, m_err)) {
        m_err << "qorzul-cli: Nothing was sent to the units.\n";
        return 1;
    }
    const std::string& revision = m_mode.FirmwareRevision;
    // One plan serves all the units, since it depends on the files and the firmware revision and
    // not on any unit.
    ChangePlan plan = ChangePlan::whole(image, revision);
    if (!m_arguments.changedFrom.empty()) {
        ConfigImage base;
        if (!FileCommands::load(m_arguments.changedFrom, base, m_err)) {
            m_err << "qorzul-cli: Nothing was sent to the units.\n";
            return 1;
        }
        plan = ChangePlan::between(base, image, revision);
    }
    // writeChanges loads the base again and makes the same plan, then lists it or says that
    // nothing differs, without opening the port.
    if (m_arguments.dryRun || plan.empty())
        return writeChanges(file, image);
    if (!open())
        return 1;
    SiteBackups backups(m_err);
    return eachUnit([&](SiteProgress& progress) {
        // What is about to be sent is saved under the unit's own id before the first frame goes
        // out.
        backups.save(image, Backups::Direction::Download, m_mode.UnitId);
        return SiteTransfers::write(m_session->link(), m_mode, image, plan, m_arguments.verify,
                                    waitOf(m_arguments), progress, file);
    });
}

int UnitCommands::testLine() {
    // Does not use open(), because a port that fails to open is a finding of the test and belongs
    // in the report, not on the error stream.
    m_session = std::make_unique<Session>(m_arguments, m_mode, m_err, m_recorder.get());
    // The device is empty when the argument names no port; the report then shows the argument as
    // typed.
    LineTestReport report(m_session->device().empty() ? m_arguments.port : m_session->device(),
                          addressText(m_mode.UnitId));
    if (!m_session->ok()) {
        report.addPortFailure(m_session->error());
    } else {
        // The scan's progress, as a scan of one address shows it.
        CliObserver observer = m_session->observe("test-line", SiteScan::unitDuration());
        const bool ok = LineTest::askUnit(
            m_session->link(), m_mode,
            {m_arguments.model, m_arguments.modelGiven, m_arguments.isNtsc, m_arguments.videoGiven},
            observer, report);
        // Called directly, as there is only a flag here and no TransferResult for failed().
        m_session->finish(ok);
    }
    // Runs whether or not the port opened, so the report covers the computer's side in both cases.
    LineTest::checkComputer(m_session->device(), report);
    if (m_arguments.json)
        LineTestJson::write(report, m_out);
    else
        report.writeText(m_out);
    return report.unitAnswered() ? 0 : 1;
}

// Takes the command's exit status and returns it unchanged, except that a trace that cannot be
// saved turns it into 1, even after a command that succeeded. Call it last, when the recording is
// complete.
int UnitCommands::keepTrace(int status, const std::string& program) {
    if (!m_recorder)
        return status;
    const std::string text = LineTrace::text(*m_recorder, LineTraceFacts::of(m_mode, program));
    // Written whole or not at all: a trace that cannot be saved leaves the old file as it was.
    const FileResult written = replaceFileContents(m_arguments.traceFile, text);
    if (written.ok)
        return status;
    m_err << "qorzul-cli: The line trace was not saved: " << written.message.english() << "\n";
    return 1;
}

} // namespace qorzul
