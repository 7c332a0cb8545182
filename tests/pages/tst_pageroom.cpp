// Each page gives its texts the room they need in the program's language. In a language with
// longer words the System page's columns move right as wholes, fields that stand together stay
// together and a column head stays over its field, the page grows to hold them, and the camera
// lists of the grid pages widen as one; in English every control stays where the page drew it.

#include "PageTestSupport.h"

#include "pages/DisplayPage.h"
#include "pages/SequencePage.h"
#include "pages/SystemPage.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace qorzul;
using namespace qorzul::test;

namespace {

// A language whose every text is 60 % longer than its English, in letters of an average width.
class LongerTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        return text + QString((text.size() * 3 + 4) / 5, QLatin1Char('e'));
    }
    bool isEmpty() const override { return false; }
};

// The longer language for as long as it lives; the pages made meanwhile speak it.
class LongerLanguage {
public:
    LongerLanguage() { QCoreApplication::installTranslator(&m_translator); }
    ~LongerLanguage() { QCoreApplication::removeTranslator(&m_translator); }
    LongerLanguage(const LongerLanguage&) = delete;
    LongerLanguage& operator=(const LongerLanguage&) = delete;

private:
    LongerTranslator m_translator;
};

void settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// A System page over a new unit's image, its date fields in the order asked for.
struct SystemFixture : PageData {
    SetClock clock;
    SystemPage page{image, mode, clock};

    explicit SystemFixture(bool europe = false) {
        loadDefaults();
        page.RefreshSystemPage();
        list(&page, "cmbDateFormat")->setCurrentIndex(europe ? 1 : 0);
    }
    void show() {
        page.show();
        settle();
    }
    QWidget* named(const char* name) const {
        auto* found = page.findChild<QWidget*>(QLatin1String(name));
        if (!found)
            qFatal("no control named %s", name);
        return found;
    }
    // A spinner/text pair, by its text box's name.
    QWidget* pair(const char* textName) const { return named(textName)->parentWidget(); }
    // The caption that names a list.
    QLabel* captionOf(const char* listName) const {
        const QWidget* list = named(listName);
        for (QLabel* label : page.findChildren<QLabel*>())
            if (label->buddy() == list)
                return label;
        qFatal("no caption names %s", listName);
    }
    // The label whose text begins with `start`, the nearest to `row` where there are several.
    QLabel* labelStarting(const char* start, const QWidget* row = nullptr) const {
        QLabel* nearest = nullptr;
        const auto distance = [row](const QWidget* label) {
            return row ? std::abs(label->y() - row->y()) : 0;
        };
        for (QLabel* label : page.findChildren<QLabel*>())
            if (label->text().startsWith(QLatin1String(start)) &&
                (!nearest || distance(label) < distance(nearest)))
                nearest = label;
        if (!nearest)
            qFatal("no label begins with %s", start);
        return nearest;
    }
    // Where every control of the page stands and how wide it is, in the order the page made them.
    QList<QRect> places() const {
        QList<QRect> found;
        for (const QWidget* child : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            found << child->geometry();
        return found;
    }
};

// Controls that stand in one column as the page is drawn.
struct Column {
    const char* what;
    std::vector<const char*> lists; // lists, or their captions where `captions` is set
    bool captions;
};

const Column kColumns[] = {
    {"the first column's lists",
     {"cmbFormat", "cmbLanguage", "cmbDateFormat", "cmbTimeFormat", "cmbDOW"},
     false},
    {"the middle column's lists", {"cmbAlarmPics", "cmbRecType", "cmbVCRType"}, false},
    {"the right column's lists", {"cmbClearAlarm", "cmbPrnType"}, false},
    {"the middle column's captions", {"cmbAlarmPics", "cmbRecType", "cmbVCRType"}, true},
    {"the right column's captions", {"cmbClearAlarm", "cmbPrnType"}, true},
};

} // namespace

class TestPageRoom : public QObject {
    Q_OBJECT

private slots:
    // Showing the page in English moves nothing from where the page drew it, whichever order the
    // date fields stand in, and the page keeps its own minimum size.
    void englishMovesNothing_data() {
        QTest::addColumn<bool>("europe");
        QTest::newRow("USA dates") << false;
        QTest::newRow("Europe dates") << true;
    }
    void englishMovesNothing() {
        QFETCH(bool, europe);
        SystemFixture drawn(europe);
        SystemFixture shown(europe);
        const QSize minimum = shown.page.minimumSize();
        shown.show();
        const QList<QRect> before = drawn.places();
        const QList<QRect> after = shown.places();
        QCOMPARE(after.size(), before.size());
        for (qsizetype i = 0; i < before.size(); ++i)
            QCOMPARE(after[i].topLeft(), before[i].topLeft());
        for (const char* name : {"cmbFormat", "cmbDOW", "cmbRecType", "cmbUID1"})
            QCOMPARE(shown.named(name)->width(), drawn.named(name)->width());
        QCOMPARE(shown.page.minimumSize(), minimum);
    }

