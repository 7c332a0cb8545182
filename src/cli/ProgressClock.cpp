/*
 * Wraps a clock and cuts its sleeps into slices, with a callback between them.
 */
#include "cli/ProgressClock.h"

#include <algorithm>

namespace qorzul {

ProgressClock::ProgressClock(Clock& inner, std::function<void(TimePoint)> tick, Duration interval)
    : m_inner(inner)
    , m_tick(std::move(tick))
    , m_interval(interval) {}

Clock::TimePoint ProgressClock::now() const {
    return m_inner.now();
}

void ProgressClock::sleepUntil(TimePoint deadline) {
    tickIfDue();
    while (m_inner.now() < deadline) {
        // The check before has left the next tick in the future, so each slice moves time on; the
        // earlier of tick and deadline ends it.
        m_inner.sleepUntil(std::min(deadline, m_lastTick + m_interval));
        tickIfDue();
    }
}

void ProgressClock::tickIfDue() {
    const TimePoint now = m_inner.now();
    if (now - m_lastTick < m_interval)
        return;
    m_lastTick = now;
    m_tick(now);
}

} // namespace qorzul
