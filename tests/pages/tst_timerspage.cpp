/*
 * Checks how the Timers page maps its controls to the timer records in SysData. There are two
 * kinds, sequence and switcher, with four timers each, and a timer takes seven bytes: start
 * minute, start hour, stop minute, stop hour, day byte and two bytes that depend on the kind. The
 * page shows one timer of each kind at a time, chosen by a number spinner. Changing the number
 * only loads a record, while editing another control stores the whole record of the timer shown.
 * Most tests take a Kind, so the same steps serve both tables.
 */
#include "PageTestSupport.h"

#include "pages/TimersPage.h"

#include <QTest>

using namespace qorzul;
using namespace qorzul::test;

namespace {

// The two timer kinds share their shape; the table rows name the kind's controls.
struct Kind {
    // Given without prefix, like startMinute, since callers put "udn" or "txt" before it; day and
    // on are complete object names.
    const char* number;
    const char* day;
    const char* on;
    const char* startMinute;
    int first; // SysData index of timer 1
};
const Kind kSequence{"SeqTimerNo", "cmbSeqTimerDay", "chkSeqTimerOn", "SeqTimerStartMinute", 27};
const Kind kSwitcher{"FSTTimerNo", "cmbFSTDay", "chkFSTOn", "FSTStartMinute", 55};

// Any name other than "sequence" gives the switcher, so a misspelt row would test that kind.
const Kind& kindOf(const QString& name) {
    return name == "sequence" ? kSequence : kSwitcher;
}

struct TimersFixture : PageData {
    TimersPage page{image, mode};

    TimersFixture() {
        // The page is built before the defaults are loaded, so showImage() has to bring them to
        // the controls. The flag is cleared last, so that a test sees only the changes it causes
        // itself.
        loadDefaults();
        page.showImage();
        image.bDataChanged = false;
    }
    // Goes through the spinner as a user does. Asking for the number already set signals nothing,
    // so the record is not read again.
    void showTimer(const Kind& kind, int n) {
        spinner(&page, QStringLiteral("udn") + kind.number)->setValue(n);
    }
    // Returns int because QCOMPARE wants both sides of one type and the data columns hold int.
    int byte(int index) const { return image.SysData[std::size_t(index)]; }
};

} // namespace

class TestTimersPage : public QObject {
    Q_OBJECT

private slots:
    void controlsStartAsTheUnitShipsThem() {
        ConfigImage image;
        ModeSettings mode;
        // Built without the fixture, so the controls are seen as constructed, before any image is
        // shown.
        TimersPage page(image, mode);
        const struct {
            const char* name;
            const char* text;
            int minimum, maximum;
        } rows[] = {
            {"SeqTimerNo", "01", 1, 4},          {"SeqTimerStartHour", "00", 0, 23},
            {"SeqTimerStopMinute", "00", 0, 59}, {"SeqTimerSeq", "01", 1, 4},
            {"FSTTimerNo", "01", 1, 4},          {"FSTStopHour", "00", 0, 23},
            {"FSTRecRate", "11", 0, 65535},
        };
        for (const auto& r : rows) {
            QCOMPARE(textBox(&page, QStringLiteral("txt") + r.name)->text(), QString(r.text));
            QCOMPARE(spinner(&page, QStringLiteral("udn") + r.name)->minimum(), r.minimum);
            QCOMPARE(spinner(&page, QStringLiteral("udn") + r.name)->maximum(), r.maximum);
        }
        const QStringList days{"OFF", "SU", "M", "TU", "WED", "TH", "FR", "SA", "D", "M-F", "SS"};
        for (const char* name : {"cmbSeqTimerDay", "cmbFSTDay"}) {
            QStringList items;
            for (int i = 0; i < list(&page, name)->count(); ++i)
                items << list(&page, name)->itemText(i);
            QCOMPARE(items, days);
        }
        QCOMPARE(list(&page, "cmbSeqTimerMonitor")->itemText(1), QStringLiteral("B"));
        QCOMPARE(checkBox(&page, "chkSeqTimerOn")->text(), QStringLiteral("Timer On"));
        QCOMPARE(checkBox(&page, "chkFSTOn")->text(), QStringLiteral("Timer ON"));
    }

