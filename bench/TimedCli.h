#pragma once

// Runs qorzul-cli to its end and times it, for the benchmarks that drive it.

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace qorzul::bench {

struct TimedRun {
    bool ok = false;
    double seconds = 0;
    QByteArray out;
};

// At most ten minutes; ok when it ended with `expected`. A run that did not is said on stderr
// under the benchmark's name, with what it printed.
inline TimedRun runCli(const char* benchmark, const QString& cli, const QStringList& args,
                       int expected = 0) {
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(cli, args);
    TimedRun run;
    if (!process.waitForFinished(600000)) {
        process.kill();
        process.waitForFinished();
    }
    run.seconds = double(timer.elapsed()) / 1000.0;
    run.out = process.readAllStandardOutput();
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == expected;
    if (!run.ok)
        std::fprintf(stderr, "%s: qorzul-cli %s failed:\n%s%s\n", benchmark,
                     qPrintable(args.join(' ')), run.out.constData(),
                     process.readAllStandardError().constData());
    return run;
}

// qorzul-sim and qorzul-cli, in the folder the benchmark's first argument names or else in the
// build tree's src/ beside it; none (said on stderr) when either is not built.
struct Tools {
    QString sim;
    QString cli;
};
inline std::optional<Tools> findTools(const char* benchmark, int argc, char** argv) {
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QCoreApplication::applicationDirPath() + "/../src";
    Tools tools{folder + "/qorzul-sim", folder + "/qorzul-cli"};
    if (!QFileInfo(tools.sim).isExecutable() || !QFileInfo(tools.cli).isExecutable()) {
        std::fprintf(stderr,
                     "%s: no qorzul-sim and qorzul-cli in %s; build them or name their folder.\n",
                     benchmark, qPrintable(folder));
        return std::nullopt;
    }
    return tools;
}

} // namespace qorzul::bench
