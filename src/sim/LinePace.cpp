#include "sim/LinePace.h"

#include <algorithm>
#include <utility>

namespace qorzul {

void LinePace::add(TimePoint now, const std::vector<Byte>& bytes, Duration pauseBefore) {
    if (m_waiting.empty())
        m_nextAt = std::max(m_nextAt, now);
    for (Byte byte : bytes) {
        m_waiting.push_back({byte, pauseBefore});
        pauseBefore = Duration::zero();
    }
}

std::optional<LinePace::TimePoint> LinePace::nextDue() const {
    if (m_waiting.empty())
        return std::nullopt;
    return m_nextAt + m_waiting.front().pauseBefore;
}

std::vector<Byte> LinePace::takeDue(TimePoint now) {
    std::vector<Byte> due;
    // Counted from when each character was due, not from when the loop woke, so a late wake-up
    // sends the characters owed at once and the rate holds over a whole reply.
    while (!m_waiting.empty()) {
        Waiting& next = m_waiting.front();
        m_nextAt += std::exchange(next.pauseBefore, Duration::zero());
        if (m_nextAt > now)
            break;
        due.push_back(next.byte);
        m_waiting.pop_front();
        m_nextAt += m_characterTime;
    }
    return due;
}

} // namespace qorzul
