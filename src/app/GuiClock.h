#pragma once

#include "link/SteadyClock.h"

namespace qorzul {

// The clock of the program's serial traffic: real time. Inside a PaintScope (a transfer) the
// window keeps painting while it waits, so the progress bar moves; user input is kept away by
// the caller's InputBlocker. Outside one (a key press) it blocks like a plain sleep, so clicks
// wait in the queue and each key frame goes out whole, one after the other.
class GuiClock : public SteadyClock {
public:
    // Paints while this clock waits, for as long as the scope lives. The link's clock is handed
    // in as it is: any other clock (the tests' virtual one) has no window to paint and is left
    // alone.
    class PaintScope {
    public:
        explicit PaintScope(Clock& clock)
            : m_clock(dynamic_cast<GuiClock*>(&clock))
            , m_painted(m_clock && m_clock->m_paint) {
            if (m_clock)
                m_clock->m_paint = true;
        }
        ~PaintScope() {
            if (m_clock)
                m_clock->m_paint = m_painted;
        }
        PaintScope(const PaintScope&) = delete;
        PaintScope& operator=(const PaintScope&) = delete;

    private:
        GuiClock* m_clock = nullptr;
        bool m_painted = false; // as the clock was before the scope
    };

    void sleepUntil(TimePoint deadline) override;

private:
    bool m_paint = false;
};

} // namespace qorzul
