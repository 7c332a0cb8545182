/*
 * Reads the steady clock and blocks the calling thread until a deadline on it.
 */
#include "link/SteadyClock.h"

#include <thread>

namespace qorzul {

Clock::TimePoint SteadyClock::now() const {
    return std::chrono::steady_clock::now();
}

void SteadyClock::sleepUntil(TimePoint deadline) {
    std::this_thread::sleep_until(deadline);
}

} // namespace qorzul
