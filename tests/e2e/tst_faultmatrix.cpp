// qorzul-cli against a misbehaving qorzul-sim over a real pseudo-terminal: every fault ends with
// its own message within a bounded time, and leaves every file as it was. The cases fail early in
// the sequence where they can (camera 1) and all run at once, each with its own unit, so the table
// costs about as long as its longest case (a short tables reply comes after sixteen cameras, and
// so do the tables' trailing characters that come too late).

#include "files/SettingsFile.h"
#include "image/FactoryDefaults.h"
#include "support/CliProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>
#include <memory>

using namespace qorzul;
using qorzul::test::startSim;
using qorzul::test::toolPath;

namespace {

// What one case does: the unit's faults, the command and what it must end with.
struct Case {
    QStringList simArgs;  // "FILE" stands for the case's file
    QString command;      // read, write, key or verify
    QStringList operands; // after the port: keys; "FILE" stands for the case's file
    int exitCode;
    QString message;       // a piece of standard error; empty for a success
    int boundMs;           // the case ends within this
    bool portGone = false; // the unit is gone before the command starts
};

// A file that must stay as it is: for read the output that exists beforehand, else the input.
QByteArray fileBytes(const QString& path) {
    ConfigImage image = factoryDefaultsImage("16VK", true, clockFieldsFrom(2025, 6, 7, 8, 9));
    const char title[] = "KEEP";
    std::copy(title, title + 4, image.CamData[0].begin() + 4);
    if (!WriteSettingsFile(path.toStdString(), image).ok)
        return {};
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    file.remove();
    return bytes;
}

const QString kReadAgain = QStringLiteral("read again");
// Each request is 11 bytes: two carriage returns, "=000", the code, a carriage return.
constexpr int kRequestBytes = 11;

const std::map<QString, Case>& cases() {
    static const std::map<QString, Case> table{
        {"read: silent unit",
         {{"--silent"}, "read", {}, 1, "No reply from the unit for camera 1.", 8000}},
        {"read: short reply for camera 1",
         {{"--short-reply", "camera:1:100"},
          "read",
          {},
          1,
          "The reply from the unit for camera 1 was too short (100 of 141 characters)",
          8000}},
        {"read: short reply for the tables",
         {{"--short-reply", "tables:200"},
          "read",
          {},
          1,
          "The reply from the unit for the sequence and display tables was too short (200 of 248",
          70000}},
        {"verify: short reply for the system block",
         {{"--short-reply", "system:50"},
          "verify",
          {"FILE"},
          1,
          "The reply from the unit for the system settings was too short (50 of 109",
          75000}},
        {"read: late reply",
         {{"--late", "camera:1:3000"},
          "read",
          {},
          1,
          "No reply from the unit for camera 1.",
          8000}},
        {"read: garbage instead of a reply",
         {{"--garbage", "camera:1"},
          "read",
          {},
          1,
          "The reply from the unit for camera 1 was too short (70 of 141 characters)",
          8000}},
        {"verify: garbage instead of a reply",
         {{"--garbage", "camera:1"},
          "verify",
          {"FILE"},
          1,
          "The reply from the unit for camera 1 was too short (70 of 141 characters)",
          8000}},
        {"read: a flood that never stops",
         {{"--flood"},
          "read",
          {},
          1,
          "More came over the line for camera 1 than the unit sends",
          10000}},
        {"key: a flood that never stops", {{"--flood"}, "key", {"10"}, 0, {}, 5000}},
        {"write: a flood that never stops", {{"--flood"}, "write", {"FILE"}, 0, {}, 90000}},
        {"read: a unit answering to another address",
         {{"--unit-id", "001"},
          "read",
          {},
          1,
          "No reply from the unit for camera 1. Check that the unit is on, that the cable leads "
          "to it and that the unit address is right.",
          8000}},
        {"read: line gone while asking for camera 2",
         {{"--hangup-after", QString::number(kRequestBytes + 5)},
          "read",
          {},
          1,
          "The serial port stopped taking data",
          10000}},
        {"verify: line gone while waiting for the reply of camera 2",
         {{"--hangup-after", QString::number(2 * kRequestBytes)},
          "verify",
          {"FILE"},
          1,
          "The serial port stopped taking data",
          10000}},
        {"write: line gone in the middle of camera 1",
         {{"--hangup-after", "60"},
          "write",
          {"FILE"},
          1,
          "The serial port stopped taking data",
          8000}},
        {"key: line gone in the middle of the key",
         {{"--hangup-after", "5"},
          "key",
          {"10", "Mov B"},
          1,
          "The serial port stopped taking data",
          5000}},
        {"read: port gone before the read",
         {{}, "read", {}, 1, "There is no serial port", 5000, true}},
        {"write: port gone before the write",
         {{}, "write", {"FILE"}, 1, "There is no serial port", 5000, true}},
        {"key: port gone before the key",
         {{}, "key", {"Setup"}, 1, "There is no serial port", 5000, true}},
        // A unit at the line's pace that sends its 20 trailing characters after a silence: the
        // tables' come after the wait, where they would shift the system block's reply.
        {"read --quick: trailing characters after 300 ms",
         {{"--line-rate", "--extra", "20", "--trailer-pause", "300"},
          "read",
          {"--quick"},
          1,
          "The reply from the unit for the sequence and display tables held 0 characters after "
          "the last position read, where the reply for camera 1 held 20.",
          50000}},
        {"read: trailing characters after 600 ms",
         {{"--line-rate", "--extra", "20", "--trailer-pause", "600"},
          "read",
          {},
          1,
          "The reply from the unit for the sequence and display tables held 0 characters after "
          "the last position read, where the reply for camera 1 held 20.",
          60000}},
        {"verify --quick: trailing characters after 50 ms",
         {{"--line-rate", "--extra", "20", "--trailer-pause", "50", "--image", "FILE"},
          "verify",
          {"--quick", "FILE"},
          0,
          {},
          50000}},
    };
    return table;
}

// One case under way: its unit, its command, and what came of it.
struct Run {
    std::unique_ptr<QProcess> sim;
    std::unique_ptr<QProcess> cli;
    QString file;
    QElapsedTimer timer;
    qint64 elapsedMs = -1;
    QString simLog;
};

} // namespace

