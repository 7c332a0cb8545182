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
#include <QVBoxLayout>

namespace qorzul {

TimersPage::TimersPage(ConfigImage& image, ModeSettings& mode, QWidget* parent)
    : PageBase(image, mode, parent) {
    setObjectName(QStringLiteral("Frame5"));

    m_monitor = makeList(QStringLiteral("cmbSeqTimerMonitor"), itemsOf(texts::kMonitors));
    m_seqSeq = makePair({"SeqTimerSeq", 1, 4, 1});
    m_rate = makePair({"FSTRecRate", 0, 65535, 11});
    m_rate->setTextWidth(40);

    const TimerNames seqNames{
        texts::kSequenceTimers.data(), "SeqTimerNo",          "cmbSeqTimerDay",
        "SeqTimerStartHour",           "SeqTimerStartMinute", "SeqTimerStopHour",
        "SeqTimerStopMinute",          "chkSeqTimerOn",       "Timer On"};
    const TimerNames fstNames{texts::kFrameSwitcherTimers.data(),
                              "FSTTimerNo",
                              "cmbFSTDay",
                              "FSTStartHour",
                              "FSTStartMinute",
                              "FSTStopHour",
                              "FSTStopMinute",
                              "chkFSTOn",
                              "Timer ON"};
    QGroupBox* seqBox =
        buildTimer(seqNames, m_seq,
                   {{texts::kMonitor.data(), m_monitor}, {texts::kSequence.data(), m_seqSeq}});
    QGroupBox* fstBox = buildTimer(fstNames, m_fst, {{texts::kRate.data(), m_rate}});

    auto* page = new QVBoxLayout(this);
    page->addWidget(seqBox);
    page->addSpacing(8);
    page->addWidget(fstBox);
    page->addStretch(1);

    connectTimer(m_seq, &TimersPage::RefreshSequenceTimer, &TimersPage::StoreSequenceTimer);
    connectTimer(m_fst, &TimersPage::RefreshFrameSwitcherTimer,
                 &TimersPage::StoreFrameSwitcherTimer);
    connect(m_monitor, &QComboBox::currentIndexChanged, this, &TimersPage::StoreSequenceTimer);
    addStoringPair(m_seqSeq, &TimersPage::StoreSequenceTimer);
    addStoringPair(m_rate, &TimersPage::StoreFrameSwitcherTimer);
}

QGroupBox* TimersPage::buildTimer(const TimerNames& names, TimerControls& controls,
                                  const std::vector<std::pair<const char*, QWidget*>>& extras) {
    auto* box = new QGroupBox(QString::fromLatin1(names.title), this);
    controls.number = makePair({names.number, 1, sys::kTimerCount, 1}, box);
    controls.day = makeList(QString::fromLatin1(names.day), dayItems(), box);
    controls.startHour = makePair({names.startHour, 0, 23, 0}, box);
    controls.startMinute = makePair({names.startMinute, 0, 59, 0}, box);
    controls.stopHour = makePair({names.stopHour, 0, 23, 0}, box);
    controls.stopMinute = makePair({names.stopMinute, 0, 59, 0}, box);
    controls.on = new QCheckBox(QString::fromLatin1(names.onCaption), box);
    controls.on->setObjectName(QString::fromLatin1(names.on));

    // Timer No. and Day on top, the two times in rows under "Hour" and "Minute", the kind's own
    // fields on their right, the on switch below.
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    const auto label = [&](const char* caption) {
        return makeLabel(QString::fromLatin1(caption), box);
    };
    grid->addWidget(label("Timer No."), 0, 0);
    grid->addWidget(controls.number, 0, 1);
    grid->addWidget(label("Day"), 0, 4);
    grid->addWidget(controls.day, 0, 5);
    grid->addWidget(label("Hour"), 1, 1);
    grid->addWidget(label("Minute"), 1, 2);
    grid->addWidget(label("Start Time"), 2, 0);
    grid->addWidget(controls.startHour, 2, 1);
    grid->addWidget(controls.startMinute, 2, 2);
    grid->addWidget(label("Stop Time"), 3, 0);
    grid->addWidget(controls.stopHour, 3, 1);
    grid->addWidget(controls.stopMinute, 3, 2);
    int row = 2;
    for (const auto& [caption, control] : extras) {
        control->setParent(box);
        grid->addWidget(label(caption), row, 4);
        grid->addWidget(control, row, 5, Qt::AlignLeft);
        ++row;
    }
    grid->addWidget(controls.on, 4, 0, 1, 3);
    // The same columns in both groups, so that the two timer sets line up.
    const int columns[] = {72, 48, 48, 24, 64, 80};
    for (int c = 0; c < 6; ++c)
        grid->setColumnMinimumWidth(c, columns[c]);
    grid->setColumnStretch(6, 1);
    return box;
}

void TimersPage::addStoringPair(SpinTextPair* pair, void (TimersPage::*store)()) {
    connect(pair, &SpinTextPair::spinnerValueChanged, this, [this, pair, store](int v) {
        pair->showValue(v);
        (this->*store)();
    });
}

void TimersPage::connectTimer(TimerControls& controls, void (TimersPage::*refresh)(),
                              void (TimersPage::*store)()) {
    SpinTextPair* number = controls.number;
    connect(number, &SpinTextPair::spinnerValueChanged, this,
            [number](int v) { number->showValue(v); });
    connect(number, &SpinTextPair::textChanged, this, refresh);
    for (SpinTextPair* pair :
         {controls.startHour, controls.startMinute, controls.stopHour, controls.stopMinute})
        addStoringPair(pair, store);
    connect(controls.day, &QComboBox::currentIndexChanged, this, store);
    connect(controls.on, &QCheckBox::toggled, this, store);
}

void TimersPage::restartTimerNumbers() {
    for (SpinTextPair* number : {m_seq.number, m_fst.number}) {
        number->setText(QStringLiteral("02"));
        number->setText(QStringLiteral("01"));
    }
}

int TimersPage::timerBase(const TimerControls& controls, int first) {
    const long long n = controls.number->shownValue();
    if (n < 1 || n > sys::kTimerCount)
        return -1;
    return sys::timerBase(first, int(n));
}

void TimersPage::showTimes(const TimerControls& controls, int base) {
    const auto& sysData = image().SysData;
    controls.startMinute->showValue(sysData[std::size_t(base + sys::kTimerStartMinute)]);
    controls.startHour->showValue(sysData[std::size_t(base + sys::kTimerStartHour)]);
    controls.stopMinute->showValue(sysData[std::size_t(base + sys::kTimerStopMinute)]);
    controls.stopHour->showValue(sysData[std::size_t(base + sys::kTimerStopHour)]);
    // A day byte is one of the eleven codes, with or without the on flag; any other value leaves
    // the list and the switch as they are.
    const Byte days = sysData[std::size_t(base + sys::kTimerDays)];
    if (const auto item = DayCode::indexOf(days & ~DayCode::kOnFlag)) {
        controls.day->setCurrentIndex(*item);
        controls.on->setChecked(days & DayCode::kOnFlag);
    }
}

void TimersPage::storeTimes(const TimerControls& controls, int base) {
    storeSysByte(controls.startMinute->shownValue(), base + sys::kTimerStartMinute);
    storeSysByte(controls.startHour->shownValue(), base + sys::kTimerStartHour);
    storeSysByte(controls.stopMinute->shownValue(), base + sys::kTimerStopMinute);
    storeSysByte(controls.stopHour->shownValue(), base + sys::kTimerStopHour);
    const int on = controls.on->isChecked() ? DayCode::kOnFlag : 0;
    storeSysByte(on + DayCode::codeAt(controls.day->currentIndex()).value_or(0),
                 base + sys::kTimerDays);
}

void TimersPage::RefreshSequenceTimer() {
    const RefreshGuard guard(image());
    const int base = timerBase(m_seq, sys::kSequenceTimers);
    if (base < 0)
        return;
    showTimes(m_seq, base);
    const Byte monitor = image().SysData[std::size_t(base + sys::kTimerMonitor)];
    if (monitor == sys::kMonitorA || monitor == sys::kMonitorB)
        m_monitor->setCurrentIndex(monitor - sys::kMonitorA);
    m_seqSeq->showValue(image().SysData[std::size_t(base + sys::kTimerSequence)]);
}

void TimersPage::RefreshFrameSwitcherTimer() {
    const RefreshGuard guard(image());
    const int base = timerBase(m_fst, sys::kFrameSwitcherTimers);
    if (base < 0)
        return;
    showTimes(m_fst, base);
    m_rate->showValue(sysWord(base + sys::kTimerRateLow));
}

void TimersPage::StoreSequenceTimer() {
    if (image().bRefreshing)
        return;
    const int base = timerBase(m_seq, sys::kSequenceTimers);
    if (base < 0)
        return;
    storeTimes(m_seq, base);
    // With no monitor chosen yet the stored monitor byte stays as it is.
    const int monitor = m_monitor->currentIndex();
    if (monitor >= 0)
        storeSysByte(sys::kMonitorA + monitor, base + sys::kTimerMonitor);
    storeSysByte(m_seqSeq->shownValue(), base + sys::kTimerSequence);
}

void TimersPage::StoreFrameSwitcherTimer() {
    if (image().bRefreshing)
        return;
    const int base = timerBase(m_fst, sys::kFrameSwitcherTimers);
    if (base < 0)
        return;
    storeTimes(m_fst, base);
    storeSysWord(m_rate->shownValue(), base + sys::kTimerRateLow);
}

} // namespace qorzul
