/*
 * Drives a DisplayPage through its radio buttons, lists and spinners, and checks both what the
 * controls show and what reaches the ConfigImage behind them. Each test builds its own
 * DisplayFixture, whose image the page and the test share, so a stored choice can be read straight
 * from the image. Tests with a _data partner run once per row, and the rows carry the model, the
 * screen to choose and the table, entry or bytes expected. The checks run both ways: a choice must
 * land in exactly one place, and merely showing a screen must change nothing.
 */
#include "PageTestSupport.h"

#include "pages/DisplayPage.h"

#include <QTest>

using namespace qorzul;
using namespace qorzul::test;

namespace {

// The base comes first, so image and mode exist before the page is built on them. The tables are
// filled only after that, which is why the constructor then applies the layout to bring the new
// entries into the lists. Entry e of table t holds (t + e) % 9 + 1: table 2 starts 3, 4, 5, 6 and
// table 0 starts 1, 2, 3, 4, so a list showing the wrong table or entry gives a different camera.
struct DisplayFixture : PageData {
    DisplayPage page{image, mode};

    explicit DisplayFixture(const char* model)
        : PageData(model) {
        // Every layout entry a camera both models have, told apart by table and entry.
        for (int t = 0; t < kDispTableCount; ++t)
            for (int e = 0; e < kTableSize; ++e)
                image.DispTable[std::size_t(t)][std::size_t(e)] = Byte((t + e) % 9 + 1);
        page.applyModelLayout(mode.ModelCode == "9VK");
        // Cleared last, so that a flag found set later comes from the test's own steps and not
        // from the setup.
        image.bDataChanged = false;
    }
    QComboBox* cell(int i) const { return list(&page, indexed("cmbDigiCam", i)); }
    QRadioButton* modeOption(int i) const { return option(&page, indexed("optSetDisp", i)); }
    QRadioButton* pageOption(int i) const { return option(&page, indexed("optSelectDisp", i)); }
    // Chooses as the operator does: a mode, then (if it has pages) a page.
    void show(int mode, int pageNumber) {
        // setChecked on a button that is already checked emits no signal, so asking for the screen
        // already shown does nothing here. The mode goes first because it decides which pages are
        // enabled. A pageNumber of 0 leaves the page as the mode change set it.
        modeOption(mode)->setChecked(true);
        if (pageNumber > 0)
            pageOption(pageNumber - 1)->setChecked(true);
    }
};

QList<int> range(int count) {
    QList<int> values;
    for (int i = 0; i < count; ++i)
        values << i;
    return values;
}

// The position in these two arrays is the table entry and the value is the list that shows it. The
// small screens use the top left corner of a grid four lists wide, so list 5 is entry 3 in 4X but
// entry 4 in 9X. In 16X list and entry numbers are equal, hence range(16).
const QList<int> kQuadLists{0, 1, 4, 5};
const QList<int> kNineLists{0, 1, 2, 4, 5, 6, 8, 9, 10};

} // namespace

