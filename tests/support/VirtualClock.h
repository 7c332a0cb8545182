#pragma once

#include "link/Clock.h"

namespace qorzul {

// A clock for tests: time starts at zero and moves only when someone sleeps or advance() is
// called, so pauses can be checked to the microsecond in no wall time.
class VirtualClock : public Clock {
public:
    TimePoint now() const override { return m_now; }
    // Moves virtual time to the deadline when it lies ahead.
    void sleepUntil(TimePoint deadline) override;
    void advance(Duration length) { m_now += length; }
    // Virtual time since the start.
    Duration elapsed() const { return m_now - TimePoint{}; }

private:
    TimePoint m_now{};
};

} // namespace qorzul