    // The day byte is the code of the chosen item plus 128 when the timer is on. The codes are
    // sets of day bits: SU is 1 and SA is 64, so SS is 65, M-F is 62 and D, all seven, is 127. M-F
    // switched on gives 62 + 128 = 190, and OFF switched on leaves 128 alone.
    void dayAndSwitchMakeTheDayByte_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("timer");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("byte");
        QTest::newRow("M-F on") << "sequence" << 1 << 9 << true << 190;
        QTest::newRow("D off") << "switcher" << 2 << 8 << false << 127;
        QTest::newRow("OFF on") << "sequence" << 4 << 0 << true << 128;
        QTest::newRow("SS on") << "switcher" << 4 << 10 << true << 193;
        QTest::newRow("SA off") << "sequence" << 3 << 7 << false << 64;
    }
    void dayAndSwitchMakeTheDayByte() {
        QFETCH(QString, kind);
        QFETCH(int, timer);
        QFETCH(int, day);
        QFETCH(bool, on);
        QFETCH(int, byte);
        const Kind& k = kindOf(kind);
        TimersFixture f;
        f.showTimer(k, timer);
        list(&f.page, k.day)->setCurrentIndex(day);
        checkBox(&f.page, k.on)->setChecked(on);
        QCOMPARE(f.byte(k.first + 7 * (timer - 1) + 4), byte);
    }

    // Only the eleven codes, with or without the on flag, are shown; any other day byte leaves
    // the list and the switch as they were, and the next store writes what they show.
    void dayByteIsShownWhenItHasAnItem_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("stored"); // the day byte after the next store on that timer
        QTest::newRow("193") << "sequence" << 193 << 10 << true << 193;
        QTest::newRow("65") << "switcher" << 65 << 10 << false << 65;
        QTest::newRow("255") << "sequence" << 255 << 8 << true << 255;
        // 10 and 131, which is 3 + 128, are sets of days without an item. Timer 1 left M-F and on
        // in the controls, so these stay, and the next store writes 62 + 128 = 190 over the
        // unknown byte.
        QTest::newRow("10: left as it was") << "switcher" << 10 << 9 << true << 190;
        QTest::newRow("131: left as it was") << "sequence" << 131 << 9 << true << 190;
    }
    void dayByteIsShownWhenItHasAnItem() {
        QFETCH(QString, kind);
        QFETCH(int, byte);
        QFETCH(int, day);
        QFETCH(bool, on);
        QFETCH(int, stored);
        const Kind& k = kindOf(kind);
        TimersFixture f;
        f.image.SysData[std::size_t(k.first + 4)] = 190; // timer 1: "M-F", on
        f.image.SysData[std::size_t(k.first + 7 + 4)] = Byte(byte);
        // Shows timer 1 first, which gives the controls a known state to keep when the byte of
        // timer 2 has no item.
        f.page.showImage();
        f.showTimer(k, 2);
        QCOMPARE(list(&f.page, k.day)->currentIndex(), day);
        QCOMPARE(checkBox(&f.page, k.on)->isChecked(), on);
        QCOMPARE(f.byte(k.first + 7 + 4), byte);
        QVERIFY(!f.image.bDataChanged);

        // Edits only the start minute, yet the day byte is written as well, because a store covers
        // the whole record.
        spinner(&f.page, QStringLiteral("udn") + k.startMinute)->setValue(30);
        QCOMPARE(f.byte(k.first + 7 + 4), stored);
    }

    void storesWriteTheWholeRecordOfTheShownTimer_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("timer");
        QTest::addColumn<QList<int>>("bytes"); // the seven bytes after the edits below
        // In a sequence record the last two bytes are the monitor, where B is 3, and the sequence
        // number. In a switcher record they are the rate, low byte first: 300 is 44 and 1.
        QTest::newRow("sequence 3") << "sequence" << 3 << QList<int>{15, 6, 45, 22, 62 + 128, 3, 4};
        QTest::newRow("switcher 4")
            << "switcher" << 4 << QList<int>{15, 6, 45, 22, 62 + 128, 44, 1};
    }
    void storesWriteTheWholeRecordOfTheShownTimer() {
        QFETCH(QString, kind);
        QFETCH(int, timer);
        QFETCH(QList<int>, bytes);
        const Kind& k = kindOf(kind);
        const bool sequence = kind == "sequence";
        const QString prefix = sequence ? "SeqTimer" : "FST";
        TimersFixture f;
        const ConfigImage before = f.image;
        f.showTimer(k, timer);
        spinner(&f.page, "udn" + prefix + "StartHour")->setValue(6);
        spinner(&f.page, "udn" + prefix + "StartMinute")->setValue(15);
        spinner(&f.page, "udn" + prefix + "StopHour")->setValue(22);
        spinner(&f.page, "udn" + prefix + "StopMinute")->setValue(45);
        list(&f.page, k.day)->setCurrentIndex(9);
        checkBox(&f.page, k.on)->setChecked(true);
        if (sequence) {
            list(&f.page, "cmbSeqTimerMonitor")->setCurrentIndex(1);
            spinner(&f.page, "udnSeqTimerSeq")->setValue(4);
        } else {
            spinner(&f.page, "udnFSTRecRate")->setValue(300);
        }

        // Starts from the image before the edits and replaces just the seven bytes of this timer,
        // so the comparison also fails if a neighbouring record or another table was changed.
        ConfigImage expected = before;
        const int base = k.first + 7 * (timer - 1);
        for (int i = 0; i < 7; ++i)
            expected.SysData[std::size_t(base + i)] = Byte(bytes[i]);
        QVERIFY(f.image.sameTables(expected));
    }

    void rateIsShownFromItsTwoBytes_data() {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QString>("text");
        QTest::newRow("300") << 44 << 1 << "300";
        QTest::newRow("11") << 11 << 0 << "11";
        QTest::newRow("5") << 5 << 0 << "05";
        QTest::newRow("65535") << 255 << 255 << "65535";
    }
    void rateIsShownFromItsTwoBytes() {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QString, text);
        TimersFixture f;
        // Timer 2 of the switcher starts at 55 + 7 = 62, so its rate stands in bytes 67 and 68. It
        // is written before the number changes, because that change is what reads the record.
        f.image.SysData[55 + 7 + 5] = Byte(low);
        f.image.SysData[55 + 7 + 6] = Byte(high);
        f.showTimer(kSwitcher, 2);
        QCOMPARE(textBox(&f.page, "txtFSTRecRate")->text(), text);
    }

    void monitorByteSelectsItsItem_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("shown");
        QTest::newRow("2 is A") << 2 << 0;
        QTest::newRow("3 is B") << 3 << 1;
        QTest::newRow("7: left as it was") << 7 << 1;
    }
    void monitorByteSelectsItsItem() {
        QFETCH(int, byte);
        QFETCH(int, shown);
        TimersFixture f;
        // Timer 1 selects B, index 1. The byte 7 of timer 2 has no item, so the list must still
        // stand on B.
        f.image.SysData[27 + 5] = 3;
        f.image.SysData[34 + 5] = Byte(byte);
        f.page.showImage();
        f.showTimer(kSequence, 2);
        QCOMPARE(list(&f.page, "cmbSeqTimerMonitor")->currentIndex(), shown);
    }

    void noMonitorChosenKeepsTheStoredByte() {
        ConfigImage image;
        ModeSettings mode;
        // Without showImage() the monitor list has no selection. Choosing a day still stores the
        // record, but with no monitor to write the page must leave the 9 in place, while the day
        // byte becomes 1 for SU.
        TimersPage page(image, mode);
        image.SysData[27 + 5] = 9;
        list(&page, "cmbSeqTimerDay")->setCurrentIndex(1);
        QCOMPARE(list(&page, "cmbSeqTimerMonitor")->currentIndex(), -1);
        QCOMPARE(int(image.SysData[27 + 5]), 9);
        QCOMPARE(int(image.SysData[27 + 4]), 1);
    }

    void changingTheTimerNumberNeverChangesTheImage_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("timer");
        for (int n = 1; n <= 4; ++n) {
            QTest::addRow("sequence %d", n) << "sequence" << n;
            QTest::addRow("switcher %d", n) << "switcher" << n;
        }
    }
    void changingTheTimerNumberNeverChangesTheImage() {
        QFETCH(QString, kind);
        QFETCH(int, timer);
        const Kind& k = kindOf(kind);
        TimersFixture f;
        // Records the page shows differently from timer to timer, one of them unshowable.
        for (int n = 0; n < 4; ++n) {
            const std::size_t base = std::size_t(k.first + 7 * n);
            f.image.SysData[base + 0] = Byte(10 * n);
            // Timer 3 gets 10, a day byte without an item; timers 2 and 4 get 62 + 128 = 190, and
            // timer 1 gets 128. Neighbouring timers thus differ, and moving between them changes
            // the controls, which must not count as an edit.
            f.image.SysData[base + 4] = Byte(n == 2 ? 10 : 128 + 62 * (n % 2));
            f.image.SysData[base + 5] = Byte(2 + n % 2);
        }
        // Moves to timer 4 first, so that the row for timer 1 is a real change of number as well.
        f.showTimer(k, 4);
        const ConfigImage before = f.image;
        f.showTimer(k, timer);
        QCOMPARE(textBox(&f.page, QStringLiteral("txt") + k.startMinute)->text(),
                 numberTextOf(10 * (timer - 1)));
        QVERIFY(f.image.sameTables(before));
        // False since the fixture was built, so it must have stayed so through both moves.
        QVERIFY(!f.image.bDataChanged);
        QVERIFY(!f.image.bRefreshing);
    }

private:
    // Pads to two digits as the page does, so 0 gives "00" and 30 gives "30". It stands outside
    // the private slots because QTest would take a slot for a test.
    static QString numberTextOf(int v) { return QStringLiteral("%1").arg(v, 2, 10, QChar('0')); }
};

QTEST_MAIN(TestTimersPage)
#include "tst_timerspage.moc"
