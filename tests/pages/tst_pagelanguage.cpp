#include "CameraPagesHarness.h"
#include "PageTestSupport.h"

#include "pages/DisplayPage.h"
#include "pages/SequencePage.h"
#include "pages/SystemPage.h"
#include "pages/TimersPage.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

using namespace qorzul;
using namespace qorzul::test;

namespace {

// A language that marks every text it is asked for: «text». A word a page shows unmarked was
// never looked up, so no language could change it.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        return QStringLiteral("«") + QString::fromUtf8(source) + QStringLiteral("»");
    }
    bool isEmpty() const override { return false; }
};

// What is left of a text once every marked text (innermost first) is taken out: the values.
QString unmarkedPart(QString text) {
    static const QRegularExpression innermost(QStringLiteral("«[^«»]*»"));
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(innermost);
    }
    return text;
}

// The lists whose items are values, not words.
bool itemsAreData(const QWidget* control) {
    // The characters a unit address is made of.
    return control->objectName().startsWith(QStringLiteral("cmbUID"));
}

// Every text of the page a person sees or hears that still holds a word once the marked texts
// are taken out: "objectName: text".
QStringList unmarkedTexts(const QWidget* page) {
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    QStringList found;
    QList<const QWidget*> widgets{page};
    for (const QWidget* child : page->findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* widget : widgets) {
        QStringList texts{widget->accessibleName(), widget->accessibleDescription(),
                          widget->toolTip(), widget->statusTip(), widget->whatsThis()};
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            texts << group->title();
        if (const auto* list = qobject_cast<const QComboBox*>(widget); list && !itemsAreData(list))
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        for (const QString& text : texts)
            if (unmarkedPart(text).contains(letter))
                found << widget->objectName() + QStringLiteral(": ") + text;
    }
    return found;
}

} // namespace

// Every caption, item and spoken name of the pages follows the program's language.
class TestPageLanguage : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(QCoreApplication::installTranslator(&m_marking)); }
    void cleanup() { QCoreApplication::removeTranslator(&m_marking); }

    void everyTextIsLookedUp_data() {
        QTest::addColumn<QString>("page");
        for (const char* page : {"System", "Sequence", "Display", "Timers", "Camera"})
            QTest::newRow(page) << QString::fromLatin1(page);
    }
    void everyTextIsLookedUp() {
        QFETCH(QString, page);
        // Each page made in the language, showing a new unit's image as after a read.
        PageData data;
        data.loadDefaults();
        SetClock clock;
        std::vector<std::unique_ptr<QWidget>> shown;
        if (page == "System") {
            auto system = std::make_unique<SystemPage>(data.image, data.mode, clock);
            system->RefreshSystemPage();
            shown.push_back(std::move(system));
        } else if (page == "Sequence") {
            auto sequence = std::make_unique<SequencePage>(data.image, data.mode);
            sequence->showImage();
            shown.push_back(std::move(sequence));
        } else if (page == "Display") {
            auto display = std::make_unique<DisplayPage>(data.image, data.mode);
            display->showImage();
            shown.push_back(std::move(display));
        } else if (page == "Timers") {
            auto timers = std::make_unique<TimersPage>(data.image, data.mode);
            timers->showImage();
            shown.push_back(std::move(timers));
        }
        // The camera pages: with no camera chosen, then with the first.
        std::unique_ptr<CameraPagesHarness> cameras;
        QStringList noCamera;
        if (page == "Camera") {
            cameras = std::make_unique<CameraPagesHarness>();
            cameras->zones->clearCamera();
            noCamera = unmarkedTexts(cameras->zones.get());
            cameras->select(0);
        }
        QStringList unmarked = noCamera;
        for (const auto& widget : shown)
            unmarked << unmarkedTexts(widget.get());
        if (cameras)
            unmarked << unmarkedTexts(cameras->setup.get()) << unmarkedTexts(cameras->zones.get());
        QVERIFY2(unmarked.isEmpty(), qPrintable("unmarked:\n  " + unmarked.join("\n  ")));
    }

private:
    MarkingTranslator m_marking;
};

QTEST_MAIN(TestPageLanguage)
#include "tst_pagelanguage.moc"
