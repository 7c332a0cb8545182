/*
 * Checks that the System page and its configuration image agree in both directions. Packing tests
 * change a control and read the byte it leaves in image.SysData; showing tests write bytes
 * straight into SysData, call refresh() and read the controls. The Display and Timers pages of the
 * fixture work on the same image and mode, so one refresh can be checked across all three pages.
 * The stored byte, the text box that shows it and the spinner's own value are checked separately,
 * because the three can differ. Each test builds a fresh fixture, so no state passes from one row
 * to the next.
 */
#include "PageTestSupport.h"

#include "pages/DisplayPage.h"
#include "pages/SystemPage.h"
#include "pages/TimersPage.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace qorzul;
using namespace qorzul::test;

namespace {

// A System page over its own image, with the Digital Display and Timers pages that show the
// system block with it.
struct SystemFixture : PageData {
    // Stands before page because members are built in the order they are declared, and page is
    // given this clock. The page reads it again at each copy, so a test can set clock.now after
    // the page exists.
    SetClock clock;
    SystemPage page{image, mode, clock};
    DisplayPage display{image, mode};
    TimersPage timers{image, mode};

    // The model goes to the PageData base, which is built before the members, so image and mode
    // exist when the pages take them. The fixture itself calls neither loadDefaults() nor
    // refresh(); a test that needs default tables or a shown image asks for them.
    explicit SystemFixture(const char* model = "16VK")
        : PageData(model) {}
    // The system block shown as the main window shows it, on the other two pages too.
    void refresh() {
        // A plain write into image.SysData signals nothing to the widgets, so a test has to come
        // through here before it reads the controls.
        page.RefreshSystemPage();
        display.showDwellTime();
        timers.showImage();
        display.showPictureAdjustments();
    }
    // Maps the control's own corner to the page, so the result is relative to the page even when
    // the control sits inside a group or panel. The name must belong to an existing child, since
    // the pointer is used at once.
    int leftOf(const QString& name) const {
        return page.findChild<QWidget*>(name)->mapTo(&page, QPoint(0, 0)).x();
    }
    int topOf(const QString& name) const {
        return page.findChild<QWidget*>(name)->mapTo(&page, QPoint(0, 0)).y();
    }
    // Gives the text as displayed, leading zero included, and not the value of the spinner beside
    // it.
    QString text(const char* name) const { return textBox(&page, QLatin1String(name))->text(); }
};

// Positions of the seven controls that together make up SysData[16]. The lists are held as item
// indexes and the check boxes as booleans, so one value can both set the page and be compared with
// it. The order of the fields matters, because the rows fill them by position.
struct FlagsAState {
    // 0 is HOUR and 1 is FIELD. In the packing rows HOUR goes together with a checked alarm
    // display, and the two add 17 to the byte.
    int recType;
    // Adds 2 when checked: clearing it turns 51 into 49.
    bool annotate;
    // 0 is Normal; 1, Military, adds 4.
    int timeFormat;
    // 0 is USA; 1, Europe, adds 8.
    int dateFormat;
    bool alarmDisp;
    // Here the first item sets the bit: 0, NTSC, adds 32 and 1, PAL, adds nothing. That is the
    // whole difference between 51 and 19.
    int format;
    // 0 is COMP; 1, SVHS, adds 64.
    int vcrType;
};

// Sets the controls one after another, as a user would, so the page may rebuild its byte several
// times on the way. Only the byte after the last call matches the whole state. Qt signals a change
// only for a control whose position really differs.
void setFlagsA(const QWidget* page, const FlagsAState& s) {
    list(page, "cmbRecType")->setCurrentIndex(s.recType);
    checkBox(page, "chkAnnotateAlarm")->setChecked(s.annotate);
    list(page, "cmbTimeFormat")->setCurrentIndex(s.timeFormat);
    list(page, "cmbDateFormat")->setCurrentIndex(s.dateFormat);
    checkBox(page, "chkAlarmDisp")->setChecked(s.alarmDisp);
    list(page, "cmbFormat")->setCurrentIndex(s.format);
    list(page, "cmbVCRType")->setCurrentIndex(s.vcrType);
}

// Compares the controls alone and does not touch the image, so callers check the stored byte
// separately.
bool showsFlagsA(const QWidget* page, const FlagsAState& s) {
    return list(page, "cmbRecType")->currentIndex() == s.recType &&
           checkBox(page, "chkAnnotateAlarm")->isChecked() == s.annotate &&
           list(page, "cmbTimeFormat")->currentIndex() == s.timeFormat &&
           list(page, "cmbDateFormat")->currentIndex() == s.dateFormat &&
           checkBox(page, "chkAlarmDisp")->isChecked() == s.alarmDisp &&
           list(page, "cmbFormat")->currentIndex() == s.format &&
           list(page, "cmbVCRType")->currentIndex() == s.vcrType;
}

} // namespace

