// The program's Mode dialog reaches a unit behind ser2net over RFC 2217, and "&Upload" reads it,
// in real time (about 50 s).

#include "app/AppHarness.h"
#include "app/GuiClock.h"
#include "files/SettingsFile.h"
#include "image/FactoryDefaults.h"
#include "link/qt/DevicePort.h"
#include "support/CliProcess.h"
#include "support/Ser2net.h"

#include <QAction>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

using namespace qorzul;

// Chains four parts: the simulator on a pseudo-terminal, ser2net serving that device on the
// network, the application connected to the server's address, and a comparison of the image read
// with the one the simulator was given. Each part needs what the one before it yields, so the
// order of the steps is fixed: the device path comes from the simulator's first line, and the
// address from the connection built on it.
class TestProgramNetwork : public QObject {
    Q_OBJECT

private slots:
    void uploadThroughADeviceServer() {
        QTemporaryDir dir;
        // Set before the application exists, so that its settings are read from and written to the
        // temporary directory and not the user's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        ConfigImage unit =
            factoryDefaultsImage("16VK", true, clockFieldsFrom(2029, 11, 12, 13, 14));
        const char title[] = "YARD";
        // Copies four characters and leaves out the array's closing null.
        std::copy(title, title + 4, unit.CamData[0].begin() + 4);
        // A doubling that was not undone on arrival would shift the bytes after it, and sameTables
        // below would fail.
        unit.SysData[60] = 255; // doubled by Telnet on its way
        const QString imageFile = dir.filePath(QStringLiteral("unit.txt"));
        QVERIFY(WriteSettingsFile(imageFile.toStdString(), unit).ok);

        QProcess sim;
        sim.start(test::toolPath("qorzul-sim"), {QStringLiteral("--image"), imageFile});
        QVERIFY(sim.waitForStarted() && sim.waitForReadyRead(5000));
        const QString device = QString::fromUtf8(sim.readLine()).trimmed();
        test::Ser2net server;
        std::vector<test::Ser2net::Connection> connections{{device, true}};
        // start() returns an error text, and an empty one means the server is running.
        const QString started = server.start(dir.path(), connections);
        QVERIFY2(started.isEmpty(), qPrintable(started));

        GuiClock clock;
        ScriptedPrompts prompts;
        Backups backups(dir.filePath(QStringLiteral("backups")));
        Application app({DevicePort::factory(), clock, prompts, PcClock::local(), backups});
        app.start();
        auto* ports = app.modeDialog().findChild<QComboBox*>(QStringLiteral("cmbSelect"));
        // The ports are listed once the dialog is on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&app.modeDialog()));
        // findText gives -1 while the entry is missing, so this waits for the list to fill and
        // also requires at least four entries ahead of it.
        QTRY_VERIFY(ports->findText(QStringLiteral("Network Port...")) >= 4);
        const int entry = ports->findText(QStringLiteral("Network Port..."));
        // Queued before the entry is activated, because choosing it asks for the address. This
        // request is not counted in `asked`, which is why a single question is expected after the
        // read.
        prompts.networkAddresses = {connections[0].url()};
        ports->setCurrentIndex(entry);
        emit ports->activated(entry);
        QVERIFY2(app.mode().LinkOpen,
                 prompts.asked.empty() ? "" : qPrintable(prompts.asked.front().text));
        QCOMPARE(ports->currentText(), connections[0].url());
        app.modeDialog().findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        MainWindow* window = app.mainWindow();
        QVERIFY(window);

        prompts.answers.push_back(Prompts::Answer::Yes);
        window->findChild<QAction*>(QStringLiteral("mnuDownload"))->trigger();
        QVERIFY2(prompts.asked.size() == 1, qPrintable(prompts.asked.back().text));
        QVERIFY(window->image().sameTables(unit));
        QVERIFY(window->findChild<QLineEdit*>(QStringLiteral("txtEditTitle"))
                    ->text()
                    .startsWith(QStringLiteral("YARD")));
        // The server goes first, as it is the one using the simulator's device.
        server.stop();
        test::stopProcess(sim);
    }
};

QTEST_MAIN(TestProgramNetwork)
#include "tst_programnetwork.moc"
