// qorzul-cli against qorzul-sim behind ser2net, in real time: raw TCP and RFC 2217 reads, writes
// and keys are byte-exact and paced, the program sets the line through RFC 2217, and a server that
// dies, refuses or does not exist ends with its own message. Every run starts at once, each with
// its own unit, so the test costs about as long as one read (about 50 s).

#include "files/SettingsFile.h"
#include "image/FactoryDefaults.h"
#include "support/CliProcess.h"
#include "support/ReadBack.h"
#include "support/Ser2net.h"
#include "transfer/TransferDuration.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <fcntl.h>
#include <map>
#include <memory>
#include <termios.h>
#include <unistd.h>

using namespace qorzul;
using qorzul::test::lineFixtureImage;
using qorzul::test::readBackDifference;
using qorzul::test::Ser2net;
using qorzul::test::startSim;
using qorzul::test::toolPath;

namespace {

const QString kUnitId = QStringLiteral("Q7/");

// The line's fixture, with 0xFF (doubled by Telnet) in camera records, a table and the system
// block.
ConfigImage fixtureImage() {
    ConfigImage image = lineFixtureImage();
    image.CamData[1][40] = 255;
    image.CamData[13][4] = 0xFF;
    image.DispTable[2][5] = 255;
    image.SysData[60] = 255;
    return image;
}

// One unit and the commands run against it one after the other.
struct Run {
    QStringList simArgs;
    bool rfc2217 = false; // the unit's terminal starts at 9600 8N2 with RTS/CTS, as ser2net sets it
    bool behindKilled = false;         // on the ser2net that is killed in the middle
    std::vector<QStringList> commands; // PORT stands for the port, OUT and IN for the files
    QString port;
    std::unique_ptr<QProcess> sim;
    QString device;
    std::unique_ptr<QProcess> cli;
    std::size_t next = 0;
    QElapsedTimer timer;
    struct Outcome {
        int exitCode = -1;
        QString err;
        qint64 ms = 0;
    };
    std::vector<Outcome> outcomes;
    QString simLog;
    bool done = false;
};

// Gaps between the bytes as the unit received them, from its line log; bytes taken in one read
// are 0 ms apart.
struct Gaps {
    std::size_t count = 0;
    std::size_t under9_5 = 0;
    std::size_t under5 = 0;
    double least = 0;
    QString settingsAtFirstByte;
    QStringList settings; // every line setting the unit saw, in order
};

Gaps gapsOf(const QString& logFile, std::size_t bytes = std::size_t(-1)) {
    QFile file(logFile);
    Gaps g;
    if (!file.open(QIODevice::ReadOnly))
        return g;
    std::vector<double> times;
    QString current;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.startsWith(QStringLiteral("line "))) {
            current = line.mid(5);
            g.settings << current;
        } else if (line.startsWith(QStringLiteral("rx "))) {
            const QStringList fields = line.split(QLatin1Char(' '));
            if (times.empty())
                g.settingsAtFirstByte = current;
            const double ms = fields[1].toDouble() / 1000.0;
            for (int i = 2; i < fields.size() && times.size() < bytes; ++i)
                times.push_back(ms);
        }
    }
    g.least = 1e9;
    for (std::size_t i = 1; i < times.size(); ++i) {
        const double gap = times[i] - times[i - 1];
        ++g.count;
        g.under9_5 += gap < 9.5;
        g.under5 += gap < 5.0;
        g.least = std::min(g.least, gap);
    }
    return g;
}

// Sets the terminal behind device to 9600 baud, 2 stop bits and hardware flow control, as another
// program would have left it. (A pseudo-terminal always keeps 8 data bits and no parity, so only
// the speed, the stop bits and the flow control show what the program set.)
bool setOtherLine(const QString& device) {
    const int fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    termios settings{};
    bool ok = ::tcgetattr(fd, &settings) == 0;
    settings.c_cflag |= CSTOPB | CRTSCTS;
    ::cfsetispeed(&settings, B9600);
    ::cfsetospeed(&settings, B9600);
    ok = ok && ::tcsetattr(fd, TCSANOW, &settings) == 0;
    ::close(fd);
    return ok;
}

} // namespace