class TestDisplayPage : public QObject {
    Q_OBJECT

private slots:
    void controlsAndLayoutOfEachModel_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("sixteenX");
        QTest::newRow("16VK") << "16VK" << 16 << true;
        QTest::newRow("9VK") << "9VK" << 9 << false;
    }
    void controlsAndLayoutOfEachModel() {
        QFETCH(QString, model);
        QFETCH(int, items);
        QFETCH(bool, sixteenX);
        // Declared before the fixture, so the characters behind c_str() outlive it.
        const std::string code = model.toStdString();
        DisplayFixture f(code.c_str());
        const QStringList modes{"4X", "9X", "16X"};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(f.modeOption(i)->text(), modes[i]);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f.pageOption(i)->text(), QString::number(i + 1));
        QCOMPARE(f.modeOption(2)->isEnabled(), sixteenX);
        for (int i = 0; i < 16; ++i) {
            QCOMPARE(f.cell(i)->count(), items);
            // The last item proves the numbering as well as the count: 9 items must end in CAM-09,
            // 16 in CAM-16.
            QCOMPARE(f.cell(i)->itemText(items - 1),
                     QStringLiteral("CAM-%1").arg(items, 2, 10, QChar('0')));
        }
        // After the layout: 4X, page 1.
        QVERIFY(f.modeOption(0)->isChecked());
        QVERIFY(f.pageOption(0)->isChecked());
        // List 5 is entry 3 of the 4X screen. Table 0 holds camera 4 there, and since cameras
        // count from 1 and items from 0, the index must be 3.
        QCOMPARE(f.cell(5)->currentIndex(), f.image.DispTable[0][3] - 1);
    }

    void fieldsStartAsTheUnitShipsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maximum");
        QTest::newRow("dwell minute") << "DWellDigiMinute"
                                      << "00" << 10;
        QTest::newRow("dwell second") << "DWellDigiSecond"
                                      << "05" << 59;
        QTest::newRow("hue") << "Hue"
                             << "128" << 65535;
        QTest::newRow("contrast") << "Contrast"
                                  << "216" << 65535;
        QTest::newRow("saturation") << "Saturation"
                                    << "320" << 65535;
        QTest::newRow("brightness") << "Brightness"
                                    << "128" << 65535;
    }
    void fieldsStartAsTheUnitShipsThem() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, maximum);
        DisplayFixture f("16VK");
        QCOMPARE(textBox(&f.page, "txt" + name)->text(), text);
        // The expected number is read from the padded text, so "05" also stands for a spinner
        // value of 5.
        QCOMPARE(spinner(&f.page, "udn" + name)->value(), text.toInt());
        QCOMPARE(spinner(&f.page, "udn" + name)->minimum(), 0);
        QCOMPARE(spinner(&f.page, "udn" + name)->maximum(), maximum);
    }

    void modeAndPageShowTheirTable_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<bool>>("pageOptions");
        QTest::addColumn<QList<int>>("lists");
        // Tables 0 to 3 are the 4X pages, 4 and 5 the 9X pages and 6 the single 16X screen. So 4X
        // page 3 is table 2 and 9X page 2 is table 5. Nine cameras fill one 9X page, which leaves
        // 9VK with only the first page option in that mode.
        QTest::addColumn<int>("table");
        const QList<bool> all{true, true, true, true};
        const QList<bool> none{false, false, false, false};
        QTest::newRow("16VK 4X page 3") << "16VK" << 0 << 3 << all << kQuadLists << 2;
        QTest::newRow("9VK 4X page 4") << "9VK" << 0 << 4 << all << kQuadLists << 3;
        QTest::newRow("16VK 9X page 2")
            << "16VK" << 1 << 2 << QList<bool>{true, true, false, false} << kNineLists << 5;
        QTest::newRow("9VK 9X page 1")
            << "9VK" << 1 << 1 << QList<bool>{true, false, false, false} << kNineLists << 4;
        QTest::newRow("16VK 16X") << "16VK" << 2 << 0 << none << range(16) << 6;
    }
    void modeAndPageShowTheirTable() {
        QFETCH(QString, model);
        QFETCH(int, mode);
        QFETCH(int, page);
        QFETCH(QList<bool>, pageOptions);
        QFETCH(QList<int>, lists);
        QFETCH(int, table);
        const std::string code = model.toStdString();
        DisplayFixture f(code.c_str());
        const ConfigImage before = f.image;
        f.show(mode, page);

        for (int p = 0; p < 4; ++p)
            QCOMPARE(f.pageOption(p)->isEnabled(), pageOptions[p]);
        for (int i = 0; i < 16; ++i)
            QCOMPARE(f.cell(i)->isEnabled(), lists.contains(i));
        // For 9X page 2, entry 8 belongs to list 10. Table 5 holds (5 + 8) % 9 + 1 = 5 there, so
        // the list must stand at index 4.
        for (int e = 0; e < lists.size(); ++e)
            QCOMPARE(f.cell(lists[e])->currentIndex(),
                     f.image.DispTable[std::size_t(table)][std::size_t(e)] - 1);
        // Filling the lists moves their current index just as an operator's choice does, so this
        // catches a refresh that is taken for an edit and written back.
        QVERIFY(f.image.sameTables(before));
        QVERIFY(!f.image.bDataChanged);
    }

    void aChoiceStoresIntoTheShownTable_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("entry");
        QTest::newRow("4X page 3, list 4") << "16VK" << 0 << 3 << 4 << 2 << 2;
        QTest::newRow("4X page 3, list 5") << "16VK" << 0 << 3 << 5 << 2 << 3;
        QTest::newRow("9VK 4X page 4, list 1") << "9VK" << 0 << 4 << 1 << 3 << 1;
        QTest::newRow("9X page 2, list 10") << "16VK" << 1 << 2 << 10 << 5 << 8;
        QTest::newRow("9VK 9X page 1, list 8") << "9VK" << 1 << 1 << 8 << 4 << 6;
        QTest::newRow("16X, list 13") << "16VK" << 2 << 0 << 13 << 6 << 13;
    }
    void aChoiceStoresIntoTheShownTable() {
        QFETCH(QString, model);
        QFETCH(int, mode);
        QFETCH(int, page);
        QFETCH(int, list);
        QFETCH(int, table);
        QFETCH(int, entry);
        const std::string code = model.toStdString();
        DisplayFixture f(code.c_str());
        f.show(mode, page);
        // Copied before the choice and then changed in one entry, so the comparison also fails if
        // the choice touches a second entry or table.
        ConfigImage expected = f.image;
        // Takes the next camera, wrapping from 9 to 1. The result always differs from the stored
        // one, which matters because setting a list to its current index emits no signal, and it
        // stays within 1 to 9, which both models have items for.
        const int camera = f.image.DispTable[std::size_t(table)][std::size_t(entry)] % 9 + 1;
        f.cell(list)->setCurrentIndex(camera - 1);
        expected.DispTable[std::size_t(table)][std::size_t(entry)] = Byte(camera);
        QVERIFY(f.image.sameTables(expected));
        QVERIFY(f.image.bDataChanged);
    }

    // Showing the mode again with a new image, as after a read or an Open: nothing in the image
    // changes, also where a cell holds a camera the lists have no item for.
    void refreshNeverChangesTheImage_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("stored");
        QTest::newRow("16VK empty cell") << "16VK" << 0 << 0 << 0;
        QTest::newRow("16VK camera 20") << "16VK" << 0 << 1 << 20;
        QTest::newRow("9VK camera 12") << "9VK" << 0 << 2 << 12;
        QTest::newRow("9VK camera 16 in 9X") << "9VK" << 4 << 8 << 16;
        QTest::newRow("16VK 16X camera 0") << "16VK" << 6 << 15 << 0;
    }
    void refreshNeverChangesTheImage() {
        QFETCH(QString, model);
        QFETCH(int, table);
        QFETCH(int, entry);
        QFETCH(int, stored);
        const std::string code = model.toStdString();
        DisplayFixture f(code.c_str());
        f.show(2, 0); // 16X where the model has it
        // Written behind the page's back, so the lists learn of it only when the table is next
        // shown.
        f.image.DispTable[std::size_t(table)][std::size_t(entry)] = Byte(stored);
        const ConfigImage before = f.image;

        f.page.showImage();
        f.show(2, 0);
        // Selecting 9X shows its first page on the way to the second, so table 4 is covered too.
        f.show(1, 2);
        f.page.showImage();
        QVERIFY(f.image.sameTables(before));
        QVERIFY(!f.image.bDataChanged);
        // showImage must return to 4X page 1 even though 9X was chosen just before.
        QVERIFY(f.modeOption(0)->isChecked());
        QVERIFY(f.pageOption(0)->isChecked());
    }

    void reselectingTheShownModeRefreshesNothing() {
        DisplayFixture f("16VK");
        f.image.DispTable[0][0] = 9;
        // Both calls name what is already selected, so they must return without reading the image.
        // The lists then keep the old camera until showImage is called.
        f.page.selectDisplayMode(DisplayPage::Quad);
        f.page.selectDisplayPage(1);
        QCOMPARE(f.cell(0)->currentIndex(), 0); // camera 1 still shown
        f.page.showImage();
        QCOMPARE(f.cell(0)->currentText(), QStringLiteral("CAM-09"));
    }

    void switchingFromSixteenToQuad() {
        DisplayFixture f("16VK");
        f.show(0, 3);
        f.show(2, 0);
        QVERIFY(f.pageOption(2)->isChecked()); // the page stays selected, disabled
        QVERIFY(!f.pageOption(2)->isEnabled());
        // No page is asked for, so the return to page 1 checked below is the page's own doing,
        // although page 3 was still selected under 16X.
        f.show(0, 0);
        for (int p = 0; p < 4; ++p)
            QVERIFY(f.pageOption(p)->isEnabled());
        QVERIFY(f.pageOption(0)->isChecked());
        for (int e = 0; e < 4; ++e)
            QCOMPARE(f.cell(kQuadLists[e])->currentIndex(),
                     f.image.DispTable[0][std::size_t(e)] - 1);
        // The other lists are disabled and still show the 16X cameras.
        QVERIFY(!f.cell(15)->isEnabled());
        // Table 6 holds (6 + 15) % 9 + 1 = 4 in its last entry, so list 15 must still stand at
        // index 3.
        QCOMPARE(f.cell(15)->currentIndex(), f.image.DispTable[6][15] - 1);
    }

    void entriesNoListShowsAreNeverChanged() {
        DisplayFixture f("16VK");
        // Marks the entries beyond the visible cells: 4 to 15 in the 4X tables and 9 to 15 in the
        // 9X tables. Table 6 is left out because 16X shows all of its entries. No list offers
        // camera 200, so a mark that survives was not overwritten by a choice.
        for (int t = 0; t < 6; ++t)
            for (int e = t < 4 ? 4 : 9; e < kTableSize; ++e)
                f.image.DispTable[std::size_t(t)][std::size_t(e)] = 200;
        const struct {
            int mode, page;
        } views[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 1}, {1, 2}, {2, 0}};
        for (const auto& view : views) {
            f.show(view.mode, view.page);
            for (int i = 0; i < 16; ++i)
                if (f.cell(i)->isEnabled())
                    f.cell(i)->setCurrentIndex((f.cell(i)->currentIndex() + 5) % 16);
        }
        for (int t = 0; t < 6; ++t)
            for (int e = t < 4 ? 4 : 9; e < kTableSize; ++e)
                QCOMPARE(int(f.image.DispTable[std::size_t(t)][std::size_t(e)]), 200);
    }

    void spinnersStoreTheirFields_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("bytes");
        // Two-byte fields are stored low byte first, starting at index: 320 is 1 * 256 + 64,
        // giving 64 and then 1. The dwell fields take one byte each.
        QTest::newRow("saturation 320") << "Saturation" << 320 << "320" << 89 << QList<int>{64, 1};
        QTest::newRow("contrast 65535")
            << "Contrast" << 65535 << "65535" << 87 << QList<int>{255, 255};
        QTest::newRow("brightness 5") << "Brightness" << 5 << "05" << 91 << QList<int>{5, 0};
        QTest::newRow("hue 256") << "Hue" << 256 << "256" << 93 << QList<int>{0, 1};
        QTest::newRow("dwell seconds 6") << "DWellDigiSecond" << 6 << "06" << 14 << QList<int>{6};
        QTest::newRow("dwell minutes 10")
            << "DWellDigiMinute" << 10 << "10" << 15 << QList<int>{10};
    }
    void spinnersStoreTheirFields() {
        QFETCH(QString, name);
        QFETCH(int, value);
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QList<int>, bytes);
        DisplayFixture f("16VK");
        QSpinBox* spin = spinner(&f.page, "udn" + name);
        // Setting a spinner to the value it already has emits no signal. This applies to
        // saturation, which starts at 320 and so goes to 319 first.
        if (spin->value() == value) // move away first, so that the value is a change
            spin->setValue(value - 1);
        f.image.bRefreshing = true; // these handlers store all the same
        spin->setValue(value);
        QCOMPARE(textBox(&f.page, "txt" + name)->text(), text);
        for (int i = 0; i < bytes.size(); ++i)
            QCOMPARE(int(f.image.SysData[std::size_t(index + i)]), bytes[i]);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included below it.
QTEST_MAIN(TestDisplayPage)
#include "tst_displaypage.moc"
