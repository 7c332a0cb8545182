#pragma once

#include "link/SteadyClock.h"

namespace qorzul {

// The clock of the program's serial traffic: real time. Inside a PaintScope (a transfer) the
// window keeps painting while it waits, so the progress bar moves; user input is kept away by
// the caller's InputBlocker. Outside one (a key press) it blocks like a plain sleep, so clicks
// wait in the queue and each key frame goes out whole, one after the other.
class GuiClock : public SteadyClock {
public:
    class PaintScope {
    public:
        PaintScope() { s_paint = true; }
        ~PaintScope() { s_paint = false; }
        PaintScope(const PaintScope&) = delete;
        PaintScope& operator=(const PaintScope&) = delete;
    };

    void sleepUntil(TimePoint deadline) override;

private:
    static inline bool s_paint = false;
};

} // namespace qorzul
