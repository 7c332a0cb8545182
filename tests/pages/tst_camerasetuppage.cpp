/*
 * Drives the camera setup controls and the zone grids that follow them through a harness holding
 * an image of camera records. Tests write raw bytes into a record, select a camera so the controls
 * are filled from it, operate a control, then compare the control's text and the stored bytes.
 * Selection has to come after such writes, because it is what brings a record onto the controls.
 * Many tests also copy the image beforehand and compare its tables and its changed flag
 * afterwards, since showing data must not count as editing it.
 */
#include "CameraPagesHarness.h"

#include "image/CameraFlags.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

using namespace qorzul;

namespace {

// A title as it is stored: padded with blanks to twenty characters.
QString title(const char* text) {
    // Latin-1 conversion keeps one character per stored byte, so a byte such as 0xC9 survives. The
    // padding only lengthens: a text over twenty characters would come back uncut.
    return QString::fromLatin1(text).leftJustified(20, QLatin1Char(' '));
}

// The title as the box shows it: without the blanks at its end.
QString shown(const QString& stored) {
    QString text = stored;
    // Only blanks at the end go, so "GATE  2" keeps its inner pair. A title of nothing but blanks
    // shrinks to an empty string, where the loop stops.
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// A record unlike the defaults in every byte the pages show.
void fillDistinctRecord(CameraRecord& r) {
    // Pairs of record offset and value. Neighbouring fields get different values, so a control
    // wired to the wrong byte shows a wrong number. The two trigger levels take two bytes each: 88
    // and 2 at offsets 31 and 32 give 88 + 2 * 256 = 600.
    const std::initializer_list<std::pair<int, int>> bytes{
        {0, 3},   {1, 4},   {2, 5},   {3, 6},   {26, 0x89}, {27, 0xF3}, {28, 3},
        {29, 4},  {30, 12}, {31, 88}, {32, 2},  {35, 13},   {36, 7},    {37, 255},
        {40, 10}, {41, 11}, {42, 12}, {43, 13}, {44, 2},    {55, 77},   {59, 33},
        {60, 3},  {61, 44}, {62, 1},  {63, 0},  {134, 170}};
    for (auto [k, value] : bytes)
        r[k] = Byte(value);
    const char* name = "GATE 2";
    // The name has six characters, so the bound on i keeps the read inside the literal and fills
    // the other fourteen places with blanks, as a stored title has them.
    for (int i = 0; i < 20; ++i)
        r[4 + i] = Byte(i < 6 ? name[i] : ' ');
}

// Changes a control once, as the operator would.
void operate(CameraPagesHarness& h, const QString& name) {
    // The kind of widget decides how it is changed. Each branch has to produce a real change,
    // because callers rely on it to tell a control that stores from one that does not.
    QWidget* control = h.find(name);
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        box->click();
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        // The modulo wraps the last entry round to the first, so a list with two or more entries
        // ends up on a different one wherever it stood.
        list->setCurrentIndex((list->currentIndex() + 1) % list->count());
    } else if (auto* spinner = qobject_cast<QSpinBox*>(control)) {
        // A step continues from the number shown, so one at the top steps down.
        const int shown = h.find<QLineEdit>("txt" + name.mid(3))->text().toInt();
        spinner->stepBy(shown < spinner->maximum() ? 1 : -1);
    } else if (auto* text = qobject_cast<QLineEdit*>(control)) {
        // With everything selected, the inserted letter replaces the old text, so there is room
        // for it even when the title is full.
        text->selectAll();
        text->insert(QStringLiteral("X"));
    } else {
        // What remains are the zone cells, which react to a left press.
        QTest::mouseClick(control, Qt::LeftButton);
    }
}

} // namespace

