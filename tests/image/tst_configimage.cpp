/*
 * Checks the ConfigImage setters and the small number conversions used with them. With a valid
 * index a setter stores its byte and raises bDataChanged if the value is new; with an index out of
 * range it reports to the bounds handler and stores nothing. That handler is not tied to one
 * image, so the test that replaces it has to put the former one back.
 */
#include "image/ConfigImage.h"
#include "image/Conversions.h"

#include <QTest>

using namespace qorzul;

namespace {
int gViolations = 0;
// Returns normally, so the bad calls in outOfBoundsStoresNothing() run on one after another and
// can be counted.
void countViolation(const char*, int) {
    ++gViolations;
}
} // namespace

class TestConfigImage : public QObject {
    Q_OBJECT

private slots:
    void setterMarksOnlyRealChanges() {
        ConfigImage image;
        // A new image holds 0 here, so this is an equal value. The value comes first and the index
        // last.
        image.SetSysData(0, 5);
        QVERIFY(!image.bDataChanged); // equal value: unchanged
        image.SetSysData(7, 5);
        QVERIFY(image.bDataChanged);
        QCOMPARE(image.SysData[5], Byte(7));
        image.SetSysData(0, 5); // the old value back: still modified
        QVERIFY(image.bDataChanged);
        QCOMPARE(image.SysData[5], Byte(0));
    }

    void everySetterStoresAndMarks_data() {
        QTest::addColumn<int>("which");
        // 0 is SysData, 1 CamData, 2 to 5 the sequence tables and 6 to 12 the display tables. One
        // more setter needs a higher limit here, a case in the switch and a branch in get().
        for (int t = 0; t < 13; ++t)
            QTest::addRow("setter %d", t) << t;
    }
    void everySetterStoresAndMarks() {
        QFETCH(int, which);
        ConfigImage image;
        // Reads the array directly, at the last valid index: 9 reads DispTable[3], which
        // SetDispTable4 writes.
        auto get = [&]() -> Byte {
            if (which == 0)
                return image.SysData[100];
            if (which == 1)
                return image.CamData[15][137];
            if (which < 6)
                return image.SeqTable[which - 2][15];
            return image.DispTable[which - 6][15];
        };
        switch (which) {
        case 0:
            image.SetSysData(9, 100);
            break;
        case 1:
            image.SetCamData(9, 15, 137);
            break;
        case 2:
            image.SetSeqTable1(9, 15);
            break;
        case 3:
            image.SetSeqTable2(9, 15);
            break;
        case 4:
            image.SetSeqTable3(9, 15);
            break;
        case 5:
            image.SetSeqTable4(9, 15);
            break;
        case 6:
            image.SetDispTable1(9, 15);
            break;
        case 7:
            image.SetDispTable2(9, 15);
            break;
        case 8:
            image.SetDispTable3(9, 15);
            break;
        case 9:
            image.SetDispTable4(9, 15);
            break;
        case 10:
            image.SetDispTable5(9, 15);
            break;
        case 11:
            image.SetDispTable6(9, 15);
            break;
        case 12:
            image.SetDispTable7(9, 15);
            break;
        }
        QCOMPARE(get(), Byte(9));
        QVERIFY(image.bDataChanged);
    }

    void outOfBoundsStoresNothing() {
        BoundsHandler previous = setBoundsHandler(&countViolation);
        gViolations = 0;
        ConfigImage image;
        const ConfigImage before = image;
        image.SetSysData(1, 101);
        image.SetSysData(1, -1);
        image.SetCamData(1, 16, 0);
        image.SetCamData(1, 0, 138);
        image.SetSeqTable1(1, 16);
        // The table comes first here and counts from 0, so 4 is one past the last sequence table,
        // as 7 is for the display tables.
        image.SetSeqTable(4, 1, 0);
        image.SetDispTable7(1, 16);
        image.SetDispTable(7, 1, 0);
        // Restored before the checks, because a failing check returns at once and would leave the
        // counting handler in place for later tests.
        setBoundsHandler(previous);
        QCOMPARE(gViolations, 8);
        QVERIFY(image.sameTables(before));
        QVERIFY(!image.bDataChanged);
    }

    void sixteenBitSplit_data() {
        QTest::addColumn<long long>("v");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("0") << 0LL << 0 << 0;
        QTest::newRow("255") << 255LL << 255 << 0;
        QTest::newRow("256") << 256LL << 0 << 1;
        // 300 = 1 * 256 + 44, so the low byte is 44 and the high byte 1.
        QTest::newRow("300") << 300LL << 44 << 1;
        QTest::newRow("4096") << 4096LL << 0 << 16;
        QTest::newRow("65535") << 65535LL << 255 << 255;
        QTest::newRow("65536") << 65536LL << 0 << 0;
        // Out of range gives 0 for both bytes; plain masking of -1 would give 255 and 255.
        QTest::newRow("-1") << -1LL << 0 << 0;
    }
    void sixteenBitSplit() {
        QFETCH(long long, v);
        QFETCH(int, low);
        QFETCH(int, high);
        QCOMPARE(int(LowByteOf(v)), low);
        QCOMPARE(int(HighByteOf(v)), high);
        if (v >= 0 && v <= 65535)
            QCOMPARE(wordOf(LowByteOf(v), HighByteOf(v)), int(v));
    }

    void hexDigits() {
        const char* digits = "0123456789ABCDEF";
        for (int i = 0; i < 16; ++i) {
            QCOMPARE(HexDigitValue(digits[i]), i);
            QCOMPARE(HexDigitValue(char(std::tolower(digits[i]))), i);
        }
        // A character that is no hex digit gives 0, just as '0' does, so a caller cannot tell them
        // apart by the result.
        QCOMPARE(HexDigitValue('G'), 0);
        QCOMPARE(HexDigitValue(' '), 0);
    }
};

QTEST_APPLESS_MAIN(TestConfigImage)
#include "tst_configimage.moc"
