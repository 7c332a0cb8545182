#include "AppHarness.h"
#include "FakeUnit.h"

#include "files/SettingsFile.h"
#include "image/FactoryDefaults.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolTip>

using namespace qorzul;
using namespace std::chrono_literals;

namespace {

using Answer = Prompts::Answer;

QAction* item(MainWindow* window, const char* name) {
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

// The last transfer's line, in its own field of the status bar.
QString statusLine(MainWindow* window) {
    return window->findChild<QLabel*>(QStringLiteral("lblLastResult"))->text();
}

void setTitle(MainWindow* window, int camera, const std::string& title) {
    for (std::size_t i = 0; i < title.size(); ++i)
        window->image().SetCamData(Byte(title[i]), camera, 4 + int(i));
}

// Started, read once (the unit is known), the questions and frames so far cleared.
MainWindow* readUnit(AppHarness& h, FakeUnit& unit, bool rev338 = true) {
    MainWindow* window = h.startWith(0, true, true, rev338);
    unit.attach(h.ports[1]);
    h.prompts.answers.push_back(Answer::Yes);
    item(window, "mnuDownload")->trigger();
    h.prompts.asked.clear();
    unit.frames.clear();
    return window;
}

} // namespace

class TestChangesAndVerify : public QObject {
    Q_OBJECT

private slots:
    // The new items come after the original four and a separator, the units window and the line
    // test after another;
    // both options start off.
    void theCommunicationMenuEndsWithTheNewItems() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        QStringList names;
        for (QAction* action : window->findChild<QMenu*>(QStringLiteral("mnuComm"))->actions())
            names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
        QCOMPARE(names, (QStringList{"mnuComPort", "mnuRemote", "mnuDownload", "mnuUpload", "-",
                                     "mnuQuickRead", "mnuDownloadChanges", "mnuVerify",
                                     "mnuVerifyAfterDownload", "-", "mnuUnits", "mnuTestLine"}));
        QCOMPARE(item(window, "mnuQuickRead")->text(), QStringLiteral("Quick Read"));
        QCOMPARE(item(window, "mnuDownloadChanges")->text(), QStringLiteral("Download &Changes"));
        QVERIFY(item(window, "mnuQuickRead")->isCheckable());
        QVERIFY(!item(window, "mnuQuickRead")->isChecked());
        QVERIFY(!item(window, "mnuVerifyAfterDownload")->isChecked());
        QVERIFY(!item(window, "mnuDownloadChanges")->isEnabled());
        QVERIFY(item(window, "mnuDownloadChanges")->statusTip().contains("not known"));
    }

