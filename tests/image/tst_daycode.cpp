/*
 * Checks the list of day choices both ways, from position to code and back, and that codes and
 * positions without an entry give an empty result.
 */
#include "image/DayCode.h"

#include <QTest>

using namespace qorzul;

class TestDayCode : public QObject {
    Q_OBJECT

private slots:
    void itemsAndCodesPair_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("code");
        const char* items[] = {"OFF", "SU", "M", "TU", "WED", "TH", "FR", "SA", "D", "M-F", "SS"};
        // Each day is one bit, from SU = 1 to SA = 64. M-F is 2 + 4 + 8 + 16 + 32 = 62, SS is 1 +
        // 64 = 65 and D is all seven, 127.
        const int codes[] = {0, 1, 2, 4, 8, 16, 32, 64, 127, 62, 65};
        for (int i = 0; i < 11; ++i)
            QTest::addRow("%s", items[i]) << i << items[i] << codes[i];
    }
    void itemsAndCodesPair() {
        QFETCH(int, index);
        QFETCH(QString, item);
        QFETCH(int, code);
        QCOMPARE(QString::fromLatin1(DayCode::items()[std::size_t(index)].data(),
                                     qsizetype(DayCode::items()[std::size_t(index)].size())),
                 item);
        QCOMPARE(DayCode::codeAt(index), std::optional<Byte>(Byte(code)));
        QCOMPARE(DayCode::indexOf(code), std::optional<int>(index));
    }

    void valuesWithoutAnItem_data() {
        QTest::addColumn<int>("code");
        // 3 is SU with M, a possible set of days but not a choice in the list. 193 is SS plus 128,
        // and that extra bit must not be ignored.
        for (int code : {3, 10, 63, 126, 128, 193, 255, -1})
            QTest::addRow("%d", code) << code;
    }
    void valuesWithoutAnItem() {
        QFETCH(int, code);
        QVERIFY(!DayCode::indexOf(code));
    }

    void positionsWithoutAnItem() {
        for (int index : {-1, 11, 100})
            QVERIFY(!DayCode::codeAt(index));
    }
};

QTEST_APPLESS_MAIN(TestDayCode)
#include "tst_daycode.moc"
