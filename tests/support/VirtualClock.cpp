/*
 * Jumps virtual time to a deadline; one already past changes nothing, so a sleep never turns time
 * back.
 */
#include "support/VirtualClock.h"

namespace qorzul {

void VirtualClock::sleepUntil(TimePoint deadline) {
    if (deadline > m_now)
        m_now = deadline;
}

} // namespace qorzul