// Each test builds its own harness, so no image or selection carries over between tests or data
// rows. A new harness starts with the first camera selected, which is why several tests below use
// record 0 without selecting it.
class TestCameraSetupPage : public QObject {
    Q_OBJECT

private slots:
    // The second row starts with the changed flag already raised, to show that a selection does
    // not clear it any more than it raises it.
    void selectingCameraShowsItsRecordOnBothTabs_data() {
        QTest::addColumn<bool>("editFirst");
        QTest::newRow("clean image") << false;
        QTest::newRow("after an edit of CAM-01") << true;
    }
    void selectingCameraShowsItsRecordOnBothTabs() {
        QFETCH(bool, editFirst);
        CameraPagesHarness h;
        fillDistinctRecord(h.image.CamData[2]);
        if (editFirst)
            h.find<QSpinBox>("udnActSens")->stepUp();
        // Flag and image are copied after the optional edit and before the selection, so the
        // checks at the end measure the selection alone.
        const bool changedBefore = h.image.bDataChanged;
        const ConfigImage before = h.image;

        h.select(2);

        // Expected texts follow from the filled record. Small numbers are padded to two digits;
        // the triggers are low byte plus 256 times high byte, so 7 and 255 give 7 + 65280 = 65287.
        // The timer fields are those of timer 1, at offsets 40 to 43.
        const std::initializer_list<std::pair<const char*, const char*>> texts{
            {"txtHTitlePosition", "03"},
            {"txtVTitlePosition", "04"},
            {"txtHTimePosition", "05"},
            {"txtVTimePosition", "06"},
            {"txtDayMotionSens", "12"},
            {"txtDayMotionTrigger", "600"},
            {"txtNightMotionSens", "13"},
            {"txtNightMotionTrigger", "65287"},
            {"txtActSens", "77"},
            {"txtDWellCamSecond", "33"},
            {"txtDWellCamMinute", "03"},
            {"txtAlarmDurSecond", "44"},
            {"txtAlarmDurMinute", "01"},
            {"txtAlarmTimer", "01"},
            {"txtAlarmTimerStartMinute", "10"},
            {"txtAlarmTimerStartHour", "11"},
            {"txtAlarmTimerStopMinute", "12"},
            {"txtAlarmTimerStopHour", "13"}};
        for (auto [name, text] : texts)
            QCOMPARE(h.find<QLineEdit>(name)->text(), QString::fromLatin1(text));
        QCOMPARE(h.find<QLineEdit>("txtEditTitle")->text(), QString("GATE 2"));

        // 0x89: video present, buzzer, display title; N/C.
        const std::initializer_list<std::pair<const char*, bool>> checks{{"chkVideoPresent", true},
                                                                         {"chkOutline", false},
                                                                         {"chkBuzzer", true},
                                                                         {"chkDisplayTime", false},
                                                                         {"chkDisplayTitle", true}};
        // 0x89 is 1000 1001 in binary: bit 0 is video present, bit 3 the buzzer and bit 7 the
        // title. Outline (bit 1) and time (bit 6) are clear.
        for (auto [name, checked] : checks)
            QVERIFY2(h.find<QCheckBox>(name)->isChecked() == checked, name);
        // Alarm type is 1 because bit 2 of 0x89 is clear. Timer type is 1, NIGHT, because timer 1
        // uses bit 2 of byte 27 and 0xF3 has it clear.
        const std::initializer_list<std::pair<const char*, int>> lists{{"cmbAlarmType", 1},
                                                                       {"cmbActDet", 3},
                                                                       {"cmbAlarmInput", 4},
                                                                       {"cmbAlarmTimerDay", 2},
                                                                       {"cmbAlarmTimerType", 1}};
        for (auto [name, index] : lists)
            QCOMPARE(h.find<QComboBox>(name)->currentIndex(), index);

        // The zones tab follows: byte 63 = 0 marks cells 0..3 of both grids, 170 at byte 134
        // marks motion cells 284..287 only.
        QCOMPARE(h.cellColour("lblMDZ(3)"), QColor(Qt::black));
        // Both grids share each zone byte: cell i lies in byte 63 + i / 4, motion at bit 2 * (i %
        // 4) and activity one bit above. A clear bit marks the cell black.
        QCOMPARE(h.cellColour("lblActZone(0)"), QColor(Qt::black));
        // Cell 4 is the first one in byte 64, which the filled record leaves at its default, so it
        // shows where the marked byte ends.
        QCOMPARE(h.cellColour("lblMDZ(4)"), QColor(Qt::white));
        // Cell 287 uses bits 6 and 7 of byte 134. In 170, which is 1010 1010, bit 6 is clear and
        // bit 7 set, so motion is marked and activity is not.
        QCOMPARE(h.cellColour("lblMDZ(287)"), QColor(Qt::black));
        QCOMPARE(h.cellColour("lblActZone(287)"), QColor(Qt::white));

        QCOMPARE(h.image.bDataChanged, changedBefore);
        QVERIFY(h.image.sameTables(before));
    }

