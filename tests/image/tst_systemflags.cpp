/*
 * Checks the conversion of two system flag bytes to named flags and back, and the mapping between
 * the entries of a layout table and the lists of a grid four wide. Both parts are tested in each
 * direction, so a change to one side alone fails.
 */
#include "image/LayoutGrid.h"
#include "image/SystemFlags.h"

#include <QTest>

using namespace qorzul;

class TestSystemFlags : public QObject {
    Q_OBJECT

private slots:
    // Decoding then encoding keeps the represented bits and drops the others.
    void flagBytesKeepOnlyTheirRepresentedBits_data() {
        // The same input goes to both decoders. A keeps bits 0..6, so 255 becomes 127; B keeps
        // bits 1..3, so 255 becomes 14.
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("flagsA");
        QTest::addColumn<int>("flagsB");
        QTest::newRow("NTSC defaults") << 51 << 51 << 2;
        QTest::newRow("PAL defaults") << 19 << 19 << 2;
        QTest::newRow("clear manual") << 8 << 8 << 8;
        QTest::newRow("every bit") << 255 << 127 << 14;
        QTest::newRow("bit 7 only") << 128 << 0 << 0;
        QTest::newRow("bits 0, 4..7") << 241 << 113 << 0;
    }
    void flagBytesKeepOnlyTheirRepresentedBits() {
        QFETCH(int, byte);
        QFETCH(int, flagsA);
        QFETCH(int, flagsB);
        QCOMPARE(int(encodeSystemFlagsA(decodeSystemFlagsA(Byte(byte)))), flagsA);
        QCOMPARE(int(encodeSystemFlagsB(decodeSystemFlagsB(Byte(byte)))), flagsB);
    }

    void flagsNameTheirBits() {
        SystemFlagsA a;
        a.ntsc = true;
        a.europe = true;
        // 40 is 32 for ntsc plus 8 for europe. The sum also shows that the other flags start
        // cleared.
        QCOMPARE(int(encodeSystemFlagsA(a)), 40);
        SystemFlagsB b;
        b.printPicture = true;
        QCOMPARE(int(encodeSystemFlagsB(b)), 4);
        QVERIFY(decodeSystemFlagsA(1).recordHour);
        QVERIFY(decodeSystemFlagsA(64).svhs);
        QVERIFY(decodeSystemFlagsB(8).clearManual);
    }

    void gridMapsEntriesToListsAndBack_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("lists"); // the list of entry 0, 1, ...
        // Entry e sits at row e / width, column e % width, and its list is row * 4 + column. With
        // width 2, entry 2 is list 4.
        QTest::newRow("quad") << 2 << QList<int>{0, 1, 4, 5};
        QTest::newRow("nine") << 3 << QList<int>{0, 1, 2, 4, 5, 6, 8, 9, 10};
        QList<int> all;
        for (int i = 0; i < 16; ++i)
            all << i;
        QTest::newRow("sixteen") << 4 << all;
    }
    void gridMapsEntriesToListsAndBack() {
        QFETCH(int, width);
        QFETCH(QList<int>, lists);
        for (int e = 0; e < lists.size(); ++e)
            QCOMPARE(LayoutGrid::listOfEntry(e, width), lists[e]);
        // The range runs one past each end. Lists outside the layout expect -1, which indexOf also
        // returns.
        for (int list = -1; list <= 16; ++list)
            QCOMPARE(LayoutGrid::entryOfList(list, width), int(lists.indexOf(list)));
    }
};

QTEST_APPLESS_MAIN(TestSystemFlags)
#include "tst_systemflags.moc"
