// A site kept over time, in real time: qorzul-sim hosts three units (one a QOR-9VK in PAL) at the
// line's speed; qorzul-cli makes the site (site new), checks it (site check: each unit's quick
// read, compared with its file) and applies a configuration with one changed setting to the three
// (site apply: each unit's changed frame and its read-back; the QOR-9VK gets a configuration of
// its own model). Each time is printed beside its floor: for the check, the quick reads of the
// three units alone (qorzul-cli read --quick of each, timed here); for the apply, the changed
// frames at the line's pacing and their read-back's reply waits.
//
//     cmake --build build-release --target site_keep_bench && build-release/bench/site_keep_bench
//     [path/to/folder/with/qorzul-sim/and/qorzul-cli]

#include "TimedCli.h"
#include "files/SettingsFile.h"
#include "image/FactoryDefaults.h"
#include "image/SystemLayout.h"
#include "transfer/ChangePlan.h"
#include "transfer/TransferDuration.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

using namespace qorzul;

namespace {

constexpr const char* kFirmware = "338";

double secondsOf(Clock::Duration length) {
    return std::chrono::duration<double>(length).count();
}

using Run = bench::TimedRun;

bench::TimedRun runCli(const QString& cli, const QStringList& args, int expected = 0) {
    return bench::runCli("site_keep_bench", cli, args, expected);
}

void printBeside(const char* what, double seconds, double floor) {
    std::printf("%-40s %7.2f s  floor %7.2f s  %.3f x\n", what, seconds, floor, seconds / floor);
}

bool writeImage(const QString& path, const ConfigImage& image) {
    return WriteSettingsFile(path.toStdString(), image).ok;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::optional<bench::Tools> tools = bench::findTools("site_keep_bench", argc, argv);
    if (!tools)
        return 1;
    const QString& sim = tools->sim;
    const QString& cli = tools->cli;
    QTemporaryDir dir;
    // The automatic backups go to a folder of the benchmark's own.
    qputenv("XDG_DATA_HOME", dir.filePath("data").toLocal8Bit());
    const ClockFields clock = clockFieldsFrom(2026, 12, 17, 9, 0);
    const ConfigImage sixteen = factoryDefaultsImage(std::string(kSixteenCameraModel), true, clock);
    const ConfigImage nine = factoryDefaultsImage(std::string(kNineCameraModel), false, clock);
    const QString sixteenFile = dir.filePath("sixteen.txt");
    const QString nineFile = dir.filePath("nine.txt");
    // The one changed setting: the language, in the system block.
    ConfigImage sixteenChanged = sixteen;
    sixteenChanged.SysData[sys::kLanguage] = 1;
    ConfigImage nineChanged = nine;
    nineChanged.SysData[sys::kLanguage] = 1;
    const QString sixteenChangedFile = dir.filePath("sixteen-french.txt");
    const QString nineChangedFile = dir.filePath("nine-french.txt");
    if (!writeImage(sixteenFile, sixteen) || !writeImage(nineFile, nine) ||
        !writeImage(sixteenChangedFile, sixteenChanged) ||
        !writeImage(nineChangedFile, nineChanged)) {
        std::fprintf(stderr, "site_keep_bench: cannot write its settings files in %s.\n",
                     qPrintable(dir.path()));
        return 1;
    }

    QProcess simProcess;
    simProcess.start(sim, {"--line-rate", "--unit", "012=" + sixteenFile, "--unit",
                           "047=" + sixteenFile, "--unit", "083=" + nineFile});
    if (!simProcess.waitForStarted() || !simProcess.waitForReadyRead(5000)) {
        std::fprintf(stderr, "site_keep_bench: qorzul-sim did not start.\n");
        return 1;
    }
    const QString device = QString::fromUtf8(simProcess.readLine()).trimmed();
    std::printf("a site of 3 units (012, 047 QOR-16VK NTSC; 083 QOR-9VK PAL) at the line's speed "
                "(answers 200 ms after each request), on %s\n\n",
                qPrintable(device));
    int status = 0;
    const QString site = dir.filePath("site");

    // The floor of the check: each unit's quick read alone.
    double readsAlone = 0;
    for (const char* unit : {"012", "047", "083"}) {
        const Run read = runCli(cli, {"read", "--port", device, "--unit-id", unit, "--quick", "-o",
                                      dir.filePath(QString("alone-%1.txt").arg(unit))});
        status |= read.ok ? 0 : 1;
        readsAlone += read.seconds;
    }
    const Run made =
        runCli(cli, {"site", "new", site, "--port", device, "--units", "012,047,083", "--quick"});
    status |= made.ok ? 0 : 1;
    std::printf("%-40s %7.2f s  (a scan of 3 addresses and 3 quick reads)\n", "site new",
                made.seconds);
    const Run check = runCli(cli, {"site", "check", site});
    status |= check.ok && check.out.count("holds its configuration") == 3 ? 0 : 1;
    printBeside("site check of 3 units", check.seconds, readsAlone);

    // The floor of the apply: each unit's changed frame at the line's pacing, and its read-back.
    const ChangePlan sixteenPlan = ChangePlan::between(sixteen, sixteenChanged, kFirmware);
    const ChangePlan ninePlan = ChangePlan::between(nine, nineChanged, kFirmware);
    const auto unitFloor = [](const ChangePlan& plan) {
        return secondsOf(plan.duration() + TransferDuration::read(plan.blocks()));
    };
    // The QOR-16VK configuration goes to the two QOR-16VK units (the QOR-9VK is refused and sent
    // nothing), then the QOR-9VK's to it (the two others are refused).
    const Run applySixteen = runCli(cli, {"site", "apply", site, sixteenChangedFile}, 1);
    const Run applyNine = runCli(cli, {"site", "apply", site, nineChangedFile}, 1);
    status |= applySixteen.ok && applyNine.ok &&
                      applySixteen.out.count("written and verified (system block)") == 2 &&
                      applyNine.out.count("written and verified (system block)") == 1
                  ? 0
                  : 1;
    printBeside("site apply of 1 setting to 3 units", applySixteen.seconds + applyNine.seconds,
                2 * unitFloor(sixteenPlan) + unitFloor(ninePlan));
    std::printf("\n(the floor of the apply: %.2f s of frames and %.2f s of read-back for each "
                "unit)\n",
                secondsOf(sixteenPlan.duration()),
                secondsOf(TransferDuration::read(sixteenPlan.blocks())));

    simProcess.terminate();
    simProcess.waitForFinished(5000);
    return status;
}
