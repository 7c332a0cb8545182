// The program against qorzul-sim over a real pseudo-terminal, in real time (about a minute):
// the binary itself starts, shows both windows and ends; then the program's windows, wired to
// the real serial port and clock, read the simulated unit and press one of its keys.

#include "app/AppHarness.h"
#include "app/GuiClock.h"
#include "files/SettingsFile.h"
#include "image/FactoryDefaults.h"
#include "link/qt/QtSerialPort.h"

#include <QAction>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

using namespace qorzul;

namespace {

// Gives the path of a built executable, for example $QORZUL_BUILD_DIR/src/qorzul-sim. With the
// variable unset the path begins at /src/, so the process fails to start.
QString binary(const char* name) {
    return qEnvironmentVariable("QORZUL_BUILD_DIR") + QStringLiteral("/src/") +
           QString::fromLatin1(name);
}

// A simulated unit holding `image`, on a pseudo-terminal reached through `link`.
class Sim {
public:
    // Saves the image as a settings file, since the simulator is a separate process and takes its
    // unit from disk. `dir` has to outlive this object: the image file and the link both live in
    // it, so each test declares the directory first.
    Sim(const QTemporaryDir& dir, const ConfigImage& image) {
        const QString imageFile = dir.filePath(QStringLiteral("sim-image.txt"));
        QVERIFY(WriteSettingsFile(imageFile.toStdString(), image).ok);
        link = dir.filePath(QStringLiteral("com1"));
        m_process.start(binary("qorzul-sim"),
                        {QStringLiteral("--image"), imageFile, QStringLiteral("--link"), link});
        QVERIFY2(m_process.waitForStarted(), qPrintable(m_process.errorString()));
        // The first line is waited for and then thrown away, so a test goes on only once the
        // simulator is up, and log() holds just what came after that line.
        QVERIFY(m_process.waitForReadyRead(5000)); // the device path comes first
        m_process.readLine();
    }
    // Asks the simulator to end and gives it five seconds before killing it, so that no simulator
    // outlives its test.
    ~Sim() {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    // What the unit logged so far.
    QString log() {
        // Waits at most half a second for new output, then adds it to what came before. Because
        // the text accumulates, a caller that polls still finds a message that arrived in pieces
        // or during an earlier call.
        m_process.waitForReadyRead(500);
        m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        return m_output;
    }

    QString link;

private:
    QProcess m_process;
    QString m_output;
};

// The fixed clock arguments keep the image from depending on when the test runs. One spot each in
// the camera, sequence and system blocks is then changed, so a comparison of tables covers more
// than the factory values.
ConfigImage simulatedUnit() {
    ConfigImage unit = factoryDefaultsImage("16VK", true, clockFieldsFrom(2029, 11, 12, 13, 14));
    const std::string title = "GATE";
    // Overwrites bytes 4 to 7 of the first camera's record. The bytes after them keep their
    // defaults, which is why the title is later checked with startsWith and not for equality.
    std::copy(title.begin(), title.end(), unit.CamData[0].begin() + 4);
    unit.SeqTable[1][5] = 3;
    unit.SysData[99] = 20;
    return unit;
}

} // namespace

class TestProgram : public QObject {
    Q_OBJECT

private slots:
    void binaryStartsShowsBothWindowsAndEnds() {
        QTemporaryDir dir;
        Sim sim(dir, simulatedUnit());
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QORZUL_COM1"), sim.link);
        env.insert(QStringLiteral("QORZUL_BENCH_STARTUP"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(binary("qorzul"), {});
        // waitForFinished returns false on a timeout, so a program that hangs fails here after a
        // minute. The output is compared whole: an extra line, or the two windows in the other
        // order, fails as well.
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()),
                 QStringLiteral("mode-shown\nmain-shown\n"));
    }

