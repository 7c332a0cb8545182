// The program without a mouse: every control a user can reach has a name a screen reader
// announces, and Tab visits the controls of each page in the order the page reads.

#include "AppHarness.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

using namespace qorzul;

namespace {

// Controls whose tops differ by no more than this stand in one row: a check box beside a list
// starts a pixel or two lower.
constexpr int kRowTolerance = 4;

bool insideWindowOf(QWidget* control, QWidget* top) {
    // A list's popup is a window of its own.
    for (QWidget* up = control; up != top; up = up->parentWidget())
        if (!up || up->isWindow())
            return false;
    return true;
}

// The controls of `top` (a window or a page) that take the keyboard focus by Tab or by a
// click and are on the screen. A control that hands its focus to another is left out.
QList<QWidget*> focusableControls(QWidget* top, Qt::FocusPolicy policy) {
    QList<QWidget*> controls;
    for (QWidget* control : top->findChildren<QWidget*>())
        if ((control->focusPolicy() & policy) == policy && !control->focusProxy() &&
            control->isVisible() && insideWindowOf(control, top))
            controls << control;
    return controls;
}

QString describe(QWidget* control) {
    return QStringLiteral("%1 (%2)").arg(control->objectName(),
                                         QLatin1String(control->metaObject()->className()));
}

// The name a screen reader announces for a control. On X11 Qt reports a list's shown item as
// its name and names the list by the label that captions it (the "labelled by" relation); on the
// other systems, and for a list without such a label, the list's own name is its name. A group's
// title says what the group is, not which of its controls is meant.
QString spokenName(QWidget* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    if (!face)
        return {};
    if (!qobject_cast<QComboBox*>(control))
        return face->text(QAccessible::Name);
    for (const auto& [label, relation] : face->relations(QAccessible::Label))
        if (label && label->object() != control->parentWidget())
            return label->text(QAccessible::Name);
    return control->accessibleName();
}

// What is wrong with the name a screen reader announces for a control, or nothing.
QString nameFault(QWidget* control) {
    const QString name = spokenName(control).trimmed();
    if (name.isEmpty())
        return QStringLiteral("has no name");
    if (auto* group = qobject_cast<QGroupBox*>(control->parentWidget());
        group && name == group->title())
        return QStringLiteral("is named only by its group \"%1\"").arg(name);
    return {};
}

QStringList nameFaults(QWidget* top) {
    QStringList faults;
    for (QWidget* control : focusableControls(top, Qt::ClickFocus))
        if (const QString fault = nameFault(control); !fault.isEmpty())
            faults << describe(control) + QLatin1Char(' ') + fault;
    return faults;
}

// Of a set of options only the chosen one is a stop of Tab; the arrow keys choose within it.
bool isTabStop(QWidget* control) {
    if (!control->isEnabled())
        return false;
    if (auto* option = qobject_cast<QRadioButton*>(control);
        option && (option->autoExclusive() || option->group()))
        return option->isChecked();
    return true;
}

QPoint placeIn(QWidget* control, QWidget* page) {
    return control->mapTo(page, QPoint(0, 0));
}

// Reading order: a control reads before another when its top is higher, or, with tops within
// kRowTolerance of each other (one row), when it stands further left.
bool readsBefore(QPoint a, QPoint b) {
    if (std::abs(a.y() - b.y()) <= kRowTolerance)
        return a.x() < b.x();
    return a.y() < b.y();
}

MainWindow* shownWindow(AppHarness& h, bool model16 = true) {
    MainWindow* window = h.startWith(0, model16);
    window->show();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the main window did not become active");
    return window;
}

QTabWidget* pageTabs(AppHarness& h) {
    return h.find<QTabWidget>(QStringLiteral("SSTab1"));
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    // Ctrl+Tab and Ctrl+PageDown show the next page, Ctrl+Shift+Tab and Ctrl+PageUp the one
    // before, round from the last to the first, whatever control has the focus; that control
    // keeps its value and the configuration is not changed.
    void pageKeysChangeThePageFromAnywhere_data() {
        QTest::addColumn<int>("page");        // the page shown first
        QTest::addColumn<QString>("control"); // the control with the focus
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("shown"); // the page shown after the key
        const int ctrl = int(Qt::ControlModifier);
        const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+PageDown on a list")
            << 0 << "cmbLanguage" << int(Qt::Key_PageDown) << ctrl << 1;
        QTest::newRow("Ctrl+Tab on a list") << 0 << "cmbLanguage" << int(Qt::Key_Tab) << ctrl << 1;
        QTest::newRow("Ctrl+PageUp on the first page")
            << 0 << "cmbLanguage" << int(Qt::Key_PageUp) << ctrl << 5;
        QTest::newRow("Ctrl+Shift+Tab (Backtab) on the first page")
            << 0 << "cmbLanguage" << int(Qt::Key_Backtab) << ctrlShift << 5;
        QTest::newRow("Ctrl+Shift+Tab on a check box")
            << 0 << "chkPrnLog" << int(Qt::Key_Tab) << ctrlShift << 5;
        QTest::newRow("Ctrl+PageUp on a spinner's box")
            << 4 << "txtActSens" << int(Qt::Key_PageUp) << ctrl << 3;
        QTest::newRow("Ctrl+PageDown on the camera list")
            << 4 << "CmbCam" << int(Qt::Key_PageDown) << ctrl << 5;
        QTest::newRow("Ctrl+Tab in a title")
            << 4 << "txtEditTitle" << int(Qt::Key_Tab) << ctrl << 5;
        QTest::newRow("Ctrl+Tab on a zone grid, the last page")
            << 5 << "Frame10" << int(Qt::Key_Tab) << ctrl << 0;
        QTest::newRow("Ctrl+PageDown on the tabs")
            << 2 << "SSTab1" << int(Qt::Key_PageDown) << ctrl << 3;
    }
    void pageKeysChangeThePageFromAnywhere() {
        QFETCH(int, page);
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, shown);
        AppHarness h;
        MainWindow* window = shownWindow(h);
        pageTabs(h)->setCurrentIndex(page);
        QWidget* focused = h.find<QWidget>(control);
        focused->setFocus(Qt::TabFocusReason);
        // The tab control hands its focus to its tab bar.
        if (focused->focusProxy())
            focused = focused->focusProxy();
        QCOMPARE(QApplication::focusWidget(), focused);
        const auto value = [&] {
            if (auto* list = qobject_cast<QComboBox*>(focused))
                return list->currentText();
            if (auto* box = qobject_cast<QLineEdit*>(focused))
                return box->text();
            return QString();
        };
        const QString before = value();
        const ConfigImage image = window->image();

        QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCoreApplication::processEvents();
        QCOMPARE(pageTabs(h)->currentIndex(), shown);
        QCOMPARE(value(), before);
        QVERIFY(window->image().sameTables(image));
    }

