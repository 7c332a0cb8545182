#pragma once

// Runs qorzul-cli to its end and times it, for the benchmarks that drive it.

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdio>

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

} // namespace qorzul::bench
