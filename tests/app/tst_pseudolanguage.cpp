// Every text the program shows is marked for translation. The program runs in the
// pseudo-language, where each marked text reads "[Text, 40 % longer]"; every window, page and
// menu is opened, and a text shown without its brackets was left unmarked. Only data passes
// unbracketed (numbers, values from the image or a file, port names), each kind named with its
// reason in one table.

#include "WindowWalk.h"

#include "app/ProgramLanguage.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>

using namespace qorzul;

namespace {

// One text a person sees: which control shows it, as what, and the text.
struct Shown {
    QString object; // the control's objectName, or its class where it has none
    QString what;   // "text", "tooltip", "item 3", ...
    QString text;
};

// A text that may show as it is, without brackets: data, which no language changes, or words
// that are not the program's. Both patterns match whole: the control's objectName (or the
// stand-in in parentheses) and the text.
struct Allowance {
    const char* object;
    const char* text;
    const char* reason;
};

const Allowance kAllowances[] = {
    {".*", "[-+]?[0-9][0-9 .,:/%+-]*",
     "numbers, times, dates and unit addresses: values, written the same in every language"},
    {".*", "QOR-(16|9)VK", "the models' names"},
    {"\\(Qt's standard button\\)", ".*",
     "Qt's own words (OK, Cancel), translated by Qt's catalog of the language"},
    {"cmbSelect", "Com[1-4]|/dev/.*|COM[0-9]+", "port names"},
    {"lblDevices", "(Com[1-4] = \\S+\\s*)+", "port names and the devices behind them"},
    {"cmbUID[1-3]", ".", "the characters a unit's ID is made of"},
    {"mnuLanguage\\([0-3]\\)", ".*", "each language by its own name, in every language"},
    {"txtManual|lstManualContents", ".*", "the manual, not translated yet"},
};

const Allowance* allowanceFor(const Shown& shown) {
    for (const Allowance& allowance : kAllowances) {
        const QRegularExpression object(
            QRegularExpression::anchoredPattern(QString::fromUtf8(allowance.object)));
        const QRegularExpression text(
            QRegularExpression::anchoredPattern(QString::fromUtf8(allowance.text)),
            QRegularExpression::DotMatchesEverythingOption);
        if (object.match(shown.object).hasMatch() && text.match(shown.text).hasMatch())
            return &allowance;
    }
    return nullptr;
}

// Rich text as it reads.
QString plain(const QString& text) {
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Whether a text reads as the pseudo-language writes a marked one: in brackets, a file dialog's
// pattern after them ("[Settings files] (*.txt)"), each of a list of filters so.
bool bracketed(const QString& text) {
    static const QRegularExpression marked(
        QRegularExpression::anchoredPattern(QStringLiteral("\\s*\\[.*\\](\\s*\\([^()]*\\))?\\s*")),
        QRegularExpression::DotMatchesEverythingOption);
    const QStringList parts = plain(text).split(QStringLiteral(";;"));
    return std::all_of(parts.begin(), parts.end(),
                       [](const QString& part) { return marked.match(part).hasMatch(); });
}

// An action's tooltip is its text by default, without the accelerator and the dots.
QString defaultToolTip(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    text.remove(QStringLiteral("..."));
    return text.trimmed();
}

QString nameOf(const QObject* object) {
    return object->objectName().isEmpty()
               ? QStringLiteral("(%1)").arg(QString::fromLatin1(object->metaObject()->className()))
               : object->objectName();
}

void addAction(QList<Shown>& texts, const QAction* action, const QString& owner) {
    if (action->isSeparator() || !action->isVisible())
        return;
    // A menu's item in the menu bar is named as the menu is.
    QString name = action->objectName();
    if (name.isEmpty())
        name = action->menu() ? nameOf(action->menu()) : owner;
    texts.append({name, QStringLiteral("item"), action->text()});
    texts.append({name, QStringLiteral("status tip"), action->statusTip()});
    texts.append({name, QStringLiteral("what's this"), action->whatsThis()});
    if (action->toolTip() != defaultToolTip(action->text()))
        texts.append({name, QStringLiteral("tooltip"), action->toolTip()});
}

// The texts of one control.
void addControl(QList<Shown>& texts, const QWidget* control) {
    const QString name = nameOf(control);
    const auto add = [&](const QString& what, const QString& text) {
        texts.append({name, what, text});
    };
    add(QStringLiteral("tooltip"), control->toolTip());
    add(QStringLiteral("status tip"), control->statusTip());
    add(QStringLiteral("what's this"), control->whatsThis());
    add(QStringLiteral("accessible name"), control->accessibleName());
    add(QStringLiteral("accessible description"), control->accessibleDescription());
    if (const auto* label = qobject_cast<const QLabel*>(control))
        add(QStringLiteral("text"), label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        if (const auto* box = qobject_cast<const QDialogButtonBox*>(control->parentWidget());
            box &&
            box->standardButton(const_cast<QAbstractButton*>(button)) != QDialogButtonBox::NoButton)
            texts.append(
                {QStringLiteral("(Qt's standard button)"), QStringLiteral("text"), button->text()});
        else
            add(QStringLiteral("text"), button->text());
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        add(QStringLiteral("title"), box->title());
    if (const auto* tabs = qobject_cast<const QTabBar*>(control))
        for (int i = 0; i < tabs->count(); ++i) {
            add(QStringLiteral("tab %1").arg(i), tabs->tabText(i));
            add(QStringLiteral("tab %1 tooltip").arg(i), tabs->tabToolTip(i));
        }
    if (const auto* list = qobject_cast<const QComboBox*>(control)) {
        for (int i = 0; i < list->count(); ++i)
            add(QStringLiteral("item %1").arg(i), list->itemText(i));
        add(QStringLiteral("placeholder"), list->placeholderText());
    }
    if (const auto* field = qobject_cast<const QLineEdit*>(control))
        add(QStringLiteral("placeholder"), field->placeholderText());
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(control)) {
        add(QStringLiteral("placeholder"), text->placeholderText());
        if (text->isReadOnly())
            for (const QString& line : text->toPlainText().split(QLatin1Char('\n')))
                add(QStringLiteral("line"), line);
    }
    if (const auto* text = qobject_cast<const QTextEdit*>(control)) {
        add(QStringLiteral("placeholder"), text->placeholderText());
        if (text->isReadOnly())
            for (const QString& line : text->toPlainText().split(QLatin1Char('\n')))
                add(QStringLiteral("line"), line);
    }
    if (const auto* spin = qobject_cast<const QSpinBox*>(control)) {
        add(QStringLiteral("prefix"), spin->prefix());
        add(QStringLiteral("suffix"), spin->suffix());
    }
    if (const auto* spin = qobject_cast<const QDoubleSpinBox*>(control)) {
        add(QStringLiteral("prefix"), spin->prefix());
        add(QStringLiteral("suffix"), spin->suffix());
    }
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control))
        add(QStringLiteral("special value"), spin->specialValueText());
    if (const auto* bar = qobject_cast<const QProgressBar*>(control))
        if (bar->isTextVisible() && bar->format() != QStringLiteral("%p%"))
            add(QStringLiteral("format"), bar->format());
    // A table's or a tree's captions, in the headers that show.
    if (const auto* header = qobject_cast<const QHeaderView*>(control); header && header->model())
        for (int i = 0; i < header->count(); ++i)
            if (!header->isSectionHidden(i))
                add(QStringLiteral("header %1").arg(i),
                    header->model()->headerData(i, header->orientation()).toString());
    if (const auto* bar = qobject_cast<const QMenuBar*>(control))
        for (const QAction* action : bar->actions())
            addAction(texts, action, name);
}

