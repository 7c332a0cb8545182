// Every caption, list item and button text of the program's windows shows whole: each label,
// check box, option button, button, list, frame title and tab gets the room its text needs, and
// no other control covers that room. Run once at scale 1 and once at 1.5 (QT_SCALE_FACTOR), where
// fonts are hinted at another pixel size and widths round differently, in English and in each
// language the program ships (QORZUL_LANGUAGE), and in the pseudo-language, 40 % longer.

#include "AppHarness.h"
#include "TestLanguage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>

using namespace qorzul;

namespace {

// Spaces at the end of a caption show nothing: a control over them cuts nothing off.
int trailingSpaceWidth(const QFontMetrics& metrics, const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return metrics.horizontalAdvance(text) - metrics.horizontalAdvance(text.left(end));
}

// The room a text control needs at its own font, in its own coordinates; empty for a control
// that shows no text. A check box or option button needs its indicator and text across, and the
// text's own height: the style's margins above and below are for the focus frame.
QSize neededSize(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty())
            return {};
        if (label->wordWrap()) // wraps into the width it has; only its height can fall short
            return {label->width(), label->heightForWidth(label->width())};
        return label->sizeHint() -
               QSize(trailingSpaceWidth(label->fontMetrics(), label->text()), 0);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        if (button->text().isEmpty())
            return {};
        if (qobject_cast<const QPushButton*>(button))
            return button->sizeHint();
        return {button->sizeHint().width(),
                button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).height()};
    }
    if (const auto* list = qobject_cast<const QComboBox*>(control)) {
        // The closed list shows its chosen item: the widest item must fit inside frame and arrow.
        const QFontMetrics metrics = list->fontMetrics();
        int widest = 0;
        for (int i = 0; i < list->count(); ++i)
            widest = std::max(widest, metrics.horizontalAdvance(list->itemText(i)));
        if (widest == 0)
            return {};
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.frame = list->hasFrame();
        return list->style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                               QSize(widest, metrics.height()), list);
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return box->title().isEmpty() ? QSize() : box->minimumSizeHint();
    if (const auto* tabs = qobject_cast<const QTabBar*>(control))
        return tabs->sizeHint(); // every tab at its full caption, none elided
    return {};
}

QString shownText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* list = qobject_cast<const QComboBox*>(control)) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items.join(QLatin1Char('|'));
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return box->title();
    if (const auto* tabs = qobject_cast<const QTabBar*>(control)) {
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
        return captions.join(QLatin1Char('|'));
    }
    return {};
}

// Where in the control its text stands when it has the room it needs.
QRect neededRect(const QWidget* control, QSize needed) {
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (const auto* label = qobject_cast<const QLabel*>(control))
        alignment = label->alignment();
    else if (qobject_cast<const QPushButton*>(control))
        alignment = Qt::AlignCenter;
    else if (qobject_cast<const QGroupBox*>(control) || qobject_cast<const QTabBar*>(control))
        alignment = Qt::AlignLeft | Qt::AlignTop;
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignVCenter;
    return QStyle::alignedRect(control->layoutDirection(), alignment, needed, control->rect());
}

QString describe(const QWidget* control) {
    const QString name =
        control->objectName().isEmpty() ? QStringLiteral("(unnamed)") : control->objectName();
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(control->metaObject()->className()), name, shownText(control));
}

QString sizeText(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// What keeps a control's text from showing whole: too little room, an ancestor that ends
// before the text does, or another control over it.
QStringList faultsOf(const QWidget* control) {
    const QSize needed = neededSize(control);
    if (needed.isEmpty())
        return {};
    QStringList faults;
    const QString what = describe(control);
    if (needed.width() > control->width() || needed.height() > control->height())
        faults << QStringLiteral("%1: needs %2, given %3")
                      .arg(what, sizeText(needed), sizeText(control->size()));

    QRect room = neededRect(control, needed);
    const QWidget* child = control;
    while (!child->isWindow()) {
        const QWidget* parent = child->parentWidget();
        room.translate(child->pos());
        if (!parent->rect().contains(room))
            faults << QStringLiteral("%1: its text at %2 runs past %3 (%4)")
                          .arg(what, sizeText(room.size()), describe(parent),
                               sizeText(parent->size()));
        for (const QObject* object : parent->children()) {
            const auto* sibling = qobject_cast<const QWidget*>(object);
            if (!sibling || sibling == child || sibling->isWindow() || !sibling->isVisible())
                continue;
            const QRect over = sibling->geometry().intersected(room);
            if (!over.isEmpty())
                faults << QStringLiteral("%1: %2 covers %3 of its text")
                              .arg(what, describe(sibling), sizeText(over.size()));
        }
        child = parent;
    }
    return faults;
}

// The faults of every text control now shown in `window`.
QStringList faultsIn(const QWidget* window) {
    QStringList faults;
    for (const QWidget* control : window->findChildren<QWidget*>())
        if (control->isVisible() && control->window() == window)
            faults << faultsOf(control);
    return faults;
}

void settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Checks `window` and names every fault, with the room needed and given.
bool allFit(const QWidget* window, const QString& where) {
    settle();
    const QStringList faults = faultsIn(window);
    for (const QString& fault : faults)
        qWarning().noquote() << where + QStringLiteral(": ") + fault;
    return faults.isEmpty();
}

// `window` as it opens and made as small as it goes; a window between the two gives its controls
// at least the room they have at the smallest.
bool fitsAtEachSize(QWidget* window, const QString& where) {
    const QSize opened = window->size();
    bool fit = allFit(window, where);
    window->resize(1, 1);
    fit &= allFit(window, QStringLiteral("%1 at %2").arg(where, sizeText(window->size())));
    window->resize(opened);
    return fit;
}

// Shows `text` in the program's real message box and checks it while it is open.
bool messageFits(const QString& title, const QString& text, Prompts::Buttons buttons) {
    bool fits = false;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = true;
            fits = allFit(box, QStringLiteral("message \"%1\"").arg(text));
            box->done(QMessageBox::Cancel);
        }
    });
    QtPrompts().ask(nullptr, title, text, buttons);
    if (!seen)
        qWarning().noquote() << QStringLiteral("no message box for \"%1\"").arg(text);
    return seen && fits;
}

} // namespace

class TestCaptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The figures depend on the faces; say which ones they were taken with.
        AppHarness h;
        const QFontInfo windows(QApplication::font());
        const QFontInfo pages(
            h.startWith(0)->findChild<QWidget*>(QStringLiteral("Frame1"))->font());
        qInfo().noquote() << QStringLiteral("windows: %1 %2 %3 pt; pages: %4 %5 %6 px; %7 device "
                                            "pixels a pixel")
                                 .arg(windows.family(), windows.styleName())
                                 .arg(windows.pointSizeF())
                                 .arg(pages.family(), pages.styleName())
                                 .arg(pages.pixelSize())
                                 .arg(qApp->devicePixelRatio());
    }

    // The fault finder itself: a label narrower than its caption, and a label under a list.
    void aCutOrCoveredCaptionIsFound() {
        QWidget window;
        auto* narrow = new QLabel(QStringLiteral("Print Log Every 24 Hour"), &window);
        narrow->setObjectName(QStringLiteral("lblNarrow"));
        narrow->setGeometry(0, 0, 40, 30);
        auto* covered = new QLabel(QStringLiteral("Alarm Position "), &window);
        covered->setObjectName(QStringLiteral("lblCovered"));
        covered->move(0, 40);
        auto* list = new QComboBox(&window);
        list->setObjectName(QStringLiteral("cmbOver"));
        list->addItems({QStringLiteral("Wednesday")});
        list->setGeometry(30, 40, 20, 24);
        window.resize(200, 100);
        window.show();
        settle();

        const QStringList faults = faultsIn(&window);
        const auto mentions = [&](const QString& part) {
            return std::any_of(faults.begin(), faults.end(),
                               [&](const QString& fault) { return fault.contains(part); });
        };
        QVERIFY2(mentions(QStringLiteral("lblNarrow \"Print Log Every 24 Hour\": needs ")),
                 qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(mentions(QStringLiteral("given 40x30")));
        QVERIFY(mentions(QStringLiteral("lblCovered \"Alarm Position \": QComboBox cmbOver")));
        QVERIFY(mentions(QStringLiteral("cmbOver \"Wednesday\": needs ")));
        // Room enough and nothing over it: no fault.
        list->hide();
        covered->adjustSize();
        narrow->adjustSize();
        settle();
        QVERIFY2(faultsIn(&window).isEmpty(), qPrintable(faultsIn(&window).join('\n')));
    }

    void modeDialogAndKeyboard() {
        AppHarness h;
        QVERIFY(fitsAtEachSize(&h.app.modeDialog(), QStringLiteral("Mode")));
        MainWindow* window = h.startWith(0);
        window->findChild<QAction*>(QStringLiteral("mnuRemote"))->trigger();
        QVERIFY(window->remoteKeyboard() && window->remoteKeyboard()->isVisible());
        QVERIFY(fitsAtEachSize(window->remoteKeyboard(), QStringLiteral("Remote Keyboard")));
    }

    void everyPageForEachModel_data() {
        QTest::addColumn<bool>("model16");
        QTest::addColumn<bool>("europe");
        QTest::newRow("QOR-16VK, USA dates") << true << false;
        QTest::newRow("QOR-9VK, Europe dates") << false << true;
    }
    void everyPageForEachModel() {
        QFETCH(bool, model16);
        QFETCH(bool, europe);
        AppHarness h;
        MainWindow* window = h.startWith(0, model16);
        // The date fields change places with the date format.
        h.find<QComboBox>(QStringLiteral("cmbDateFormat"))->setCurrentIndex(europe ? 1 : 0);
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        bool fit = true;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            fit &= fitsAtEachSize(window, tabs->tabText(i));
        }
        QVERIFY(fit);
    }

    // The About box and the boxes of a read from a unit that does not answer, with the texts
    // the program gives them, in the real message box.
    void messageBoxes() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        window->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
        h.prompts.answers.push_back(Prompts::Answer::Yes);
        window->findChild<QAction*>(QStringLiteral("mnuDownload"))->trigger();
        QVERIFY(h.prompts.asked.size() >= 3); // the notice, the model question, the warning
        bool fit = true;
        for (const ScriptedPrompts::Asked& asked : h.prompts.asked)
            fit &= messageFits(asked.title, asked.text, asked.buttons);
        QVERIFY(fit);
    }
};

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