class TestFaultMatrix : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QByteArray m_fileBytes;
    std::map<QString, Run> m_runs;

    static void stop(QProcess& process) { test::stopProcess(process); }

private slots:
    // Every case starts at once; the rows below check what each one ended with.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_fileBytes = fileBytes(m_dir.filePath(QStringLiteral("fixture.txt")));
        QVERIFY(!m_fileBytes.isEmpty());
        int n = 0;
        for (const auto& [name, c] : cases()) {
            Run& run = m_runs[name];
            run.file = m_dir.filePath(QStringLiteral("case%1.txt").arg(n++));
            QFile file(run.file);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(m_fileBytes);
            file.close();

            // The port is named by a link of the unit's own: a device number freed by a unit
            // that has gone may be taken by another pseudo-terminal at once.
            const QString link = m_dir.filePath(QStringLiteral("port%1").arg(n));
            run.sim = std::make_unique<QProcess>();
            QStringList simArgs = c.simArgs;
            simArgs.replaceInStrings(QRegularExpression("^FILE$"), run.file);
            const QString device = startSim(*run.sim, simArgs + QStringList{"--link", link});
            QVERIFY2(device.startsWith(QStringLiteral("/dev/")), qPrintable(name));
            if (c.portGone) {
                stop(*run.sim);
                QVERIFY(!QFileInfo::exists(link));
            }
            QStringList args{c.command, QStringLiteral("--port"), link};
            for (const QString& operand : c.operands)
                args << (operand == QStringLiteral("FILE") ? run.file : operand);
            if (c.command == QStringLiteral("read"))
                args << QStringLiteral("-o") << run.file;
            run.cli = std::make_unique<QProcess>();
            Run* running = &run;
            connect(run.cli.get(), &QProcess::finished, this,
                    [running] { running->elapsedMs = running->timer.elapsed(); });
            run.timer.start();
            run.cli->start(toolPath("qorzul-cli"), args);
            QVERIFY(run.cli->waitForStarted());
        }
        // Wait for all to end, up to the longest bound and a margin for a busy machine.
        int longest = 0;
        for (const auto& [name, c] : cases())
            longest = std::max(longest, c.boundMs);
        QElapsedTimer waited;
        waited.start();
        const auto allEnded = [this] {
            return std::all_of(m_runs.begin(), m_runs.end(),
                               [](const auto& entry) { return entry.second.elapsedMs >= 0; });
        };
        while (!allEnded() && waited.elapsed() < longest + 20000)
            QTest::qWait(20);
        for (auto& [name, run] : m_runs)
            stop(*run.cli);
        for (auto& [name, run] : m_runs) {
            run.simLog = QString::fromUtf8(run.sim->readAllStandardOutput());
            stop(*run.sim);
            run.simLog += QString::fromUtf8(run.sim->readAllStandardOutput());
        }
    }

    void faultEndsNamed_data() {
        QTest::addColumn<QString>("name");
        for (const auto& [name, c] : cases())
            QTest::newRow(qPrintable(name)) << name;
    }

    void faultEndsNamed() {
        QFETCH(QString, name);
        const Case& c = cases().at(name);
        Run& run = m_runs.at(name);
        const QString err = QString::fromUtf8(run.cli->readAllStandardError());
        const QString context = QStringLiteral("stderr: %1\nunit: %2").arg(err, run.simLog);

        QVERIFY2(run.elapsedMs >= 0, qPrintable("did not end; " + context));
        QVERIFY2(run.elapsedMs <= c.boundMs,
                 qPrintable(QStringLiteral("took %1 ms; ").arg(run.elapsedMs) + context));
        QCOMPARE(run.cli->exitStatus(), QProcess::NormalExit);
        QVERIFY2(run.cli->exitCode() == c.exitCode, qPrintable(context));
        if (!c.message.isEmpty())
            QVERIFY2(err.contains(QStringLiteral("qorzul-cli: ") + c.message), qPrintable(context));

        // The file is as it was: a failed read writes nothing, a write and a verify only read.
        QFile file(run.file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll() == m_fileBytes, qPrintable(context));
    }

    void cleanupTestCase() {
        for (auto& [name, run] : m_runs) {
            if (run.cli)
                stop(*run.cli);
            if (run.sim)
                stop(*run.sim);
        }
    }
};

QTEST_GUILESS_MAIN(TestFaultMatrix)
#include "tst_faultmatrix.moc"
