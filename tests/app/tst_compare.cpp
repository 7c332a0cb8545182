#include "AppHarness.h"
#include "FakeUnit.h"

#include "app/CompareWindow.h"
#include "files/SettingsFile.h"
#include "image/CameraLayout.h"
#include "image/NamedSettings.h"
#include "image/SystemLayout.h"
#include "image/ZoneCells.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTranslator>
#include <QTreeWidget>

#include <functional>
#include <random>
#include <set>

using namespace qorzul;

namespace {

using Answer = Prompts::Answer;
using Change = std::function<void(ConfigImage&)>;

QAction* item(MainWindow* window, const char* name) {
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

template <typename T> T* inCompare(MainWindow* window, const char* name) {
    return window->compareWindow()->findChild<T*>(QString::fromLatin1(name));
}

// The rows the window shows: "group | setting | this configuration | the other side".
QStringList rowsShown(MainWindow* window) {
    QStringList rows;
    auto* tree = inCompare<QTreeWidget>(window, "tvwCompare");
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = tree->topLevelItem(g);
        for (int r = 0; r < group->childCount(); ++r) {
            const QTreeWidgetItem* row = group->child(r);
            rows << QStringList{group->text(0), row->text(0), row->text(1).trimmed(),
                                row->text(2).trimmed()}
                        .join(QStringLiteral(" | "));
        }
    }
    return rows;
}

void takeRow(MainWindow* window, int group, int row) {
    auto* tree = inCompare<QTreeWidget>(window, "tvwCompare");
    tree->setCurrentItem(tree->topLevelItem(group)->child(row));
    inCompare<QPushButton>(window, "cmdTakeValue")->click();
}

QString writeFile(AppHarness& h, const QString& name, const ConfigImage& image) {
    const QString path = h.path(name);
    const FileResult written = WriteSettingsFile(path.toStdString(), image);
    if (!written.ok)
        qFatal("%s", written.message.english().c_str());
    return path;
}

// Compares the window's configuration with `other` written to a file.
void compareWithFile(AppHarness& h, MainWindow* window, const ConfigImage& other) {
    h.prompts.openNames.push_back(writeFile(h, QStringLiteral("other.txt"), other));
    item(window, "mnuCompareFile")->trigger();
}

// A language that words a camera, a caption and a list item of the pages, and a zone grid's
// count its own way, and lacks every other text. Loaded while it lives.
class RowLanguage : public QTranslator {
public:
    RowLanguage() { QCoreApplication::installTranslator(this); }
    ~RowLanguage() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QByteArray where(context);
        const QByteArray text(source);
        if (where == "CompareRows" && text == "Camera %1")
            return QStringLiteral("Kamera %1");
        if (where == "CompareRows" && text == "Camera %1 zones")
            return QStringLiteral("Zonen der Kamera %1");
        if (where == "CompareRows" && text == "%1 of %2 cells marked")
            return QStringLiteral("%1 von %2 Feldern markiert");
        if (where == "PageTexts" && text == "Alarm Input")
            return QStringLiteral("Alarmeingang");
        if (where == "PageTexts" && text == "HC")
            return QStringLiteral("HK");
        return {};
    }
};

} // namespace

