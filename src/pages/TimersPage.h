#pragma once

#include "pages/PageBase.h"

#include <string_view>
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

    // Shows timer 1 of each set from the image, as after every replacement of the image.
    void showImage();
    // Shows timer `number` (1-based) of the sequence or the frame switcher timers.
    void showTimer(Region kind, int number);

protected:
    std::optional<Location> locate(Region region) const override;

private:
    // The controls both timer kinds share, and the set's bindings in the order its refresh runs
    // them; every field stores the whole record of the shown timer.
    struct TimerControls {
        Region region;
        SpinTextPair* number = nullptr;
        QComboBox* day = nullptr;
        SpinTextPair* startHour = nullptr;
        SpinTextPair* startMinute = nullptr;
        SpinTextPair* stopHour = nullptr;
        SpinTextPair* stopMinute = nullptr;
        QCheckBox* on = nullptr;
        Bindings bindings{};
    };
    // The objectNames of a timer set's controls, and the set's title and switch caption (shared
    // page texts).
    struct TimerNames {
        std::string_view title;
        const char* number;
        const char* day;
        const char* startHour;
        const char* startMinute;
        const char* stopHour;
        const char* stopMinute;
        const char* on;
        std::string_view onCaption;
    };

    // The group of one timer kind; `extras` are the kind's own fields (caption, control) shown
    // beside the start and stop times.
    QGroupBox* buildTimer(const TimerNames& names, TimerControls& controls,
                          const std::vector<std::pair<std::string_view, QWidget*>>& extras);
    // The settings both timer kinds share.
    struct TimerSettings {
        const CatalogEntry& on;
        const CatalogEntry& days;
        const CatalogEntry& start;
        const CatalogEntry& stop;
    };
    void bindTimers();
    // The set's start and stop times, its day list and on switch (one byte: a day code, + 128
    // when the timer is on), then the kind's own fields.
    void bindTimer(TimerControls& controls, const TimerSettings& settings,
                   std::initializer_list<Binding> own);
    void connectTimer(TimerControls& controls, void (TimersPage::*refresh)(),
                      void (TimersPage::*store)());
    void storeTimer(const TimerControls& controls);

    TimerControls m_seq;
    TimerControls m_fst;
    QComboBox* m_monitor = nullptr;
    SpinTextPair* m_seqSeq = nullptr;
    SpinTextPair* m_rate = nullptr;
};

} // namespace qorzul