    // A disabled item says why it is off: its reason stands in the status bar while the pointer
    // rests on it, and is its tooltip in the menu; an enabled item shows its own tip.
    void aDisabledItemSaysWhy() {
        AppHarness h;
        FakeUnit unit;
        MainWindow* window = h.startWith(0);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* menu = window->findChild<QMenu*>(QStringLiteral("mnuComm"));
        QVERIFY(menu->toolTipsVisible());
        const auto open = [&] {
            window->menuBar()->setActiveAction(menu->menuAction());
            return QTest::qWaitForWindowExposed(menu);
        };
        const auto place = [&](const char* name) {
            return menu->actionGeometry(item(window, name)).center();
        };
        // The status line with the pointer on the item.
        const auto statusOn = [&](const char* name) {
            // A menu takes the pointer's moves as a hover once it has moved a little.
            for (int step = 8; step >= 0; --step)
                QTest::mouseMove(menu, place(name) + QPoint(step, 0));
            return window->statusBar()->currentMessage();
        };
        // The tooltip the menu shows for the item.
        const auto tipOf = [&](const char* name) {
            QHelpEvent help(QEvent::ToolTip, place(name), menu->mapToGlobal(place(name)));
            QApplication::sendEvent(menu, &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        const QString nothingWritten =
            QStringLiteral("Nothing was written in this run, so there is nothing to verify.");
        QVERIFY(open());
        QCOMPARE(statusOn("mnuDownloadChanges"), UnitTransfers::kUnitUnknownTip);
        QCOMPARE(tipOf("mnuDownloadChanges"), UnitTransfers::kUnitUnknownTip);
        QCOMPARE(statusOn("mnuVerify"), nothingWritten);
        QCOMPARE(tipOf("mnuVerify"), nothingWritten);
        QCOMPARE(statusOn("mnuComPort"), QString());
        menu->hide();

        // Read, the unit is known: the item is on and its tip says what it does.
        unit.attach(h.ports[1]);
        h.prompts.answers.push_back(Answer::Yes);
        item(window, "mnuDownload")->trigger();
        QVERIFY(open());
        QCOMPARE(statusOn("mnuDownloadChanges"),
                 QStringLiteral("Write only what differs from what the unit holds."));
        QCOMPARE(statusOn("mnuVerify"), nothingWritten);
        menu->hide();
        QCOMPARE(window->statusBar()->currentMessage(), QString());
    }

    // Quick Read is remembered from one run of the program to the next.
    void quickReadIsRemembered() {
        QTemporaryDir settings;
        for (bool expected : {false, true}) {
            AppHarness h;
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
            MainWindow* window = h.startWith(0);
            QCOMPARE(item(window, "mnuQuickRead")->isChecked(), expected);
            item(window, "mnuQuickRead")->setChecked(true);
        }
    }

    // A read ends with a line in the status bar; with Quick Read it ends sooner, the image the
    // same.
    void aReadEndsWithItsLine() {
        for (bool quick : {false, true}) {
            AppHarness h;
            FakeUnit unit;
            MainWindow* window = h.startWith(0);
            item(window, "mnuQuickRead")->setChecked(quick);
            unit.attach(h.ports[1]);
            h.prompts.answers.push_back(Answer::Yes);
            item(window, "mnuDownload")->trigger();
            QVERIFY(window->image().sameTables(unit.held));
            // The fake unit answers at once: after the first request, which waits the full time,
            // a quick request ends as soon as its reply is in.
            QCOMPARE(statusLine(window),
                     quick ? QStringLiteral("Read unit 000 over Com1 at 23:05 in 6.3 s")
                           : QStringLiteral("Read unit 000 over Com1 at 23:05 in 49 s"));
        }
    }

    // "Quick Read" and "&Upload" against a unit at the line's pace that sends its 20 trailing
    // characters after a silence: for each silence, the same configuration and the same boxes as
    // the standard "&Upload" of the same unit. A whole read shows exactly what the unit holds; a
    // stop names the block (the tables, whose trailing characters come after the wait) and
    // leaves the configuration as the failed standard read leaves it.
    void aQuickUploadEndsAsTheStandardOne_data() {
        QTest::addColumn<int>("silenceMs");
        QTest::addColumn<bool>("whole");
        QTest::newRow("no silence") << 0 << true;
        QTest::newRow("50 ms") << 50 << true;
        QTest::newRow("150 ms") << 150 << false;
        QTest::newRow("300 ms") << 300 << false;
        QTest::newRow("600 ms") << 600 << false;
    }
    void aQuickUploadEndsAsTheStandardOne() {
        QFETCH(int, silenceMs);
        QFETCH(bool, whole);
        ConfigImage held = factoryDefaultsImage("16VK", true, clockFieldsFrom(2024, 3, 5, 23, 5));
        for (int c = 0; c < kCameraCount; ++c)
            held.CamData[std::size_t(c)][4] = Byte('A' + c);
        held.SysData[40] = 77;
        struct Ended {
            ConfigImage image;
            QStringList boxes;
        };
        auto upload = [&](bool quick) {
            AppHarness h;
            PacedUnit unit{held, 200ms, 20, std::chrono::milliseconds(silenceMs)};
            MainWindow* window = h.startWith(0);
            item(window, "mnuQuickRead")->setChecked(quick);
            unit.attach(h.ports[1]);
            h.prompts.answers.push_back(Answer::Yes);
            item(window, "mnuDownload")->trigger();
            Ended ended{window->image(), {}};
            for (const auto& asked : h.prompts.asked)
                ended.boxes << asked.title + ": " + asked.text;
            return ended;
        };
        const Ended standard = upload(false);
        const Ended quick = upload(true);
        QCOMPARE(quick.boxes, standard.boxes);
        QVERIFY(quick.image.sameTables(standard.image));
        QCOMPARE(quick.boxes.size(), whole ? 1 : 2);
        if (whole) {
            QVERIFY(quick.image.sameTables(held));
        } else {
            QVERIFY2(quick.boxes[1].contains("The reply from the unit for the sequence and display "
                                             "tables held"),
                     qPrintable(quick.boxes[1]));
            // The cameras read before the stop are shown, the rest is as it was.
            QCOMPARE(quick.image.CamData, held.CamData);
            QVERIFY(quick.image.SysData != held.SysData);
        }
    }

    // Only the camera that changed is written, as the whole write writes it; the message and
    // the status line say what was sent.
    void downloadChangesWritesWhatDiffers() {
        AppHarness h;
        FakeUnit unit;
        MainWindow* window = readUnit(h, unit);
        QVERIFY(item(window, "mnuDownloadChanges")->isEnabled());
        setTitle(window, 2, "DOOR");
        const std::size_t before = h.ports[1].written().size();
        item(window, "mnuDownloadChanges")->trigger();
        QCOMPARE(unit.frames, QStringList{"3500 2"});
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
        QCOMPARE(h.prompts.asked[0].text, QStringLiteral("Camera 3 was written."));
        QCOMPARE(statusLine(window),
                 QStringLiteral("Wrote camera 3 to unit 000 over Com1 at 23:05 in 1.6 s"));
        QVERIFY(!h.find<QProgressBar>(QStringLiteral("Pbr"))->isVisible());
        QVERIFY(h.ports[1].written().size() > before);
        QVERIFY(unit.held.CamData[2] == window->image().CamData[2]);

        // Again: nothing differs now, so nothing is sent.
        h.prompts.asked.clear();
        unit.frames.clear();
        const std::size_t after = h.ports[1].written().size();
        item(window, "mnuDownloadChanges")->trigger();
        QCOMPARE(h.ports[1].written().size(), after);
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
        QCOMPARE(h.prompts.asked[0].text,
                 QStringLiteral("Nothing differs from what the unit holds; nothing was sent."));
    }

    // On firmware 337 camera 14 (index 13) is never written; the message says so.
    void camera14IsNotWrittenOn337() {
        AppHarness h;
        FakeUnit unit;
        MainWindow* window = readUnit(h, unit, false);
        setTitle(window, 13, "GATE");
        setTitle(window, 0, "YARD");
        item(window, "mnuDownloadChanges")->trigger();
        QCOMPARE(unit.frames, QStringList{"3500 0"});
        QCOMPARE(h.prompts.asked[0].text,
                 QStringLiteral("Camera 1 was written.\nCamera 14 differs, but a unit with "
                                "firmware 337 does not take its block: it was not written."));
    }

    // What the unit holds is not known on another unit address, port or firmware, nor after a
    // transfer that failed; opening a file keeps it, and so does a look at another address: it is
    // known again on coming back.
    void whatTheUnitHoldsIsForgotten_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("known");
        QTest::newRow("a file opened") << "open" << true;
        QTest::newRow("another unit address") << "address" << false;
        QTest::newRow("another unit address and back") << "address and back" << true;
        QTest::newRow("another firmware in the mode dialog") << "mode" << false;
        QTest::newRow("another port") << "port" << false;
        QTest::newRow("a read that failed") << "failed read" << false;
        QTest::newRow("a write that failed halfway") << "failed write" << false;
    }
    void whatTheUnitHoldsIsForgotten() {
        QFETCH(QString, event);
        QFETCH(bool, known);
        AppHarness h;
        FakeUnit unit;
        MainWindow* window = readUnit(h, unit);
        if (event == "open") {
            const QString file = h.path(QStringLiteral("other.txt"));
            ConfigImage other = unit.held;
            other.CamData[4][4] = 'Q';
            QVERIFY(WriteSettingsFile(file.toStdString(), other).ok);
            h.prompts.openNames.push_back(file);
            item(window, "mnuOpen")->trigger();
        } else if (event.startsWith("address")) {
            h.find<QComboBox>(QStringLiteral("cmbUID3"))->setCurrentIndex(1);
            if (event == "address and back")
                h.find<QComboBox>(QStringLiteral("cmbUID3"))->setCurrentIndex(0);
        } else if (event == "mode" || event == "port") {
            ModeDialog& dialog = h.app.modeDialog();
            if (event == "port") {
                auto* ports = dialog.findChild<QComboBox*>(QStringLiteral("cmbSelect"));
                ports->setCurrentIndex(1);
                emit ports->activated(1);
            } else {
                dialog.findChild<QRadioButton*>(QStringLiteral("Option6"))->setChecked(true);
            }
            dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        } else if (event == "failed read") {
            h.ports[1].onFrame([](const Bytes&) {});
            h.prompts.answers.push_back(Answer::Yes);
            item(window, "mnuDownload")->trigger();
        } else {
            h.ports[1].failWritesAfter(h.ports[1].timeline().size() + 300, "unplugged");
            item(window, "mnuUpload")->trigger();
        }
        QCOMPARE(item(window, "mnuDownloadChanges")->isEnabled(), known);
        if (event.startsWith("failed"))
            QVERIFY2(statusLine(window).contains("failed at 23:05"),
                     qPrintable(statusLine(window)));
    }

    // Verify After Download reads back the one block the changes sent and says the unit holds
    // it; a unit that dropped the store is caught by name. The image is not changed.
    void verifyReadsBackWhatWasWritten_data() {
        QTest::addColumn<bool>("dropped");
        QTest::newRow("stored") << false;
        QTest::newRow("dropped by the unit") << true;
    }
    void verifyReadsBackWhatWasWritten() {
        QFETCH(bool, dropped);
        AppHarness h;
        FakeUnit unit;
        MainWindow* window = readUnit(h, unit);
        item(window, "mnuVerifyAfterDownload")->setChecked(true);
        item(window, "mnuQuickRead")->setChecked(true);
        unit.dropStores = dropped;
        setTitle(window, 2, "DOOR                ");
        const ConfigImage edited = window->image();
        item(window, "mnuDownloadChanges")->trigger();
        QCOMPARE(unit.frames, (QStringList{"3500 2", "0E02"}));
        QCOMPARE(h.prompts.asked.size(), std::size_t(2));
        QCOMPARE(h.prompts.asked[1].title, QStringLiteral("Verify"));
        if (!dropped) {
            QCOMPARE(h.prompts.asked[1].text,
                     QStringLiteral("The unit holds what was written (1 block checked)."));
            QVERIFY2(statusLine(window).startsWith("Verify: the unit holds what was written at "),
                     qPrintable(statusLine(window)));
        } else {
            QCOMPARE(h.prompts.asked[1].text,
                     QStringLiteral("Camera 3 title: written DOOR, unit holds CAMERA-03"));
            QCOMPARE(statusLine(window),
                     QStringLiteral("Verify: the unit differs in 1 setting at 23:05 in 2.7 s"));
            QVERIFY(!item(window, "mnuDownloadChanges")->isEnabled());
        }
        QVERIFY(window->image().sameTables(edited));
    }
};

QTEST_MAIN(TestChangesAndVerify)
#include "tst_changesandverify.moc"
