#pragma once

#include <chrono>

namespace qorzul {

// Where the link takes the time and makes its pauses. The real clock blocks; the GUI's clock
// keeps the window painting while it waits; the tests' clock only moves virtual time.
class Clock {
public:
    using Duration = std::chrono::steady_clock::duration;
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;
    virtual TimePoint now() const = 0;
    // Returns no earlier than the deadline; returns at once when it has passed.
    virtual void sleepUntil(TimePoint deadline) = 0;
};

} // namespace qorzul