    // The binary pressed as a person would (QORZUL_UI_SCRIPT): "E&xit" in the Mode dialog ends
    // it at once with status 0 when there is nothing to save; over unsaved changes it asks, as
    // the main window's own "E&xit" does, so the program is still open.
    void modeDialogExitEndsTheBinary_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("ends");
        QTest::newRow("Exit at start-up") << "click:cmdExit" << true;
        QTest::newRow("Setting, then Exit with nothing changed")
            << "pick:0;click:cmdOK;trigger:mnuComPort;click:cmdExit" << true;
        // Differs from the row above only by the click on chkPrnLog, which makes the unsaved
        // change.
        QTest::newRow("Setting, then Exit over unsaved changes asks")
            << "pick:0;click:cmdOK;click:chkPrnLog;trigger:mnuComPort;click:cmdExit" << false;
        QTest::newRow("main window's Exit over the same change asks")
            << "pick:0;click:cmdOK;click:chkPrnLog;trigger:mnuExit" << false;
    }
    void modeDialogExitEndsTheBinary() {
        QFETCH(QString, script);
        QFETCH(bool, ends);
        QTemporaryDir dir;
        Sim sim(dir, simulatedUnit());
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QORZUL_COM1"), sim.link);
        env.insert(QStringLiteral("QORZUL_UI_SCRIPT"), script);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Keeps the program's data inside the temporary directory, apart from that of the user
        // running the test.
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        program.setProcessEnvironment(env);
        program.start(binary("qorzul"), {});
        // A program that should stay open can only be seen not to end, so those rows use up the
        // full 3 seconds. Rows that should end return as soon as they do and have 20 seconds as
        // their limit.
        const bool ended = program.waitForFinished(ends ? 20000 : 3000);
        QCOMPARE(ended, ends);
        if (ended) {
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.exitCode(), 0);
        } else {
            program.kill();
            // Collects the killed process before its error output is read and the QProcess is
            // destroyed.
            program.waitForFinished();
        }
        // A script that broke off early could also leave the program open and so match `ends`. Any
        // mention of the ui script in the error output therefore fails the row.
        QVERIFY2(!program.readAllStandardError().contains("ui script"), qPrintable(script));
    }

    void uploadFromTheSimulatedUnitAndPressAKey() {
        QTemporaryDir dir;
        const ConfigImage unit = simulatedUnit();
        Sim sim(dir, unit);
        // The application runs inside this process here, so the port goes into the test's own
        // environment and must be set before the application starts.
        qputenv("QORZUL_COM1", sim.link.toLocal8Bit());

        GuiClock clock;
        ScriptedPrompts prompts;
        Backups backups(dir.filePath(QStringLiteral("backups")));
        // The clock, prompts and backups are declared before the application, so they are
        // destroyed after it. The test goes on filling and reading `prompts` while the application
        // uses it.
        Application app({QtSerialPort::factory(), clock, prompts, PcClock::local(), backups});
        app.start();
        auto* ports = app.modeDialog().findChild<QComboBox*>(QStringLiteral("cmbSelect"));
        ports->setCurrentIndex(0);
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the
        // signal is sent by hand.
        emit ports->activated(0);
        QVERIFY2(app.mode().LinkOpen,
                 prompts.asked.empty() ? "" : qPrintable(prompts.asked.front().text));
        app.modeDialog().findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        MainWindow* window = app.mainWindow();
        QVERIFY(window);

        // The answer is queued first because the question comes up while trigger() is still
        // running. The transfer is also over when trigger() returns, so the checks below need no
        // waiting.
        prompts.answers.push_back(Prompts::Answer::Yes);
        window->findChild<QAction*>(QStringLiteral("mnuDownload"))->trigger();
        QCOMPARE(prompts.asked.size(), std::size_t(1)); // the model question, no warning
        QVERIFY(window->image().sameTables(unit));
        QVERIFY(window->findChild<QLineEdit*>(QStringLiteral("txtEditTitle"))
                    ->text()
                    .startsWith(QStringLiteral("GATE")));

        window->findChild<QAction*>(QStringLiteral("mnuRemote"))->trigger();
        window->remoteKeyboard()->findChild<QPushButton*>(QStringLiteral("cmdMonB"))->click();
        // The condition is evaluated anew on each try, so log() keeps collecting output, and
        // events are processed between tries.
        QTRY_VERIFY_WITH_TIMEOUT(sim.log().contains(QStringLiteral("Mov B")), 15000);
    }
};

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
