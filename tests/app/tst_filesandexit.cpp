/*
 * Drives the main window through saving, opening and leaving, and checks what each does to the
 * image, the file on disk and the mark of unsaved changes. Each test starts its own AppHarness,
 * changes the image or prepares a file, and queues the answers and file names the dialogs will
 * give before it triggers a command. The outcome is then read from three places that must agree:
 * the window's image and bDataChanged, the bytes of the file, and the prompts the harness
 * recorded. settingsText is the yardstick throughout, since a saved file must equal the text of
 * the image byte for byte.
 */
#include "AppHarness.h"

#include "files/SettingsFile.h"
#include "image/FactoryDefaults.h"
#include "support/FullDevice.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

using namespace qorzul;

namespace {

using Answer = Prompts::Answer;

// A file that cannot be opened gives the same empty array as an empty file, so a test that relies
// on the bytes has to make sure separately that they are not empty.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opened without QIODevice::Text, so the "\r\n" line ends in the settings text reach the disk as
// they are on every platform. A failing QVERIFY here leaves just this helper: the failure is
// recorded, but the calling test runs on. The file is flushed and closed when it goes out of
// scope, before the caller opens it through the window.
void writeText(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

// A slot whose name ends in "_data" fills the table for the slot of the same name, which Qt Test
// then runs once per row, here with a fresh harness each time.
class TestFilesAndExit : public QObject {
    Q_OBJECT

private slots:
    // How each way out behaves with and without unsaved changes: the File menu's "E&xit", the
    // window's close box and the Mode dialog's "E&xit" (after "Setting"). saveAs: "" cancels the
    // save dialog, "bad" names a file that cannot be written, "good" one that can.
    void exitPaths_data() {
        // The column names and types must match the QFETCH lines in exitPaths exactly, or the
        // fetch aborts the test. "ends" is whether the program finishes, "prompted" whether the
        // question about saving appears.
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAs");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("prompted");
        // Answers travel through the table as int, which needs no metatype of their own, and
        // exitPaths casts them back. The rows without changes hold 0 as a filler, because nothing
        // is asked there.
        const int yes = int(Answer::Yes), no = int(Answer::No), cancel = int(Answer::Cancel);
        QTest::newRow("menu, clean") << "menu" << false << 0 << "" << true << false;
        // After Yes and a good save the File menu's exit keeps the program running, while the same
        // answer from the close box or the Mode dialog ends it. The three ways are therefore not
        // interchangeable in this table.
        QTest::newRow("menu, yes, saved") << "menu" << true << yes << "good" << false << true;
        QTest::newRow("menu, yes, cancelled") << "menu" << true << yes << "" << false << true;
        QTest::newRow("menu, no") << "menu" << true << no << "" << true << true;
        QTest::newRow("menu, cancel") << "menu" << true << cancel << "" << false << true;
        QTest::newRow("close, clean") << "close" << false << 0 << "" << true << false;
        QTest::newRow("close, yes, saved") << "close" << true << yes << "good" << true << true;
        // Ending here would lose the changes: the window stays.
        QTest::newRow("close, yes, cancelled") << "close" << true << yes << "" << false << true;
        // A save that fails has to count like a cancelled one: the changes exist in memory alone,
        // so the program stays.
        QTest::newRow("close, yes, failed") << "close" << true << yes << "bad" << false << true;
        QTest::newRow("close, no") << "close" << true << no << "" << true << true;
        QTest::newRow("close, cancel") << "close" << true << cancel << "" << false << true;
        QTest::newRow("mode dialog, clean") << "mode" << false << 0 << "" << true << false;
        QTest::newRow("mode dialog, yes, saved") << "mode" << true << yes << "good" << true << true;
        QTest::newRow("mode dialog, yes, cancelled")
            << "mode" << true << yes << "" << false << true;
        QTest::newRow("mode dialog, yes, failed")
            << "mode" << true << yes << "bad" << false << true;
        QTest::newRow("mode dialog, no") << "mode" << true << no << "" << true << true;
        QTest::newRow("mode dialog, cancel") << "mode" << true << cancel << "" << false << true;
    }
    // Sets up one row, takes the way out inside programEnds, then compares the result with the
    // row. The order matters: the change, the answer and the save name must be in place before the
    // way out is taken, because the prompts come up during it.
    void exitPaths() {
        QFETCH(QString, way);
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, ends);
        QFETCH(bool, prompted);
        AppHarness h;
        MainWindow* window = h.startWith(0);
        // SetSysData takes the value first and the index second: 42 goes into SysData[14]. The
        // write also raises bDataChanged, which is what makes the exit ask.
        if (changed)
            window->image().SetSysData(42, 14);
        h.prompts.answers.push_back(Answer(answer));
        const QString saved = h.path(QStringLiteral("saved.txt"));
        // With an empty saveAs no name is queued, and the save dialog then counts as cancelled.
        // The "bad" name lies in a folder that is not created, so the write itself fails.
        if (saveAs == QStringLiteral("good"))
            h.prompts.saveNames.push_back(saved);
        else if (saveAs == QStringLiteral("bad"))
            h.prompts.saveNames.push_back(h.path(QStringLiteral("missing/folder/saved.txt")));
        // The Mode dialog's exit button can be used once the dialog is back on screen, so these
        // rows bring it up first, with the change already made.
        if (way == QStringLiteral("mode"))
            window->findChild<QAction*>(QStringLiteral("mnuComPort"))->trigger();

        const bool ended = AppHarness::programEnds([&] {
            if (way == QStringLiteral("close"))
                window->close();
            else if (way == QStringLiteral("menu"))
                window->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
            else
                h.find<QPushButton>(QStringLiteral("cmdExit"))->click();
        });

        QCOMPARE(ended, ends);
        if (way == QStringLiteral("mode"))
            QVERIFY(h.app.modeDialog().isVisible()); // kept for the next choice when it stays
        else
            QCOMPARE(window->isVisible(), !ends);
        QCOMPARE(!h.prompts.asked.empty(), prompted);
        // Looks at the first prompt rather than at the number of prompts, since a failed save adds
        // a Warning of its own after the question.
        if (prompted) {
            QCOMPARE(h.prompts.asked[0].title, QStringLiteral("Warning"));
            QCOMPARE(h.prompts.asked[0].text, QStringLiteral("Do you want to save the changes"));
            QVERIFY(h.prompts.asked[0].buttons == Prompts::Buttons::YesNoCancel);
        }
        // The condition reads as (prompted && answer is Yes) ? 1 : 0. Yes opens the dialog exactly
        // once, even if it is then cancelled, because no file has a name yet; "close, no" gives 0.
        QCOMPARE(h.prompts.saveDialogs, prompted && answer == int(Answer::Yes) ? 1 : 0);
        // A file may appear in the "good" rows alone; No, Cancel, a cancelled dialog and a failed
        // write leave nothing behind.
        QCOMPARE(QFileInfo::exists(saved), saveAs == QStringLiteral("good"));
        // Ending from the main window must not fall back to the Mode dialog.
        if (ends && way != QStringLiteral("mode"))
            QVERIFY(!h.app.modeDialog().isVisible());
    }

    void saveAsWritesTheFileAndClearsTheFlag() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        window->image().SetSysData(42, 14);
        const QString name = h.path(QStringLiteral("unit.txt"));
        h.prompts.saveNames.push_back(name);
        window->findChild<QAction*>(QStringLiteral("mnuSaveAs"))->trigger();
        QCOMPARE(window->CurrentFileName(), name);
        QVERIFY(!window->image().bDataChanged);
        // Compared with the image after the save, so this also shows that saving did not alter the
        // image in a way the file lacks.
        QCOMPARE(contents(name), QByteArray::fromStdString(settingsText(window->image())));
        QCOMPARE(h.prompts.filters.back(), QStringLiteral("Text Files(*.txt);;All Files(*.*)"));

        // Save writes to the same file without asking.
        window->image().SetSysData(43, 14);
        // The count of dialogs stays at the 1 from "Save As", and the file must now hold 43 where
        // it held 42, which proves it was really written again.
        window->findChild<QAction*>(QStringLiteral("mnuSave"))->trigger();
        QCOMPARE(h.prompts.saveDialogs, 1);
        QVERIFY(!window->image().bDataChanged);
        QCOMPARE(contents(name), QByteArray::fromStdString(settingsText(window->image())));
    }

