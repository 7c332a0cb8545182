// qorzul-sim: a virtual unit on a pseudo-terminal, for tests and for training an installer.

#include "files/SettingsFile.h"
#include "image/FactoryDefaults.h"
#include "image/ModeSettings.h"
#include "link/Timing.h"
#include "sim/LineLog.h"
#include "sim/LinePace.h"
#include "sim/NoiseSource.h"
#include "sim/PseudoTerminal.h"
#include "sim/ReplyQueue.h"
#include "sim/SimOptions.h"
#include "sim/UnitModel.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace qorzul;

namespace {

using Clock = std::chrono::steady_clock;

// The longest the loop sleeps, so the device's exclusive mark is cleared at least this often.
constexpr std::chrono::milliseconds kLongestSleep{1000};
// An echoing adapter gives a byte back once it has heard it whole: one character time at 1200
// baud.
constexpr std::chrono::microseconds kEchoDelay{8333};
// With no program on the device a read fails at once; this long between two tries keeps the
// wait for the next program from spinning.
constexpr std::chrono::milliseconds kNoProgramPause{50};

int gSignalPipe[2] = {-1, -1};

extern "C" void onSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] auto written = ::write(gSignalPipe[1], &byte, 1);
    errno = saved;
}

// SIGINT, SIGTERM and SIGHUP end the run through the poll loop, so the image is saved.
bool catchSignals() {
    if (::pipe(gSignalPipe) != 0)
        return false;
    for (int fd : gSignalPipe) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    struct sigaction action {};
    action.sa_handler = onSignal;
    ::sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}

// A log that nobody reads must not stop the unit: while it runs, writes to a full pipe give up
// instead of waiting, and the lines that do not fit are lost. The last words wait again.
void waitOnFullPipe(std::FILE* stream, bool wait) {
    const int fd = ::fileno(stream);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISFIFO(status.st_mode))
        return;
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, wait ? flags & ~O_NONBLOCK : flags | O_NONBLOCK);
}

void logLine(const std::string& text) {
    std::printf("%s\n", text.c_str());
    std::clearerr(stdout);
}

void printHex(const std::string& direction, const std::string& text,
              const std::vector<Byte>& bytes) {
    std::fprintf(stderr, "%s %s (%zu bytes):", direction.c_str(), text.c_str(), bytes.size());
    for (Byte b : bytes)
        std::fprintf(stderr, " %02X", b);
    std::fputc('\n', stderr);
    std::clearerr(stderr);
}

int usageError(const std::string& message) {
    std::fprintf(stderr, "qorzul-sim: %s\n\n%s", message.c_str(), simUsage());
    return 2;
}

bool loadImage(const std::string& path, ConfigImage& image) {
    if (path.empty()) {
        image = factoryDefaultsImage(std::string(kSixteenCameraModel), true, clockFieldsNow());
        return true;
    }
    const SettingsReadResult read = readSettingsFile(path);
    if (!read.ok()) {
        std::fprintf(stderr, "qorzul-sim: %s\n", read.message.english().c_str());
        return false;
    }
    ApplySettingsValues(read.values, image);
    return true;
}

// The flood keeps at least this much waiting for the terminal, topped up this much at a time.
constexpr std::size_t kFloodLow = 1024;
constexpr std::size_t kFloodChunk = 4096;

// One unit on the terminal: its model, the replies it has yet to send and its side of the line.
struct HostedUnit {
    HostedUnit(std::string label, UnitModel model, Clock::duration characterTime)
        : label(std::move(label))
        , model(std::move(model))
        , line(characterTime) {}

    std::string label; // "unit 001: " in front of its log lines; empty for a lone unit
    UnitModel model;
    ReplyQueue queue;
    LinePace line;
};

// The units at work on the terminal: takes what the program sends, lets every unit take it,
// queues each unit's replies and writes them out when they are due. Two units that answer at
// once both send, their characters mixed on the line.
class UnitLoop {
public:
    UnitLoop(const SimOptions& options, PseudoTerminal& terminal, std::vector<HostedUnit>& units,
             LineLog& log)
        : m_options(options)
        , m_terminal(terminal)
        , m_units(units)
        , m_log(log)
        , m_echo(Clock::duration::zero()) {}