// Lets QTest carry the struct in a data column and QFETCH take it out again. The macro specialises
// a Qt template, so it has to stand outside the unnamed namespace and before the first
// addColumn<FlagsAState>().
Q_DECLARE_METATYPE(FlagsAState)

class TestSystemPage : public QObject {
    Q_OBJECT

private slots:
    // One row per spinner with its text box. The name has no prefix, because the test adds "txt"
    // for the box and "udn" for the spinner. The texts have at least two digits, so a value of 7
    // is expected as "07".
    void controlsStartAsTheUnitShipsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        const struct {
            const char* name;
            const char* text;
            int minimum, maximum;
        } rows[] = {
            {"Code1", "01", 0, 16},
            {"Code4", "04", 0, 16},
            {"TimeHour", "00", 0, 23},
            {"TimeMinute", "00", 0, 59},
            {"PrnHour", "00", 0, 23},
            {"PrnMinute", "00", 0, 59},
            {"HAlarmPosition", "07", 0, 23},
            {"VAlarmPosition", "00", 0, 11},
            {"Day", "01", 1, 31},
            {"Month", "01", 1, 12},
            {"Year", "01", 0, 99},
            {"RecRateNormal", "11", 0, 65535},
            {"RecRateAlarm", "00", 0, 65535},
        };
        for (const auto& r : rows)
            QTest::newRow(r.name) << r.name << r.text << r.minimum << r.maximum;
    }
    void controlsStartAsTheUnitShipsThem() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        SystemFixture f;
        QLineEdit* box = textBox(&f.page, "txt" + name);
        QSpinBox* spin = spinner(&f.page, "udn" + name);
        // A lookup by a wrong name gives null, so the test stops here instead of using the pointer
        // below.
        QVERIFY(box && spin);
        // The box only displays; the user changes the number through the spinner.
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->text(), text);
        // toInt() reads base ten, so the leading zero does not matter: "07" gives 7 and "11" gives
        // 11.
        QCOMPARE(spin->value(), text.toInt());
        QCOMPARE(spin->minimum(), minimum);
        QCOMPARE(spin->maximum(), maximum);
    }

    // The order of the items is part of the stored format, not only of the display. The page
    // stores a list's choice by its position, so moving an item would change the meaning of bytes
    // already saved.
    void listsOfferTheirItemsInOrder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("format") << "cmbFormat" << QStringList{"NTSC", "PAL"};
        QTest::newRow("language") << "cmbLanguage" << QStringList{"English", "French", "German"};
        QTest::newRow("date") << "cmbDateFormat" << QStringList{"USA", "Europe"};
        QTest::newRow("pics") << "cmbAlarmPics" << QStringList{"1", "4", "9", "16"};
        QTest::newRow("clear") << "cmbClearAlarm" << QStringList{"Manual", "Auto"};
        QTest::newRow("time") << "cmbTimeFormat" << QStringList{"Normal", "Military"};
        QTest::newRow("print") << "cmbPrnType" << QStringList{"Text", "PC", "PCL5", "PCL5A"};
        QTest::newRow("dow") << "cmbDOW"
                             << QStringList{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
        QTest::newRow("rec") << "cmbRecType" << QStringList{"HOUR", "FIELD"};
        QTest::newRow("vcr") << "cmbVCRType" << QStringList{"COMP", "SVHS"};
    }
    void listsOfferTheirItemsInOrder() {
        QFETCH(QString, name);
        QFETCH(QStringList, items);
        SystemFixture f;
        QComboBox* box = list(&f.page, name);
        QVERIFY(box);
        QVERIFY(!box->isEditable());
        // Collects the items as one list, so a missing, additional or misplaced item all fail in
        // the same comparison.
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        QCOMPARE(shown, items);
    }

    // Positions are given in twips, measured from the page's top left corner. At 96 dots per inch
    // a pixel is 15 twips, so lblModel at 1440, 240 is expected at pixel 96, 16.
    void controlsStandAtTheirTwipPositions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        const struct {
            const char* name;
            int left, top;
        } rows[] = {
            {"lblModel", 1440, 240},
            {"cmbFormat", 1320, 720},
            {"cmbUID1", 5040, 720},
            {"cmbUID3", 6240, 720},
            {"txtCode1", 4920, 1200},
            {"udnCode1", 5160, 1200},
            {"txtCode4", 6360, 1200},
            {"cmbAlarmPics", 3840, 1800},
            {"cmbClearAlarm", 5880, 1800},
            {"txtTimeHour", 3600, 2280},
            {"txtTimeMinute", 4080, 2280},
            {"cmbPrnType", 5880, 2280},
            {"cmbDOW", 1320, 2640},
            {"txtPrnHour", 3600, 2880},
            {"txtHAlarmPosition", 5880, 2880},
            {"txtVAlarmPosition", 6360, 2880},
            {"txtYear", 2040, 3120},
            {"chkAlarmDisp", 240, 3720},
            {"chkTimeOnCom", 240, 4680},
            {"cmbRecType", 3840, 3840},
            {"txtRecRateNormal", 5640, 3840},
            {"udnRecRateNormal", 6240, 3840},
            {"cmbVCRType", 3840, 4320},
            {"txtRecRateAlarm", 5640, 4320},
        };
        for (const auto& r : rows)
            QTest::newRow(r.name) << r.name << r.left << r.top;
    }
    void controlsStandAtTheirTwipPositions() {
        QFETCH(QString, name);
        QFETCH(int, left);
        QFETCH(int, top);
        SystemFixture f;
        // The division is exact for the rows above, so no rounding hides a shift of one pixel.
        QCOMPARE(f.leftOf(name), left / 15);
        QCOMPARE(f.topOf(name), top / 15);
    }

    // The byte is a sum of bits. The NTSC defaults give 17 for HOUR with the alarm display, 2 for
    // the annotation and 32 for NTSC, which is 51. Military, Europe and SVHS alone give 4 + 8 + 64
    // = 76.
    void flagsAArePackedFromTheControls_data() {
        QTest::addColumn<FlagsAState>("state");
        QTest::addColumn<int>("byte");
        QTest::newRow("NTSC defaults") << FlagsAState{0, true, 0, 0, true, 0, 0} << 51;
        QTest::newRow("PAL defaults") << FlagsAState{0, true, 0, 0, true, 1, 0} << 19;
        QTest::newRow("every bit") << FlagsAState{0, true, 1, 1, true, 0, 1} << 127;
        QTest::newRow("no bit") << FlagsAState{1, false, 0, 0, false, 1, 0} << 0;
        QTest::newRow("military europe svhs") << FlagsAState{1, false, 1, 1, false, 1, 1} << 76;
    }
    void flagsAArePackedFromTheControls() {
        QFETCH(FlagsAState, state);
        QFETCH(int, byte);
        SystemFixture f;
        f.image.SysData[16] = 128; // not represented: lost on the first change
        setFlagsA(&f.page, state);
        QCOMPARE(int(f.image.SysData[16]), byte);
        QVERIFY(f.image.bDataChanged);
    }

    // The reverse of the packing rows. 179 is 51 + 128, so both rows expect the same controls, yet
    // each byte has to remain in the image exactly as it was written.
    void flagsARefreshShowsTheStoredBits_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<FlagsAState>("state");
        QTest::newRow("51") << 51 << FlagsAState{0, true, 0, 0, true, 0, 0};
        QTest::newRow("19") << 19 << FlagsAState{0, true, 0, 0, true, 1, 0};
        QTest::newRow("179") << 179 << FlagsAState{0, true, 0, 0, true, 0, 0};
        QTest::newRow("0") << 0 << FlagsAState{1, false, 0, 0, false, 1, 0};
        QTest::newRow("76") << 76 << FlagsAState{1, false, 1, 1, false, 1, 1};
    }
    void flagsARefreshShowsTheStoredBits() {
        QFETCH(int, byte);
        QFETCH(FlagsAState, state);
        SystemFixture f;
        // Written directly, without a control, so that what the controls show afterwards comes
        // from the refresh.
        f.image.SysData[16] = Byte(byte);
        f.refresh();
        QVERIFY(showsFlagsA(&f.page, state));
        // Showing stores nothing: a bit no control stands for stays.
        QCOMPARE(int(f.image.SysData[16]), byte);
    }

    // A byte with a bit no control stands for keeps it while the refresh changes no control, and
    // loses it with the first change of one of the seven controls.
    void unrepresentedBitsLastUntilAControlChanges_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("shown");  // a byte the page shows first
        QTest::addColumn<int>("stored"); // the same controls, with extra bits
        QTest::addColumn<QString>("changed");
        QTest::addColumn<int>("after");
        // 179 is 51 + 128. Switching the VCR type to SVHS builds 51 + 64 = 115, and clearing the
        // annotation builds 51 - 2 = 49; in both the 128 is gone because the byte is rebuilt from
        // the controls.
        QTest::newRow("A, list") << 16 << 51 << 179 << "cmbVCRType" << 115;
        QTest::newRow("A, check box") << 16 << 51 << 179 << "chkAnnotateAlarm" << 49;
        // 249 is 8 plus the bits 1, 16, 32, 64 and 128, none of which has a control. Checking
        // chkPrnPic gives 8 + 4 = 12, and moving from Manual to Auto takes the 8 away and leaves
        // 0.
        QTest::newRow("B, check box") << 18 << 8 << 249 << "chkPrnPic" << 12;
        QTest::newRow("B, list") << 18 << 8 << 249 << "cmbClearAlarm" << 0;
    }
    void unrepresentedBitsLastUntilAControlChanges() {
        QFETCH(int, index);
        QFETCH(int, shown);
        QFETCH(int, stored);
        QFETCH(QString, changed);
        QFETCH(int, after);
        SystemFixture f;
        f.loadDefaults();
        f.image.SysData[std::size_t(index)] = Byte(shown);
        // Brings the controls to the state of the shown byte first. The second refresh then meets
        // the same state and has no control to change, which is the condition for keeping the
        // additional bits.
        f.refresh();
        f.image.SysData[std::size_t(index)] = Byte(stored);
        // Cleared so that the check below speaks of the second refresh alone.
        f.image.bDataChanged = false;
        f.refresh();
        QCOMPARE(int(f.image.SysData[std::size_t(index)]), stored);
        QVERIFY(!f.image.bDataChanged);

        // The name decides the kind of control: list() finds nothing for a check box, and the
        // other branch toggles it. The lists used here have two items, so 1 minus the index
        // selects the other one and is sure to be a change.
        if (QComboBox* box = list(&f.page, changed))
            box->setCurrentIndex(1 - box->currentIndex());
        else
            checkBox(&f.page, changed)->toggle();
        QCOMPARE(int(f.image.SysData[std::size_t(index)]), after);
        QVERIFY(f.image.bDataChanged);
    }

    // In SysData[18] Manual adds 8, the log 2 and the picture 4. Manual with both printouts is
    // therefore 8 + 2 + 4 = 14, while Auto adds nothing itself.
    void flagsBArePackedAndShown_data() {
        QTest::addColumn<int>("clear");
        QTest::addColumn<bool>("log");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<int>("byte");
        QTest::newRow("manual") << 0 << false << false << 8;
        QTest::newRow("auto, log") << 1 << true << false << 2;
        QTest::newRow("auto, picture") << 1 << false << true << 4;
        QTest::newRow("manual, both") << 0 << true << true << 14;
    }
    // Uses two fixtures, so the controls set while packing cannot make the showing half pass. The
    // second page gets only the byte.
    void flagsBArePackedAndShown() {
        QFETCH(int, clear);
        QFETCH(bool, log);
        QFETCH(bool, picture);
        QFETCH(int, byte);
        SystemFixture packing;
        // The bit 1 has no control. It must be gone from the result, which shows that the byte was
        // built anew and not merely altered.
        packing.image.SysData[18] = 1;
        list(&packing.page, "cmbClearAlarm")->setCurrentIndex(clear);
        checkBox(&packing.page, "chkPrnLog")->setChecked(log);
        checkBox(&packing.page, "chkPrnPic")->setChecked(picture);
        QCOMPARE(int(packing.image.SysData[18]), byte);

        SystemFixture showing;
        showing.image.SysData[18] = Byte(byte);
        showing.refresh();
        QCOMPARE(list(&showing.page, "cmbClearAlarm")->currentIndex(), clear);
        QCOMPARE(checkBox(&showing.page, "chkPrnLog")->isChecked(), log);
        QCOMPARE(checkBox(&showing.page, "chkPrnPic")->isChecked(), picture);
    }

    // The day and month fields trade places while the year stays put. Europe has the day at 1080
    // twips, pixel 72, and the month at 1560, pixel 104; USA has them the other way round.
    void dateFormatOrdersTheDateFields_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("dayLeft");
        QTest::addColumn<int>("monthLeft");
        QTest::addColumn<int>("bit3");
        QTest::newRow("Europe") << 1 << "DD:MM:YY" << 1080 << 1560 << 8;
        QTest::newRow("USA") << 0 << "MM:DD:YY" << 1560 << 1080 << 0;
    }
    void dateFormatOrdersTheDateFields() {
        QFETCH(int, format);
        QFETCH(QString, caption);
        QFETCH(int, dayLeft);
        QFETCH(int, monthLeft);
        QFETCH(int, bit3);
        SystemFixture f;
        // Start from the other order, so that the choice really moves the fields.
        list(&f.page, "cmbDateFormat")->setCurrentIndex(1 - format);
        list(&f.page, "cmbDateFormat")->setCurrentIndex(format);
        QCOMPARE(control<QLabel>(&f.page, "lblDMY")->text(), caption);
        // Masks out the one bit the date format owns, as the other bits of the byte depend on
        // other controls.
        QCOMPARE(f.image.SysData[16] & 8, bit3);
        QCOMPARE(f.leftOf("txtDay"), dayLeft / 15);
        // The spinner has to move with its text box, 240 twips or 16 pixels to the right of the
        // box's left edge.
        QCOMPARE(f.leftOf("udnDay"), (dayLeft + 240) / 15);
        QCOMPARE(f.leftOf("txtMonth"), monthLeft / 15);
        QCOMPARE(f.leftOf("udnMonth"), (monthLeft + 240) / 15);
        QCOMPARE(f.leftOf("txtYear"), 2040 / 15);
        QCOMPARE(f.topOf("txtDay"), 3120 / 15);
        QCOMPARE(f.topOf("txtMonth"), 3120 / 15);
    }

    // Each value differs from the one the spinner starts with, because setValue() with the current
    // value signals nothing and would store nothing. That is why Code4 and Year, which start at 4
    // and 1, are set to 0.
    void oneByteSpinnersStoreWhatTheyShow_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("code 1") << "Code1" << 16 << 0 << "16";
        QTest::newRow("code 4") << "Code4" << 0 << 3 << "00";
        QTest::newRow("minute") << "TimeMinute" << 59 << 8 << "59";
        QTest::newRow("hour") << "TimeHour" << 7 << 9 << "07";
        QTest::newRow("day") << "Day" << 31 << 11 << "31";
        QTest::newRow("month") << "Month" << 12 << 12 << "12";
        QTest::newRow("year") << "Year" << 0 << 13 << "00";
        QTest::newRow("print minute") << "PrnMinute" << 30 << 23 << "30";
        QTest::newRow("print hour") << "PrnHour" << 23 << 24 << "23";
        QTest::newRow("alarm horizontal") << "HAlarmPosition" << 23 << 99 << "23";
        QTest::newRow("alarm vertical") << "VAlarmPosition" << 11 << 100 << "11";
    }
    void oneByteSpinnersStoreWhatTheyShow() {
        QFETCH(QString, name);
        QFETCH(int, value);
        QFETCH(int, index);
        QFETCH(QString, text);
        SystemFixture f;
        // 200 lies above the range of these spinners, so the expected value can only come from the
        // store.
        f.image.SysData[std::size_t(index)] = 200;
        spinner(&f.page, "udn" + name)->setValue(value);
        QCOMPARE(textBox(&f.page, "txt" + name)->text(), text);
        QCOMPARE(int(f.image.SysData[std::size_t(index)]), value);
        QVERIFY(f.image.bDataChanged);
    }

    // A rate takes two bytes, the low one first: 300 is 1 * 256 + 44, stored as 44 and then 1. The
    // rows 256 and 65535 cover a low byte of zero and both bytes full.
    void recordRatesSplitIntoTwoBytes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("lowByte");
        QTest::addColumn<int>("highByte");
        QTest::addColumn<QString>("text");
        QTest::newRow("normal 300") << "RecRateNormal" << 300 << 95 << 44 << 1 << "300";
        // A rate below 10 is padded to two digits in the text, while longer rates are shown in
        // full.
        QTest::newRow("normal 5") << "RecRateNormal" << 5 << 95 << 5 << 0 << "05";
        QTest::newRow("alarm 256") << "RecRateAlarm" << 256 << 97 << 0 << 1 << "256";
        QTest::newRow("alarm 65535") << "RecRateAlarm" << 65535 << 97 << 255 << 255 << "65535";
    }
    void recordRatesSplitIntoTwoBytes() {
        QFETCH(QString, name);
        QFETCH(int, value);
        QFETCH(int, low);
        QFETCH(int, lowByte);
        QFETCH(int, highByte);
        QFETCH(QString, text);
        SystemFixture f;
        spinner(&f.page, "udn" + name)->setValue(value);
        QCOMPARE(textBox(&f.page, "txt" + name)->text(), text);
        QCOMPARE(int(f.image.SysData[std::size_t(low)]), lowByte);
        QCOMPARE(int(f.image.SysData[std::size_t(low + 1)]), highByte);

        // A second page that has never seen the value puts the two bytes together again, so this
        // half does not lean on what the spinner above displayed.
        SystemFixture shown;
        shown.image.SysData[std::size_t(low)] = Byte(lowByte);
        shown.image.SysData[std::size_t(low + 1)] = Byte(highByte);
        shown.refresh();
        QCOMPARE(textBox(&shown.page, "txt" + name)->text(), text);
    }

    // The day of the week is stored as its index plus one, so Sunday is 1 and Saturday 7. The
    // other lists store the index itself: the item "16" of the alarm pictures is stored as 3, not
    // 16.
    void listChoicesStoreTheirBytes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("value");
        QTest::newRow("Sunday") << "cmbDOW" << 0 << 10 << 1;
        QTest::newRow("Saturday") << "cmbDOW" << 6 << 10 << 7;
        QTest::newRow("German") << "cmbLanguage" << 2 << 17 << 2;
        QTest::newRow("16 pictures") << "cmbAlarmPics" << 3 << 22 << 3;
        QTest::newRow("PCL5A") << "cmbPrnType" << 3 << 25 << 3;
    }
    void listChoicesStoreTheirBytes() {
        QFETCH(QString, name);
        QFETCH(int, choice);
        QFETCH(int, index);
        QFETCH(int, value);
        SystemFixture f;
        // No row expects 99, so the byte must have been written by the choice.
        f.image.SysData[std::size_t(index)] = 99;
        list(&f.page, name)->setCurrentIndex(choice);
        QCOMPARE(int(f.image.SysData[std::size_t(index)]), value);
    }

    // A stored byte no item stands for leaves the list as it was, and stays in the image.
    void refreshLeavesListsForBytesWithoutAnItem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("stored");
        // Days are stored as 1 to 7, so the values just outside, 0 and 8, have no item. The other
        // rows start from zero: three languages use 0 to 2, so 3 is the first byte without one.
        QTest::newRow("day of week 0") << "cmbDOW" << 10 << 0;
        QTest::newRow("day of week 8") << "cmbDOW" << 10 << 8;
        QTest::newRow("language 3") << "cmbLanguage" << 17 << 3;
        QTest::newRow("alarm pictures 4") << "cmbAlarmPics" << 22 << 4;
        QTest::newRow("print type 200") << "cmbPrnType" << 25 << 200;
    }
    void refreshLeavesListsForBytesWithoutAnItem() {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(int, stored);
        SystemFixture f;
        f.loadDefaults();
        QComboBox* box = list(&f.page, name);
        // This choice stores a byte too, so it has to come before the write below, which would
        // otherwise be overwritten.
        box->setCurrentIndex(1);
        f.image.SysData[std::size_t(index)] = Byte(stored);
        f.refresh();
        QCOMPARE(box->currentIndex(), 1);
        QCOMPARE(int(f.image.SysData[std::size_t(index)]), stored);
        // The list still works after an unknown byte: the next choice replaces it, with 1 for
        // Sunday and 0 for the first item of the other lists.
        box->setCurrentIndex(0);
        QCOMPARE(int(f.image.SysData[std::size_t(index)]), name == "cmbDOW" ? 1 : 0);
    }

    // The bytes run minute, hour, day of week, day, month, year, unlike the order of the texts.
    // Tuesday has list index 2 and is stored as 3; the year keeps its last two digits, so 2024
    // becomes 24 and 2000 becomes 0.
    void clockCopyStoresTheComputersTime_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QStringList>("texts"); // hour, minute, day, month, year
        QTest::addColumn<int>("dayOfWeek");     // list index, Sunday 0
        QTest::addColumn<QList<int>>("bytes");  // SysData 8..13
        QTest::newRow("Tuesday 5 March 2024 23:05")
            << QDateTime(QDate(2024, 3, 5), QTime(23, 5))
            << QStringList{"23", "05", "05", "03", "24"} << 2 << QList<int>{5, 23, 3, 5, 3, 24};
        QTest::newRow("Sunday 2 January 2000 00:00")
            << QDateTime(QDate(2000, 1, 2), QTime(0, 0))
            << QStringList{"00", "00", "02", "01", "00"} << 0 << QList<int>{0, 0, 1, 2, 1, 0};
        QTest::newRow("Saturday 31 December 2022 12:59")
            << QDateTime(QDate(2022, 12, 31), QTime(12, 59))
            << QStringList{"12", "59", "31", "12", "22"} << 6 << QList<int>{59, 12, 7, 31, 12, 22};
    }
    void clockCopyStoresTheComputersTime() {
        QFETCH(QDateTime, now);
        QFETCH(QStringList, texts);
        QFETCH(int, dayOfWeek);
        QFETCH(QList<int>, bytes);
        SystemFixture f;
        // Fills the six clock bytes with a value the expected results do not contain, so a byte
        // the copy leaves out is noticed.
        for (int i = 8; i <= 13; ++i)
            f.image.SysData[std::size_t(i)] = 99;
        f.refresh(); // the clock fields show what the image holds
        f.clock.now = now;
        f.page.CopyPcClock();
        const QStringList shown{f.text("txtTimeHour"), f.text("txtTimeMinute"), f.text("txtDay"),
                                f.text("txtMonth"), f.text("txtYear")};
        QCOMPARE(shown, texts);
        QCOMPARE(list(&f.page, "cmbDOW")->currentIndex(), dayOfWeek);
        QList<int> stored;
        for (int i = 8; i <= 13; ++i)
            stored << f.image.SysData[std::size_t(i)];
        QCOMPARE(stored, bytes);
        // The spinners keep their own values.
        QCOMPARE(spinner(&f.page, "udnTimeHour")->value(), 0);
        QCOMPARE(spinner(&f.page, "udnYear")->value(), 1);
    }

    // What the start-up's factory defaults take as the clock: every field as it shows now.
    void clockFieldsAreReadAsShown() {
        // The bytes stand for Wednesday 17 August 2033, 14:38. The day of week is stored as 4 and
        // must be read back as list index 3, the same index that clockFieldsFrom() gives for that
        // date.
        SystemFixture f;
        f.image.SysData[8] = 38; // minute
        f.image.SysData[9] = 14; // hour
        f.image.SysData[10] = 4; // Wednesday
        f.image.SysData[11] = 17;
        f.image.SysData[12] = 8;
        f.image.SysData[13] = 33;
        f.refresh();
        const ClockFields shown = f.page.shownClockFields();
        const ClockFields expected = clockFieldsFrom(2033, 8, 17, 14, 38);
        QCOMPARE(shown.minute, expected.minute);
        QCOMPARE(shown.hour, expected.hour);
        QCOMPARE(shown.dayOfWeekIndex, expected.dayOfWeekIndex);
        QCOMPARE(shown.day, expected.day);
        QCOMPARE(shown.month, expected.month);
        QCOMPARE(shown.year, expected.year);
    }

    // A tick copies only when the check box is set and the clock is not suspended. Suspension wins
    // over the check box, as the last row shows.
    void clockTickCopiesOnlyWhenAskedAndFree_data() {
        QTest::addColumn<bool>("currentTime");
        QTest::addColumn<bool>("suspended");
        QTest::addColumn<bool>("copies");
        QTest::newRow("Current Time") << true << false << true;
        QTest::newRow("not checked") << false << false << false;
        QTest::newRow("during a transfer") << true << true << false;
    }
    void clockTickCopiesOnlyWhenAskedAndFree() {
        QFETCH(bool, currentTime);
        QFETCH(bool, suspended);
        QFETCH(bool, copies);
        SystemFixture f;
        auto* timer = f.page.findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 5000);
        QVERIFY(timer->isActive());
        QVERIFY(!checkBox(&f.page, "chkTimeOnCom")->isChecked());

        checkBox(&f.page, "chkTimeOnCom")->setChecked(currentTime);
        f.page.setClockSuspended(suspended);
        // Calls the tick directly instead of waiting five seconds for the timer. The timer's
        // interval and activity are checked above, so both parts are covered.
        f.page.onClockTick();
        // Comparing each condition with copies lets the same three lines prove that a copy
        // happened or that nothing was touched. The fixture's clock stands at an hour of 23, which
        // no field shows before the copy.
        QCOMPARE(f.text("txtTimeHour") == "23", copies);
        QCOMPARE(f.image.SysData[9] == 23, copies);
        QCOMPARE(f.image.bDataChanged, copies);
    }

    void unitAddressListsSetTheModeValuesOnly() {
        SystemFixture f;
        QComboBox* first = list(&f.page, "cmbUID1");
        QCOMPARE(first->count(), 70);
        // The list holds ten digits, three signs, 26 capitals, 26 small letters and five more
        // signs, 70 in all. Index and character code do not run in step: after ":" comes "<", so
        // the code cannot be had by adding 48 to the index.
        const QList<QPair<int, QString>> items{
            {0, "0"},  {9, "9"},  {10, ":"}, {11, "<"}, {12, ">"}, {13, "A"}, {38, "Z"},
            {39, "a"}, {64, "z"}, {65, " "}, {66, ","}, {67, "-"}, {68, "."}, {69, "/"}};
        for (const auto& [index, item] : items)
            QCOMPARE(first->itemText(index), item);
        f.loadDefaults();
        const ConfigImage before = f.image;

        // The address holds character codes, so three zeros are 48, 48, 48. Index 13 is "A", code
        // 65, and index 69 is "/", code 47; the second place is not touched and keeps its 48.
        f.page.resetUnitId();
        QCOMPARE(f.mode.UnitId, (std::array<std::uint8_t, 3>{48, 48, 48}));
        first->setCurrentIndex(13);
        list(&f.page, "cmbUID3")->setCurrentIndex(69);
        QCOMPARE(f.mode.UnitId, (std::array<std::uint8_t, 3>{65, 48, 47}));
        // The address belongs to the mode settings, so choosing it must neither alter the tables
        // nor mark the image as changed.
        QVERIFY(f.image.sameTables(before));
        QVERIFY(!f.image.bDataChanged);
    }

    void refreshFillsTheDisplayFieldsAndShowsTimerOneAgain() {
        SystemFixture f;
        f.loadDefaults();
        f.image.SysData[14] = 7;
        f.image.SysData[15] = 10;
        // The hue is stored low byte first: 1 * 256 + 44 = 300.
        f.image.SysData[93] = 44; // hue 300
        f.image.SysData[94] = 1;
        f.image.SysData[27] = 30; // sequence timer 1, start minute
        f.image.SysData[56] = 45; // frame switcher timer 1, start hour
        // Moves both timer numbers away from 1, so that finding "01" afterwards shows that the
        // refresh set them back.
        spinner(&f.timers, "udnSeqTimerNo")->setValue(3);
        spinner(&f.timers, "udnFSTTimerNo")->setValue(2);

        f.refresh();
        QCOMPARE(textBox(&f.display, "txtDWellDigiSecond")->text(), QStringLiteral("07"));
        QCOMPARE(textBox(&f.display, "txtDWellDigiMinute")->text(), QStringLiteral("10"));
        QCOMPARE(textBox(&f.display, "txtHue")->text(), QStringLiteral("300"));
        QCOMPARE(textBox(&f.display, "txtSaturation")->text(), QStringLiteral("320"));
        // The spinners still hold 5 and 128 although the boxes show 7 and 300: the refresh writes
        // texts and leaves the spinner values alone.
        QCOMPARE(spinner(&f.display, "udnDWellDigiSecond")->value(), 5);
        QCOMPARE(spinner(&f.display, "udnHue")->value(), 128);
        QCOMPARE(textBox(&f.timers, "txtSeqTimerNo")->text(), QStringLiteral("01"));
        QCOMPARE(textBox(&f.timers, "txtSeqTimerStartMinute")->text(), QStringLiteral("30"));
        QCOMPARE(textBox(&f.timers, "txtFSTTimerNo")->text(), QStringLiteral("01"));
        // 45 is no valid hour, but a stored value is shown as it is and not cut to the range.
        QCOMPARE(textBox(&f.timers, "txtFSTStartHour")->text(), QStringLiteral("45"));
        QVERIFY(!f.image.bRefreshing);
    }

    void refreshShowsTheDefaultsOfEitherModel_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("ntsc");
        QTest::addColumn<QString>("caption");
        QTest::newRow("16VK NTSC") << "16VK" << true << "QOR-16VK";
        QTest::newRow("9VK PAL") << "9VK" << false << "QOR-9VK";
    }
    void refreshShowsTheDefaultsOfEitherModel() {
        QFETCH(QString, model);
        QFETCH(bool, ntsc);
        QFETCH(QString, caption);
        // Kept in a named string, declared before the fixture, so the pointer from c_str() stays
        // valid for as long as the fixture lives.
        const std::string code = model.toStdString();
        SystemFixture f(code.c_str());
        f.loadDefaults(ntsc);
        // Copied before the refresh as the reference for the comparison at the end.
        const ConfigImage loaded = f.image;
        f.refresh();
        QCOMPARE(control<QLabel>(&f.page, "lblModel")->text(), caption);
        QCOMPARE(list(&f.page, "cmbFormat")->currentText(), ntsc ? "NTSC" : "PAL");
        QCOMPARE(f.text("txtRecRateNormal"), ntsc ? "11" : "07");
        QCOMPARE(f.text("txtCode1"), QStringLiteral("01"));
        QCOMPARE(f.text("txtHAlarmPosition"), QStringLiteral("07"));
        QCOMPARE(list(&f.page, "cmbDOW")->currentText(), QStringLiteral("Tuesday"));
        QCOMPARE(list(&f.page, "cmbAlarmPics")->currentText(), QStringLiteral("4"));
        QCOMPARE(list(&f.page, "cmbClearAlarm")->currentText(), QStringLiteral("Manual"));
        QCOMPARE(control<QLabel>(&f.page, "lblDMY")->text(), QStringLiteral("MM:DD:YY"));
        // Whatever the refresh rebuilt on its way, the image ends as it was loaded.
        QVERIFY(f.image.sameTables(loaded));
    }

    // Stored values beyond a spinner's range are shown as they are; a step brings them back.
    void spinnerStepsFromTheValueShown_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("after");
        // Month and hour step from the stored value on display: 13 - 1 = 12 and 20 + 1 = 21,
        // although their spinners start at 1 and 0. The day steps from its spinner's own value of
        // 1, so a shown 20 becomes 02.
        QTest::newRow("month 13, down") << "Month" << 12 << 13 << -1 << "12";
        QTest::newRow("hour 20, up") << "TimeHour" << 9 << 20 << 1 << "21";
        QTest::newRow("day steps from its own value") << "Day" << 11 << 20 << 1 << "02";
    }
    void spinnerStepsFromTheValueShown() {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(int, stored);
        QFETCH(int, steps);
        QFETCH(QString, after);
        SystemFixture f;
        f.loadDefaults();
        f.image.SysData[std::size_t(index)] = Byte(stored);
        f.refresh();
        // number() adds no leading zero, so the stored values in the rows need two digits to match
        // the padded text.
        QCOMPARE(textBox(&f.page, "txt" + name)->text(), QString::number(stored));
        spinner(&f.page, "udn" + name)->stepBy(steps);
        QCOMPARE(textBox(&f.page, "txt" + name)->text(), after);
        QCOMPARE(int(f.image.SysData[std::size_t(index)]), after.toInt());
    }
};

// Supplies main() with the application object that widgets need and runs the private slots, each
// once per row of its _data slot. The moc output is included below because the class with Q_OBJECT
// is defined in a source file and not in a header.
QTEST_MAIN(TestSystemPage)
#include "tst_systempage.moc"
