// No two items of a menu, and no two controls of a window, share an accelerator (the letter
// after "&", reached with Alt), in the language the test runs in: English, and with
// QORZUL_LANGUAGE the pseudo-language and each shipped language.

#include "TestLanguage.h"
#include "WindowWalk.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>

#include <map>

using namespace qorzul;

namespace {

struct Caption {
    QString object;
    QString text;
};

// The letter after a caption's first lone "&", in capitals as Alt takes it; none where "&&"
// only shows an "&".
QChar acceleratorOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toUpper();
    }
    return {};
}

QString nameOf(const QObject* object) {
    return object->objectName().isEmpty()
               ? QStringLiteral("(%1)").arg(QString::fromLatin1(object->metaObject()->className()))
               : object->objectName();
}

void addItems(QList<Caption>& captions, const QList<QAction*>& actions) {
    for (const QAction* action : actions)
        if (!action->isSeparator() && action->isVisible())
            captions.append({nameOf(action), action->text()});
}

// What competes for the accelerators of `window`: a menu's items; in a window, the menu bar's
// menus and every control shown with a caption that takes one (buttons, frames, tabs, and labels
// that lead to a control).
QList<Caption> captionsOf(QWidget& window) {
    QList<Caption> captions;
    if (const auto* menu = qobject_cast<QMenu*>(&window)) {
        addItems(captions, menu->actions());
        return captions;
    }
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window || !control->isVisible())
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            captions.append({nameOf(control), button->text()});
        else if (const auto* box = qobject_cast<const QGroupBox*>(control))
            captions.append({nameOf(control), box->title()});
        else if (const auto* label = qobject_cast<const QLabel*>(control); label && label->buddy())
            captions.append({nameOf(control), label->text()});
        else if (const auto* tabs = qobject_cast<const QTabBar*>(control))
            for (int i = 0; i < tabs->count(); ++i)
                captions.append(
                    {QStringLiteral("%1 tab %2").arg(nameOf(control)).arg(i), tabs->tabText(i)});
        else if (const auto* bar = qobject_cast<const QMenuBar*>(control))
            addItems(captions, bar->actions());
    }
    return captions;
}

// One line for each accelerator two or more captions share.
QStringList clashesIn(const QString& where, const QList<Caption>& captions) {
    std::map<QChar, QStringList> holders;
    for (const Caption& caption : captions)
        if (const QChar key = acceleratorOf(caption.text); !key.isNull())
            holders[key] << QStringLiteral("%1 \"%2\"").arg(caption.object, caption.text);
    QStringList clashes;
    for (const auto& [key, holding] : holders)
        if (holding.size() > 1)
            clashes << QStringLiteral("%1: Alt+%2 is %3")
                           .arg(where, key, holding.join(QStringLiteral(", ")));
    return clashes;
}

} // namespace

class TestAccelerators : public QObject {
    Q_OBJECT

private slots:
    void theFinderFindsASharedLetter_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("clash");
        QTest::newRow("different letters") << QStringList{"&Open", "&Save", "Save &As"} << false;
        QTest::newRow("same letter, other case") << QStringList{"&Open", "Cl&ose"} << true;
        QTest::newRow("an ampersand shown") << QStringList{"&Open", "Save && &Quit"} << false;
        QTest::newRow("after an ampersand shown") << QStringList{"&Open", "A && &Other"} << true;
        QTest::newRow("no accelerator") << QStringList{"Manual", "About", "&Manual"} << false;
        QTest::newRow("accented") << QStringList{"&Édition", "&édition"} << true;
    }
    void theFinderFindsASharedLetter() {
        QFETCH(QStringList, items);
        QFETCH(bool, clash);
        QMenu menu;
        for (const QString& item : items)
            menu.addAction(item);
        // A hidden item takes no key.
        menu.addAction(items.first())->setVisible(false);
        QCOMPARE(!clashesIn(QStringLiteral("menu"), captionsOf(menu)).isEmpty(), clash);
    }

    void noMenuOrWindowSharesOne() {
        QStringList clashes;
        test::walkProgram([&clashes](const QString& where, QWidget& window) {
            clashes << clashesIn(where, captionsOf(window));
        });
        clashes.removeDuplicates();
        for (const QString& clash : clashes)
            qWarning().noquote() << clash;
        QVERIFY2(clashes.isEmpty(),
                 qPrintable(QStringLiteral("%1 accelerators shared (above)").arg(clashes.size())));
    }
};

QTEST_MAIN(TestAccelerators)
#include "tst_accelerators.moc"
