// End to end in real time: the cycle of one change against qorzul-sim answering at the line's
// speed over a pseudo-terminal. Change a camera title, write the changes, read them back with a
// quick read: a few seconds, where a whole write and read take 80.

#include "files/SettingsFile.h"
#include "image/FactoryDefaults.h"
#include "support/CliProcess.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace qorzul;
using qorzul::test::runCli;
using qorzul::test::toolPath;

class TestQuickCycle : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_sim;
    QString m_device;
    QString m_base;

    QString save(const QString& name, const ConfigImage& image) {
        const QString path = m_dir.filePath(name);
        if (!WriteSettingsFile(path.toStdString(), image).ok)
            qFatal("cannot write fixture");
        return path;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_base = save("base.txt",
                      factoryDefaultsImage("16VK", true, clockFieldsFrom(2024, 3, 5, 23, 5)));
        m_sim.start(toolPath("qorzul-sim"),
                    {"--line-rate", "--answer-delay", "200", "--extra", "20", "--image", m_base});
        QVERIFY2(m_sim.waitForStarted(), qPrintable(m_sim.errorString()));
        while (!m_sim.canReadLine() && m_sim.waitForReadyRead(5000)) {
        }
        m_device = QString::fromUtf8(m_sim.readLine()).trimmed();
        QVERIFY(!m_device.isEmpty());
    }
    void cleanupTestCase() {
        m_sim.terminate();
        if (!m_sim.waitForFinished(5000)) {
            m_sim.kill();
            m_sim.waitForFinished();
        }
    }

    void oneTitleWrittenAndProvedInSeconds() {
        ConfigImage changed =
            factoryDefaultsImage("16VK", true, clockFieldsFrom(2024, 3, 5, 23, 5));
        const char door[] = "DOOR      ";
        std::copy(door, door + 10, changed.CamData[2].begin() + 4);
        const QString file = save("door.txt", changed);

        QElapsedTimer cycle;
        cycle.start();
        const auto write =
            runCli({"write", "--port", m_device, "--changed-from", m_base, file}, 20000);
        QVERIFY2(write.exitCode == 0, write.err.constData());
        QVERIFY2(write.out.startsWith("Wrote camera 3 of "), write.out.constData());
        const auto verify = runCli(
            {"verify", "--quick", "--port", m_device, "--changed-from", m_base, file}, 20000);
        QVERIFY2(verify.exitCode == 0, verify.out.constData());
        QVERIFY2(verify.out.contains("(1 block checked)"), verify.out.constData());
        qInfo("cycle: %lld ms", cycle.elapsed());

        // A unit that holds something else is caught by the same check: the file that says
        // "GATE" differs from what the unit holds in camera 3's title, and only there.
        const char gate[] = "GATE      ";
        std::copy(gate, gate + 10, changed.CamData[2].begin() + 4);
        const QString other = save("gate.txt", changed);
        const auto differs = runCli(
            {"verify", "--quick", "--port", m_device, "--changed-from", m_base, other}, 20000);
        QCOMPARE(differs.exitCode, 1);
        QVERIFY2(differs.out.contains("camera03.title: \"GATE") && differs.out.contains("\"DOOR"),
                 differs.out.constData());
    }
};

QTEST_GUILESS_MAIN(TestQuickCycle)
#include "tst_quickcycle.moc"
