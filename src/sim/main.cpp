// qorzul-sim: a virtual unit on a pseudo-terminal, for tests and for training an installer.

#include "files/SettingsFile.h"
#include "image/FactoryDefaults.h"
#include "link/Timing.h"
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

using namespace qorzul;

namespace {

using Clock = std::chrono::steady_clock;

// The longest the loop sleeps, so the device's exclusive mark is cleared at least this often.
constexpr std::chrono::milliseconds kLongestSleep{1000};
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

void printHex(const char* direction, const std::string& text, const std::vector<Byte>& bytes) {
    std::fprintf(stderr, "%s %s (%zu bytes):", direction, text.c_str(), bytes.size());
    for (Byte b : bytes)
        std::fprintf(stderr, " %02X", b);
    std::fputc('\n', stderr);
    std::clearerr(stderr);
}

int usageError(const std::string& message) {
    std::fprintf(stderr, "qorzul-sim: %s\n\n%s", message.c_str(), simUsage());
    return 2;
}

bool loadImage(const SimOptions& options, ConfigImage& image) {
    if (options.imagePath.empty()) {
        image = factoryDefaultsImage("16VK", true, clockFieldsNow());
        return true;
    }
    const SettingsReadResult read = readSettingsFile(options.imagePath);
    if (!read.ok()) {
        std::fprintf(stderr, "qorzul-sim: %s\n", read.message.c_str());
        return false;
    }
    ApplySettingsValues(read.values, image);
    return true;
}

// The flood keeps at least this much waiting for the terminal, topped up this much at a time.
constexpr std::size_t kFloodLow = 1024;
constexpr std::size_t kFloodChunk = 4096;

// How many of got received bytes the unit takes before it hangs up; counts them in received.
std::size_t bytesBeforeHangup(const SimOptions& options, long long& received, std::size_t got) {
    std::size_t take = got;
    if (options.faults.hangupAfter)
        take = std::size_t(
            std::clamp<long long>(*options.faults.hangupAfter - received, 0, (long long)got));
    received += (long long)take;
    return take;
}

// Runs the unit until a signal ends it, or until it hangs up.
void run(const SimOptions& options, PseudoTerminal& terminal, UnitModel& unit) {
    ReplyQueue queue;
    LinePace line(options.lineRate ? Clock::duration(kCharacterTime) : Clock::duration::zero());
    std::vector<Byte> outgoing; // reply bytes the terminal has not taken yet
    NoiseSource noise;
    long long received = 0;
    if (options.faults.flood)
        logLine("flooding the line");
    const auto hungUp = [&] {
        if (!options.faults.hangupAfter || received < *options.faults.hangupAfter)
            return false;
        // The line is cut: whatever the unit would still have sent is lost with it.
        logLine("hung up after " + std::to_string(received) + " bytes");
        terminal.close();
        return true;
    };
    for (;;) {
        if (hungUp())
            return;
        if (options.faults.flood && outgoing.size() < kFloodLow) {
            const std::vector<Byte> more = noise.next(kFloodChunk);
            outgoing.insert(outgoing.end(), more.begin(), more.end());
        }
        terminal.clearExclusive();
        auto sleep = kLongestSleep;
        for (auto due : {queue.nextDue(), line.nextDue()})
            if (due)
                sleep =
                    std::clamp(std::chrono::ceil<std::chrono::milliseconds>(*due - Clock::now()),
                               std::chrono::milliseconds(0), sleep);
        pollfd fds[2] = {{terminal.unitFd(), short(POLLIN | (outgoing.empty() ? 0 : POLLOUT)), 0},
                         {gSignalPipe[0], POLLIN, 0}};
        if (::poll(fds, 2, int(sleep.count())) < 0 && errno != EINTR) {
            std::fprintf(stderr, "qorzul-sim: poll: %s\n", std::strerror(errno));
            return;
        }
        if (fds[1].revents & POLLIN)
            return;

        if (fds[0].revents & POLLIN) {
            Byte buffer[4096];
            const ssize_t got = ::read(terminal.unitFd(), buffer, sizeof buffer);
            if (got > 0) {
                const std::size_t taken = bytesBeforeHangup(options, received, std::size_t(got));
                for (const UnitEvent& event : unit.receive(std::span<const Byte>(buffer, taken))) {
                    switch (event.kind) {
                    case UnitEvent::Kind::Frame:
                        if (options.trace)
                            printHex("rx", event.text, event.bytes);
                        break;
                    case UnitEvent::Kind::Log:
                        logLine(event.text);
                        break;
                    case UnitEvent::Kind::Reply:
                        queue.push(Clock::now(), event.delay, event.bytes, event.text);
                        break;
                    }
                }
                if (hungUp())
                    return;
            } else if (got < 0 && errno == EIO) {
                // No program has the device open right now; wait for the next one.
                ::poll(nullptr, 0, int(kNoProgramPause.count()));
            }
        }

        for (ReplyQueue::Reply& reply : queue.takeDue(Clock::now())) {
            if (options.trace)
                printHex("tx", reply.text, reply.bytes);
            logLine(reply.text);
            line.add(Clock::now(), reply.bytes);
        }
        const std::vector<Byte> due = line.takeDue(Clock::now());
        outgoing.insert(outgoing.end(), due.begin(), due.end());
        if (!outgoing.empty()) {
            const ssize_t sent = ::write(terminal.unitFd(), outgoing.data(), outgoing.size());
            if (sent > 0)
                outgoing.erase(outgoing.begin(), outgoing.begin() + sent);
        }
    }
}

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

    ConfigImage image;
    if (!loadImage(options, image))
        return 1;
    if (!catchSignals()) {
        std::fprintf(stderr, "qorzul-sim: cannot catch signals: %s\n", std::strerror(errno));
        return 1;
    }
    PseudoTerminal terminal;
    if (error = terminal.open(); error.empty() && !options.linkPath.empty())
        error = terminal.makeLink(options.linkPath);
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
    if (options.lineRate)
        answering.delay = options.answerDelay;
    UnitModel unit(image, options.unitId, options.faults, answering);
    run(options, terminal, unit);
    for (std::FILE* stream : {stdout, stderr})
        waitOnFullPipe(stream, true);

    if (!options.savePath.empty()) {
        const FileResult saved = WriteSettingsFile(options.savePath, unit.image());
        if (!saved.ok) {
            std::fprintf(stderr, "qorzul-sim: %s\n", saved.message.c_str());
            return 1;
        }
        std::printf("saved %s\n", options.savePath.c_str());
    }
    return 0;
}
