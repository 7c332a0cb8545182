// A site of three units on one line, in real time: qorzul-cli scans the addresses 000-099 of a
// qorzul-sim that hosts them at the line's speed, then writes one changed camera title to the three
// and reads it back. Each time is printed beside its floor: the frames' own time at the line's
// pacing plus the waits the program keeps (the presence wait for an empty address, the whole reply
// wait of each of the two requests to a unit that answers, the rest of the reply wait after the
// last address, the reply wait of each read-back request). Both run twice: on a line as the
// simulator has it by default, and on a line that echoes what the program sends, with units whose
// replies start with random characters instead of the request's header.
//
//     cmake --build build-release --target site_bench && build-release/bench/site_bench
//     [path/to/folder/with/qorzul-sim/and/qorzul-cli]

#include "TimedCli.h"
#include "files/SettingsFile.h"
#include "image/FactoryDefaults.h"
#include "transfer/ChangePlan.h"
#include "transfer/SiteScan.h"
#include "transfer/TransferDuration.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

using namespace qorzul;

namespace {

constexpr const char* kUnits[] = {"012", "047", "083"};
constexpr const char* kFirmware = "338";

double secondsOf(Clock::Duration length) {
    return std::chrono::duration<double>(length).count();
}

using Run = bench::TimedRun;

bench::TimedRun runCli(const QString& cli, const QStringList& args, int expected = 0) {
    return bench::runCli("site_bench", cli, args, expected);
}

void printBeside(const char* what, double seconds, Clock::Duration floor) {
    std::printf("%-34s %7.2f s  floor %7.2f s  %.3f x\n", what, seconds, secondsOf(floor),
                seconds / secondsOf(floor));
}

// Scans the site and writes one title to each unit on one kind of line; 0 when both worked.
int runSite(const QString& sim, const QString& cli, const char* lineName,
            const QStringList& lineArgs, const QString& baseFile, const QString& changedFile,
            const ConfigImage& base, const ConfigImage& changed) {
    QStringList simArgs{"--line-rate"};
    simArgs << lineArgs;
    QStringList unitList;
    for (const char* unit : kUnits) {
        simArgs << "--unit" << QString(unit) + "=" + baseFile;
        unitList << unit;
    }
    QProcess simProcess;
    simProcess.start(sim, simArgs);
    if (!simProcess.waitForStarted() || !simProcess.waitForReadyRead(5000)) {
        std::fprintf(stderr, "site_bench: qorzul-sim did not start.\n");
        return 1;
    }
    const QString device = QString::fromUtf8(simProcess.readLine()).trimmed();
    std::printf("a site of %lld units at the line's speed (answers 200 ms after each request), "
                "%s, on %s\n\n",
                static_cast<long long>(std::size(kUnits)), lineName, qPrintable(device));

    int status = 0;
    // An empty address costs its request and the presence wait; a unit that answers, its system
    // and its camera 1 request, each with the whole reply wait, since each reply is taken whole
    // before anything else is asked.
    const Clock::Duration scanFloor =
        SiteScan::duration(100 - std::size(kUnits), SiteScan::kPresenceWait) +
        SiteScan::unitDuration() * std::ptrdiff_t(std::size(kUnits));
    const Run scan = runCli(cli, {"scan", "--port", device, "--from", "000", "--to", "099"});
    status |= scan.ok && scan.out.contains("3 units found at 100 addresses.") ? 0 : 1;
    printBeside("scan 000-099, 3 units found", scan.seconds, scanFloor);

    // Each unit: the one changed camera frame, then its camera block read back.
    const ChangePlan plan = ChangePlan::between(base, changed, kFirmware);
    const Clock::Duration oneUnit = plan.duration() + TransferDuration::read(plan.blocks());
    const Clock::Duration writeFloor = oneUnit * std::ptrdiff_t(std::size(kUnits));
    const Run write = runCli(cli, {"write", "--port", device, "--units", unitList.join(','),
                                   "--changed-from", baseFile, "--verify", changedFile});
    status |=
        write.ok && write.out.count("written and verified") == qsizetype(std::size(kUnits)) ? 0 : 1;
    printBeside("one title to 3 units, verified", write.seconds, writeFloor);
    std::printf("\n(the floor of the write: %.2f s of frames and %.2f s of read-back for each "
                "unit)\n\n",
                secondsOf(plan.duration()), secondsOf(TransferDuration::read(plan.blocks())));

    simProcess.terminate();
    simProcess.waitForFinished(5000);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::optional<bench::Tools> tools = bench::findTools("site_bench", argc, argv);
    if (!tools)
        return 1;
    const QString& sim = tools->sim;
    const QString& cli = tools->cli;
    QTemporaryDir dir;
    // The automatic backups of the write go to a folder of the benchmark's own.
    qputenv("XDG_DATA_HOME", dir.filePath("data").toLocal8Bit());
    const ConfigImage base = factoryDefaultsImage(std::string(kSixteenCameraModel), false,
                                                  clockFieldsFrom(2026, 12, 17, 9, 0));
    ConfigImage changed = base;
    changed.CamData[0][0] = 'G';
    changed.CamData[0][1] = 'A';
    const QString baseFile = dir.filePath("base.txt");
    const QString changedFile = dir.filePath("changed.txt");
    if (!WriteSettingsFile(baseFile.toStdString(), base).ok ||
        !WriteSettingsFile(changedFile.toStdString(), changed).ok) {
        std::fprintf(stderr, "site_bench: cannot write its settings files in %s.\n",
                     qPrintable(dir.path()));
        return 1;
    }

    // The line as the simulator has it by default, and the line as the field may have it.
    const std::pair<const char*, QStringList> kLines[] = {
        {"the request's header in each reply, no echo", {}},
        {"random first characters, an echoing line", {"--reply-start", "random", "--echo"}},
    };
    int status = 0;
    for (const auto& [lineName, lineArgs] : kLines)
        status |= runSite(sim, cli, lineName, lineArgs, baseFile, changedFile, base, changed);
    return status;
}
