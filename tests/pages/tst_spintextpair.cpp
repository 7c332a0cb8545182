#include "pages/SpinTextPair.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace qorzul;

class TestSpinTextPair : public QObject {
    Q_OBJECT

private slots:
    void numbersShowAtLeastTwoDigits_data() {
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0LL << "00";
        QTest::newRow("5") << 5LL << "05";
        QTest::newRow("23") << 23LL << "23";
        QTest::newRow("216") << 216LL << "216";
        QTest::newRow("65535") << 65535LL << "65535";
    }
    void numbersShowAtLeastTwoDigits() {
        QFETCH(qlonglong, value);
        QFETCH(QString, text);
        QCOMPARE(numberText(value), text);
        QCOMPARE(numericValue(text), value);
    }

    void emptyTextIsZero() {
        QCOMPARE(numericValue(QString()), 0LL);
        QCOMPARE(numericValue(QStringLiteral("x")), 0LL);
    }

    void namesRangeAndInitialText() {
        SpinTextPair pair(QStringLiteral("Day"), 1, 31, 1);
        auto* text = pair.findChild<QLineEdit*>(QStringLiteral("txtDay"));
        auto* spinner = pair.findChild<QSpinBox*>(QStringLiteral("udnDay"));
        QVERIFY(text && spinner);
        QVERIFY(text->isReadOnly());
        QCOMPARE(text->text(), QStringLiteral("01"));
        QCOMPARE(spinner->minimum(), 1);
        QCOMPARE(spinner->maximum(), 31);
        QCOMPARE(spinner->value(), 1);
    }

    // A step continues from the number shown (or, unbound, from the spinner's own value) and never
    // leaves the range. `fires` is the value the spinner reports, -1 when the step does nothing.
    void stepping_data() {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("spinnerValue");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("fires");
        QTest::newRow("up from shown") << 0 << 59 << 0 << "30" << true << 1 << 31;
        QTest::newRow("down from shown") << 0 << 59 << 0 << "30" << true << -1 << 29;
        QTest::newRow("up at the top") << 0 << 59 << 0 << "59" << true << 1 << -1;
        QTest::newRow("down at the bottom") << 1 << 12 << 5 << "01" << true << -1 << -1;
        QTest::newRow("shown above range, up") << 1 << 12 << 12 << "13" << true << 1 << 12;
        QTest::newRow("shown above range, down") << 1 << 12 << 3 << "13" << true << -1 << 12;
        QTest::newRow("shown equals spinner") << 0 << 23 << 7 << "07" << true << 1 << 8;
        QTest::newRow("unbound uses own value") << 1 << 31 << 10 << "25" << false << 1 << 11;
        QTest::newRow("unbound at the top") << 1 << 31 << 31 << "05" << false << 1 << -1;
        QTest::newRow("16-bit") << 0 << 65535 << 0 << "65534" << true << 1 << 65535;
    }
    void stepping() {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, spinnerValue);
        QFETCH(QString, shown);
        QFETCH(bool, bound);
        QFETCH(int, steps);
        QFETCH(int, fires);

        SpinTextPair pair(QStringLiteral("X"), minimum, maximum, spinnerValue);
        pair.setBound(bound);
        pair.setText(shown);
        QSignalSpy spy(&pair, &SpinTextPair::spinnerValueChanged);
        pair.spinner()->stepBy(steps);

        if (fires < 0) {
            QCOMPARE(spy.count(), 0);
        } else {
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.at(0).at(0).toInt(), fires);
            QCOMPARE(pair.spinnerValue(), fires);
        }
        QCOMPARE(pair.text(), shown); // the page, not the pair, writes the new value
    }

    void textChangeFiresOnlyOnRealChange() {
        SpinTextPair pair(QStringLiteral("SeqNo"), 1, 4, 1);
        QSignalSpy text(&pair, &SpinTextPair::textChanged);
        QSignalSpy spinner(&pair, &SpinTextPair::spinnerValueChanged);
        pair.setText(QStringLiteral("01"));
        QCOMPARE(text.count(), 0);
        pair.showValue(2);
        pair.setText(QStringLiteral("01"));
        QCOMPARE(text.count(), 2);
        QCOMPARE(spinner.count(), 0); // a refresh leaves the spinner alone
        QCOMPARE(pair.spinnerValue(), 1);
    }
};

QTEST_MAIN(TestSpinTextPair)
#include "tst_spintextpair.moc"