    void eachOneByteSpinnerStoresItsByte_data() {
        // The name is the part shared by the spinner ("udn") and its text box ("txt"); k is the
        // offset of the byte in the camera record.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("k");
        QTest::newRow("HTitlePosition") << "HTitlePosition" << 0;
        QTest::newRow("VTitlePosition") << "VTitlePosition" << 1;
        QTest::newRow("HTimePosition") << "HTimePosition" << 2;
        QTest::newRow("VTimePosition") << "VTimePosition" << 3;
        QTest::newRow("DayMotionSens") << "DayMotionSens" << 30;
        QTest::newRow("NightMotionSens") << "NightMotionSens" << 35;
        QTest::newRow("ActSens") << "ActSens" << 55;
        QTest::newRow("DWellCamSecond") << "DWellCamSecond" << 59;
        QTest::newRow("DWellCamMinute") << "DWellCamMinute" << 60;
        QTest::newRow("AlarmDurSecond") << "AlarmDurSecond" << 61;
        QTest::newRow("AlarmDurMinute") << "AlarmDurMinute" << 62;
    }
    void eachOneByteSpinnerStoresItsByte() {
        QFETCH(QString, name);
        QFETCH(int, k);
        CameraPagesHarness h;
        fillDistinctRecord(h.image.CamData[2]);
        h.select(2);
        // Read before the step as the base for the expected value. The filled record holds at
        // least 1 in each of the listed bytes, so one step down never asks for less than zero;
        // AlarmDurMinute goes from 1 to 0.
        const int shown = h.camByte(2, k);
        auto* spinner = h.find<QSpinBox>("udn" + name);
        // Step down from the value shown, so that a spinner at its top still moves.
        spinner->stepDown();
        QCOMPARE(h.camByte(2, k), shown - 1);
        QCOMPARE(h.find<QLineEdit>("txt" + name)->text(), numberText(shown - 1));
        QVERIFY(h.image.bDataChanged);
        // The first camera was shown before this one. Its byte must still match a fresh factory
        // image, which proves that the step went to the selected record.
        QCOMPARE(h.camByte(0, k), int(factoryDefaultsImage("16VK", false, {}).CamData[0][k]));
    }

