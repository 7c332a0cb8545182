// The "Units on the Line" window against a site in qorzul-sim over a real pseudo-terminal, in
// real time (a few seconds): the program's own clock keeps the window taking the stop button's
// click, which comes through the window as a person's does, while every other input waits.

#include "app/AppHarness.h"
#include "app/GuiClock.h"
#include "link/qt/QtSerialPort.h"
#include "support/CliProcess.h"

#include <QAction>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QWindow>

using namespace qorzul;

class TestProgramSite : public QObject {
    Q_OBJECT

private slots:
    // A scan of ten addresses stopped seven seconds in: the units found before the stop are
    // listed, and the addresses not asked are counted. The units' replies start with eight fixed
    // characters, not the request's header.
    void aScanStopsWhenStopIsClicked() {
        QTemporaryDir dir;
        QProcess sim;
        const QString device =
            test::startSim(sim, {"--line-rate", "--reply-start", "fixed", "--unit", "000", "--unit",
                                 "001", "--unit", "008"});
        QVERIFY2(device.startsWith("/dev/"), qPrintable(device));
        qputenv("QORZUL_COM1", device.toLocal8Bit());

        GuiClock clock;
        ScriptedPrompts prompts;
        Backups backups(dir.filePath(QStringLiteral("backups")));
        AppHarness::isolateOptions(dir.path());
        Application app({QtSerialPort::factory(), clock, prompts, PcClock::local(), backups});
        app.start();
        MainWindow* window = AppHarness::startRun(app, 0);
        QVERIFY(app.mode().LinkOpen);
        window->findChild<QAction*>(QStringLiteral("mnuUnits"))->trigger();
        auto* units = window->findChild<QWidget*>(QStringLiteral("frmUnits"));
        units->findChild<QSpinBox*>(QStringLiteral("udnScanFrom"))->setValue(0);
        units->findChild<QSpinBox*>(QStringLiteral("udnScanTo"))->setValue(9);
        auto* stop = units->findChild<QPushButton*>(QStringLiteral("cmdStop"));
        auto* scan = units->findChild<QPushButton*>(QStringLiteral("cmdScan"));
        QVERIFY(QTest::qWaitForWindowExposed(units));

        // Stop clicked through the window, as a person's click comes, while the scan waits.
        bool clicked = false;
        QTimer::singleShot(std::chrono::milliseconds(7000), units, [&] {
            clicked = true;
            QWindow* shown = units->windowHandle();
            QTest::mouseClick(shown, Qt::LeftButton, {}, stop->mapTo(units, stop->rect().center()));
        });
        scan->click();
        QVERIFY(clicked);
        sim.kill();
        sim.waitForFinished();

        auto* table = units->findChild<QTableWidget*>(QStringLiteral("tblUnits"));
        const QString status = units->findChild<QLabel*>(QStringLiteral("lblUnitsStatus"))->text();
        // 000 answers at once and is asked twice (5.4 s), 001 after it (to 10.8 s): the stop
        // comes while 001 is asked.
        QVERIFY2(table->rowCount() == 2, qPrintable(status));
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("000"));
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("001"));
        QVERIFY2(status.contains(QStringLiteral(" Stopped: ")) &&
                     status.contains(QStringLiteral(" of 10 addresses were not asked.")),
                 qPrintable(status));
        QVERIFY(!stop->isEnabled());
    }
};

QTEST_MAIN(TestProgramSite)
#include "tst_programsite.moc"
