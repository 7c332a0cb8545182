// A real write and a real read against qorzul-sim over pseudo-terminals, timed against the least
// time the line's pacing allows, then the same through ser2net (raw TCP and RFC 2217). Between the
// program and the sim sits a relay on a second pseudo-terminal that stamps every byte the program
// sends, so the spacing on the line is measured where the unit would see it. The sim answers at the
// line's speed (1200 baud, 200 ms after each request, 20 characters more than are read), so the
// quick read, the changes-only write and the cycle of one change are measured against what a unit
// does.
//
//     cmake --build build --target transfer_bench && build/bench/transfer_bench
//     [path/to/qorzul-sim]

#include "image/FactoryDefaults.h"
#include "link/SerialLink.h"
#include "link/SteadyClock.h"
#include "link/qt/DevicePort.h"
#include "link/qt/QtSerialPort.h"
#include "support/Ser2net.h"
#include "transfer/ReadConfiguration.h"
#include "transfer/StoreFrames.h"
#include "transfer/TransferDuration.h"
#include "transfer/WriteConfiguration.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <optional>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace qorzul;
using SteadyTime = std::chrono::steady_clock::time_point;

namespace {

void makeRaw(int fd) {
    termios settings{};
    ::tcgetattr(fd, &settings);
    ::cfmakeraw(&settings);
    ::tcsetattr(fd, TCSANOW, &settings);
}

// Passes bytes both ways between the program's pseudo-terminal and the sim's device, stamping
// each byte the program sends with the moment the relay took it.
class Relay {
public:
    bool open(const std::string& simDevice) {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return false;
        m_programDevice = ::ptsname(m_master);
        // Hold the program's side open, so the master never sees a hang-up between runs.
        m_programHold = ::open(m_programDevice.c_str(), O_RDWR | O_NOCTTY);
        makeRaw(m_programHold);
        m_sim = ::open(simDevice.c_str(), O_RDWR | O_NOCTTY);
        if (m_sim < 0)
            return false;
        makeRaw(m_sim);
        m_thread = std::thread([this] { run(); });
        return true;
    }
    ~Relay() {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        for (int fd : {m_master, m_programHold, m_sim})
            if (fd >= 0)
                ::close(fd);
    }
    const std::string& programDevice() const { return m_programDevice; }

    // The stamps taken since the last call.
    std::vector<SteadyTime> takeStamps() {
        std::lock_guard lock(m_mutex);
        return std::exchange(m_stamps, {});
    }

private:
    void run() {
        while (!m_stop) {
            pollfd fds[2] = {{m_master, POLLIN, 0}, {m_sim, POLLIN, 0}};
            if (::poll(fds, 2, 50) <= 0)
                continue;
            unsigned char buffer[512];
            if (fds[0].revents & POLLIN) {
                const ssize_t n = ::read(m_master, buffer, sizeof buffer);
                const SteadyTime now = std::chrono::steady_clock::now();
                if (n > 0) {
                    {
                        std::lock_guard lock(m_mutex);
                        m_stamps.insert(m_stamps.end(), std::size_t(n), now);
                    }
                    [[maybe_unused]] auto w = ::write(m_sim, buffer, std::size_t(n));
                }
            }
            if (fds[1].revents & POLLIN) {
                const ssize_t n = ::read(m_sim, buffer, sizeof buffer);
                if (n > 0) {
                    [[maybe_unused]] auto w = ::write(m_master, buffer, std::size_t(n));
                }
            }
        }
    }