    void triggerLevelsStoreLowByteFirst_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lowK");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // lowK is the offset of the low byte, with the high byte right after it. 500 is 1 * 256 +
        // 244, hence 244 and 1. The 256 row steps up from 255, so the carry has to reach the high
        // byte while the low one returns to 0.
        for (auto [name, k] : {std::pair{"DayMotionTrigger", 31}, {"NightMotionTrigger", 36}}) {
            QTest::addRow("%s 500", name) << name << k << 500 << 244 << 1;
            QTest::addRow("%s 65535", name) << name << k << 65535 << 255 << 255;
            QTest::addRow("%s 256", name) << name << k << 256 << 0 << 1;
        }
    }
    void triggerLevelsStoreLowByteFirst() {
        QFETCH(QString, name);
        QFETCH(int, lowK);
        QFETCH(int, value);
        QFETCH(int, low);
        QFETCH(int, high);
        CameraPagesHarness h;
        h.select(1);
        // The step continues from the number in the box, so 499 there makes one step up store 500.
        h.find<QLineEdit>("txt" + name)->setText(QString::number(value - 1));
        h.find<QSpinBox>("udn" + name)->stepUp();
        QCOMPARE(h.camByte(1, lowK), low);
        QCOMPARE(h.camByte(1, lowK + 1), high);
        // Leaving the camera and coming back makes the page put the number together again from the
        // two stored bytes, instead of keeping the text already in the box.
        h.select(0);
        h.select(1);
        QCOMPARE(h.find<QLineEdit>("txt" + name)->text(), QString::number(value));
    }

    void titleRewritesAllTwentyBytes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("DOOR") << "DOOR" << title("DOOR");
        QTest::newRow("deleted") << "" << title("");
        // U+00C9 fits in one byte and is stored as 0xC9, while U+20AC in the next row does not fit
        // and becomes a question mark.
        QTest::newRow("latin-1 kept") << QString::fromUtf8("CAF\u00c9") << title("CAF\xc9");
        QTest::newRow("above 255 is ?") << QString::fromUtf8("T\u20acR") << title("T?R");
        QTest::newRow("at most 20")
            << "ABCDEFGHIJKLMNOPQRSTUVWXYZ" << QString("ABCDEFGHIJKLMNOPQRST");
    }
    void titleRewritesAllTwentyBytes() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        CameraPagesHarness h;
        h.select(3);
        auto* box = h.find<QLineEdit>("txtEditTitle");
        box->selectAll();
        // The old title has to go by a key press that itself stores: in the "deleted" row nothing
        // is typed afterwards, and twenty blanks are still expected.
        QTest::keyClick(box, Qt::Key_Delete);
        for (QChar ch : typed) // one keystroke at a time, as typed
            box->insert(QString(ch));
        // All twenty places are read back, so leftovers of the longer old title behind a short new
        // one would show.
        QString bytes;
        for (int i = 0; i < 20; ++i)
            bytes += QChar(h.camByte(3, 4 + i));
        QCOMPARE(bytes, stored);
        QVERIFY(h.image.bDataChanged);
        QCOMPARE(h.camByte(2, 4 + 7), int('0')); // CAMERA-03's neighbour untouched
        // Another camera is shown in between so that the box is filled from the record again, now
        // without the padding.
        h.select(0);
        h.select(3);
        QCOMPARE(box->text(), shown(stored));
    }

    // A title comes from the unit padded with blanks to twenty characters. The box shows it
    // without them, so typing at its end goes in; what is stored is padded as before, and showing
    // a title changes none of its bytes.
    void paddedTitleTakesTypingAtItsEnd_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("read from the unit") << title("CAMERA-06") << "7" << title("CAMERA-067");
        QTest::newRow("blanks inside kept") << title("GATE  2") << " B" << title("GATE  2 B");
        QTest::newRow("only blanks") << title("") << "DOOR" << title("DOOR");
        // The title already fills its twenty places, so the typed character must be refused and
        // not push out the last one.
        QTest::newRow("twenty characters")
            << QString("ABCDEFGHIJKLMNOPQRST") << "U" << QString("ABCDEFGHIJKLMNOPQRST");
    }
    void paddedTitleTakesTypingAtItsEnd() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        CameraPagesHarness h;
        // The record is written while another camera is shown, so the selection below is what
        // brings it into the box. The stored text must have twenty characters, since each place is
        // read by index.
        for (int i = 0; i < 20; ++i)
            h.image.CamData[5][4 + i] = Byte(stored[i].toLatin1());
        const ConfigImage before = h.image;
        h.select(5);
        auto* box = h.find<QLineEdit>("txtEditTitle");
        QCOMPARE(box->text(), shown(stored));
        QVERIFY(h.image.sameTables(before));
        QVERIFY(!h.image.bDataChanged);

        box->setFocus();
        // End puts the cursor behind the last visible character and drops any selection, so the
        // typed text is added to the title and does not replace it.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, typed);
        QString bytes;
        for (int i = 0; i < 20; ++i)
            bytes += QChar(h.camByte(5, 4 + i));
        QCOMPARE(bytes, after);
        QCOMPARE(box->text(), shown(after));
    }

    void flagByteKeepsUnusedBitsUntilAFlagChanges_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("stored");
        // Byte 26 starts as 0x07: video present, outline, N/O; bits 4 and 5 clear.
        QTest::newRow("chkVideoPresent") << "chkVideoPresent" << 0x36;
        QTest::newRow("chkOutline") << "chkOutline" << 0x35;
        QTest::newRow("chkBuzzer") << "chkBuzzer" << 0x3F;
        QTest::newRow("chkDisplayTime") << "chkDisplayTime" << 0x77;
        QTest::newRow("chkDisplayTitle") << "chkDisplayTitle" << 0xB7;
        QTest::newRow("cmbAlarmType N/C") << "cmbAlarmType" << 0x33;
    }
    void flagByteKeepsUnusedBitsUntilAFlagChanges() {
        QFETCH(QString, control);
        QFETCH(int, stored);
        CameraPagesHarness h;
        h.image.CamData[4][26] = 0x07;
        h.select(4);
        // Showing the camera must not tidy the byte: bits 4 and 5 stay clear until the operator
        // changes a flag.
        QCOMPARE(h.camByte(4, 26), 0x07);
        QVERIFY(!h.image.bDataChanged);
        if (auto* box = qobject_cast<QCheckBox*>(h.find(control)))
            box->click();
        else
            h.find<QComboBox>(control)->setCurrentIndex(1);
        QCOMPARE(h.camByte(4, 26), stored);
        QVERIFY(h.image.bDataChanged);
    }

    void listValueOutOfRangeLeavesListAndByte_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("bad");
        QTest::addColumn<int>("shown"); // the first camera's choice
        QTest::addColumn<int>("chosen");
        // The value 7 has no entry in the list, so the list keeps the choice it had. The choice
        // made afterwards differs from that one, because setting a combo box to its current index
        // signals no change and nothing would be stored.
        QTest::newRow("cmbActDet 7") << "cmbActDet" << 28 << 7 << 2 << 3;
        QTest::newRow("cmbAlarmInput 5") << "cmbAlarmInput" << 29 << 5 << 0 << 4;
    }
    void listValueOutOfRangeLeavesListAndByte() {
        QFETCH(QString, list);
        QFETCH(int, k);
        QFETCH(int, bad);
        QFETCH(int, shown);
        QFETCH(int, chosen);
        CameraPagesHarness h;
        h.image.CamData[5][k] = Byte(bad);
        h.select(5);
        auto* box = h.find<QComboBox>(list);
        QCOMPARE(box->currentIndex(), shown);
        // The unlisted value stays in the record until the operator picks an entry, so looking at
        // a camera loses nothing.
        QCOMPARE(h.camByte(5, k), bad);
        QVERIFY(!h.image.bDataChanged);
        box->setCurrentIndex(chosen);
        QCOMPARE(h.camByte(5, k), chosen);
    }

    void cameraListFollowsModel_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("cameras");
        QTest::newRow("9VK") << "9VK" << 9;
        QTest::newRow("16VK") << "16VK" << 16;
    }
    void cameraListFollowsModel() {
        QFETCH(QString, model);
        QFETCH(int, cameras);
        CameraPagesHarness h(model.toStdString());
        auto* list = h.find<QComboBox>("CmbCam");
        QCOMPARE(list->count(), cameras);
        QCOMPARE(list->itemText(0), QString("CAM-01"));
        // The number is padded to two digits with zeros, so the last entry reads CAM-09 for nine
        // cameras and CAM-16 for sixteen.
        QCOMPARE(list->itemText(cameras - 1), QString("CAM-%1").arg(cameras, 2, 10, QChar('0')));
        // Every camera the list offers can be edited; the records past it stay as they are.
        const ConfigImage before = h.image;
        for (int c = 0; c < cameras; ++c) {
            h.select(c);
            // A click toggles the buzzer bit, so each record visited is certain to differ from the
            // copy.
            h.find<QCheckBox>("chkBuzzer")->click();
        }
        // One comparison covers both halves: with nine cameras, records 0 to 8 must differ from
        // the copy and those from 9 on must equal it.
        for (int c = 0; c < kCameraCount; ++c)
            QCOMPARE(h.image.CamData[c] == before.CamData[c], c >= cameras);
    }

    void refilledListSelectsNothingAndStoresNothing() {
        CameraPagesHarness h;
        // A later camera is selected first, so that an index remembered across the refill would
        // send the edits below into its record.
        h.select(3);
        h.setup->fillCameraList(false);
        QCOMPARE(h.find<QComboBox>("CmbCam")->currentIndex(), -1);
        const ConfigImage before = h.image;
        h.find<QCheckBox>("chkBuzzer")->click();
        h.find<QSpinBox>("udnActSens")->stepUp();
        QTest::mouseClick(h.find("lblMDZ(0)"), Qt::LeftButton);
        // Without a camera the press must not even repaint the cell, or the grid would show a mark
        // that no record holds.
        QCOMPARE(h.cellColour("lblMDZ(0)"), QColor(Qt::white));
        QVERIFY(h.image.sameTables(before));
        QVERIFY(!h.image.bDataChanged);
        // The caller's selection then refreshes both tabs.
        h.select(0);
        QCOMPARE(h.find<QLineEdit>("txtEditTitle")->text(), QString("CAMERA-01"));
    }

    void withNoCameraSelectedNoControlStores_data() {
        QTest::addColumn<QString>("control");
        // The list covers the different ways of storing: flags, title, plain lists, one-byte and
        // two-byte numbers, timer fields and both zone grids.
        for (const char* name :
             {"chkBuzzer", "cmbAlarmType", "txtEditTitle", "cmbActDet", "cmbAlarmInput",
              "udnActSens", "udnDayMotionTrigger", "udnNightMotionTrigger",
              "udnAlarmTimerStartHour", "udnAlarmTimerStopMinute", "cmbAlarmTimerDay",
              "cmbAlarmTimerType", "lblMDZ(0)", "lblActZone(5)"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void withNoCameraSelectedNoControlStores() {
        QFETCH(QString, control);
        CameraPagesHarness h;
        h.select(3);
        h.setup->fillCameraList(false);
        const ConfigImage before = h.image;
        // With no camera selected the control can still be operated, but the change has no record
        // to go to.
        operate(h, control);
        QVERIFY(h.image.sameTables(before));
        QVERIFY(!h.image.bDataChanged);
        // The same change stores once a camera is selected.
        h.select(3);
        // Repeating the operation with a camera selected guards the first half of the test, which
        // would also pass if the control never stored anything.
        operate(h, control);
        QVERIFY(!h.image.sameTables(before));
    }

    void reselectingShowsAReplacedRecordOfTheCameraShown() {
        CameraPagesHarness h;
        // The record is replaced behind the page while its camera is already selected. The list
        // index stays at 0, so no index change would trigger a refresh, and showImage has to show
        // the record anyway.
        fillDistinctRecord(h.image.CamData[0]);
        h.setup->showImage();
        QCOMPARE(h.find<QComboBox>("CmbCam")->currentIndex(), 0);
        QCOMPARE(h.find<QLineEdit>("txtEditTitle")->text(), QString("GATE 2"));
        QCOMPARE(h.find<QLineEdit>("txtActSens")->text(), QString("77"));
        QCOMPARE(h.cellColour("lblMDZ(287)"), QColor(Qt::black));
        QVERIFY(!h.image.bDataChanged);
    }

    void factoryChoicesAreStoredIntoTheCameraShown() {
        CameraPagesHarness h;
        fillDistinctRecord(h.image.CamData[5]);
        h.select(5);
        h.setup->chooseFactoryDefaults();
        // The filled record had other values here: input 4, N/C, detection 3, day code 2 and timer
        // 1 on NIGHT. Each check therefore passes only if the choice was written into the record.
        QCOMPARE(h.camByte(5, 29), 0); // alarm input OFF
        QVERIFY(unpackCameraFlags(Byte(h.camByte(5, 26))).alarmTypeNO);
        QCOMPARE(h.camByte(5, 28), 2);   // activity detection ON
        // 127 has the seven day bits set, one for each day of the week.
        QCOMPARE(h.camByte(5, 44), 127); // timer 1 every day
        QVERIFY(alarmTimerUsesDay(Byte(h.camByte(5, 27)), 1));
        QCOMPARE(h.camByte(5, 49), 0); // timer 2 untouched
    }

    // Alarm timers -------------------------------------------------------------------------

    void defaultTimersShow_data() {
        QTest::addColumn<int>("timer");
        QTest::addColumn<QString>("days");
        QTest::newRow("timer 1") << 1 << "D";
        QTest::newRow("timer 2") << 2 << "OFF";
        QTest::newRow("timer 3") << 3 << "OFF";
    }
    void defaultTimersShow() {
        QFETCH(int, timer);
        QFETCH(QString, days);
        CameraPagesHarness h;
        h.find<QSpinBox>("udnAlarmTimer")->setValue(timer);
        // The timer number is only a view setting of the page; it selects which five record bytes
        // the fields below it show.
        QCOMPARE(h.find<QLineEdit>("txtAlarmTimer")->text(), numberText(timer));
        QCOMPARE(h.find<QLineEdit>("txtAlarmTimerStartHour")->text(), QString("00"));
        QCOMPARE(h.find<QLineEdit>("txtAlarmTimerStartMinute")->text(), QString("00"));
        QCOMPARE(h.find<QLineEdit>("txtAlarmTimerStopHour")->text(), QString("23"));
        QCOMPARE(h.find<QLineEdit>("txtAlarmTimerStopMinute")->text(), QString("59"));
        QCOMPARE(h.find<QComboBox>("cmbAlarmTimerDay")->currentText(), days);
        QCOMPARE(h.find<QComboBox>("cmbAlarmTimerType")->currentText(), QString("DAY"));
    }

    void timerDaysStoreTheirCode_data() {
        QTest::addColumn<int>("timer");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("code");
        // A day code has one bit per day, Sunday being 1 and Saturday 64. M-F is 2 + 4 + 8 + 16 +
        // 32 = 62 and SS is 1 + 64 = 65. The codes of the three timers lie five bytes apart, at
        // offsets 44, 49 and 54.
        QTest::newRow("timer 2 M-F") << 2 << "M-F" << 49 << 62;
        QTest::newRow("timer 2 SS") << 2 << "SS" << 49 << 65;
        QTest::newRow("timer 1 OFF") << 1 << "OFF" << 44 << 0;
        QTest::newRow("timer 3 WED") << 3 << "WED" << 54 << 8;
    }
    void timerDaysStoreTheirCode() {
        QFETCH(int, timer);
        QFETCH(QString, item);
        QFETCH(int, k);
        QFETCH(int, code);
        CameraPagesHarness h;
        h.find<QSpinBox>("udnAlarmTimer")->setValue(timer);
        h.find<QComboBox>("cmbAlarmTimerDay")->setCurrentText(item);
        QCOMPARE(h.camByte(0, k), code);
    }

    void timerTimesStoreIntoTheShownTimer_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("step"); // away from the end of the range the default is at
        // Start times default to 00:00 and can only go up, stop times default to 23:59 and can
        // only go down.
        QTest::newRow("start minute") << "AlarmTimerStartMinute" << 0 << 1;
        QTest::newRow("start hour") << "AlarmTimerStartHour" << 1 << 1;
        QTest::newRow("stop minute") << "AlarmTimerStopMinute" << 2 << -1;
        QTest::newRow("stop hour") << "AlarmTimerStopHour" << 3 << -1;
    }
    void timerTimesStoreIntoTheShownTimer() {
        QFETCH(QString, name);
        QFETCH(int, offset);
        QFETCH(int, step);
        CameraPagesHarness h;
        h.find<QSpinBox>("udnAlarmTimer")->setValue(2);
        // Copied after timer 2 is chosen, so that only the effect of the step is compared.
        const ConfigImage before = h.image;
        h.find<QSpinBox>("udn" + name)->stepBy(step);
        // Timer 2 begins at 45, five bytes after timer 1. The stop hour, offset 3, is byte 48,
        // where a step down turns 23 into 22.
        const int k = 45 + offset;
        QCOMPARE(h.camByte(0, k), before.CamData[0][k] + step);
        QCOMPARE(h.find<QLineEdit>("txt" + name)->text(), numberText(before.CamData[0][k] + step));
        // Nothing else moved.
        h.image.CamData[0][k] = before.CamData[0][k];
        // The one expected change was put back just above, so any other byte that moved makes the
        // tables differ.
        QVERIFY(h.image.sameTables(before));
    }

    void timerTimesDoNothingWhileRefreshing() {
        CameraPagesHarness h;
        // The flag is raised by hand to imitate a refresh in progress. While it is up, a spinner
        // change must reach neither the text box nor the record, or filling the controls would
        // store values back.
        h.image.bRefreshing = true;
        h.find<QSpinBox>("udnAlarmTimerStartHour")->setValue(7);
        h.image.bRefreshing = false;
        QCOMPARE(h.find<QLineEdit>("txtAlarmTimerStartHour")->text(), QString("00"));
        QCOMPARE(h.camByte(0, 41), 0);
        QVERIFY(!h.image.bDataChanged);
    }

    void useSettingsChangesOnlyItsBit() {
        CameraPagesHarness h;
        h.find<QSpinBox>("udnAlarmTimer")->setValue(3);
        auto* type = h.find<QComboBox>("cmbAlarmTimerType");
        type->setCurrentText("NIGHT");
        // Timer 3 uses bit 4 of byte 27, where a clear bit means NIGHT: 255 - 16 = 239. The bits
        // of the other two timers stay set.
        QCOMPARE(h.camByte(0, 27), 239);
        type->setCurrentText("DAY");
        QCOMPARE(h.camByte(0, 27), 255);
        QVERIFY(h.image.bDataChanged);
    }

    void unlistedDaysCodeShowsOffAndSurvives() {
        CameraPagesHarness h;
        h.image.CamData[6][44] = 3; // Sunday and Monday
        h.select(6);
        QCOMPARE(h.find<QComboBox>("cmbAlarmTimerDay")->currentText(), QString("OFF"));
        // Editing a neighbouring field must write that field alone. If the whole timer were stored
        // from the controls, the OFF shown in the list would replace the code 3.
        h.find<QSpinBox>("udnAlarmTimerStartHour")->stepUp();
        QCOMPARE(h.camByte(6, 41), 1);
        QCOMPARE(h.camByte(6, 44), 3);
    }

    void switchingTimerNumberStoresNothing_data() {
        QTest::addColumn<bool>("changedBefore");
        QTest::newRow("clean") << false;
        QTest::newRow("modified") << true;
    }
    void switchingTimerNumberStoresNothing() {
        QFETCH(bool, changedBefore);
        CameraPagesHarness h;
        // 0xF7 has only bit 3 clear, so timers 2 and 3 differ in type and each step of the number
        // has to change what the list shows.
        h.image.CamData[0][27] = 0xF7; // timer 2 NIGHT, timer 3 DAY
        h.image.CamData[0][49] = 62;
        h.image.bDataChanged = changedBefore;
        const ConfigImage before = h.image;
        auto* number = h.find<QSpinBox>("udnAlarmTimer");
        number->stepUp();
        QCOMPARE(h.find<QComboBox>("cmbAlarmTimerDay")->currentText(), QString("M-F"));
        QCOMPARE(h.find<QComboBox>("cmbAlarmTimerType")->currentText(), QString("NIGHT"));
        number->stepUp();
        QCOMPARE(h.find<QComboBox>("cmbAlarmTimerType")->currentText(), QString("DAY"));
        number->stepUp(); // stays at 3
        QCOMPARE(h.find<QLineEdit>("txtAlarmTimer")->text(), QString("03"));
        QVERIFY(h.image.sameTables(before));
        // Stepping through the timers must neither raise the flag on an untouched image nor lower
        // it on a modified one.
        QCOMPARE(h.image.bDataChanged, changedBefore);
    }

    void shownTimerKeptAcrossCameras() {
        CameraPagesHarness h;
        // Timer 3 starts at 40 + 2 * 5 = 50 with its start minute and ends at 54 with its day
        // code, here 65 for SS.
        h.image.CamData[7][50] = 15;
        h.image.CamData[7][54] = 65;
        h.find<QSpinBox>("udnAlarmTimer")->setValue(3);
        h.select(7);
        QCOMPARE(h.find<QLineEdit>("txtAlarmTimer")->text(), QString("03"));
        QCOMPARE(h.find<QLineEdit>("txtAlarmTimerStartMinute")->text(), QString("15"));
        QCOMPARE(h.find<QComboBox>("cmbAlarmTimerDay")->currentText(), QString("SS"));
        // The edit has to follow both the kept timer number and the new camera: SA, code 64,
        // belongs in byte 54 of record 7.
        h.find<QComboBox>("cmbAlarmTimerDay")->setCurrentText("SA");
        QCOMPARE(h.camByte(7, 54), 64);
    }
};

// The generated main creates the application object that widgets need before any harness is built.
// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestCameraSetupPage)
#include "tst_camerasetuppage.moc"