    // The keys every desktop program gives its File items work with the focus on a page's
    // control: the window's own keys for the unit's items, the item's for "&Print...".
    void fileMenuKeys() {
        AppHarness h;
        MainWindow* window = shownWindow(h);
        const std::pair<const char*, const char*> keys[] = {
            {"mnuOpenKey", "Ctrl+O"}, {"mnuSaveKey", "Ctrl+S"}, {"mnuSaveAsKey", "Ctrl+Shift+S"},
            {"mnuPrint", "Ctrl+P"},   {"mnuExitKey", "Ctrl+Q"},
        };
        for (const auto& [name, key] : keys)
            QCOMPARE(window->findChild<QAction*>(QString::fromLatin1(name))
                         ->shortcut()
                         .toString(QKeySequence::PortableText),
                     QString::fromLatin1(key));

        auto* language = h.find<QComboBox>(QStringLiteral("cmbLanguage"));
        language->setFocus(Qt::TabFocusReason);
        QTest::keyClick(language, Qt::Key_O, Qt::ControlModifier); // the open dialog, cancelled
        QCOMPARE(h.prompts.filters.size(), std::size_t(1));
        const QString saved = h.path(QStringLiteral("keys.txt"));
        h.prompts.saveNames.push_back(saved);
        QTest::keyClick(language, Qt::Key_S, Qt::ControlModifier); // no file yet: Save As
        QCOMPARE(window->CurrentFileName(), saved);
        QTest::keyClick(language, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(h.prompts.saveDialogs, 2);
        QVERIFY(AppHarness::programEnds(
            [&] { QTest::keyClick(language, Qt::Key_Q, Qt::ControlModifier); }));
        QVERIFY(h.prompts.asked.empty());
    }

    // Every control of the main window that takes the focus, with each page shown in turn, of
    // the Mode dialog and of the remote keyboard has a name of its own.
    void everyControlHasAName() {
        AppHarness h;
        ModeDialog& dialog = h.app.modeDialog();
        dialog.show();
        QStringList faults = nameFaults(&dialog);
        QVERIFY(focusableControls(&dialog, Qt::TabFocus).size() >= 9);

        MainWindow* window = shownWindow(h);
        QTabWidget* tabs = pageTabs(h);
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            QVERIFY(!focusableControls(tabs->currentWidget(), Qt::TabFocus).isEmpty());
            for (const QString& fault : nameFaults(window))
                faults << tabs->currentWidget()->objectName() + QStringLiteral(": ") + fault;
        }
        faults.removeDuplicates();

        h.find<QAction>(QStringLiteral("mnuRemote"))->trigger();
        QWidget* remote = window->remoteKeyboard();
        QCOMPARE(focusableControls(remote, Qt::TabFocus).size(), 36);
        faults << nameFaults(remote);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Names that say which of several like controls is meant.
    void namesOfControlsThatShareACaption_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("pair beside its label") << "txtSeqNo"
                                               << "Sequence No.";
        QTest::newRow("list beside its label") << "cmbLanguage"
                                               << "Language";
        QTest::newRow("two fields under heads") << "txtTimeMinute"
                                                << "Time, minute";
        QTest::newRow("spinner of a pair") << "udnAlarmDurSecond"
                                           << "Alarm Duration, Sec";
        QTest::newRow("title box") << "txtEditTitle"
                                   << "Title (20 Chars max)";
        QTest::newRow("one of a grid of lists") << "cmbDigiCam(6)"
                                                << "Picture, row 2, column 3";
        QTest::newRow("unit address") << "cmbUID2"
                                      << "Unit ID, character 2";
        QTest::newRow("timer time") << "txtFSTStopHour"
                                    << "Stop Time, Hour";
        QTest::newRow("zone grid") << "Frame10"
                                   << "Activity Zone, row 1, column 1, clear";
        QTest::newRow("port list") << "cmbSelect"
                                   << "Please Select Comport";
    }
    void namesOfControlsThatShareACaption() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        AppHarness h;
        h.startWith(0);
        QWidget* widget = h.find<QWidget>(control);
        QVERIFY(widget);
        QCOMPARE(spokenName(widget), name);
    }

    // From the page's tab, Tab enters the page and visits every control that takes it once, in
    // reading order, before it leaves the page.
    void tabVisitsEachPageInReadingOrder_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("model16");
        QTest::addColumn<bool>("dayFirst"); // the System page's date fields in DD:MM:YY order
        QTest::newRow("System") << "Frame1" << true << false;
        QTest::newRow("System, day first") << "Frame1" << true << true;
        QTest::newRow("Sequence") << "Frame2" << true << false;
        QTest::newRow("Sequence, nine cameras") << "Frame2" << false << false;
        QTest::newRow("Digital Display") << "Frame3" << true << false;
        QTest::newRow("Timers") << "Frame5" << true << false;
        QTest::newRow("Camera : Setup") << "Frame8" << true << false;
        QTest::newRow("Camera : Zones") << "Frame9" << true << false;
    }
    void tabVisitsEachPageInReadingOrder() {
        QFETCH(QString, page);
        QFETCH(bool, model16);
        QFETCH(bool, dayFirst);
        AppHarness h;
        shownWindow(h, model16);
        QTabWidget* tabs = pageTabs(h);
        QWidget* shown = tabs->findChild<QWidget*>(page); // the Mode dialog has a Frame1 too
        tabs->setCurrentWidget(shown);
        QCoreApplication::processEvents();
        if (dayFirst) {
            h.find<QComboBox>(QStringLiteral("cmbDateFormat"))->setCurrentIndex(1);
            QCOMPARE(h.find<QLabel>(QStringLiteral("lblDMY"))->text(), QStringLiteral("DD:MM:YY"));
        }

        QList<QWidget*> stops;
        for (QWidget* control : focusableControls(shown, Qt::TabFocus))
            if (isTabStop(control))
                stops << control;
        QVERIFY(!stops.isEmpty());

        tabs->tabBar()->setFocus(Qt::TabFocusReason);
        QList<QWidget*> visited;
        for (qsizetype press = 0; press <= stops.size(); ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (!now || !shown->isAncestorOf(now))
                break;
            visited << now;
        }

        QStringList order;
        for (QWidget* control : visited)
            order << control->objectName();
        for (QWidget* control : stops)
            QVERIFY2(visited.count(control) == 1,
                     qPrintable(describe(control) + QStringLiteral(" visited ") +
                                QString::number(visited.count(control)) +
                                QStringLiteral(" times: ") + order.join(QLatin1Char(' '))));
        QCOMPARE(visited.size(), stops.size());
        for (qsizetype i = 1; i < visited.size(); ++i)
            QVERIFY2(readsBefore(placeIn(visited[i - 1], shown), placeIn(visited[i], shown)),
                     qPrintable(describe(visited[i]) + QStringLiteral(" comes after ") +
                                describe(visited[i - 1]) + QStringLiteral(": ") +
                                order.join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