// Every text `window` shows now: its title, its visible controls' texts, or a menu's items.
QList<Shown> textsOf(QWidget& window) {
    QList<Shown> texts;
    if (auto* menu = qobject_cast<QMenu*>(&window)) {
        texts.append({nameOf(menu), QStringLiteral("title"), menu->title()});
        for (const QAction* action : menu->actions())
            addAction(texts, action, nameOf(menu));
        return texts;
    }
    texts.append({nameOf(&window), QStringLiteral("window title"),
                  window.windowTitle().replace(QStringLiteral("[*]"), QString())});
    addControl(texts, &window);
    for (const QWidget* control : window.findChildren<QWidget*>())
        if (control->window() == &window && control->isVisible())
            addControl(texts, control);
    return texts;
}

} // namespace

class TestPseudoLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(!installLanguage(QStringLiteral("pseudo")).isEmpty(),
                 "the pseudo-language's catalog is built with the tests");
    }

    // The finder itself: a marked text, data, Qt's button and an unmarked caption.
    void theFinderTellsMarkedFromUnmarked_data() {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::newRow("marked") << "lblX"
                                << "[&Openàé]" << true;
        QTest::newRow("marked, outer spaces") << "lblX"
                                              << " [Alarm Positionàé] " << true;
        QTest::newRow("filters") << "dlg"
                                 << "[Settings filesàé] (*.txt);;[All filesàé] (*)" << true;
        QTest::newRow("rich text") << "lblX"
                                   << "<b>[Boldàé]</b>" << true;
        QTest::newRow("number") << "txtX"
                                << "23:05" << true;
        QTest::newRow("model") << "lblModel"
                               << "QOR-16VK" << true;
        QTest::newRow("unmarked") << "lblX"
                                  << "Alarm Position" << false;
        QTest::newRow("glued to a value") << "lblX"
                                          << "[Cameraàé] 3" << false;
        QTest::newRow("port elsewhere") << "lblX"
                                        << "Com1" << false;
    }
    void theFinderTellsMarkedFromUnmarked() {
        QFETCH(QString, object);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        const Shown shown{object, QStringLiteral("text"), text};
        QCOMPARE(bracketed(text) || allowanceFor(shown), passes);
    }

    void everyShownTextIsMarked() {
        // Each text unmarked once, with every control that shows it and where it was seen first.
        struct Unmarked {
            QString where;
            QStringList objects;
        };
        QStringList texts;
        QHash<QString, Unmarked> unmarked;
        const auto check = [&](const QString& where, const Shown& shown) {
            if (shown.text.trimmed().isEmpty() || bracketed(shown.text) || allowanceFor(shown))
                return;
            const QString text = QStringLiteral("%1 \"%2\"").arg(shown.what, shown.text);
            if (!unmarked.contains(text)) {
                texts << text;
                unmarked.insert(text, {where, {}});
            }
            if (!unmarked[text].objects.contains(shown.object))
                unmarked[text].objects << shown.object;
        };
        const auto asked = test::walkProgram([&check](const QString& where, QWidget& window) {
            for (const Shown& shown : textsOf(window))
                check(where, shown);
        });
        for (const ScriptedPrompts::Asked& box : asked) {
            check(QStringLiteral("a box"), {QStringLiteral("(message box)"), "title", box.title});
            check(QStringLiteral("a box"), {QStringLiteral("(message box)"), "text", box.text});
        }
        for (const QString& text : texts)
            qWarning().noquote() << QStringLiteral("%1: %2 (%3)")
                                        .arg(unmarked[text].objects.join(QStringLiteral(", ")),
                                             text, unmarked[text].where);
        QVERIFY2(
            texts.isEmpty(),
            qPrintable(QStringLiteral("%1 texts shown unmarked (listed above)").arg(texts.size())));
    }
};

QTEST_MAIN(TestPseudoLanguage)
#include "tst_pseudolanguage.moc"
