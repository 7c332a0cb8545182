// The program against a misbehaving qorzul-sim over a real pseudo-terminal, in real time: every
// fault ends with its own Warning within a bounded time, nothing of a wrong or partial reply lands
// in the image, the current file and the modified flag stay as they were, and once a good unit is
// back on the same port the next transfer works without restarting the program. Most cases fail
// at camera 1, so each takes seconds; the short tables and system replies come after all sixteen
// cameras.

#include "app/AppHarness.h"
#include "app/GuiClock.h"
#include "files/SettingsFile.h"
#include "image/FactoryDefaults.h"
#include "link/qt/QtSerialPort.h"
#include "support/CliProcess.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>

#include <memory>

using namespace qorzul;

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the simulated unit holds: not what the program starts with, in every kind of block.
ConfigImage unitImage() {
    ConfigImage unit = factoryDefaultsImage("16VK", true, clockFieldsFrom(2029, 11, 12, 13, 14));
    for (int c = 0; c < kCameraCount; ++c)
        unit.CamData[c][4] = Byte('K' + c % 10);
    unit.SeqTable[1][5] = 3;
    unit.DispTable[2][0] = 7;
    unit.SysData[99] = 20;
    return unit;
}

// Where a case runs: a folder with the unit's settings file, and the link that Com1 leads to.
struct Site {
    QTemporaryDir dir;
    ConfigImage unit = unitImage();
    QString imageFile = dir.filePath(QStringLiteral("unit-image.txt"));
    QString link = dir.filePath(QStringLiteral("com1"));
    bool ready = false;

    Site() {
        ready = dir.isValid() && WriteSettingsFile(imageFile.toStdString(), unit).ok;
        qputenv("QORZUL_COM1", link.toLocal8Bit());
    }
};

// A qorzul-sim holding the site's unit, reached through the site's link.
class Unit {
public:
    Unit(const Site& site, const QStringList& faults) {
        m_process.start(test::toolPath(QStringLiteral("qorzul-sim")),
                        QStringList{QStringLiteral("--image"), site.imageFile,
                                    QStringLiteral("--link"), site.link} +
                            faults);
        if (m_process.waitForStarted())
            m_process.waitForReadyRead(5000); // the device path comes first
        m_device = QString::fromUtf8(m_process.readLine()).trimmed();
    }
    ~Unit() { stop(); }
    bool started() const { return m_device.startsWith(QStringLiteral("/dev/")); }
    void stop() { test::stopProcess(m_process); }
    QString log() {
        m_process.waitForReadyRead(200);
        m_log += QString::fromUtf8(m_process.readAllStandardOutput());
        return m_log;
    }

private:
    QProcess m_process;
    QString m_device;
    QString m_log;
};

enum class Action { Read, Write, Key };

// The bytes a read carries of camera c, the tables or the system block, copied from the unit.
void copyCameras(const ConfigImage& unit, int cameras, ConfigImage& image) {
    for (int c = 0; c < cameras; ++c) {
        for (int k = 0; k < kCameraRecordSize; ++k)
            if (k <= 23 || (k >= 26 && k <= 133))
                image.CamData[c][k] = unit.CamData[c][k];
    }
}

// The program on the real serial port and clock, Com1 leading to `link`.
struct Program {
    GuiClock clock;
    ScriptedPrompts prompts;
    Backups backups;
    std::unique_ptr<Application> app;
    MainWindow* window = nullptr;

    explicit Program(const QString& backupFolder)
        : backups(backupFolder) {
        app = std::make_unique<Application>(Application::Services{
            QtSerialPort::factory(), clock, prompts, PcClock::local(), backups});
        app->start();
        auto* ports = app->modeDialog().findChild<QComboBox*>(QStringLiteral("cmbSelect"));
        ports->setCurrentIndex(0);
        emit ports->activated(0);
        app->modeDialog().findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        window = app->mainWindow();
    }

