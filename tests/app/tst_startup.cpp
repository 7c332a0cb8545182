/*
 * Checks how the program starts and what the Mode dialog and the main window do together
 * afterwards: the port, model, video standard and firmware chosen, the layout that follows from
 * them, and the menus. Each test builds its own AppHarness, so ports, prompts and windows start
 * afresh and no test leans on another. startWith() makes the dialog's choices and gives back the
 * main window, or null when no port is chosen. Results are then read from controls found by object
 * name, from the stored mode and from the prompts asked.
 */
#include "AppHarness.h"

#include "image/FactoryDefaults.h"
#include "pages/CameraSetupPage.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

using namespace qorzul;

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the test of the same name and then runs that test once per row. A
    // column's name and type must match the QFETCH that reads it, or the test aborts.
    void layoutAndDefaultsForEachMode_data() {
        QTest::addColumn<bool>("model16");
        QTest::addColumn<bool>("ntsc");
        QTest::newRow("16VK NTSC") << true << true;
        QTest::newRow("16VK PAL") << true << false;
        QTest::newRow("9VK NTSC") << false << true;
        QTest::newRow("9VK PAL") << false << false;
    }
    void layoutAndDefaultsForEachMode() {
        QFETCH(bool, model16);
        QFETCH(bool, ntsc);
        AppHarness h;
        MainWindow* window = h.startWith(1, model16, ntsc);
        // A failed QVERIFY returns from the test at once, so the lines below may use the pointer
        // without a further check.
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!h.app.modeDialog().isVisible());

        QCOMPARE(h.find<QLabel>(QStringLiteral("lblModel"))->text(),
                 model16 ? QStringLiteral("QOR-16VK") : QStringLiteral("QOR-9VK"));
        // With 16 lists numbered row * 4 + column, these are the first three columns of the first
        // three rows: 10 is row 2, column 2, while 3 and 7 fall in the fourth column and 12 to 15
        // in the fourth row.
        const QList<int> nineLists = {0, 1, 2, 4, 5, 6, 8, 9, 10};
        for (const char* array : {"cmbSeqCam(%1)", "cmbDigiCam(%1)"}) {
            for (int i = 0; i < 16; ++i) {
                auto* list = h.find<QComboBox>(QString::fromLatin1(array).arg(i));
                QVERIFY2(list, qPrintable(QString::fromLatin1(array).arg(i)));
                // The display lists are then enabled by the display mode shown.
                if (QString::fromLatin1(array).startsWith(QStringLiteral("cmbSeqCam")))
                    QCOMPARE(list->isEnabled(), model16 || nineLists.contains(i));
                // The contents are checked for disabled lists too: on the 9VK list 15 cannot be
                // used, yet it holds nine cameras, the last at index 8 being CAM-09.
                QCOMPARE(list->count(), model16 ? 16 : 9);
                QCOMPARE(list->itemText(list->count() - 1),
                         model16 ? QStringLiteral("CAM-16") : QStringLiteral("CAM-09"));
            }
        }
        QCOMPARE(h.find<QRadioButton>(QStringLiteral("optSetDisp(2)"))->isEnabled(), model16);
        QVERIFY(h.find<QRadioButton>(QStringLiteral("optSetDisp(0)"))->isChecked());
        QVERIFY(h.find<QRadioButton>(QStringLiteral("optSelectDisp(0)"))->isChecked());
        QCOMPARE(h.find<QComboBox>(QStringLiteral("CmbCam"))->count(), model16 ? 16 : 9);
        QCOMPARE(h.find<QComboBox>(QStringLiteral("CmbCam"))->currentIndex(), 0);
        QVERIFY(!h.find<QProgressBar>(QStringLiteral("Pbr"))->isVisible());

        // The unit address starts as "000" and the image as a new unit's, clean.
        const ModeSettings& mode = h.app.mode();
        QCOMPARE(mode.UnitId, (std::array<std::uint8_t, 3>{'0', '0', '0'}));
        QVERIFY(!window->image().bDataChanged);
        // The time given here goes with the one the harness starts at: its hour, 23, is also what
        // txtTimeHour must show below.
        const ConfigImage expected = factoryDefaultsImage(model16 ? "16VK" : "9VK", ntsc,
                                                          clockFieldsFrom(2024, 3, 5, 23, 5));
        QVERIFY(window->image().sameTables(expected));
        QCOMPARE(h.find<QLineEdit>(QStringLiteral("txtTimeHour"))->text(), QStringLiteral("23"));
        QCOMPARE(h.find<QLineEdit>(QStringLiteral("txtEditTitle"))->text().trimmed(),
                 QStringLiteral("CAMERA-01"));
    }

    // Index -1 chooses no port, so no main window opens and the dialog stays. The other choices
    // are stored all the same: the three false values give 9VK, PAL and firmware 337.
    void okWithoutPortStoresTheModeOnly() {
        AppHarness h;
        QVERIFY(!h.startWith(-1, false, false, false));
        QVERIFY(h.app.modeDialog().isVisible());
        QCOMPARE(h.app.mode().ModelCode, std::string("9VK"));
        QCOMPARE(h.app.mode().FirmwareRevision, std::string("337"));
        QVERIFY(!h.app.mode().IsNtsc);
        QVERIFY(h.prompts.asked.empty());
    }

    void portThatFailsIsReportedAndTheWindowStillOpens() {
        AppHarness h;
        // The failure has to be set before the start, which opens the port. List index 0 stands
        // for port 1, as index 2 does for port 3.
        h.ports[1].failOpen("No such file or directory");
        MainWindow* window = h.startWith(0);
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
        QCOMPARE(h.prompts.asked[0].title, QStringLiteral("Warning"));
        QVERIFY(h.prompts.asked[0].text.contains(QStringLiteral("No such file or directory")));
        QVERIFY(window);
        QVERIFY(!h.app.mode().LinkOpen);
    }

    void secondPortCarriesTheTraffic() {
        AppHarness h;
        auto* ports = h.app.modeDialog().findChild<QComboBox*>(QStringLiteral("cmbSelect"));
        // The signal is emitted by hand because QComboBox sends activated() only for a user's
        // choice, not when code sets the index.
        emit ports->activated(0);
        emit ports->activated(2);
        emit ports->activated(2); // the same port again: no error
        QCOMPARE(int(h.app.mode().PortNumber), 3);
        QVERIFY(h.prompts.asked.empty());
        // A count of one for each port shows that choosing port 3 twice did not reopen it, and
        // that port 1 was not opened again.
        QCOMPARE(h.ports[1].openCount(), 1);
        QCOMPARE(h.ports[3].openCount(), 1);
        QVERIFY(h.ports[1].isOpen());
    }

    // After OK the dialog gives up its window; "Setting" brings it back where it was, drawn
    // whole, with the choices made, and OK works again.
    void modeDialogComesBackAsLeft() {
        AppHarness h;
        ModeDialog& dialog = h.app.modeDialog();
        dialog.move(140, 90);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage before = dialog.grab().toImage();
        MainWindow* window = h.startWith(2, false, false, false);
        QVERIFY(!dialog.isVisible());
        // Only the native window is gone; the dialog object lives on with its controls, which is
        // why the reference stays usable below.
        QCOMPARE(dialog.windowHandle(), nullptr);

        window->findChild<QAction*>(QStringLiteral("mnuComPort"))->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.pos(), QPoint(140, 90));
        QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("cmbSelect"))->currentIndex(), 2);
        for (const char* chosen : {"Option2", "Option4", "Option6"})
            QVERIFY(dialog.findChild<QRadioButton*>(QLatin1String(chosen))->isChecked());
        const QImage after = dialog.grab().toImage();
        QCOMPARE(after.size(), before.size());
        QVERIFY(after != QImage(after.size(), after.format())); // drawn, not blank

        // Only the model is changed here, so the port checked after OK must still be the one
        // chosen at the first start.
        dialog.findChild<QRadioButton*>(QStringLiteral("Option3"))->setChecked(true);
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(h.app.mode().ModelCode, std::string("16VK"));
        QCOMPARE(int(h.app.mode().PortNumber), 3);
        QVERIFY(window->isVisible());
    }

    void singleWindowsAndRefusedClose() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        for (const char* name : {"mnuComPort", "mnuComPort", "mnuRemote", "mnuRemote"})
            window->findChild<QAction*>(QString::fromLatin1(name))->trigger();
        QVERIFY(h.app.modeDialog().isVisible());
        QVERIFY(window->remoteKeyboard()->isVisible());
        int modeDialogs = 0;
        int keyboards = 0;
        // The list of top-level widgets includes hidden ones, so a second dialog or keyboard that
        // was made but not shown would be counted too. Each comparison adds 0 or 1.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            modeDialogs += top->objectName() == QStringLiteral("frmMode");
            keyboards += top->objectName() == QStringLiteral("frmRemote");
        }
        QCOMPARE(modeDialogs, 1);
        QCOMPARE(keyboards, 1);

        QVERIFY(!h.app.modeDialog().close()); // the close box is refused
        QVERIFY(h.app.modeDialog().isVisible());

        // A later model change does not rebuild the layout.
        h.startWith(-1, false);
        // The stored mode follows the new choice while the open window keeps the 16 cameras it was
        // built with; a fresh 9VK start would give 9.
        QCOMPARE(h.app.mode().ModelCode, std::string("9VK"));
        QCOMPARE(h.find<QComboBox>(QStringLiteral("cmbSeqCam(15)"))->count(), 16);
    }

    // With nothing to save, the Mode dialog's "E&xit" ends the program without a question; over
    // unsaved changes it asks as the main window's ways out do (the files and exit tests).
    void modeDialogExitEndsAtOnce() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        window->findChild<QAction*>(QStringLiteral("mnuComPort"))->trigger();
        QVERIFY(h.app.modeDialog().isVisible());
        QVERIFY(AppHarness::programEnds([&] {
            h.app.modeDialog().findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
        }));
        QVERIFY(h.prompts.asked.empty());
    }

    void modeDialogExitAtStartEnds() {
        AppHarness h;
        QVERIFY(AppHarness::programEnds([&] {
            h.app.modeDialog().findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
        }));
        QVERIFY(h.prompts.asked.empty());
    }

    void helpAndAbout() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        // Nothing in this test creates the file, so the only place searched holds no manual.
        h.manualPlaces = {h.path(QStringLiteral("manual.md"))};
        window->findChild<QAction*>(QStringLiteral("mnuManual"))->trigger();
        QVERIFY(h.prompts.asked.empty()); // a missing manual is not reported
        window->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
        QCOMPARE(h.prompts.asked[0].title, QStringLiteral("QOR"));
        QVERIFY(h.prompts.asked[0].buttons == Prompts::Buttons::Ok);
    }

    // Two names run crosswise to their captions: mnuDownload reads "&Upload" and mnuUpload reads
    // "&Download". Code that looks an action up by name must go by this table, not by what the
    // name suggests.
    void menuTree() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        // None carries a key of its own: the desktop's keys of the File items are the window's
        // (the keyboard tests).
        const std::tuple<const char*, const char*, bool> items[] = {
            {"mnuOpen", "&Open", false},       {"mnuSave", "&Save", false},
            {"mnuSaveAs", "Save &As", false},  {"mnuExit", "E&xit", false},
            {"mnuComPort", "Setting", false},  {"mnuRemote", "&Remote Keyboard", false},
            {"mnuDownload", "&Upload", false}, {"mnuUpload", "&Download", false},
            {"mnuManual", "Manual", false},    {"mnuAbout", "About", false},
        };
        for (const auto& [name, caption, key] : items) {
            auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
            QVERIFY2(action, name);
            QCOMPARE(action->text(), QString::fromLatin1(caption));
            QCOMPARE(action->shortcut().isEmpty(), !key);
        }
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        const QStringList captions = {"System", "Sequence",       "Digital Display",
                                      "Timers", "Camera : Setup", "Camera : Zones"};
        // The order matters beyond the captions: other tests choose pages by index, such as 5 for
        // "Camera : Zones".
        QCOMPARE(tabs->count(), 6);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(tabs->tabText(i), captions[i]);
    }
};

// Supplies main() with the application object that widgets need before any of them is made.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
