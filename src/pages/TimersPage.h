#pragma once

#include "pages/PageBase.h"

#include <utility>
#include <vector>

class QCheckBox;
class QGroupBox;

namespace qorzul {

// The "Timers" tab: four sequence timers and four frame switcher timers, one of each shown at a
// time by its number. Every store rewrites the whole seven-byte record from the controls; stores
// do nothing while a refresh runs.
class TimersPage : public PageBase {
    Q_OBJECT

public:
    TimersPage(ConfigImage& image, ModeSettings& mode, QWidget* parent = nullptr);

    void RefreshSequenceTimer();
    void RefreshFrameSwitcherTimer();
    void StoreSequenceTimer();
    void StoreFrameSwitcherTimer();

    // "02" then "01" into both timer numbers, so that timer 1 of each set is shown again from
    // the image (the System page's refresh does this after every replacement of the image).
    void restartTimerNumbers();

private:
    // The controls both timer kinds share.
    struct TimerControls {
        SpinTextPair* number = nullptr;
        QComboBox* day = nullptr;
        SpinTextPair* startHour = nullptr;
        SpinTextPair* startMinute = nullptr;
        SpinTextPair* stopHour = nullptr;
        SpinTextPair* stopMinute = nullptr;
        QCheckBox* on = nullptr;
    };
    struct TimerNames {
        const char* title;
        const char* number;
        const char* day;
        const char* startHour;
        const char* startMinute;
        const char* stopHour;
        const char* stopMinute;
        const char* on;
        const char* onCaption;
    };

    // The group of one timer kind; `extras` are the kind's own fields (caption, control) shown
    // beside the start and stop times.
    QGroupBox* buildTimer(const TimerNames& names, TimerControls& controls,
                          const std::vector<std::pair<const char*, QWidget*>>& extras);
    void connectTimer(TimerControls& controls, void (TimersPage::*refresh)(),
                      void (TimersPage::*store)());
    // First byte of the timer numbered in `controls`; -1 when the number is not 1..4.
    static int timerBase(const TimerControls& controls, int first);
    void showTimes(const TimerControls& controls, int base);
    void storeTimes(const TimerControls& controls, int base);
    void addStoringPair(SpinTextPair* pair, void (TimersPage::*store)());

    TimerControls m_seq;
    TimerControls m_fst;
    QComboBox* m_monitor = nullptr;
    SpinTextPair* m_seqSeq = nullptr;
    SpinTextPair* m_rate = nullptr;
};

} // namespace qorzul
