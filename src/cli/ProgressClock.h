#pragma once

#include "link/Clock.h"

#include <functional>

namespace qorzul {

// A clock that passes time through to another clock and, while a transfer waits on it, calls a
// tick at most once per interval, so that a progress display moves during the long waits too.
// Deadlines are kept exactly: a long sleep is cut into slices that end on the same deadline.
class ProgressClock : public Clock {
public:
    ProgressClock(Clock& inner, std::function<void(TimePoint)> tick, Duration interval);

    TimePoint now() const override;
    void sleepUntil(TimePoint deadline) override;

private:
    void tickIfDue();

    Clock& m_inner;
    std::function<void(TimePoint)> m_tick;
    Duration m_interval;
    TimePoint m_lastTick{};
};

} // namespace qorzul
