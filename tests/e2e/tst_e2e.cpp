// End to end in real time: qorzul-cli against qorzul-sim over a pseudo-terminal. The write takes
// about 31 s and the read about 49 s, so these runs are kept to the few the tools need.

#include "files/SettingsFile.h"
#include "support/CliProcess.h"
#include "support/ReadBack.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace qorzul;
using qorzul::test::lineFixtureImage;
using qorzul::test::readBackDifference;
using qorzul::test::runCli;
using qorzul::test::toolPath;

namespace {

constexpr int kWriteTimeoutMs = 90'000;
constexpr int kReadTimeoutMs = 120'000;
const QString kUnitId = "Q7/";

// The line's fixture, with camera index 13, whose store parameter is itself escaped.
ConfigImage fixtureImage() {
    ConfigImage image = lineFixtureImage();
    image.CamData[13][4] = 'X';
    image.CamData[13][63] = 0;
    image.SysData[17] = 2;
    return image;
}

} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_sim;
    QString m_device;

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_sim.start(toolPath("qorzul-sim"), {"--unit-id", kUnitId});
        QVERIFY2(m_sim.waitForStarted(), qPrintable(m_sim.errorString()));
        // The sim names its device on its first line.
        while (!m_sim.canReadLine() && m_sim.waitForReadyRead(5000)) {
        }
        m_device = QString::fromUtf8(m_sim.readLine()).trimmed();
        QVERIFY2(m_device.startsWith("/dev/"), qPrintable(m_device));
    }

    void cleanupTestCase() {
        if (m_sim.state() == QProcess::NotRunning)
            return;
        m_sim.terminate();
        if (!m_sim.waitForFinished(5000)) {
            m_sim.kill();
            m_sim.waitForFinished();
        }
    }

    void keysReachTheUnitInOrder() {
        const auto run = runCli({"key", "--port", m_device, "--unit-id", kUnitId, "10", "mov b"});
        QCOMPARE(run.exitCode, 0);
        QByteArray log;
        for (int i = 0; i < 20 && !log.contains("key 0x21"); ++i) {
            m_sim.waitForReadyRead(100);
            log += m_sim.readAll();
        }
        const qsizetype ten = log.indexOf("key 0x0A");
        const qsizetype movB = log.indexOf("key 0x21");
        QVERIFY2(ten >= 0 && movB > ten, log.constData());
    }

    // What the write stores, the read brings back: every byte a read carries agrees.
    void writeThenReadGivesBackTheFile() {
        const ConfigImage written = fixtureImage();
        const QString in = m_dir.filePath("in.txt");
        QVERIFY(WriteSettingsFile(in.toStdString(), written).ok);
        const QString out = m_dir.filePath("out.txt");

        const auto write =
            runCli({"write", "--port", m_device, "--unit-id", kUnitId, in}, kWriteTimeoutMs);
        QVERIFY2(write.exitCode == 0, write.err.constData());
        const auto read =
            runCli({"read", "--port", m_device, "--unit-id", kUnitId, "-o", out}, kReadTimeoutMs);
        QVERIFY2(read.exitCode == 0, read.err.constData());

        const QString differs = readBackDifference(out, written);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));

        // The fixture keeps the bytes no read carries as a new unit has them, so the named view
        // finds no difference at all.
        const auto diff = runCli({"diff", in, out});
        QCOMPARE(diff.out, QByteArray());
        QCOMPARE(diff.exitCode, 0);
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