    // Runs the units until a signal ends them, or until they hang up.
    void run() {
        if (m_options.faults.flood)
            logLine("flooding the line");
        for (;;) {
            if (hungUp())
                return;
            topUpFlood();
            m_terminal.clearExclusive();
            m_log.noteSettings(m_terminal.deviceFd());
            const Wake wake = waitForLine(nextSleep());
            m_log.noteSettings(m_terminal.deviceFd());
            if (wake == Wake::Stop || (wake == Wake::Input && !takeInput()))
                return;
            queueDueReplies();
            writeOut();
        }
    }

private:
    enum class Wake { Stop, Input, Idle };

    bool hungUp() {
        if (!m_options.faults.hangupAfter || m_received < *m_options.faults.hangupAfter)
            return false;
        // The line is cut: whatever the unit would still have sent is lost with it.
        logLine("hung up after " + std::to_string(m_received) + " bytes");
        m_terminal.close();
        return true;
    }

    void topUpFlood() {
        if (!m_options.faults.flood || m_outgoing.size() >= kFloodLow)
            return;
        const std::vector<Byte> more = m_noise.next(kFloodChunk);
        m_outgoing.insert(m_outgoing.end(), more.begin(), more.end());
    }

    // Until the next reply or character is due, at most kLongestSleep.
    std::chrono::milliseconds nextSleep() const {
        auto sleep = kLongestSleep;
        const auto sooner = [&sleep](std::optional<Clock::time_point> due) {
            if (due)
                sleep =
                    std::clamp(std::chrono::ceil<std::chrono::milliseconds>(*due - Clock::now()),
                               std::chrono::milliseconds(0), sleep);
        };
        sooner(m_echo.nextDue());
        for (const HostedUnit& unit : m_units) {
            sooner(unit.queue.nextDue());
            sooner(unit.line.nextDue());
        }
        return sleep;
    }

    // Waits for input, for room to write what is outgoing, for a signal or for sleep to pass.
    Wake waitForLine(std::chrono::milliseconds sleep) {
        pollfd fds[2] = {
            {m_terminal.unitFd(), short(POLLIN | (m_outgoing.empty() ? 0 : POLLOUT)), 0},
            {gSignalPipe[0], POLLIN, 0}};
        if (::poll(fds, 2, int(sleep.count())) < 0 && errno != EINTR) {
            std::fprintf(stderr, "qorzul-sim: poll: %s\n", std::strerror(errno));
            return Wake::Stop;
        }
        if (fds[1].revents & POLLIN)
            return Wake::Stop;
        return fds[0].revents & POLLIN ? Wake::Input : Wake::Idle;
    }

    // Reads what the program sent and lets every unit take it; false when the line hung up.
    bool takeInput() {
        Byte buffer[4096];
        const ssize_t got = ::read(m_terminal.unitFd(), buffer, sizeof buffer);
        if (got > 0) {
            m_log.noteReceived(Clock::now(), std::span<const Byte>(buffer, std::size_t(got)));
            if (m_options.echo)
                m_echo.add(Clock::now(), std::vector<Byte>(buffer, buffer + got), kEchoDelay);
            const std::size_t taken = bytesBeforeHangup(std::size_t(got));
            for (HostedUnit& unit : m_units)
                for (const UnitEvent& event :
                     unit.model.receive(std::span<const Byte>(buffer, taken)))
                    handle(unit, event);
            return !hungUp();
        }
        if (got < 0 && errno == EIO) {
            // No program has the device open right now; wait for the next one.
            ::poll(nullptr, 0, int(kNoProgramPause.count()));
        }
        return true;
    }

    // How many of got received bytes the unit takes before it hangs up; counts them as received.
    std::size_t bytesBeforeHangup(std::size_t got) {
        std::size_t take = got;
        if (m_options.faults.hangupAfter)
            take = std::size_t(std::clamp<long long>(*m_options.faults.hangupAfter - m_received, 0,
                                                     (long long)got));
        m_received += (long long)take;
        return take;
    }

    void handle(HostedUnit& unit, const UnitEvent& event) {
        switch (event.kind) {
        case UnitEvent::Kind::Frame:
            if (m_options.trace)
                printHex(unit.label + "rx", event.text, event.bytes);
            break;
        case UnitEvent::Kind::Log:
            // On a site every unit sees every frame: a frame for another unit is no news.
            if (m_units.size() < 2 || event.text.rfind("ignored: a frame for unit", 0) != 0)
                logLine(unit.label + event.text);
            break;
        case UnitEvent::Kind::Reply:
            unit.queue.push(Clock::now(), event.delay, event.bytes, event.text, event.pauseBefore);
            break;
        }
    }

