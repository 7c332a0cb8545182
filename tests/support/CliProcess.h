#pragma once

// Runs the command-line tools built beside the tests. Header only: the support library itself
// links no Qt.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace qorzul::test {

// The folder CTest names in QORZUL_BUILD_DIR; the tools are in its src/.
inline QString toolPath(const QString& name) {
    return qEnvironmentVariable("QORZUL_BUILD_DIR") + "/src/" + name;
}

struct CliResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    bool finished = false;
};

// Ends a process that may still run: asked first, killed when it does not end.
inline void stopProcess(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

// Starts qorzul-sim with args and returns the device path it prints first; empty when it did not
// start or printed nothing within 5 s.
inline QString startSim(QProcess& sim, const QStringList& args) {
    sim.start(toolPath("qorzul-sim"), args);
    if (!sim.waitForStarted())
        return {};
    while (!sim.canReadLine() && sim.waitForReadyRead(5000)) {
    }
    return QString::fromUtf8(sim.readLine()).trimmed();
}

inline CliResult runCli(const QStringList& arguments, int timeoutMs = 30000) {
    QProcess process;
    process.start(toolPath("qorzul-cli"), arguments);
    CliResult result;
    if (!process.waitForStarted()) {
        result.err = "qorzul-cli did not start: " + process.errorString().toUtf8();
        return result;
    }
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        process.waitForFinished();
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

} // namespace qorzul::test