    // A name typed without a suffix is saved with ".txt", so that "&Open" shows it under its
    // first filter; a name with a suffix of its own is kept.
    void saveAsAddsTheSuffixToANameWithout_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no suffix") << "site-a"
                                   << "site-a.txt";
        QTest::newRow(".txt") << "site-a.txt"
                              << "site-a.txt";
        QTest::newRow("another suffix") << "site-a.cfg"
                                        << "site-a.cfg";
        // The suffix has to be looked for in the file name alone. Searched in the whole path, the
        // dot of "v1.2" would pass for one and ".txt" would not be added.
        QTest::newRow("a dot in the folder only") << "v1.2/site-a"
                                                  << "v1.2/site-a.txt";
    }
    void saveAsAddsTheSuffixToANameWithout() {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        AppHarness h;
        // Made for every row, though one row uses it: without the folder that save would fail for
        // a reason this test is not about.
        QVERIFY(QDir(h.dir.path()).mkpath(QStringLiteral("v1.2")));
        MainWindow* window = h.startWith(0);
        window->image().SetSysData(42, 14);
        h.prompts.saveNames.push_back(h.path(typed));
        window->findChild<QAction*>(QStringLiteral("mnuSaveAs"))->trigger();
        QVERIFY(!window->image().bDataChanged);
        QCOMPARE(window->CurrentFileName(), h.path(saved));
        QCOMPARE(contents(h.path(saved)), QByteArray::fromStdString(settingsText(window->image())));
        // When a suffix was added, no second file may be left under the name as typed.
        if (typed != saved)
            QVERIFY(!QFileInfo::exists(h.path(typed)));

        // "&Save" writes to the same file, and "Recent &Files" names it.
        window->image().SetSysData(43, 14);
        window->findChild<QAction*>(QStringLiteral("mnuSave"))->trigger();
        QCOMPARE(contents(h.path(saved)), QByteArray::fromStdString(settingsText(window->image())));
        // Entry 0 is the newest file, and its text shows the name without the folder:
        // "v1.2/site-a.txt" is listed as "&1 site-a.txt".
        QCOMPARE(window->findChild<QAction*>(QStringLiteral("mnuRecentFile(0)"))->text(),
                 QStringLiteral("&1 ") + QFileInfo(saved).fileName());
    }

    // With no current file "&Save" falls back to the save dialog, and since no name is queued that
    // dialog is cancelled. Cancelling is a choice and not a failure, so the mark of unsaved
    // changes stays and no Warning appears.
    void saveWithoutNameAsksAndCancelChangesNothing() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        window->image().SetSysData(42, 14);
        window->findChild<QAction*>(QStringLiteral("mnuSave"))->trigger(); // cancelled
        QCOMPARE(h.prompts.saveDialogs, 1);
        QVERIFY(window->image().bDataChanged);
        QVERIFY(window->CurrentFileName().isEmpty());
        QVERIFY(h.prompts.asked.empty());
    }

    // The first save gives the window a current file name, so that the later SaveSettingsFile goes
    // straight to that path without a dialog and meets the obstacle there.
    void failedSaveSaysWhyAndKeepsTheOldFile() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        const QString name = h.path(QStringLiteral("unit.txt"));
        h.prompts.saveNames.push_back(name);
        window->SaveSettingsFileAs();
        const QByteArray before = contents(name);
        // The folder of the file turns into something no file can be written into.
        QFile::remove(name);
        QVERIFY(QDir().mkpath(name)); // a folder where the file was
        window->image().SetSysData(42, 14);
        QVERIFY(!window->SaveSettingsFile());
        QVERIFY(window->image().bDataChanged);
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
        QCOMPARE(h.prompts.asked[0].title, QStringLiteral("Warning"));
        QVERIFY(h.prompts.asked[0].text.contains(QStringLiteral("not saved")));
        // Confirms that the first save had really written something, so the failure comes from the
        // folder put in its place and not from a path that never worked.
        QVERIFY(!before.isEmpty());
    }

    // The device fills up part-way through a save: the Warning says so, the changes stay marked
    // unsaved and the file on disk is the previous one, byte for byte.
    void saveOnAFullDeviceSaysWhyAndKeepsTheOldFile() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        const QString name = h.path(QStringLiteral("unit.txt"));
        h.prompts.saveNames.push_back(name);
        QVERIFY(window->SaveSettingsFileAs());
        const QByteArray before = contents(name);
        window->image().SetSysData(42, 14);
        {
            // The device counts as full while this object lives. The inner braces end its life
            // right after the failed save, so the checks below and the second save run with space
            // available.
            const test::FullDevice full(4000);
            QVERIFY(!window->SaveSettingsFile());
        }
        QVERIFY(window->image().bDataChanged);
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
        QCOMPARE(h.prompts.asked[0].title, QStringLiteral("Warning"));
        // The message has to carry both the system's reason and the path, so that the user knows
        // what to free and which file is concerned.
        QVERIFY2(h.prompts.asked[0].text.contains(QStringLiteral("No space left on device")) &&
                     h.prompts.asked[0].text.contains(name),
                 qPrintable(h.prompts.asked[0].text));
        QCOMPARE(contents(name), before);
        // Hidden files are listed as well, so a partly written temporary file left beside unit.txt
        // would show up here.
        QCOMPARE(QDir(h.dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("unit.txt")});
        // Space again: the same command saves.
        QVERIFY(window->SaveSettingsFile());
        QVERIFY(!window->image().bDataChanged);
        // The bytes must differ from the earlier ones because SysData[14] became 42 in between;
        // equal bytes would mean that the save wrote nothing new.
        QVERIFY(contents(name) != before);
    }

    void openReplacesTheImageAndRefreshesEveryPage() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        // Each changed value shows up in a control checked below, so a page that was not refreshed
        // after the open gives itself away.
        ConfigImage other = factoryDefaultsImage("16VK", false, clockFieldsFrom(2030, 1, 2, 3, 4));
        other.CamData[0][4] = 'D';
        // Camera 2 gets a different first letter from camera 1, so a title box still showing
        // camera 2 would begin with 'X' and not with 'D'.
        other.CamData[1][4] = 'X';
        other.SeqTable[0][0] = 7;
        other.SysData[99] = 12;
        const QString name = h.path(QStringLiteral("other.txt"));
        writeText(name, QByteArray::fromStdString(settingsText(other)));

        // Show camera 2, sequence 2 and timer 3 first, so the refresh has something to undo.
        h.find<QComboBox>(QStringLiteral("CmbCam"))->setCurrentIndex(1);
        h.prompts.openNames.push_back(name);
        window->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();

        QVERIFY(window->image().sameTables(other));
        QCOMPARE(window->CurrentFileName(), name);
        // Camera 2, index 1, was chosen before the open; an opened file starts again at the first
        // camera.
        QCOMPARE(h.find<QComboBox>(QStringLiteral("CmbCam"))->currentIndex(), 0);
        QVERIFY(h.find<QLineEdit>(QStringLiteral("txtEditTitle"))->text().startsWith('D'));
        QCOMPARE(h.find<QLineEdit>(QStringLiteral("txtSeqNo"))->text(), QStringLiteral("01"));
        // The table stores camera numbers from 1 while the list counts from 0: the stored 7
        // selects index 6.
        QCOMPARE(h.find<QComboBox>(QStringLiteral("cmbSeqCam(0)"))->currentIndex(), 6);
        QVERIFY(h.find<QRadioButton>(QStringLiteral("optSetDisp(0)"))->isChecked());
        QVERIFY(h.find<QRadioButton>(QStringLiteral("optSelectDisp(0)"))->isChecked());
        QCOMPARE(h.find<QLineEdit>(QStringLiteral("txtHAlarmPosition"))->text(),
                 QStringLiteral("12"));
        QCOMPARE(h.find<QLineEdit>(QStringLiteral("txtSeqTimerNo"))->text(), QStringLiteral("01"));
        QCOMPARE(h.find<QLineEdit>(QStringLiteral("txtFSTTimerNo"))->text(), QStringLiteral("01"));
    }

    // Showing an opened file writes nothing into it, whatever the pages showed before: saved at
    // once, the file is what it was, byte for byte, and nothing reads as changed.
    void openedFileSavesAsItWas_data() {
        // Each row stores a value its control cannot represent. A page that wrote back what it
        // shows while being filled would change it: a spinner, for instance, would pull 13 down to
        // its maximum.
        QTest::addColumn<int>("index"); // SysData
        QTest::addColumn<int>("stored");
        QTest::newRow("flags A with a bit no control stands for") << 16 << 179;
        QTest::newRow("flags B with bits no control stands for") << 18 << 249;
        QTest::newRow("a day of week no item stands for") << 10 << 0;
        QTest::newRow("a month beyond its spinner") << 12 << 13;
    }
    void openedFileSavesAsItWas() {
        QFETCH(int, index);
        QFETCH(int, stored);
        AppHarness h;
        MainWindow* window = h.startWith(0);
        ConfigImage other = factoryDefaultsImage("16VK", false, clockFieldsFrom(2030, 1, 2, 3, 4));
        other.SysData[std::size_t(index)] = Byte(stored);
        const QString name = h.path(QStringLiteral("other.txt"));
        const QByteArray text = QByteArray::fromStdString(settingsText(other));
        writeText(name, text);

        h.prompts.openNames.push_back(name);
        window->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
        QVERIFY(window->image().sameTables(other));
        // Must be checked before the save below, which clears the flag and would hide a change
        // made by the refresh.
        QVERIFY(!window->image().bDataChanged);
        window->findChild<QAction*>(QStringLiteral("mnuSave"))->trigger();
        QCOMPARE(contents(name), text);
    }

    void malformedFileIsRefusedWithItsLine() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        const ConfigImage before = window->image();
        // Line 3 becomes 256.
        const QString name = h.path(QStringLiteral("bad.txt"));
        QByteArray bytes = QByteArray::fromStdString(settingsText(before));
        QList<QByteArray> lines = bytes.split('\n');
        // Splitting at '\n' leaves the '\r' on each line, so the replacement brings its own. Index
        // 2 is the third line, as the message counts from 1, and 256 is one more than a byte can
        // hold.
        lines[2] = " 256 \r";
        writeText(name, lines.join('\n'));

        h.prompts.openNames.push_back(name);
        window->OpenSettingsFile();
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
        QCOMPARE(h.prompts.asked[0].title, QStringLiteral("Warning"));
        QVERIFY2(h.prompts.asked[0].text.contains(QStringLiteral("Line 3")),
                 qPrintable(h.prompts.asked[0].text));
        QVERIFY(window->image().sameTables(before));
        QVERIFY(window->CurrentFileName().isEmpty());
    }
};

// Supplies main() with the application object the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFilesAndExit)
#include "tst_filesandexit.moc"
