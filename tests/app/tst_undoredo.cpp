// Undo and redo of the edits on the six pages: the bytes, the page and selection shown, and the
// modified flag with the exit question it decides.

#include "AppHarness.h"
#include "image/SystemLayout.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTranslator>

using namespace qorzul;

namespace {

using Answer = Prompts::Answer;
using Drive = std::function<void(AppHarness&)>;

// Ends the whole test program when a control is missing, so callers may use the result unchecked.
// QVERIFY does not fit here: its bare return would not compile in a function that returns a
// pointer.
template <class T> T* named(AppHarness& h, const QString& name) {
    T* found = h.find<T>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// One user action, then the step it makes recorded as the event loop would.
void press(AppHarness& h, const QString& name, Qt::Key key) {
    QTest::keyClick(named<QWidget>(h, name), key);
    QCoreApplication::processEvents();
}

// Clicks near the left edge at half height, where a check box has its indicator. The centre of a
// wide check box can lie beyond its text, where a click does not toggle it. For a zone cell the
// point just has to lie inside the cell.
void click(AppHarness& h, const QString& name) {
    QWidget* widget = named<QWidget>(h, name);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, widget->height() / 2));
    QCoreApplication::processEvents();
}

// The action's slots run before trigger() returns, so callers can check the image on the next
// line. A disabled action ignores the call, which then shows as an image that did not change.
void trigger(AppHarness& h, const char* item) {
    named<QAction>(h, QString::fromLatin1(item))->trigger();
}

// The colour the screen shows at the middle of a control, once the window has painted what is
// due.
QColor onScreen(QWidget* window, QWidget* control) {
    // Only the repaints already asked for are delivered. The pixel is then taken from the screen
    // and not from QWidget::grab(), which would paint the control afresh and so hide an update
    // that the program forgot to request.
    QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const QPoint middle = control->mapTo(window, control->rect().center());
    return window->screen()->grabWindow(window->winId()).toImage().pixelColor(middle);
}

// Gives the page's object name, such as "Frame8", which is how the data rows name pages, so the
// comparison does not depend on tab order.
QString shownTab(AppHarness& h) {
    return named<QTabWidget>(h, QStringLiteral("SSTab1"))->currentWidget()->objectName();
}

// A language that words a camera's setting and one caption of the pages its own way, and lacks
// every other text. Loaded while it lives.
class StepLanguage : public QTranslator {
public:
    StepLanguage() { QCoreApplication::installTranslator(this); }
    ~StepLanguage() override { QCoreApplication::removeTranslator(this); }
    // A QTranslator with no file loaded counts as empty, and installing an empty one sends no
    // language change and reports failure. The texts here come from translate(), so the class has
    // to say that it has some.
    bool isEmpty() const override { return false; }
    // Both context and source text must match. The null string returned for everything else means
    // "no translation", so Qt goes on to the next translator and in the end shows the English
    // source.
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QByteArray where(context);
        const QByteArray text(source);
        if (where == "EditHistory" && text == "Camera %1 %2")
            return QStringLiteral("%2 von Kamera %1");
        if (where == "PageTexts" && text == "Buzzer On")
            return QStringLiteral("Summer an");
        return {};
    }
};

} // namespace

class UndoRedoTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives its six values in the order of these columns. An empty selector means that
    // the page has no numbered selector to check. The step text must equal what the menu shows
    // after "&Undo ", and the tab is the page's object name.
    void everyKindOfEdit_data() {
        QTest::addColumn<Drive>("select");     // the selectors moved before the edit
        QTest::addColumn<Drive>("edit");       // one edit
        QTest::addColumn<QString>("step");     // what the items name
        QTest::addColumn<QString>("tab");      // the page shown after undo and redo
        QTest::addColumn<QString>("selector"); // a selector's text box, and what it shows
        QTest::addColumn<QString>("selected");

        const auto none = [](AppHarness&) {};
        // Two presses of Down take the list from index 0 to index 2, which is camera 3. Moving a
        // selector must not count as an edit; the test checks that before it makes the real one.
        const auto camera3 = [](AppHarness& h) {
            auto* cameras = named<QComboBox>(h, QStringLiteral("CmbCam"));
            QTest::keyClick(cameras, Qt::Key_Down);
            QTest::keyClick(cameras, Qt::Key_Down);
            QCoreApplication::processEvents();
        };
        QTest::newRow("system list")
            << Drive(none)
            << Drive([](AppHarness& h) { press(h, QStringLiteral("cmbLanguage"), Qt::Key_Down); })
            << "Language"
            << "Frame1"
            << ""
            << "";
        QTest::newRow("system check box")
            << Drive(none) << Drive([](AppHarness& h) { click(h, QStringLiteral("chkPrnLog")); })
            << "Print Log Every 24 Hour"
            << "Frame1"
            << ""
            << "";
        QTest::newRow("system 16-bit spinner") << Drive(none) << Drive([](AppHarness& h) {
            press(h, QStringLiteral("udnRecRateNormal"), Qt::Key_Up);
        }) << "Normal"
                                               << "Frame1"
                                               << ""
                                               << "";
        // The selector goes from sequence 1 to 2 before the edit, so the step is named "Sequence
        // 2" and the text box must show "02" again after undo.
        QTest::newRow("sequence list")
            << Drive([](AppHarness& h) { press(h, QStringLiteral("udnSeqNo"), Qt::Key_Up); })
            << Drive([](AppHarness& h) { press(h, QStringLiteral("cmbSeqCam(3)"), Qt::Key_Down); })
            << "Sequence 2"
            << "Frame2"
            << "txtSeqNo"
            << "02";
        QTest::newRow("display list")
            << Drive(none)
            << Drive([](AppHarness& h) { press(h, QStringLiteral("cmbDigiCam(0)"), Qt::Key_Down); })
            << "Display 4X Page 1"
            << "Frame3"
            << ""
            << "";
        QTest::newRow("timer day") << Drive([](AppHarness& h) {
            press(h, QStringLiteral("udnSeqTimerNo"), Qt::Key_Up);
        }) << Drive([](AppHarness& h) { press(h, QStringLiteral("cmbSeqTimerDay"), Qt::Key_Down); })
                                   << "Sequence Timer 2 Day"
                                   << "Frame5"
                                   << "txtSeqTimerNo"
                                   << "02";
        QTest::newRow("camera check box")
            << Drive(camera3) << Drive([](AppHarness& h) { click(h, QStringLiteral("chkBuzzer")); })
            << "Camera 3 Buzzer On"
            << "Frame8"
            << ""
            << "";
        QTest::newRow("camera spinner")
            << Drive(camera3)
            << Drive([](AppHarness& h) { press(h, QStringLiteral("udnActSens"), Qt::Key_Up); })
            << "Camera 3 Activity Sensitive"
            << "Frame8"
            << ""
            << "";
        QTest::newRow("camera title") << Drive(camera3) << Drive([](AppHarness& h) {
            auto* title = named<QLineEdit>(h, QStringLiteral("txtEditTitle"));
            title->setFocus();
            title->selectAll();
            // The event loop runs after every letter, so each one has the chance to become a step
            // of its own. A single undo must still take back all four.
            for (const char key : {'G', 'A', 'T', 'E'}) {
                QTest::keyClick(title, key);
                QCoreApplication::processEvents();
            }
            // Moving the focus away ends the typing, which closes the step before the test looks
            // at the menu.
            named<QWidget>(h, QStringLiteral("chkBuzzer"))->setFocus();
            QCoreApplication::processEvents();
        }) << "Camera 3 Title"
                                      << "Frame8"
                                      << ""
                                      << "";
        QTest::newRow("zone cell") << Drive([camera3](AppHarness& h) {
            camera3(h);
            named<QTabWidget>(h, QStringLiteral("SSTab1"))->setCurrentIndex(5);
        }) << Drive([](AppHarness& h) { click(h, QStringLiteral("lblMDZ(5)")); })
                                   << "Camera 3 Motion Detect Zone"
                                   << "Frame9"
                                   << ""
                                   << "";
        QTest::newRow("zone cell by keyboard") << Drive([camera3](AppHarness& h) {
            camera3(h);
            named<QTabWidget>(h, QStringLiteral("SSTab1"))->setCurrentIndex(5);
        }) << Drive([](AppHarness& h) {
            // Down and Right only move within the grid and Space makes the change. As one undo
            // must bring back the image from before all three keys, the two moves may not leave
            // steps of their own.
            auto* grid = named<QWidget>(h, QStringLiteral("Frame11"));
            grid->setFocus(Qt::TabFocusReason);
            for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Space})
                press(h, QStringLiteral("Frame11"), key);
        }) << "Camera 3 Motion Detect Zone"
                                               << "Frame9"
                                               << ""
                                               << "";
        // The same setting and step name as in the "camera spinner" row, but the key goes to the
        // text box beside the spinner, so both ways in must record alike.
        QTest::newRow("camera spinner from its text box")
            << Drive(camera3)
            << Drive([](AppHarness& h) { press(h, QStringLiteral("txtActSens"), Qt::Key_Up); })
            << "Camera 3 Activity Sensitive"
            << "Frame8"
            << ""
            << "";
    }

    // Undo gives back the image before the edit, byte for byte, and shows where it was; redo
    // gives back the image after it; undo again leaves the saved state, so the program ends
    // without a question.
    void everyKindOfEdit() {
        QFETCH(Drive, select);
        QFETCH(Drive, edit);
        QFETCH(QString, step);
        QFETCH(QString, tab);
        QFETCH(QString, selector);
        QFETCH(QString, selected);
        AppHarness h;
        MainWindow* window = h.startWith(0);
        window->show();
        // Focus and key handling depend on the window being active, so nothing is sent before it
        // is.
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* tabs = named<QTabWidget>(h, QStringLiteral("SSTab1"));
        tabs->setCurrentWidget(named<QWidget>(h, tab));
        select(h);
        // The selectors moved just now must leave the image unmodified and the history empty;
        // otherwise the single undo below could take back the wrong thing.
        QVERIFY(!window->image().bDataChanged);
        QVERIFY(!named<QAction>(h, QStringLiteral("mnuUndo"))->isEnabled());
        const ConfigImage before = window->image();

        edit(h);
        const ConfigImage after = window->image();
        QVERIFY(!after.sameTables(before));
        QVERIFY(after.bDataChanged);
        QCOMPARE(named<QAction>(h, QStringLiteral("mnuUndo"))->text(),
                 QStringLiteral("&Undo ") + step);

        // Elsewhere, the items bring the page back.
        tabs->setCurrentIndex(tab == QStringLiteral("Frame1") ? 3 : 0);
        // The spinner's name is the text box's with another prefix: "txtSeqNo" without its first
        // three letters is "SeqNo", which gives "udnSeqNo". Stepping down from 2 to 1 means undo
        // has to restore the selector as well as the page.
        if (!selector.isEmpty())
            named<QSpinBox>(h, QStringLiteral("udn") + selector.mid(3))->stepDown();
        trigger(h, "mnuUndo");
        QVERIFY(window->image().sameTables(before));
        QVERIFY(!window->image().bDataChanged);
        QCOMPARE(shownTab(h), tab);
        if (!selector.isEmpty())
            QCOMPARE(named<QLineEdit>(h, selector)->text(), selected);
        // Index 2 is camera 3, chosen by the row's selection before the edit.
        if (tab == QStringLiteral("Frame8") || tab == QStringLiteral("Frame9"))
            QCOMPARE(named<QComboBox>(h, QStringLiteral("CmbCam"))->currentIndex(), 2);
        QCOMPARE(named<QAction>(h, QStringLiteral("mnuRedo"))->text(),
                 QStringLiteral("&Redo ") + step);

        tabs->setCurrentIndex(tab == QStringLiteral("Frame1") ? 3 : 0);
        trigger(h, "mnuRedo");
        QVERIFY(window->image().sameTables(after));
        QVERIFY(window->image().bDataChanged);
        QCOMPARE(shownTab(h), tab);

        // Undoing the redone edit must reach the saved state again, flag included. If the flag
        // stayed set, the exit would ask, and the list of prompts would not be empty.
        trigger(h, "mnuUndo");
        QVERIFY(window->image().sameTables(before));
        const bool ended = AppHarness::programEnds([&] { trigger(h, "mnuExit"); });
        QVERIFY(ended);
        QVERIFY(h.prompts.asked.empty());
    }

    // A zone cell marked and taken back is drawn as the configuration holds it, whether the step
    // is taken back by the keys with the grid focused or from the menu.
    // In another language the items name the step in its words, the page's caption as the page
    // shows it; what it lacks stays English.
    void stepsAreNamedInTheLanguage() {
        // Declared before the harness, so the window is built with the language already installed.
        // Destruction runs the other way round, so the language is removed only after the harness
        // is gone.
        const StepLanguage language;
        AppHarness h;
        MainWindow* window = h.startWith(0);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        named<QTabWidget>(h, QStringLiteral("SSTab1"))
            ->setCurrentWidget(named<QWidget>(h, QStringLiteral("Frame8")));
        auto* cameras = named<QComboBox>(h, QStringLiteral("CmbCam"));
        QTest::keyClick(cameras, Qt::Key_Down);
        QTest::keyClick(cameras, Qt::Key_Down);
        QCoreApplication::processEvents();
        click(h, QStringLiteral("chkBuzzer"));
        // The history's "Camera %1 %2" becomes "%2 von Kamera %1", filled with 3 and the caption
        // "Summer an". "&Undo" has no translation and stays as it is.
        QCOMPARE(named<QAction>(h, QStringLiteral("mnuUndo"))->text(),
                 QStringLiteral("&Undo Summer an von Kamera 3"));
        trigger(h, "mnuUndo");
        QCOMPARE(named<QAction>(h, QStringLiteral("mnuRedo"))->text(),
                 QStringLiteral("&Redo Summer an von Kamera 3"));
    }

    // The two rows run the same sequence and differ only in how the steps are taken back and
    // repeated.
    void zoneGridOnTheScreenFollowsUndoAndRedo_data() {
        QTest::addColumn<bool>("keys");
        QTest::newRow("Ctrl+Z and Ctrl+Shift+Z in the grid") << true;
        QTest::newRow("the menu's items") << false;
    }
    void zoneGridOnTheScreenFollowsUndoAndRedo() {
        QFETCH(bool, keys);
        AppHarness h;
        MainWindow* window = h.startWith(0);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        named<QTabWidget>(h, QStringLiteral("SSTab1"))->setCurrentIndex(5);
        QWidget* cell = named<QWidget>(h, QStringLiteral("lblActZone(5)"));
        QWidget* grid = named<QWidget>(h, QStringLiteral("Frame10"));
        // The colour before the click is checked first, so that black afterwards can only come
        // from the marking.
        QCOMPARE(onScreen(window, cell), QColor(Qt::white));
        click(h, QStringLiteral("lblActZone(5)"));
        // The click on a cell must give the grid the focus, because the lambda below sends its
        // keys to the grid and not to the window.
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(onScreen(window, cell), QColor(Qt::black));

        // Takes one step back or forward. With keys, the shortcut has to work while the grid has
        // the focus; otherwise the menu action is triggered directly. The events are processed
        // afterwards so that the new state reaches the window before its pixel is read.
        const auto step = [&](bool back) {
            if (keys)
                QTest::keyClick(grid, Qt::Key_Z,
                                back ? Qt::ControlModifier
                                     : Qt::ControlModifier | Qt::ShiftModifier);
            else
                trigger(h, back ? "mnuUndo" : "mnuRedo");
            QCoreApplication::processEvents();
        };
        step(true);
        QVERIFY(!window->image().bDataChanged);
        QCOMPARE(named<QAction>(h, QStringLiteral("mnuRedo"))->text(),
                 QStringLiteral("&Redo Camera 1 Activity Zone"));
        QCOMPARE(onScreen(window, cell), QColor(Qt::white));
        step(false);
        QVERIFY(window->image().bDataChanged);
        QCOMPARE(onScreen(window, cell), QColor(Qt::black));
    }

    // Up and Down in a spinner's read-only text box step the spinner: each press is a step of its
    // own, not typing that runs on until the box loses the focus.
    void stepsFromATextBoxAreUndoneOneByOne() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* rate = named<QLineEdit>(h, QStringLiteral("txtRecRateNormal"));
        rate->setFocus(Qt::TabFocusReason);
        // The starting value for the numbers below: two presses give 12 and 13, and two undos go
        // back through 12 to 11. Had the presses been joined as typing is, the first undo would
        // land on 11.
        QCOMPARE(rate->text(), QStringLiteral("11"));
        press(h, QStringLiteral("txtRecRateNormal"), Qt::Key_Up);
        press(h, QStringLiteral("txtRecRateNormal"), Qt::Key_Up);
        QCOMPARE(rate->text(), QStringLiteral("13"));
        QCOMPARE(window->image().SysData[sys::kRecRateNormal], 13);
        trigger(h, "mnuUndo");
        QCOMPARE(window->image().SysData[sys::kRecRateNormal], 12);
        QCOMPARE(rate->text(), QStringLiteral("12"));
        trigger(h, "mnuUndo");
        QCOMPARE(window->image().SysData[sys::kRecRateNormal], 11);
        QVERIFY(!window->image().bDataChanged);
    }

    // The modified flag follows the history from a save in its middle: the question is asked
    // exactly when the image differs from the file.
    void savedPointInTheMiddle() {
        // The history is a row of states: 0 at the start, 1 after the language edit, which is
        // saved, and 2 after the date format edit. Undo from 2 reaches 1, unmodified; undo to 0 is
        // modified; redo to 1 is unmodified again. Then a new edit made from 0 replaces states 1
        // and 2, so no undo or redo can reach the saved state, and even state 0 stays modified.
        AppHarness h;
        MainWindow* window = h.startWith(0);
        press(h, QStringLiteral("cmbLanguage"), Qt::Key_Down);
        const ConfigImage saved = window->image();
        // The harness answers the file dialog from this list, so the name has to be there before
        // the item is triggered.
        h.prompts.saveNames.push_back(h.path(QStringLiteral("saved.txt")));
        trigger(h, "mnuSaveAs");
        QVERIFY(!window->image().bDataChanged);
        press(h, QStringLiteral("cmbDateFormat"), Qt::Key_Down);
        QVERIFY(window->image().bDataChanged);

        trigger(h, "mnuUndo");
        QVERIFY(window->image().sameTables(saved));
        QVERIFY(!window->image().bDataChanged);
        trigger(h, "mnuUndo"); // before the save: differs from the file
        QVERIFY(window->image().bDataChanged);
        trigger(h, "mnuRedo");
        QVERIFY(!window->image().bDataChanged);

        // A new edit after an undo drops the redo; the saved state is then reached no more.
        trigger(h, "mnuUndo");
        press(h, QStringLiteral("cmbTimeFormat"), Qt::Key_Down);
        QVERIFY(!named<QAction>(h, QStringLiteral("mnuRedo"))->isEnabled());
        trigger(h, "mnuUndo");
        QVERIFY(window->image().bDataChanged);

        // Cancel at the question keeps the program running. Exactly one prompt also shows that
        // none of the steps before it asked anything.
        h.prompts.answers.push_back(Answer::Cancel);
        QVERIFY(!AppHarness::programEnds([&] { trigger(h, "mnuExit"); }));
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
    }

    // Typing in one text box is one step until the box loses the focus; the next box is another.
    void typingIsOneStepPerBox() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        named<QTabWidget>(h, QStringLiteral("SSTab1"))->setCurrentIndex(4);
        auto* title = named<QLineEdit>(h, QStringLiteral("txtEditTitle"));
        const ConfigImage before = window->image();
        const QString shown = title->text();
        title->setFocus();
        // With the old title selected, the first letter replaces it, so this one step holds both
        // the removal and the new text.
        title->selectAll();
        QTest::keyClicks(title, QStringLiteral("AB"));
        QCoreApplication::processEvents();
        const ConfigImage typed = window->image();
        QVERIFY(!typed.sameTables(before));
        // Leaving the box and coming back separates the two bursts of typing, although they are in
        // the same box. Without it "C" would join the step of "AB".
        named<QWidget>(h, QStringLiteral("chkBuzzer"))->setFocus();
        title->setFocus();
        QTest::keyClicks(title, QStringLiteral("C"));
        QCoreApplication::processEvents();
        QVERIFY(!window->image().sameTables(typed));

        // The first undo takes back only "C"; the second takes back "AB" and brings back the title
        // it replaced, in the image and in the box.
        trigger(h, "mnuUndo");
        QVERIFY(window->image().sameTables(typed));
        trigger(h, "mnuUndo");
        QVERIFY(window->image().sameTables(before));
        QCOMPARE(title->text(), shown);
    }

    // Opening a file starts a new history.
    void openStartsANewHistory() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        press(h, QStringLiteral("cmbLanguage"), Qt::Key_Down);
        h.prompts.saveNames.push_back(h.path(QStringLiteral("a.txt")));
        trigger(h, "mnuSaveAs");
        // The file opened is the one just saved, so the settings stay the same. An empty history
        // afterwards therefore comes from the opening itself and not from a change in the data.
        h.prompts.openNames.push_back(h.path(QStringLiteral("a.txt")));
        trigger(h, "mnuOpen");
        QVERIFY(!named<QAction>(h, QStringLiteral("mnuUndo"))->isEnabled());
        // With nothing to undo the item also drops the step's name and shows the bare caption.
        QCOMPARE(named<QAction>(h, QStringLiteral("mnuUndo"))->text(), QStringLiteral("&Undo"));
        QVERIFY(!window->image().bDataChanged);
    }

    // "&Edit" comes right after "&File" with its items, their keys and the line after them.
    void editMenu() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        const QList<QAction*> menus = window->menuBar()->actions();
        QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
        QCOMPARE(menus[1]->text(), QStringLiteral("&Edit"));
        QCOMPARE(menus[1]->menu()->objectName(), QStringLiteral("mnuEdit"));
        const QList<QAction*> items = menus[1]->menu()->actions();
        QCOMPARE(items[0]->objectName(), QStringLiteral("mnuUndo"));
        QCOMPARE(items[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(items[1]->objectName(), QStringLiteral("mnuRedo"));
        // The order counts: the first key in the list is the one a menu shows beside the item, and
        // the second works as well.
        QCOMPARE(items[1]->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                      QKeySequence(QStringLiteral("Ctrl+Y"))}));
        QVERIFY(items[2]->isSeparator());
        QCOMPARE(items[2]->objectName(), QStringLiteral("mnuEditLine"));
    }
};

QTEST_MAIN(UndoRedoTest)
#include "tst_undoredo.moc"