    // Replies whose time has come go onto each unit's side of the line, which paces them.
    void queueDueReplies() {
        for (HostedUnit& unit : m_units)
            for (ReplyQueue::Reply& reply : unit.queue.takeDue(Clock::now())) {
                if (m_options.trace)
                    printHex(unit.label + "tx", reply.text, reply.bytes);
                if (!reply.text.empty()) // the characters past the last position are told with it
                    logLine(unit.label + reply.text);
                unit.line.add(Clock::now(), reply.bytes, reply.pauseBefore);
            }
    }

    // The characters due, and whatever the terminal did not take before, as far as it takes them.
    void writeOut() {
        const std::vector<Byte> echoed = m_echo.takeDue(Clock::now());
        m_outgoing.insert(m_outgoing.end(), echoed.begin(), echoed.end());
        for (HostedUnit& unit : m_units) {
            const std::vector<Byte> due = unit.line.takeDue(Clock::now());
            m_outgoing.insert(m_outgoing.end(), due.begin(), due.end());
        }
        if (m_outgoing.empty())
            return;
        const ssize_t sent = ::write(m_terminal.unitFd(), m_outgoing.data(), m_outgoing.size());
        if (sent > 0)
            m_outgoing.erase(m_outgoing.begin(), m_outgoing.begin() + sent);
    }

    const SimOptions& m_options;
    PseudoTerminal& m_terminal;
    std::vector<HostedUnit>& m_units;
    LineLog& m_log;
    std::vector<Byte> m_outgoing; // reply bytes the terminal has not taken yet
    LinePace m_echo;              // the program's own bytes on their way back (--echo)
    NoiseSource m_noise;
    long long m_received = 0; // bytes taken from the line
};

} // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    SimOptions options;
    std::string error;
    if (!parseSimOptions(std::vector<std::string>(argv + 1, argv + argc), options, error))
        return usageError(error);
    if (options.help) {
        std::fputs(simUsage(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("qorzul-sim %s\n", QORZUL_VERSION);
        return 0;
    }

    // A lone unit is the site of one, with no name in front of its log lines.
    const bool site = !options.units.empty();
    const std::vector<SimUnit> units =
        site ? options.units : std::vector<SimUnit>{{options.unitId, options.imagePath}};
    std::vector<ConfigImage> images(units.size());
    for (std::size_t i = 0; i < units.size(); ++i)
        if (!loadImage(units[i].imagePath, images[i]))
            return 1;
    if (!catchSignals()) {
        std::fprintf(stderr, "qorzul-sim: cannot catch signals: %s\n", std::strerror(errno));
        return 1;
    }
    PseudoTerminal terminal;
    LineLog lineLog;
    if (error = terminal.open(); error.empty() && !options.linkPath.empty())
        error = terminal.makeLink(options.linkPath);
    if (error.empty() && !options.lineLogPath.empty())
        error = lineLog.open(options.lineLogPath);
    if (!error.empty()) {
        std::fprintf(stderr, "qorzul-sim: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", terminal.devicePath().c_str());
    std::fflush(stdout);
    for (std::FILE* stream : {stdout, stderr})
        waitOnFullPipe(stream, false);

    UnitAnswering answering;
    answering.extra = options.extra;
    answering.trailerPause = options.trailerPause;
    if (options.lineRate)
        answering.delay = options.answerDelay;
    const auto characterTime =
        options.lineRate ? Clock::duration(kCharacterTime) : Clock::duration::zero();
    std::vector<HostedUnit> hosted;
    for (std::size_t i = 0; i < units.size(); ++i)
        hosted.emplace_back(
            site ? "unit " + std::string(units[i].id.begin(), units[i].id.end()) + ": " : "",
            UnitModel(images[i], units[i].id, options.faults, answering), characterTime);
    UnitLoop(options, terminal, hosted, lineLog).run();
    for (std::FILE* stream : {stdout, stderr})
        waitOnFullPipe(stream, true);

    if (!options.savePath.empty()) {
        const FileResult saved = WriteSettingsFile(options.savePath, hosted.front().model.image());
        if (!saved.ok) {
            std::fprintf(stderr, "qorzul-sim: %s\n", saved.message.english().c_str());
            return 1;
        }
        std::printf("saved %s\n", options.savePath.c_str());
    }
    return 0;
}