    void run(Action action) {
        switch (action) {
        case Action::Read:
            prompts.answers.push_back(Prompts::Answer::Yes);
            window->findChild<QAction*>(QStringLiteral("mnuDownload"))->trigger();
            break;
        case Action::Write:
            window->findChild<QAction*>(QStringLiteral("mnuUpload"))->trigger();
            break;
        case Action::Key:
            window->findChild<QAction*>(QStringLiteral("mnuRemote"))->trigger();
            window->remoteKeyboard()->findChild<QPushButton*>(QStringLiteral("cmdSetup"))->click();
            break;
        }
    }

    // The warnings shown so far.
    QStringList warnings() const {
        QStringList texts;
        for (const auto& asked : prompts.asked)
            if (asked.title == QStringLiteral("Warning"))
                texts << asked.text;
        return texts;
    }
};

constexpr int kRequestBytes = 11; // two carriage returns, "=000", the code, a carriage return

} // namespace

Q_DECLARE_METATYPE(Action)

class TestProgramFaults : public QObject {
    Q_OBJECT

private slots:
    void faultEndsWithItsWarning_data() {
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("boundMs");
        QTest::addColumn<int>("camerasRead"); // what of the unit the image holds afterwards
        QTest::addColumn<bool>("tablesRead");
        QTest::addColumn<bool>("portGone"); // the unit is gone before the transfer starts

        const QString noReply = QStringLiteral("No reply from the unit for camera 1.");
        const QString gone = QStringLiteral("The serial port stopped taking data (the device "
                                            "went away, as when the adapter is pulled out");
        const QString missing = QStringLiteral("does not exist. Plug in the serial adapter");
        QTest::newRow("read: silent unit")
            << QStringList{"--silent"} << Action::Read << noReply << 6000 << 0 << false << false;
        QTest::newRow("read: short reply for camera 1")
            << QStringList{"--short-reply", "camera:1:100"} << Action::Read
            << "The reply from the unit for camera 1 was too short (100 of 141 characters)." << 6000
            << 0 << false << false;
        QTest::newRow("read: short reply for the tables")
            << QStringList{"--short-reply", "tables:200"} << Action::Read
            << "The reply from the unit for the sequence and display tables was too short (200 "
               "of 248 characters)."
            << 60000 << 16 << false << false;
        QTest::newRow("read: short reply for the system block")
            << QStringList{"--short-reply", "system:108"} << Action::Read
            << "The reply from the unit for the system settings was too short (108 of 109 "
               "characters)."
            << 63000 << 16 << true << false;
        QTest::newRow("read: late reply") << QStringList{"--late", "camera:1:3500"} << Action::Read
                                          << noReply << 6000 << 0 << false << false;
        QTest::newRow("read: garbage instead of a reply")
            << QStringList{"--garbage", "camera:1"} << Action::Read
            << "The reply from the unit for camera 1 was too short (70 of 141 characters)" << 6000
            << 0 << false << false;
        QTest::newRow("read: a flood that never stops")
            << QStringList{"--flood"} << Action::Read
            << "More came over the line for camera 1 than the unit sends" << 8000 << 0 << false
            << false;
        QTest::newRow("read: a unit answering to another address")
            << QStringList{"--unit-id", "001"} << Action::Read << noReply << 6000 << 0 << false
            << false;
        QTest::newRow("read: line gone while asking for camera 2")
            << QStringList{"--hangup-after", QString::number(kRequestBytes + 5)} << Action::Read
            << gone << 8000 << 1 << false << false;
        QTest::newRow("read: line gone while waiting for camera 2")
            << QStringList{"--hangup-after", QString::number(2 * kRequestBytes)} << Action::Read
            << gone << 9000 << 1 << false << false;
        QTest::newRow("write: line gone in the middle of camera 1")
            << QStringList{"--hangup-after", "60"} << Action::Write << gone << 5000 << 0 << false
            << false;
        QTest::newRow("write: a flood that never stops")
            << QStringList{"--flood", "--hangup-after", "400"} << Action::Write << gone << 8000 << 0
            << false << false;
        QTest::newRow("key: line gone in the middle of the key")
            << QStringList{"--hangup-after", "5"} << Action::Key << gone << 3000 << 0 << false
            << false;
        QTest::newRow("read: port gone before the read")
            << QStringList{} << Action::Read << missing << 3000 << 0 << false << true;
        QTest::newRow("write: port gone before the write")
            << QStringList{} << Action::Write << missing << 3000 << 0 << false << true;
        QTest::newRow("key: port gone before the key")
            << QStringList{} << Action::Key << missing << 3000 << 0 << false << true;
    }