class TestSer2net : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    Ser2net m_server;
    Ser2net m_killed; // the server that dies in the middle of a read
    ConfigImage m_fixture;
    QString m_fixtureFile;
    QString m_baseFile;
    std::map<QString, Run> m_runs;

    QString file(const QString& name) const { return m_dir.filePath(name); }

    void startNext(Run& run) {
        if (run.next >= run.commands.size()) {
            run.done = true;
            return;
        }
        QStringList args;
        for (const QString& arg : run.commands[run.next++])
            args << (arg == QStringLiteral("PORT") ? run.port : arg);
        run.cli = std::make_unique<QProcess>();
        Run* running = &run;
        connect(run.cli.get(), &QProcess::finished, this, [this, running] {
            Run::Outcome outcome;
            outcome.ms = running->timer.elapsed();
            outcome.exitCode =
                running->cli->exitStatus() == QProcess::NormalExit ? running->cli->exitCode() : -1;
            outcome.err = QString::fromUtf8(running->cli->readAllStandardError());
            running->outcomes.push_back(outcome);
            if (running->behindKilled && running->outcomes.size() == 1) {
                const QString started = m_killed.restart();
                if (!started.isEmpty())
                    qWarning("%s", qPrintable(started));
            }
            QTimer::singleShot(0, this, [this, running] { startNext(*running); });
        });
        run.timer.start();
        run.cli->start(toolPath("qorzul-cli"), args);
    }

    const Run& run(const QString& name) const { return m_runs.at(name); }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY2(!Ser2net::program().isEmpty(), "ser2net is not installed: run scripts/setup.sh");
        m_fixture = fixtureImage();
        m_fixtureFile = file(QStringLiteral("fixture.txt"));
        QVERIFY(WriteSettingsFile(m_fixtureFile.toStdString(), m_fixture).ok);
        // Every writing unit starts from the same settings, so what they store can be compared.
        m_baseFile = file(QStringLiteral("base.txt"));
        QVERIFY(
            WriteSettingsFile(m_baseFile.toStdString(),
                              factoryDefaultsImage("16VK", true, clockFieldsFrom(2024, 1, 2, 3, 4)))
                .ok);

        const QStringList write{"write", "--port", "PORT", "--unit-id", kUnitId, m_fixtureFile};
        const QStringList keys{"key", "--port", "PORT", "--unit-id", kUnitId, "10", "mov b"};
        const auto readInto = [this](const QString& name) {
            return QStringList{"read", "--port",           "PORT", "--unit-id", kUnitId,
                               "-o",   file(name + ".out")};
        };
        const QStringList writer{"--image", m_baseFile};
        const QStringList reader{"--image", m_fixtureFile};
        m_runs["local write"].simArgs = writer;
        m_runs["local write"].commands = {write};
        m_runs["raw write"].simArgs = writer;
        m_runs["raw write"].commands = {write, keys};
        m_runs["rfc2217 write"].simArgs = writer;
        m_runs["rfc2217 write"].rfc2217 = true;
        m_runs["rfc2217 write"].commands = {write, keys};
        m_runs["raw read"].simArgs = reader;
        m_runs["raw read"].commands = {readInto("raw")};
        m_runs["rfc2217 read"].simArgs = reader;
        m_runs["rfc2217 read"].rfc2217 = true;
        m_runs["rfc2217 read"].commands = {readInto("rfc2217")};
        m_runs["killed"].simArgs = reader;
        m_runs["killed"].behindKilled = true;
        m_runs["killed"].commands = {readInto("killed"), keys};

        std::vector<Ser2net::Connection> served;
        std::vector<Ser2net::Connection> killed;
        int n = 0;
        for (auto& [name, r] : m_runs) {
            const QString base = file(QStringLiteral("unit%1").arg(n++));
            r.simArgs << "--unit-id" << kUnitId << "--line-log" << base + ".line"
                      << "--save" << base + ".saved";
            r.sim = std::make_unique<QProcess>();
            r.device = startSim(*r.sim, r.simArgs);
            QVERIFY2(r.device.startsWith(QStringLiteral("/dev/")), qPrintable(name));
            if (name.startsWith(QStringLiteral("local"))) {
                r.port = r.device;
                continue;
            }
            // The RFC 2217 accepter opens the line at 9600 8N2 with RTS/CTS: only the program sets
            // 1200 8N1 without flow control.
            Ser2net::Connection c{r.device, r.rfc2217,
                                  r.rfc2217 ? QStringLiteral("9600n82,rtscts")
                                            : QStringLiteral("1200n81")};
            (r.behindKilled ? killed : served).push_back(c);
            if (r.rfc2217)
                QVERIFY(setOtherLine(r.device));
        }
        const QString started = m_server.start(m_dir.path(), served);
        QVERIFY2(started.isEmpty(), qPrintable(started));
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("killed")));
        const QString killedStarted = m_killed.start(file(QStringLiteral("killed")), killed);
        QVERIFY2(killedStarted.isEmpty(), qPrintable(killedStarted));
        for (auto& [name, r] : m_runs)
            for (const auto* list : {&served, &killed})
                for (const Ser2net::Connection& c : *list)
                    if (c.device == r.device)
                        r.port = c.url();

        // The units behind RFC 2217 see 9600 8N2 with RTS/CTS before the program connects.
        for (auto& [name, r] : m_runs)
            if (r.rfc2217)
                QTRY_VERIFY_WITH_TIMEOUT(gapsOf(r.simArgs[r.simArgs.indexOf("--line-log") + 1])
                                             .settings.contains("9600 8N2 flow rts/cts"),
                                         5000);

        for (auto& [name, r] : m_runs)
            startNext(r);
        // ser2net dies while the read waits for a reply of the first cameras.
        QTimer::singleShot(4000, this, [this] { m_killed.kill(); });

        QElapsedTimer waited;
        waited.start();
        const auto allDone = [this] {
            return std::all_of(m_runs.begin(), m_runs.end(),
                               [](const auto& entry) { return entry.second.done; });
        };
        while (!allDone() && waited.elapsed() < 180000)
            QTest::qWait(50);
        for (auto& [name, r] : m_runs) {
            if (r.cli)
                test::stopProcess(*r.cli);
            test::stopProcess(*r.sim); // saves its settings
            r.simLog = QString::fromUtf8(r.sim->readAllStandardOutput());
        }
        m_server.stop();
        m_killed.stop();
        QVERIFY(allDone());
    }

    void cleanupTestCase() {
        m_server.stop();
        m_killed.stop();
        for (auto& [name, r] : m_runs) {
            if (r.cli)
                test::stopProcess(*r.cli);
            if (r.sim)
                test::stopProcess(*r.sim);
        }
    }

    void readGivesTheUnitsSettings_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("raw") << "raw";
        QTest::newRow("rfc2217") << "rfc2217";
    }
    void readGivesTheUnitsSettings() {
        QFETCH(QString, name);
        const Run& r = run(name + " read");
        QCOMPARE(r.outcomes.size(), std::size_t(1));
        QVERIFY2(r.outcomes[0].exitCode == 0, qPrintable(r.outcomes[0].err));
        const QString differs = readBackDifference(file(name + ".out"), m_fixture);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    // A write through the server stores exactly what the same write over a local terminal
    // stores; the keys after it arrive in order.
    void writeStoresWhatALocalWriteStores_data() { readGivesTheUnitsSettings_data(); }
    void writeStoresWhatALocalWriteStores() {
        QFETCH(QString, name);
        const Run& r = run(name + " write");
        const Run& local = run(QStringLiteral("local write"));
        QCOMPARE(r.outcomes.size(), std::size_t(2));
        QVERIFY2(r.outcomes[0].exitCode == 0, qPrintable(r.outcomes[0].err));
        QVERIFY2(local.outcomes[0].exitCode == 0, qPrintable(local.outcomes[0].err));
        const auto saved = [](const Run& unit) {
            QFile f(unit.simArgs[unit.simArgs.indexOf("--save") + 1]);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QVERIFY(!saved(local).isEmpty());
        QVERIFY(saved(r) == saved(local));
        // The unit holds the file's 255s and 13s where a local write puts them.
        const SettingsReadResult stored =
            readSettingsFile(local.simArgs[local.simArgs.indexOf("--save") + 1].toStdString());
        ConfigImage image;
        ApplySettingsValues(stored.values, image);
        QCOMPARE(int(image.SysData[60]), 255);
        QCOMPARE(int(image.SysData[50]), 13);

        QVERIFY2(r.outcomes[1].exitCode == 0, qPrintable(r.outcomes[1].err));
        const qsizetype ten = r.simLog.indexOf("key 0x0A");
        const qsizetype movB = r.simLog.indexOf("key 0x21");
        QVERIFY2(ten >= 0 && movB > ten, qPrintable(r.simLog));
    }

    // The bytes reach the unit paced. On an idle machine at most one gap in 200 is under 9.5 ms,
    // none is under 5 ms and the write takes at most 1.05 times its pacing least; the figures are
    // printed against those goals. Under load the unit's own stamps jitter (a local terminal then
    // shows short gaps too), so the limits compare with the local write of the same run: the
    // server may add its own scheduling, but bytes gathered on their way (a socket that waits to
    // fill a segment) would show as many more short gaps than the local terminal has.
    void bytesArrivePaced_data() { readGivesTheUnitsSettings_data(); }
    void bytesArrivePaced() {
        QFETCH(QString, name);
        const double least =
            std::chrono::duration<double, std::milli>(TransferDuration::write(m_fixture, "338"))
                .count();
        // The keys after the write are left out: only the write's bytes count.
        const auto figures = [least](const QString& label, const Run& r, std::size_t bytes) {
            const Gaps g = gapsOf(r.simArgs[r.simArgs.indexOf("--line-log") + 1], bytes);
            const double ratio = r.outcomes.empty() ? 0.0 : double(r.outcomes[0].ms) / least;
            const bool goals = g.under9_5 * 200 <= g.count && g.under5 == 0 && ratio <= 1.05;
            qInfo("%-8s write %.0f ms of %.0f ms least, ratio %.4f; %zu gaps, %zu under 9.5 ms, "
                  "%zu under 5 ms, least %.3f ms (idle-machine goals %s)",
                  qPrintable(label), ratio * least, least, ratio, g.count, g.under9_5, g.under5,
                  g.least, goals ? "met" : "missed");
            return std::pair(g, ratio);
        };
        const auto [local, localRatio] =
            figures(QStringLiteral("local"), run("local write"), std::size_t(-1));
        const auto [g, ratio] = figures(name, run(name + " write"), local.count + 1);
        QVERIFY(local.count > 2000 && g.count == local.count);
        QVERIFY2(g.under9_5 <= 3 * local.under9_5 + g.count / 100,
                 "many more gaps under 9.5 ms than over the local terminal");
        QVERIFY2(g.under5 <= 3 * local.under5 + g.count / 100,
                 "many more gaps under 5 ms than over the local terminal");
        QVERIFY2(ratio <= std::max(1.05, 1.1 * localRatio), qPrintable(QString::number(ratio)));
    }

    // The terminal behind ser2net was at 9600 8N2 with RTS/CTS; the program set 1200 8N1 without
    // flow control before its first byte.
    void rfc2217SetsTheLine_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("write") << "rfc2217 write";
        QTest::newRow("read") << "rfc2217 read";
    }
    void rfc2217SetsTheLine() {
        QFETCH(QString, name);
        const Run& r = run(name);
        const Gaps g = gapsOf(r.simArgs[r.simArgs.indexOf("--line-log") + 1]);
        QVERIFY2(g.settings.contains("9600 8N2 flow rts/cts"), qPrintable(g.settings.join(", ")));
        QCOMPARE(g.settingsAtFirstByte, QStringLiteral("1200 8N1 flow none"));
    }

    // ser2net killed while the read runs: the lost connection is named as a pulled adapter is,
    // no file is written, and the next command connects again.
    void killedServerEndsTheReadNamed() {
        const Run& r = run(QStringLiteral("killed"));
        QCOMPARE(r.outcomes.size(), std::size_t(2));
        QCOMPARE(r.outcomes[0].exitCode, 1);
        QVERIFY2(r.outcomes[0].err.contains(QStringLiteral(
                     "qorzul-cli: The serial port stopped taking data (the connection to "
                     "127.0.0.1:")) &&
                     r.outcomes[0].err.contains(QStringLiteral("was lost")),
                 qPrintable(r.outcomes[0].err));
        QVERIFY(!QFileInfo::exists(file(QStringLiteral("killed.out"))));
        QVERIFY2(r.outcomes[1].exitCode == 0, qPrintable(r.outcomes[1].err));
        QVERIFY2(r.simLog.contains("key 0x21"), qPrintable(r.simLog));
    }

    // No server, and no such host: each has its own message; nothing is sent anywhere but
    // 127.0.0.1 (names under .invalid are refused without a name server). An address that is
    // not one is a usage error, as any other malformed option value.
    void refusedAndUnknownHostAreNamed_data() {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("exitCode");
        const QString closed = QStringLiteral("127.0.0.1:%1").arg(Ser2net::freePort());
        QTest::newRow("refused") << "tcp://" + closed
                                 << "qorzul-cli: The device server at " + closed +
                                        " refused the connection."
                                 << 1;
        QTest::newRow("unknown host")
            << "rfc2217://unit.invalid:2217"
            << "qorzul-cli: The host \"unit.invalid\" of rfc2217://unit.invalid:2217 was not "
               "found."
            << 1;
        QTest::newRow("not an address") << "tcp://unit"
                                        << "is not a network port" << 2;
    }
    void refusedAndUnknownHostAreNamed() {
        QFETCH(QString, port);
        QFETCH(QString, message);
        const auto result = test::runCli({"key", "--port", port, "10"}, 20000);
        QTEST(result.exitCode, "exitCode");
        QVERIFY2(QString::fromUtf8(result.err).contains(message), result.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestSer2net)
#include "tst_ser2net.moc"