    // Longer captions move whole columns, never single rows, and the page grows to hold them.
    void longerTextsMoveWholeColumns_data() {
        QTest::addColumn<bool>("europe");
        QTest::newRow("USA dates") << false;
        QTest::newRow("Europe dates") << true;
    }
    void longerTextsMoveWholeColumns() {
        QFETCH(bool, europe);
        int drawnWidth = 0;
        {
            SystemFixture english(europe);
            english.show();
            drawnWidth = english.page.minimumWidth();
        }
        const LongerLanguage longer;
        SystemFixture f(europe);
        f.show();

        for (const Column& column : kColumns) {
            const auto leftOf = [&](const char* name) {
                return column.captions ? f.captionOf(name)->x() : f.named(name)->x();
            };
            for (const char* name : column.lists)
                QVERIFY2(leftOf(name) == leftOf(column.lists.front()),
                         qPrintable(QStringLiteral("%1: %2 stands apart")
                                        .arg(QLatin1String(column.what), QLatin1String(name))));
        }
        // Each caption ends before its list begins.
        for (const char* name :
             {"cmbFormat", "cmbDOW", "cmbAlarmPics", "cmbVCRType", "cmbPrnType"}) {
            const QLabel* caption = f.captionOf(name);
            QVERIFY2(caption->x() + caption->sizeHint().width() <= f.named(name)->x(), name);
        }

        // Fields that stand together as drawn still do.
        const std::vector<std::vector<QWidget*>> together = {
            europe ? std::vector{f.pair("txtDay"), f.pair("txtMonth"), f.pair("txtYear")}
                   : std::vector{f.pair("txtMonth"), f.pair("txtDay"), f.pair("txtYear")},
            {f.pair("txtCode1"), f.pair("txtCode2"), f.pair("txtCode3"), f.pair("txtCode4")},
            {f.named("cmbUID1"), f.named("cmbUID2"), f.named("cmbUID3")},
            {f.pair("txtTimeHour"), f.pair("txtTimeMinute")},
            {f.pair("txtRecRateNormal"), f.labelStarting("Fields", f.pair("txtRecRateNormal"))},
            {f.pair("txtRecRateAlarm"), f.labelStarting("Fields", f.pair("txtRecRateAlarm"))},
        };
        for (const auto& row : together)
            for (std::size_t i = 1; i < row.size(); ++i)
                QCOMPARE(row[i]->x(), row[i - 1]->geometry().right() + 1);
        // A column head stays over its field.
        QCOMPARE(f.labelStarting("Horiz")->x(), f.pair("txtHAlarmPosition")->x());
        QCOMPARE(f.labelStarting("Vert")->x(), f.pair("txtVAlarmPosition")->x());

        // The page holds every control, and is wider than drawn for English.
        int rightmost = 0;
        for (const QWidget* child : f.page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            rightmost = std::max(rightmost, child->geometry().right() + 1);
        QVERIFY(f.page.minimumWidth() >= rightmost);
        QVERIFY(f.page.minimumWidth() > drawnWidth);
    }

    // The date fields change places with the date order while the page shows; the room the page
    // made stays the same, and showing the page again moves nothing.
    void roomStaysWhileThePageShows() {
        const LongerLanguage longer;
        SystemFixture f(true);
        f.show();
        const QList<QRect> europe = f.places();
        const int first = f.pair("txtDay")->x();
        const int second = f.pair("txtMonth")->x();
        QComboBox* order = list(&f.page, "cmbDateFormat");
        order->setCurrentIndex(0);
        settle();
        QCOMPARE(f.pair("txtMonth")->x(), first);
        QCOMPARE(f.pair("txtDay")->x(), second);
        order->setCurrentIndex(1);
        settle();
        QCOMPARE(f.places(), europe);
        f.page.hide();
        f.show();
        QCOMPARE(f.places(), europe);
    }

    // The sixteen camera lists of the grid pages widen as one to their widest item in a longer
    // language, and keep their drawn width in English.
    void cameraListsWidenAsOne_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("longer");
        for (const char* page : {"Sequence", "Display"}) {
            QTest::addRow("%s, English", page) << QString::fromLatin1(page) << false;
            QTest::addRow("%s, longer", page) << QString::fromLatin1(page) << true;
        }
    }
    void cameraListsWidenAsOne() {
        QFETCH(QString, page);
        QFETCH(bool, longer);
        std::unique_ptr<LongerLanguage> language;
        if (longer)
            language = std::make_unique<LongerLanguage>();
        PageData data;
        std::unique_ptr<QWidget> shown;
        if (page == QLatin1String("Sequence"))
            shown = std::make_unique<SequencePage>(data.image, data.mode);
        else
            shown = std::make_unique<DisplayPage>(data.image, data.mode);
        const char* base = page == QLatin1String("Sequence") ? "cmbSeqCam" : "cmbDigiCam";
        shown->show();
        settle();
        const QComboBox* first = list(shown.get(), indexed(base, 0));
        for (int i = 0; i < 16; ++i) {
            const QComboBox* cell = list(shown.get(), indexed(base, i));
            QCOMPARE(cell->width(), first->width());
            QVERIFY2(cell->width() >= cell->sizeHint().width(), qPrintable(cell->objectName()));
        }
        if (longer)
            QVERIFY(first->width() > 72);
        else
            QCOMPARE(first->width(), 72);
    }
};

QTEST_MAIN(TestPageRoom)
#include "tst_pageroom.moc"
