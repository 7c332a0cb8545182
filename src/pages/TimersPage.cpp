/*
 * Shows and stores two sets of timers, sequence and frame switcher, each in a group box whose
 * number field picks the timer the other fields stand for. Both sets go through the same build,
 * bind and connect helpers; the region, the catalog settings and the member functions handed in
 * tell them apart. A changed number shows the picked timer's record, and a changed field stores
 * the whole record back. The image's refreshing flag keeps these two directions apart, so that
 * showing a record does not store it.
 */
#include "pages/TimersPage.h"

#include "image/DayCode.h"
#include "image/PageTexts.h"
#include "image/SystemLayout.h"
#include "pages/SpinTextPair.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <tuple>

namespace qorzul {

namespace {

// Every field of a timer stores with its group: the whole record of the shown timer.
Field timerField(QWidget* control, const CatalogEntry& setting, int part = 0) {
    return Field{.control = control, .setting = &setting, .part = part, .storeOn = StoreOn::Group};
}

} // namespace

TimersPage::TimersPage(ConfigImage& image, ModeSettings& mode, QWidget* parent)
    : PageBase(image, mode, parent)
    , m_seq{.region = Region::SequenceTimer}
    , m_fst{.region = Region::FrameSwitcherTimer} {
    setObjectName(QStringLiteral("Frame5"));

    using namespace catalog;
    // These three controls belong to one kind of timer only. They are made before their group box
    // exists, and buildTimer moves them into it.
    m_monitor = makeList(QStringLiteral("cmbSeqTimerMonitor"), itemsOf(kSeqTimerMonitor.items));
    m_seqSeq = makePair(pairFor("SeqTimerSeq", kSeqTimerSequence));
    m_rate = makePair(pairFor("FSTRecRate", kFstRate));
    m_rate->setTextWidth(40);

    const TimerNames seqNames{texts::kSequenceTimers, "SeqTimerNo",          "cmbSeqTimerDay",
                              "SeqTimerStartHour",    "SeqTimerStartMinute", "SeqTimerStopHour",
                              "SeqTimerStopMinute",   "chkSeqTimerOn",       kSeqTimerOn.caption};
    const TimerNames fstNames{texts::kFrameSwitcherTimers,
                              "FSTTimerNo",
                              "cmbFSTDay",
                              "FSTStartHour",
                              "FSTStartMinute",
                              "FSTStopHour",
                              "FSTStopMinute",
                              "chkFSTOn",
                              kFstOn.caption};
    QGroupBox* seqBox =
        buildTimer(seqNames, m_seq,
                   {{kSeqTimerMonitor.caption, m_monitor}, {kSeqTimerSequence.caption, m_seqSeq}});
    QGroupBox* fstBox = buildTimer(fstNames, m_fst, {{kFstRate.caption, m_rate}});

    auto* page = new QVBoxLayout(this);
    page->addWidget(seqBox);
    page->addSpacing(8);
    page->addWidget(fstBox);
    page->addStretch(1);

    // The order matters: the bindings copy the control pointers that buildTimer filled in, and
    // connectTimer hands on the finished bindings. Bound earlier, the fields would hold null
    // controls.
    bindTimers();
    connectTimer(m_seq, &TimersPage::RefreshSequenceTimer, &TimersPage::StoreSequenceTimer);
    connectTimer(m_fst, &TimersPage::RefreshFrameSwitcherTimer,
                 &TimersPage::StoreFrameSwitcherTimer);
}

// Relies on the region already set in `controls`: it chooses the catalog entries for days, start
// and stop, and every region but SequenceTimer gets the frame switcher's.
QGroupBox*
TimersPage::buildTimer(const TimerNames& names, TimerControls& controls,
                       const std::vector<std::pair<std::string_view, QWidget*>>& extras) {
    auto* box = new QGroupBox(text(names.title), this);
    controls.number = makePair({names.number, 1, sys::kTimerCount, 1}, box);
    controls.day = makeList(QString::fromLatin1(names.day), dayItems(), box);
    const bool sequence = controls.region == Region::SequenceTimer;
    const CatalogEntry& start = sequence ? catalog::kSeqTimerStart : catalog::kFstStart;
    const CatalogEntry& stop = sequence ? catalog::kSeqTimerStop : catalog::kFstStop;
    // One catalog entry holds a whole time: part 1 is its hour and part 0 its minute. bindTimer
    // must use the same part numbers, or hours and minutes would change places.
    controls.startHour = makePair(pairFor(names.startHour, start, 1), box);
    controls.startMinute = makePair(pairFor(names.startMinute, start, 0), box);
    controls.stopHour = makePair(pairFor(names.stopHour, stop, 1), box);
    controls.stopMinute = makePair(pairFor(names.stopMinute, stop, 0), box);
    controls.on = new QCheckBox(text(names.onCaption), box);
    controls.on->setObjectName(QString::fromLatin1(names.on));

    // Timer No. and Day on top, the two times in rows under "Hour" and "Minute", the kind's own
    // fields on their right, the on switch below.
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    const auto label = [&](const QString& caption) { return makeLabel(caption, box); };
    // A label beside one control captions it.
    const auto captioned = [&](const QString& caption, QWidget* control) {
        QLabel* beside = label(caption);
        captionBy(beside, control);
        return beside;
    };
    const CatalogEntry& days = sequence ? catalog::kSeqTimerDays : catalog::kFstDays;
    grid->addWidget(captioned(tr("Timer No."), controls.number), 0, 0);
    grid->addWidget(controls.number, 0, 1);
    grid->addWidget(captioned(text(days.caption), controls.day), 0, 4);
    grid->addWidget(controls.day, 0, 5);
    QLabel* hour = label(tr("Hour"));
    QLabel* minute = label(tr("Minute"));
    grid->addWidget(hour, 1, 1);
    grid->addWidget(minute, 1, 2);
    const std::tuple<int, std::string_view, SpinTextPair*, SpinTextPair*> times[] = {
        {2, start.caption, controls.startHour, controls.startMinute},
        {3, stop.caption, controls.stopHour, controls.stopMinute},
    };
    for (const auto& [row, caption, inHours, inMinutes] : times) {
        QLabel* time = label(text(caption));
        // The caption at the left heads two fields, so it cannot caption either alone. Each field
        // is named from its row's and its column's caption together, such as the start caption
        // with "Hour".
        nameControl(inHours, partName(time->text(), hour->text()));
        nameControl(inMinutes, partName(time->text(), minute->text()));
        grid->addWidget(time, row, 0);
        grid->addWidget(inHours, row, 1);
        grid->addWidget(inMinutes, row, 2);
    }
    // The kind's own fields start level with the start time: the sequence timer's monitor list
    // stands in row 2 and its sequence number in row 3, while the frame switcher's rate fills row
    // 2 alone.
    int row = 2;
    for (const auto& [caption, control] : extras) {
        control->setParent(box);
        grid->addWidget(captioned(text(caption), control), row, 4);
        grid->addWidget(control, row, 5, Qt::AlignLeft);
        ++row;
    }
    grid->addWidget(controls.on, 4, 0, 1, 3);
    // The same columns in both groups, so that the two timer sets line up.
    const int columns[] = {72, 48, 48, 24, 64, 80};
    for (int c = 0; c < 6; ++c)
        grid->setColumnMinimumWidth(c, columns[c]);
    // Column 6 holds no control. It takes the spare width, so that a wide page does not pull the
    // fields apart.
    grid->setColumnStretch(6, 1);
    return box;
}

void TimersPage::bindTimers() {
    using namespace catalog;
    bindTimer(m_seq, {kSeqTimerOn, kSeqTimerDays, kSeqTimerStart, kSeqTimerStop},
              {timerField(m_monitor, kSeqTimerMonitor), timerField(m_seqSeq, kSeqTimerSequence)});
    bindTimer(m_fst, {kFstOn, kFstDays, kFstStart, kFstStop}, {timerField(m_rate, kFstRate)});
}

void TimersPage::bindTimer(TimerControls& controls, const TimerSettings& settings,
                           std::initializer_list<Binding> own) {
    // A day byte shows only as one of the eleven codes, with or without the on flag; any other
    // value leaves the list and the switch as they are.
    const BitGroup dayAndOn{
        "day and on",
        {timerField(controls.day, settings.days), timerField(controls.on, settings.on)}};
    controls.bindings = {
        timerField(controls.startMinute, settings.start, 0),
        timerField(controls.startHour, settings.start, 1),
        timerField(controls.stopMinute, settings.stop, 0),
        timerField(controls.stopHour, settings.stop, 1),
        dayAndOn,
    };
    // The kind's own fields follow the shared ones in the same list, so one showBindings or
    // storeBindings call covers the whole record.
    controls.bindings.insert(controls.bindings.end(), own);
}

void TimersPage::connectTimer(TimerControls& controls, void (TimersPage::*refresh)(),
                              void (TimersPage::*store)()) {
    SpinTextPair* number = controls.number;
    // A spinner step only puts the new number into the text; the refresh hangs on the text's
    // change, so typed and stepped numbers take the same path.
    connect(number, &SpinTextPair::spinnerValueChanged, this,
            [number](int v) { number->showValue(v); });
    connect(number, &SpinTextPair::textChanged, this, refresh);
    // The number is not among the bindings: changing it picks another record and stores nothing.
    connectBindings(controls.bindings, [this, store] { (this->*store)(); });
}

void TimersPage::showImage() {
    for (SpinTextPair* number : {m_seq.number, m_fst.number}) {
        // The number's own handler would show the timer too; it is shown once, below.
        const QSignalBlocker quiet(number);
        number->setText(QStringLiteral("01"));
    }
    // Called directly, so the fields follow the image even when the number already stood at 01.
    RefreshSequenceTimer();
    RefreshFrameSwitcherTimer();
}

// Any kind other than the sequence timer's region sets the frame switcher's number.
void TimersPage::showTimer(Region kind, int number) {
    (kind == m_seq.region ? m_seq : m_fst).number->showValue(number);
}

std::optional<PageBase::Location> TimersPage::locate(Region region) const {
    for (const TimerControls* controls : {&m_seq, &m_fst}) {
        if (region != controls->region)
            continue;
        // The number can be typed, so it may be out of range for a moment. With 0 or kTimerCount +
        // 1 shown there is no location, rather than a neighbouring record; valid numbers are
        // passed on counting from 1.
        const long long n = controls->number->shownValue();
        if (n < 1 || n > sys::kTimerCount)
            return std::nullopt;
        return Location{.timer = int(n)};
    }
    return PageBase::locate(region);
}

// Filling the fields one by one sets off their change handlers. Without this check, the first
// field shown for a new timer would store the whole group, writing the previous timer's remaining
// values into the new timer's record.
void TimersPage::storeTimer(const TimerControls& controls) {
    if (image().bRefreshing)
        return;
    storeBindings(controls.bindings);
}

void TimersPage::RefreshSequenceTimer() {
    // The guard must come first and last until the function ends, so that each field is filled
    // while storeTimer still turns stores away.
    const RefreshGuard guard(*this);
    showBindings(m_seq.bindings);
}

void TimersPage::RefreshFrameSwitcherTimer() {
    const RefreshGuard guard(*this);
    showBindings(m_fst.bindings);
}

// Takes no arguments, so that connectTimer can call either kind's store through one type of member
// pointer.
void TimersPage::StoreSequenceTimer() {
    storeTimer(m_seq);
}

void TimersPage::StoreFrameSwitcherTimer() {
    storeTimer(m_fst);
}

} // namespace qorzul