class TestCompare : public QObject {
    Q_OBJECT

private slots:
    // "&Edit" stands right after "&File" and ends with the three compare items.
    void theEditMenuHoldsTheCompareItems() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        QStringList menus;
        for (QAction* action : window->menuBar()->actions())
            menus << action->menu()->objectName();
        QCOMPARE(menus.mid(0, 2), (QStringList{"mnuFile", "mnuEdit"}));
        QCOMPARE(menus.last(), QStringLiteral("mnuHelp"));
        const QList<QAction*> items = window->findChild<QMenu*>("mnuEdit")->actions();
        QStringList last;
        for (QAction* action : items.mid(items.size() - 3))
            last << action->objectName() + QLatin1Char('=') + action->text();
        QCOMPARE(last, (QStringList{"mnuCompareUnit=Compare with the U&nit",
                                    "mnuCompareFile=Compare with a F&ile...",
                                    "mnuCompareDefaults=Compare with &Factory Settings"}));
    }

    // A file that differs in one setting of each kind: one row, in words, on its page; "Take
    // This Value" gives the file's bytes exactly and the row goes.
    void aFileDiffersInOneSetting_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("row");
        QTest::newRow("title") << Change([](ConfigImage& i) {
            for (std::size_t k = 0; k < cam::kTitleLength; ++k)
                i.CamData[2][cam::kTitle + k] = Byte(k < 4 ? "GATE"[k] : ' ');
        }) << "Camera 3 | Title | CAMERA-03 | GATE";
        QTest::newRow("list") << Change([](ConfigImage& i) { i.CamData[0][cam::kAlarmInput] = 2; })
                              << "Camera 1 | Alarm Input";
        QTest::newRow("check box")
            << Change([](ConfigImage& i) { i.CamData[3][cam::kFlags] ^= cam::kBuzzerBit; })
            << "Camera 4 | Buzzer On";
        QTest::newRow("spinner pair")
            << Change([](ConfigImage& i) { i.SysData[sys::kRecRateNormal + 1] ^= 1; })
            << "System |";
        QTest::newRow("timer") << Change([](ConfigImage& i) {
            i.SysData[sys::timerBase(sys::kFrameSwitcherTimers, 3) + sys::kTimerStopMinute] = 45;
        }) << "Timers | Frame Switcher Timer 3 Stop Time";
        QTest::newRow("sequence") << Change([](ConfigImage& i) { i.SeqTable[3][0] = 16; })
                                  << "Sequence 4 | Cameras";
        QTest::newRow("zone cell") << Change([](ConfigImage& i) {
            i.CamData[2][cam::kZones + zoneByteOfCell(40)] ^=
                Byte(1u << zoneBitOfCell(ZoneGrid::Activity, 40));
        }) << "Camera 3 zones | Activity Zone";
    }
    void aFileDiffersInOneSetting() {
        QFETCH(Change, change);
        QFETCH(QString, row);
        AppHarness h;
        MainWindow* window = h.startWith(0);
        ConfigImage other = window->image();
        change(other);
        compareWithFile(h, window, other);
        QVERIFY(window->compareWindow()->isVisible());
        QCOMPARE(window->compareWindow()->objectName(), QStringLiteral("frmCompare"));
        const QStringList rows = rowsShown(window);
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows[0].startsWith(row), qPrintable(rows[0]));
        QVERIFY(!window->image().bDataChanged);
        takeRow(window, 0, 0);
        QVERIFY(window->image().sameTables(other));
        QVERIFY(window->image().bDataChanged);
        QVERIFY(rowsShown(window).isEmpty());
    }

    // In another language the rows are its words: the camera, the page's caption and list item
    // as the pages show them, the count of a zone grid, and the step a take makes; what it lacks
    // stays English.
    void rowsAreInTheLanguage() {
        const RowLanguage language;
        AppHarness h;
        MainWindow* window = h.startWith(0);
        ConfigImage other = window->image();
        other.CamData[0][cam::kAlarmInput] = 2;
        other.CamData[2][cam::kZones + zoneByteOfCell(40)] ^=
            Byte(1u << zoneBitOfCell(ZoneGrid::Activity, 40));
        compareWithFile(h, window, other);
        const QStringList rows = rowsShown(window);
        QCOMPARE(rows.size(), 2);
        QVERIFY2(rows[0].startsWith(QStringLiteral("Kamera 1 | Alarmeingang | ")) &&
                     rows[0].endsWith(QStringLiteral(" | HK")),
                 qPrintable(rows[0]));
        QVERIFY2(rows[1].startsWith(QStringLiteral("Zonen der Kamera 3 | Activity Zone | ")) &&
                     rows[1].contains(QStringLiteral(" von 288 Feldern markiert")),
                 qPrintable(rows[1]));
        takeRow(window, 0, 0);
        QCOMPARE(item(window, "mnuUndo")->text(),
                 QStringLiteral("&Undo Take Kamera 1 Alarmeingang"));
    }

    // The value columns name the two sides: this configuration, and the file, the factory
    // settings or the unit.
    void theColumnsNameBothSides_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("heading");
        QTest::newRow("file") << "mnuCompareFile"
                              << "other.txt";
        QTest::newRow("factory settings") << "mnuCompareDefaults"
                                          << "Factory settings";
        QTest::newRow("unit") << "mnuCompareUnit"
                              << "Unit 000 over Com1";
    }
    void theColumnsNameBothSides() {
        QFETCH(QString, item);
        QFETCH(QString, heading);
        AppHarness h;
        FakeUnit unit;
        MainWindow* window = h.startWith(0);
        unit.attach(h.ports[1]);
        h.prompts.openNames.push_back(writeFile(h, QStringLiteral("other.txt"), window->image()));
        window->findChild<QAction*>(item)->trigger();
        const QTreeWidgetItem* header = inCompare<QTreeWidget>(window, "tvwCompare")->headerItem();
        QCOMPARE(header->text(1), QStringLiteral("This configuration"));
        QCOMPARE(header->text(2), heading);
    }

    // A value is never cut: the values wrap in their columns, each row as tall as its longest
    // value needs, and the tooltip holds the whole value. The steps of a sequence that differ
    // are marked.
    void longValuesAreReadWhole() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        ConfigImage other = window->image();
        other.SeqTable[1][3] = 9;
        for (std::size_t k = 0; k < cam::kTitleLength; ++k)
            other.CamData[0][cam::kTitle + k] = Byte("SOUTH GATE, LOADING B"[k]);
        compareWithFile(h, window, other);
        auto* tree = inCompare<QTreeWidget>(window, "tvwCompare");
        // Laid out as it opens, then made narrower.
        QTest::qWait(50);
        window->compareWindow()->resize(480, 400);
        QTest::qWait(50);
        int rows = 0;
        for (int g = 0; g < tree->topLevelItemCount(); ++g) {
            for (int r = 0; r < tree->topLevelItem(g)->childCount(); ++r, ++rows) {
                QTreeWidgetItem* row = tree->topLevelItem(g)->child(r);
                for (int column = 1; column <= 2; ++column) {
                    const QString value = row->text(column);
                    QVERIFY2(row->toolTip(column).startsWith(value), qPrintable(value));
                    // The room the cell gives its text, and the height the text needs there.
                    const QRect cell = tree->visualRect(tree->indexFromItem(row, column));
                    const QRect needed = tree->fontMetrics().boundingRect(
                        QRect(0, 0, cell.width() - 8, 10000), Qt::TextWordWrap, value);
                    QVERIFY2(needed.width() <= cell.width() && needed.height() <= cell.height(),
                             qPrintable(QStringLiteral("%1 needs %2x%3 in %4x%5")
                                            .arg(value)
                                            .arg(needed.width())
                                            .arg(needed.height())
                                            .arg(cell.width())
                                            .arg(cell.height())));
                }
            }
        }
        QCOMPARE(rows, 2);
        const QStringList shown = rowsShown(window);
        QVERIFY2(shown.contains(QStringLiteral(
                     "Sequence 2 | Cameras | 01 02 03 [04] 05 06 07 08 09 10 11 12 13 14 15 16 | "
                     "01 02 03 [09] 05 06 07 08 09 10 11 12 13 14 15 16")),
                 qPrintable(shown.join(QLatin1Char('\n'))));
        QVERIFY(tree->topLevelItem(0)->child(0)->toolTip(1).endsWith(
            QStringLiteral("The steps in brackets differ.")));
    }

    // "Take This Value" is one step of the history, named with the camera or the box the
    // setting is in.
    void aTakeIsNamedInTheUndoItem_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("undo");
        QTest::newRow("title") << Change([](ConfigImage& i) {
            i.CamData[2][cam::kTitle] = Byte('X');
        }) << "&Undo Take Camera 3 Title";
        QTest::newRow("record rate")
            << Change([](ConfigImage& i) { i.SysData[sys::kRecRateNormal] ^= 1; })
            << "&Undo Take Record Rates Normal";
        QTest::newRow("sequence") << Change([](ConfigImage& i) { i.SeqTable[3][0] = 16; })
                                  << "&Undo Take Sequence 4 Cameras";
    }
    void aTakeIsNamedInTheUndoItem() {
        QFETCH(Change, change);
        QFETCH(QString, undo);
        AppHarness h;
        MainWindow* window = h.startWith(0);
        ConfigImage other = window->image();
        change(other);
        compareWithFile(h, window, other);
        takeRow(window, 0, 0);
        QCOMPARE(item(window, "mnuUndo")->text(), undo);
    }

    // A take shows the configuration where it changed, as undo does: the camera, sequence or
    // timer of the setting taken, not the first one.
    void aTakeShowsWhereItChanged_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("all");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("selector"); // the text box of the selector, and what it shows
        QTest::addColumn<QString>("selected");
        const Change title5 = [](ConfigImage& i) { i.CamData[4][cam::kTitle] = 'G'; };
        QTest::newRow("Take This Value, camera 5") << title5 << false << "Frame8"
                                                   << "CmbCam"
                                                   << "CAM-05";
        QTest::newRow("Take All, camera 5") << title5 << true << "Frame8"
                                            << "CmbCam"
                                            << "CAM-05";
        QTest::newRow("a zone of camera 7")
            << Change([](ConfigImage& i) { i.CamData[6][cam::kZones] ^= 1; }) << false << "Frame9"
            << "CmbCam"
            << "CAM-07";
        QTest::newRow("sequence 3")
            << Change([](ConfigImage& i) { i.SeqTable[2][0] = 16; }) << false << "Frame2"
            << "txtSeqNo"
            << "03";
        QTest::newRow("frame switcher timer 3") << Change([](ConfigImage& i) {
            i.SysData[sys::timerBase(sys::kFrameSwitcherTimers, 3) + sys::kTimerStopMinute] = 45;
        }) << false << "Frame5"
                                                << "txtFSTTimerNo"
                                                << "03";
    }
    void aTakeShowsWhereItChanged() {
        QFETCH(Change, change);
        QFETCH(bool, all);
        QFETCH(QString, tab);
        QFETCH(QString, selector);
        QFETCH(QString, selected);
        AppHarness h;
        MainWindow* window = h.startWith(0);
        ConfigImage other = window->image();
        change(other);
        compareWithFile(h, window, other);
        if (all)
            inCompare<QPushButton>(window, "cmdTakeAll")->click();
        else
            takeRow(window, 0, 0);
        QVERIFY(window->image().sameTables(other));
        QCOMPARE(h.find<QTabWidget>(QStringLiteral("SSTab1"))->currentWidget()->objectName(), tab);
        if (auto* list = h.find<QComboBox>(selector))
            QCOMPARE(list->currentText(), selected);
        else
            QCOMPARE(h.find<QLineEdit>(selector)->text(), selected);
    }

    // A malformed file is refused with its line, as "&Open" refuses it; nothing is compared.
    void aMalformedFileIsRefused() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        const QString name = h.path(QStringLiteral("bad.txt"));
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("12\r\n300\r\n");
        file.close();
        h.prompts.openNames.push_back(name);
        item(window, "mnuCompareFile")->trigger();
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
        QVERIFY2(h.prompts.asked[0].text.contains(QStringLiteral("Line")),
                 qPrintable(h.prompts.asked[0].text));
        QVERIFY(!window->compareWindow());
    }

    // Fifty settings differ from the factory settings: fifty rows; "Take All" makes the
    // configuration the file's, byte for byte.
    void takeAllOfFiftySettings() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        ConfigImage other = window->image();
        std::mt19937 random(21);
        const std::vector<Setting> settings = NamedSettings::of(other);
        // Single-byte settings of a whole byte or a list, one value up: each a setting of its own.
        std::vector<const Setting*> plain;
        for (const Setting& s : settings)
            if (s.entry->width == Width::Byte && s.entry->region == Region::Camera &&
                s.entry->encoding != Encoding::Uncovered)
                plain.push_back(&s);
        std::shuffle(plain.begin(), plain.end(), random);
        for (int k = 0; k < 50; ++k) {
            const Setting& s = *plain[std::size_t(k)];
            other.CamData[std::size_t(s.at.camera)]
                         [std::size_t(SettingsCatalog::byteIndexOf(*s.entry, s.at))] ^= 1;
        }
        compareWithFile(h, window, other);
        QCOMPARE(rowsShown(window).size(), 50);
        inCompare<QPushButton>(window, "cmdTakeAll")->click();
        QVERIFY(window->image().sameTables(other));
        QVERIFY(rowsShown(window).isEmpty());
    }

    // The factory settings of the mode: none differ at the start, a title after an edit.
    void comparedWithTheFactorySettings() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        item(window, "mnuCompareDefaults")->trigger();
        QCOMPARE(rowsShown(window), QStringList());
        window->image().SetCamData('X', 0, cam::kTitle);
        window->compareWindow()->showRows();
        QCOMPARE(rowsShown(window).size(), 1);
        QVERIFY(rowsShown(window)[0].startsWith("Camera 1 | Title"));
        QVERIFY(!inCompare<QPushButton>(window, "cmdDownloadChanges")->isVisible());
    }

    // A file of the other model and standard is compared all the same and named; after
    // "&Open" of it the status bar says so.
    void aFileOfTheOtherModel() {
        AppHarness h;
        MainWindow* window = h.startWith(0, true, true);
        const ConfigImage nine =
            factoryDefaultsImage("9VK", false, clockFieldsFrom(2024, 3, 5, 23, 5));
        compareWithFile(h, window, nine);
        QVERIFY(!rowsShown(window).isEmpty());
        QCOMPARE(inCompare<QLabel>(window, "lblCompareModel")->text(),
                 QStringLiteral("The other side is a QOR-9VK configuration in PAL; this window "
                                "is laid out for the QOR-16VK in NTSC."));
        h.prompts.openNames.push_back(h.path(QStringLiteral("other.txt")));
        item(window, "mnuOpen")->trigger();
        QVERIFY(window->image().sameTables(nine));
        QCOMPARE(window->statusBar()->currentMessage(),
                 QStringLiteral("other.txt holds a QOR-9VK configuration in PAL; the window is "
                                "laid out for the QOR-16VK in NTSC."));
    }

    // After a read the window compares with what the unit holds, tells what a Download Changes
    // would send and sends it.
    void downloadChangesIsOffered() {
        AppHarness h;
        FakeUnit unit;
        MainWindow* window = h.startWith(0);
        unit.attach(h.ports[1]);
        h.prompts.answers.push_back(Answer::Yes);
        item(window, "mnuDownload")->trigger();
        for (std::size_t k = 0; k < 4; ++k)
            window->image().SetCamData(Byte("DOOR"[k]), 2, cam::kTitle + int(k));
        unit.frames.clear();
        item(window, "mnuCompareUnit")->trigger();
        QVERIFY(unit.frames.isEmpty()); // known: not read again
        QCOMPARE(rowsShown(window).size(), 1);
        QVERIFY(rowsShown(window)[0].startsWith("Camera 3 | Title"));
        auto* download = inCompare<QPushButton>(window, "cmdDownloadChanges");
        QVERIFY(download->isVisible() && download->isEnabled());
        QCOMPARE(download->text(), QStringLiteral("Download &Changes"));
        const QString plan = inCompare<QLabel>(window, "lblChangePlan")->text();
        QVERIFY2(plan.startsWith(QStringLiteral("Download Changes would send 1 block (camera 3)")),
                 qPrintable(plan));
        download->click();
        QCOMPARE(unit.frames, QStringList{"3500 2"});
        QVERIFY(unit.held.CamData[2] == window->image().CamData[2]);
        QVERIFY(rowsShown(window).isEmpty());
        QVERIFY(!download->isEnabled());
    }

    // Not known yet: the unit is read first, into the other side only; the edits stay.
    void theUnitIsReadFirst() {
        AppHarness h;
        FakeUnit unit;
        unit.held.CamData[5][cam::kAlarmInput] = 3;
        MainWindow* window = h.startWith(0);
        unit.attach(h.ports[1]);
        const ConfigImage before = window->image();
        item(window, "mnuCompareUnit")->trigger();
        QVERIFY(!unit.frames.isEmpty());
        QVERIFY(window->image().sameTables(before));
        QCOMPARE(rowsShown(window).size(), 1);
        QVERIFY(rowsShown(window)[0].startsWith("Camera 6 | Alarm Input"));
        takeRow(window, 0, 0);
        QVERIFY(window->image().sameTables(unit.held));
        QVERIFY(item(window, "mnuDownloadChanges")->isEnabled());
    }
};

QTEST_MAIN(TestCompare)
#include "tst_compare.moc"
