// End to end in real time: qorzul-cli against a site of units in one qorzul-sim: three units and
// two more that share an address. The replies leave at once, so the quick read and the
// changes-only write keep each run to seconds. A second site of three units answers at the
// line's speed with random characters where the request's header would be, on a line that gives
// back what the program sends.

#include "files/SettingsFile.h"
#include "image/FactoryDefaults.h"
#include "image/ModeSettings.h"
#include "support/CliProcess.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace qorzul;
using qorzul::test::runCli;
using qorzul::test::startSim;
using qorzul::test::stopProcess;
using qorzul::test::toolPath;

namespace {

ConfigImage unitImage(bool nineCamera, bool ntsc, Byte titleLetter) {
    ConfigImage image = factoryDefaultsImage(std::string(modelCode(nineCamera)), ntsc,
                                             clockFieldsFrom(2024, 3, 5, 23, 5));
    image.CamData[0][0] = titleLetter;
    return image;
}

} // namespace

class TestSite : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_sim;
    QString m_device;

    QString file(const QString& name) const { return m_dir.filePath(name); }
    // The backups kept so far whose names end so: "_unit-001_upload.txt".
    QStringList backups(const QString& ending) const {
        return QDir(file("data/qorzul/backups")).entryList({"*" + ending}, QDir::Files);
    }
    QString writeImage(const QString& name, const ConfigImage& image) const {
        if (!WriteSettingsFile(file(name).toStdString(), image).ok)
            qFatal("cannot write fixture");
        return file(name);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // The automatic backups go to the user's data folder: here, one of the test's own.
        qputenv("XDG_DATA_HOME", file("data").toLocal8Bit());
        const QString a = writeImage("001.txt", unitImage(false, true, 'P'));
        const QString b = writeImage("002.txt", unitImage(true, false, 'Q'));
        const QString c = writeImage("A07.txt", unitImage(false, false, 'R'));
        m_sim.start(toolPath("qorzul-sim"), {"--unit", "001=" + a, "--unit", "002=" + b, "--unit",
                                             "A07=" + c, "--unit", "005", "--unit", "005"});
        QVERIFY2(m_sim.waitForStarted(), qPrintable(m_sim.errorString()));
        while (!m_sim.canReadLine() && m_sim.waitForReadyRead(5000)) {
        }
        m_device = QString::fromUtf8(m_sim.readLine()).trimmed();
        QVERIFY2(m_device.startsWith("/dev/"), qPrintable(m_device));
    }

    void cleanupTestCase() { stopProcess(m_sim); }

    // The scan lists exactly the three units with their models and standards, and the address
    // two units share as shared; a shared address is a fault of the line, so the exit status is 1.
    void scanListsTheUnits() {
        const auto run =
            runCli({"scan", "--port", m_device, "--units", "000,001,002,005,A07"}, 60000);
        QVERIFY2(run.exitCode == 1, run.err.constData());
        QList<QByteArray> lines = run.out.split('\n');
        QVERIFY2(lines.size() == 8, run.out.constData());
        QVERIFY(lines[0].startsWith("Asking 5 addresses on " + m_device.toUtf8()));
        QVERIFY2(lines[1].startsWith("001  QOR-16VK  NTSC  answered after "), lines[1].constData());
        QVERIFY2(lines[2].startsWith("002  QOR-9VK  PAL  answered after "), lines[2].constData());
        QVERIFY2(lines[3].startsWith("two units may share address 005"), lines[3].constData());
        QVERIFY2(lines[4].startsWith("A07  QOR-16VK  PAL  answered after "), lines[4].constData());
        QCOMPARE(lines[5], QByteArray("3 units found at 5 addresses."));
        QCOMPARE(lines[6], QByteArray("Faults at 1 address (above): 005."));
    }

    // Three units at the line's speed whose replies start with eight random characters, on a line
    // that echoes: the scan finds exactly them, each within the wait, with no fault; a verify of
    // one block reads it, and a changed title is written and read back.
    void unitsWithoutTheHeaderAreFoundThroughAnEchoingLine() {
        QProcess sim;
        const QString device =
            startSim(sim, {"--line-rate", "--extra", "20", "--reply-start", "random", "--echo",
                           "--unit", "001=" + file("001.txt"), "--unit", "002=" + file("002.txt"),
                           "--unit", "004=" + file("A07.txt")});
        QVERIFY2(device.startsWith("/dev/"), qPrintable(device));
        const auto run = runCli({"scan", "--port", device, "--from", "000", "--to", "005"}, 60000);
        QVERIFY2(run.exitCode == 0, run.out.constData());
        QList<QByteArray> lines = run.out.split('\n');
        QVERIFY2(lines.size() == 6, run.out.constData());
        // Each answer starts about 200 ms after its request, within the scan's wait, however
        // busy the machine.
        const QList<QByteArray> units{"001  QOR-16VK  NTSC  answered after ",
                                      "002  QOR-9VK  PAL  answered after ",
                                      "004  QOR-16VK  PAL  answered after "};
        for (int i = 0; i < 3; ++i) {
            const QByteArray& line = lines[i + 1];
            QVERIFY2(line.startsWith(units[i]) && line.endsWith(" ms"), line.constData());
            const int ms = line.mid(units[i].size()).chopped(3).toInt();
            QVERIFY2(ms >= 150 && ms < 350, line.constData());
        }
        QCOMPARE(lines[4], QByteArray("3 units found at 6 addresses."));

        // The file differs from the unit in camera 1's title only: one block is read back.
        ConfigImage other = unitImage(true, false, 'Q');
        other.CamData[0][4] = 'Z';
        const QString changed = writeImage("002-changed.txt", other);
        const auto verify = runCli({"verify", "--port", device, "--unit-id", "002",
                                    "--changed-from", file("002.txt"), changed});
        QCOMPARE(verify.exitCode, 1);
        QVERIFY2(verify.out.contains("camera01.title"), verify.out.constData());
        const auto write = runCli({"write", "--port", device, "--units", "002", "--verify",
                                   "--changed-from", file("002.txt"), changed},
                                  60000);
        stopProcess(sim);
        QVERIFY2(write.exitCode == 0, (write.out + write.err).constData());
        QVERIFY2(write.out.contains("unit 002: written and verified ("), write.out.constData());
    }

    // Each unit that answers gets its own file, equal to its settings; the silent one is named
    // and gets none.
    void readOfEachFillsAFolder() {
        const QString folder = file("site");
        const auto run = runCli(
            {"read", "--port", m_device, "--units", "001,003,002", "--quick", "-o", folder}, 60000);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.contains("unit 001: read into"), run.out.constData());
        QVERIFY2(run.out.contains("unit 003: not read: No reply from the unit"),
                 run.out.constData());
        QVERIFY2(run.out.contains("unit 002: read into"), run.out.constData());
        QCOMPARE(QDir(folder).entryList(QDir::Files),
                 (QStringList{"unit-001.txt", "unit-002.txt"}));
        for (const QString address : {"001", "002"}) {
            const auto same =
                runCli({"diff", file(address + ".txt"), folder + "/unit-" + address + ".txt"});
            QVERIFY2(same.exitCode == 0, same.out.constData());
            QCOMPARE(backups("_unit-" + address + "_upload.txt").size(), 1);
        }
        QVERIFY(backups("_unit-003_upload.txt").isEmpty());
    }

    // A changed title goes to each unit and is read back; the unit that does not answer is named
    // and the others are still written.
    void writeToEachNamesTheSilentUnit() {
        const QString base = file("001.txt");
        ConfigImage changed = unitImage(false, true, 'P');
        changed.CamData[0][1] = 'Z';
        const QString next = writeImage("next.txt", changed);
        const auto run = runCli({"write", "--port", m_device, "--units", "001,003", "--verify",
                                 "--changed-from", base, next},
                                60000);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.contains("unit 001: written and verified ("), run.out.constData());
        QVERIFY2(run.out.contains("unit 003: written, but not read back: No reply from the unit"),
                 run.out.constData());
        // What was about to be written is kept for each unit, as the program keeps it.
        for (const QString address : {"001", "003"})
            QCOMPARE(backups("_unit-" + address + "_download.txt").size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSite)
#include "tst_site.moc"