    void faultEndsWithItsWarning() {
        QFETCH(QStringList, faults);
        QFETCH(Action, action);
        QFETCH(QString, message);
        QFETCH(int, boundMs);
        QFETCH(int, camerasRead);
        QFETCH(bool, tablesRead);
        QFETCH(bool, portGone);

        const Site site;
        QVERIFY(site.ready);
        const ConfigImage& unit = site.unit;

        auto faulty = std::make_unique<Unit>(site, faults);
        QVERIFY(faulty->started());
        Program program(site.dir.filePath(QStringLiteral("backups")));
        QVERIFY(program.window);
        QVERIFY2(program.app->mode().LinkOpen, qPrintable(program.warnings().join('\n')));

        // A current file, saved, that no failure may touch.
        const QString current = site.dir.filePath(QStringLiteral("current.txt"));
        program.prompts.saveNames.push_back(current);
        QVERIFY(program.window->SaveSettingsFileAs());
        const QByteArray fileBefore = contents(current);
        const ConfigImage before = program.window->image();

        if (portGone) {
            faulty->stop();
            QVERIFY(!QFile::exists(site.link));
        }
        QElapsedTimer timer;
        timer.start();
        program.run(action);
        const qint64 elapsed = timer.elapsed();
        const QString log = faulty->log();

        const QStringList warnings = program.warnings();
        QVERIFY2(warnings.size() == 1 && warnings[0].contains(message),
                 qPrintable(warnings.join('\n') + "\nunit: " + log));
        QVERIFY2(elapsed <= boundMs, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));

        ConfigImage expected = before;
        copyCameras(unit, camerasRead, expected);
        if (tablesRead) {
            expected.SeqTable = unit.SeqTable;
            expected.DispTable = unit.DispTable;
        }
        QVERIFY(program.window->image().sameTables(expected));
        QVERIFY(!program.window->image().bDataChanged);
        QCOMPARE(contents(current), fileBefore);
        QVERIFY(!program.window->findChild<QProgressBar*>(QStringLiteral("Pbr"))->isVisible());

        // The unit comes back on the same port: the next transfer works without a restart.
        faulty.reset();
        Unit good(site, {});
        QVERIFY(good.started());
        program.run(Action::Key);
        QTRY_VERIFY_WITH_TIMEOUT(good.log().contains(QStringLiteral("key 0xF8")), 10000);
        QCOMPARE(program.warnings().size(), 1);
    }

    // After the line went away in the middle of a read, a whole read of the unit, back on the same
    // port, brings every block in.
    void aWholeReadWorksAfterTheLineCameBack() {
        const Site site;
        QVERIFY(site.ready);
        const ConfigImage& unit = site.unit;

        auto faulty = std::make_unique<Unit>(
            site, QStringList{"--hangup-after", QString::number(kRequestBytes + 3)});
        QVERIFY(faulty->started());
        Program program(site.dir.filePath(QStringLiteral("backups")));
        program.run(Action::Read);
        QCOMPARE(program.warnings().size(), 1);

        faulty.reset();
        Unit good(site, {});
        QVERIFY(good.started());
        program.run(Action::Read);
        QVERIFY2(program.warnings().size() == 1, qPrintable(program.warnings().join('\n')));
        QVERIFY(program.window->image().sameTables(unit));
    }
};

QTEST_MAIN(TestProgramFaults)
#include "tst_programfaults.moc"