    int m_master = -1;
    int m_programHold = -1;
    int m_sim = -1;
    std::string m_programDevice;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::vector<SteadyTime> m_stamps;
};

// The program's side: stamps each byte at the moment it is handed to the port, before the
// write call, which is where the link's pacing applies.
class StampingPort : public SerialPort {
public:
    StampingPort(std::unique_ptr<SerialPort> port, std::vector<SteadyTime>& stamps)
        : m_port(std::move(port))
        , m_stamps(stamps) {}
    Message open(const std::string& device, const LineSettings& settings) override {
        return m_port->open(device, settings);
    }
    bool isOpen() const override { return m_port->isOpen(); }
    bool writeByte(std::uint8_t byte) override {
        m_stamps.push_back(std::chrono::steady_clock::now());
        return m_port->writeByte(byte);
    }
    Message errorString() const override { return m_port->errorString(); }
    std::size_t bytesWaiting() override { return m_port->bytesWaiting(); }
    Bytes takeAll() override { return m_port->takeAll(); }
    void discardInput() override { m_port->discardInput(); }

private:
    std::unique_ptr<SerialPort> m_port;
    std::vector<SteadyTime>& m_stamps;
};

struct Spacing {
    double least = 0;
    double median = 0;
    double most = 0;
    std::size_t below10 = 0;
    std::size_t below9_5 = 0;
    std::size_t below5 = 0;
};

// Gaps between consecutive bytes in milliseconds. The gaps of a read include the 2.5 s reply
// waits; the least gap is what matters.
Spacing spacingOf(const std::vector<SteadyTime>& stamps) {
    std::vector<double> gaps;
    for (std::size_t i = 1; i < stamps.size(); ++i)
        gaps.push_back(
            std::chrono::duration<double, std::milli>(stamps[i] - stamps[i - 1]).count());
    Spacing s;
    if (gaps.empty())
        return s;
    std::sort(gaps.begin(), gaps.end());
    s.least = gaps.front();
    s.median = gaps[gaps.size() / 2];
    s.most = gaps.back();
    const auto below = [&gaps](double limit) {
        return std::size_t(
            std::count_if(gaps.begin(), gaps.end(), [limit](double g) { return g < limit; }));
    };
    s.below10 = below(10.0);
    s.below9_5 = below(9.5);
    s.below5 = below(5.0);
    return s;
}

void report(const char* what, std::chrono::steady_clock::duration took,
            std::chrono::steady_clock::duration least, const std::vector<SteadyTime>& programStamps,
            const std::vector<SteadyTime>& lineStamps, double goal) {
    using ms = std::chrono::duration<double, std::milli>;
    const double ratio = ms(took).count() / ms(least).count();
    std::printf("%-5s %9.1f ms  least %9.1f ms  ratio %.4f (goal <= %.2f: %s)\n", what,
                ms(took).count(), ms(least).count(), ratio, goal, ratio <= goal ? "met" : "missed");
    const Spacing p = spacingOf(programStamps);
    std::printf("      at the port:  %zu bytes, spacing least %.3f ms, median %.3f ms, %zu gaps "
                "under 10 ms\n",
                programStamps.size(), p.least, p.median, p.below10);
    // The relay wakes when the system lets it, so under load its stamps jitter by the scheduling
    // delay; a short gap here after a long one is that jitter, not the program.
    const Spacing l = spacingOf(lineStamps);
    std::printf("      at the relay: %zu bytes, spacing least %.3f ms, median %.3f ms, %zu gaps "
                "under 10 ms, %zu under 9.5 ms, %zu under 5 ms\n",
                lineStamps.size(), l.least, l.median, l.below10, l.below9_5, l.below5);
}

double msOf(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

template <typename Run> std::chrono::steady_clock::duration timed(Run run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::steady_clock::now() - start;
}

// The quick read against the standard one just made, a changes-only write of one camera title,
// and the cycle of one change: edit a title, write the changes, read them back quickly.
int benchQuick(SerialLink& link, ModeSettings& mode, const ConfigImage& unit,
               const ConfigImage& standardBack, std::chrono::steady_clock::duration writeTook,
               std::chrono::steady_clock::duration readTook) {
    TransferObserver quiet;
    ConfigImage quickBack = factoryDefaultsImage("16VK", true, clockFieldsNow());
    TransferResult result;
    const auto quickTook = timed(
        [&] { result = readConfiguration(link, mode, quickBack, {}, quiet, ReplyWait::Quick); });
    if (!result.ok) {
        std::fprintf(stderr, "transfer_bench: %s\n", result.message.english().c_str());
        return 1;
    }
    const double ratio = msOf(quickTook) / msOf(readTook);
    std::printf("\nagainst a unit answering at the line's speed (200 ms, 20 characters more)\n");
    std::printf("standard read       %9.1f ms\n", msOf(readTook));
    std::printf("quick read          %9.1f ms  ratio %.3f (goal <= 0.68: %s), image %s\n",
                msOf(quickTook), ratio, ratio <= 0.68 ? "met" : "missed",
                quickBack.sameTables(standardBack) ? "identical" : "DIFFERENT");

    // One title changed against what the unit holds, written and proved.
    ConfigImage changed = unit;
    const char door[] = "DOOR";
    std::copy(door, door + 4, changed.CamData[2].begin() + 4);
    std::vector<StoreFrame> frames = changedStoreFrames(unit, changed, mode.FirmwareRevision);
    const auto changesTook =
        timed([&] { result = writeFrames(link, mode, changed, frames, {}, quiet); });
    std::printf("full write          %9.1f ms\n", msOf(writeTook));
    std::printf("changes-only write  %9.1f ms  (%zu frame: one camera title; least %.1f ms)\n",
                msOf(changesTook), frames.size(), msOf(TransferDuration::frames(frames)));

    // The cycle: change the title again, write the changes, verify them with a quick read.
    bool holds = false;
    const auto cycleTook = timed([&] {
        ConfigImage next = changed;
        const char gate[] = "GATE";
        std::copy(gate, gate + 4, next.CamData[2].begin() + 4);
        frames = changedStoreFrames(changed, next, mode.FirmwareRevision);
        if (!(result = writeFrames(link, mode, next, frames, {}, quiet)).ok)
            return;
        ConfigImage held = next;
        result = readBlocks(link, mode, held, {}, quiet, blocksOf(frames), ReplyWait::Quick);
        holds = result.ok && held.sameTables(next);
    });
    const auto standardCycle = writeTook + readTook;
    std::printf("cycle of one change %9.1f ms  write changes + quick verify (goal < 5 s: %s), "
                "unit %s\n",
                msOf(cycleTook), msOf(cycleTook) < 5000 ? "met" : "missed",
                holds ? "holds it" : "DIFFERS");
    std::printf("standard cycle      %9.1f ms  full write + standard read, %.1f times longer\n",
                msOf(standardCycle), msOf(standardCycle) / msOf(cycleTook));
    return holds && quickBack.sameTables(standardBack) ? 0 : 1;
}

// The same write and read through ser2net, raw TCP and RFC 2217, whose connector is the relay's
// terminal: the relay stamps the bytes where the unit would see them, as for the local run.
int benchThroughSer2net(Relay& relay, const ConfigImage& image,
                        std::chrono::steady_clock::duration localWrite,
                        std::chrono::steady_clock::duration localRead) {
    QTemporaryDir dir;
    test::Ser2net server;
    std::vector<test::Ser2net::Connection> connections{
        {QString::fromStdString(relay.programDevice()), false},
        {QString::fromStdString(relay.programDevice()), true, QStringLiteral("9600n82,rtscts")}};
    if (const QString error = server.start(dir.path(), connections); !error.isEmpty()) {
        std::fprintf(stderr, "transfer_bench: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("\nthrough ser2net on 127.0.0.1 (its connector on the relay's terminal)\n");
    std::printf("local  write %9.1f ms  read %9.1f ms\n", msOf(localWrite), msOf(localRead));
    int status = 0;
    for (const test::Ser2net::Connection& c : connections) {
        ModeSettings mode;
        mode.UnitId = {'0', '0', '0'};
        mode.FirmwareRevision = "338";
        SteadyClock clock;
        std::vector<SteadyTime> programStamps;
        const SerialPortFactory real = DevicePort::factory();
        const SerialPortFactory stamping = [&](int port) -> std::unique_ptr<SerialPort> {
            return std::make_unique<StampingPort>(real(port), programStamps);
        };
        SerialLink link(mode, stamping, clock);
        if (const std::string error = link.openDevice(c.url().toStdString(), "1200").english();
            !error.empty()) {
            std::fprintf(stderr, "transfer_bench: %s\n", error.c_str());
            return 1;
        }
        relay.takeStamps();
        TransferObserver quiet;
        TransferResult written;
        const auto writeTook =
            timed([&] { written = writeConfiguration(link, mode, image, {}, quiet); });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto writeStamps = relay.takeStamps();
        const auto writeProgramStamps = std::exchange(programStamps, {});
        ConfigImage back = factoryDefaultsImage("16VK", true, clockFieldsNow());
        TransferResult read;
        const auto readTook = timed([&] { read = readConfiguration(link, mode, back, {}, quiet); });
        const auto readStamps = relay.takeStamps();
        if (!written.ok || !read.ok) {
            std::fprintf(stderr, "transfer_bench: %s\n",
                         (written.ok ? read.message : written.message).english().c_str());
            status = 1;
            continue;
        }
        const std::string kind = c.rfc2217 ? "rfc2217" : "raw";
        std::printf("%-7s write %9.1f ms  read %9.1f ms  (local %+.1f ms, %+.1f ms), image %s\n",
                    kind.c_str(), msOf(writeTook), msOf(readTook), msOf(writeTook - localWrite),
                    msOf(readTook - localRead), back.sameTables(image) ? "identical" : "DIFFERENT");
        report("write", writeTook, TransferDuration::write(image, "338"), writeProgramStamps,
               writeStamps, 1.05);
        report("read", readTook, TransferDuration::read(), programStamps, readStamps, 1.05);
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString sim = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                 : QCoreApplication::applicationDirPath() + "/../src/qorzul-sim";
    if (!QFileInfo(sim).isExecutable()) {
        std::fprintf(stderr, "transfer_bench: no qorzul-sim at %s; build it or name it.\n",
                     qPrintable(sim));
        return 1;
    }
    QProcess simProcess;
    simProcess.start(sim, {"--line-rate", "--answer-delay", "200", "--extra", "20"});
    if (!simProcess.waitForStarted() || !simProcess.waitForReadyRead(5000)) {
        std::fprintf(stderr, "transfer_bench: qorzul-sim did not start.\n");
        return 1;
    }
    const std::string simDevice = simProcess.readLine().trimmed().toStdString();

    int status = 0;
    {
        std::optional<
            std::pair<std::chrono::steady_clock::duration, std::chrono::steady_clock::duration>>
            localTimes;
        ConfigImage localImage;
        Relay relay;
        if (!relay.open(simDevice)) {
            std::fprintf(stderr, "transfer_bench: cannot open the relay to %s.\n",
                         simDevice.c_str());
            status = 1;
        } else {
            ModeSettings mode;
            mode.UnitId = {'0', '0', '0'};
            mode.FirmwareRevision = "338";
            SteadyClock clock;
            const std::string device = relay.programDevice();
            std::vector<SteadyTime> programStamps;
            const SerialPortFactory real = QtSerialPort::factory();
            const SerialPortFactory stamping = [&](int port) -> std::unique_ptr<SerialPort> {
                return std::make_unique<StampingPort>(real(port), programStamps);
            };
            SerialLink link(mode, stamping, clock, [&](int) { return device; });
            if (const std::string error = link.OpenPort(1, "1200").english(); !error.empty()) {
                std::fprintf(stderr, "transfer_bench: %s\n", error.c_str());
                status = 1;
            } else {
                ConfigImage image = factoryDefaultsImage("16VK", true, clockFieldsNow());
                image.CamData[4][30] = 13; // one escaped 13 in a camera record
                TransferObserver quiet;

                auto start = std::chrono::steady_clock::now();
                const TransferResult written = writeConfiguration(link, mode, image, {}, quiet);
                const auto writeTook = std::chrono::steady_clock::now() - start;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                const auto writeStamps = relay.takeStamps();
                const auto writeProgramStamps = std::exchange(programStamps, {});

                start = std::chrono::steady_clock::now();
                ConfigImage back = factoryDefaultsImage("16VK", true, clockFieldsNow());
                const TransferResult read = readConfiguration(link, mode, back, {}, quiet);
                const auto readTook = std::chrono::steady_clock::now() - start;
                const auto readStamps = relay.takeStamps();

                if (!written.ok || !read.ok) {
                    std::fprintf(stderr, "transfer_bench: %s\n",
                                 (written.ok ? read.message : written.message).english().c_str());
                    status = 1;
                } else {
                    std::printf("transfer over a pseudo-terminal against qorzul-sim\n");
                    report("write", writeTook, TransferDuration::write(image, "338"),
                           writeProgramStamps, writeStamps, 1.02);
                    report("read", readTook, TransferDuration::read(), programStamps, readStamps,
                           1.01);
                    status = benchQuick(link, mode, image, back, writeTook, readTook);
                    localTimes = {writeTook, readTook};
                    localImage = image;
                }
            }
        }
        if (status == 0 && localTimes)
            status = benchThroughSer2net(relay, localImage, localTimes->first, localTimes->second);
    }
    simProcess.terminate();
    if (!simProcess.waitForFinished(5000)) {
        simProcess.kill();
        simProcess.waitForFinished();
    }
    return status;
}
