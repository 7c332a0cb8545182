#include "pages/SpinTextPair.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace qorzul;

namespace {

// The text box of a pair showing "88" (the widest two digits) on a page, in the pages' font.
QImage boxShot(int width) {
    QWidget page;
    QFont compact = page.font();
    compact.setPixelSize(11);
    page.setFont(compact);
    auto* pair = new SpinTextPair(QStringLiteral("Hour"), 0, 99, 88, &page);
    if (width != 24)
        pair->setTextWidth(width);
    return pair->textBox()->grab().toImage();
}

// How many pixels of a box shot are neither border nor background.
int inkOf(const QImage& shot) {
    const QRgb mid = QApplication::palette().color(QPalette::Mid).rgb();
    const QRgb base = QApplication::palette().color(QPalette::Base).rgb();
    int ink = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb c = shot.pixel(x, y);
            ink += c != mid && c != base ? 1 : 0;
        }
    }
    return ink;
}

} // namespace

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

    // The text box is the pair's keyboard stop: Up and Down step as the arrows do, Page Up and
    // Page Down by ten, from the number shown and within the range; other keys change nothing.
    void keysInTheTextBoxStep_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("after");
        QTest::newRow("up") << int(Qt::Key_Up) << "30"
                            << "31";
        QTest::newRow("down") << int(Qt::Key_Down) << "30"
                              << "29";
        QTest::newRow("page up") << int(Qt::Key_PageUp) << "30"
                                 << "40";
        QTest::newRow("page down") << int(Qt::Key_PageDown) << "30"
                                   << "20";
        QTest::newRow("page up held at the top") << int(Qt::Key_PageUp) << "55"
                                                 << "59";
        QTest::newRow("down at the bottom") << int(Qt::Key_Down) << "00"
                                            << "00";
        QTest::newRow("a digit") << int(Qt::Key_5) << "30"
                                 << "30";
    }
    void keysInTheTextBoxStep() {
        QFETCH(int, key);
        QFETCH(QString, shown);
        QFETCH(QString, after);
        // Shown as a page shows it: the spinner's value becomes the text.
        SpinTextPair pair(QStringLiteral("Minute"), 0, 59, 0);
        connect(&pair, &SpinTextPair::spinnerValueChanged, &pair,
                [&pair](int v) { pair.showValue(v); });
        pair.setText(shown);
        QCOMPARE(pair.textBox()->focusPolicy(), Qt::StrongFocus);
        QVERIFY(!(pair.spinner()->focusPolicy() & Qt::TabFocus));
        QTest::keyClick(pair.textBox(), Qt::Key(key));
        QCOMPARE(pair.text(), after);
    }

    // The box with the keyboard focus is framed in the highlight colour, so that it shows
    // where the keys go.
    void focusedBoxIsFramedInHighlight() {
        QWidget window;
        auto* first = new SpinTextPair(QStringLiteral("Hour"), 0, 23, 5, &window);
        auto* second = new SpinTextPair(QStringLiteral("Minute"), 0, 59, 5, &window);
        second->move(0, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->textBox()->setFocus(Qt::TabFocusReason);
        const QRgb highlight = window.palette().color(QPalette::Highlight).rgb();
        const QRgb mid = window.palette().color(QPalette::Mid).rgb();
        QCOMPARE(first->textBox()->grab().toImage().pixel(0, 2), highlight);
        QCOMPARE(second->textBox()->grab().toImage().pixel(0, 2), mid);
    }

    // The text box shows a one-pixel border in the palette's mid colour around the base colour,
    // and shows its digits, in the narrow boxes too.
    void textBoxIsBorderedAndShowsItsDigits_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 16;
        QTest::newRow("default") << 24;
        QTest::newRow("wide") << 40;
    }
    void textBoxIsBorderedAndShowsItsDigits() {
        QFETCH(int, width);
        const QImage shot = boxShot(width);
        const int w = shot.width();
        const int h = shot.height();
        QCOMPARE(w, width);
        const QRgb mid = QApplication::palette().color(QPalette::Mid).rgb();
        const QRgb base = QApplication::palette().color(QPalette::Base).rgb();
        for (const QPoint edge : {QPoint(0, 1), QPoint(w - 1, 1), QPoint(w / 2, 0),
                                  QPoint(w / 2, h - 1), QPoint(0, h - 2), QPoint(w - 1, h - 2)})
            QCOMPARE(shot.pixel(edge), mid);
        QCOMPARE(shot.pixel(1, 1), base);
        QCOMPARE(shot.pixel(w - 2, h - 2), base);
        QVERIFY(inkOf(shot) > 0);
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
