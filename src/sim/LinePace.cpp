#include "sim/LinePace.h"

#include <algorithm>

namespace qorzul {

void LinePace::add(TimePoint now, const std::vector<Byte>& bytes) {
    if (m_waiting.empty())
        m_nextAt = std::max(m_nextAt, now);
    m_waiting.insert(m_waiting.end(), bytes.begin(), bytes.end());
}

std::optional<LinePace::TimePoint> LinePace::nextDue() const {
    if (m_waiting.empty())
        return std::nullopt;
    return m_nextAt;
}

std::vector<Byte> LinePace::takeDue(TimePoint now) {
    std::vector<Byte> due;
    // Counted from when each character was due, not from when the loop woke, so a late wake-up
    // sends the characters owed at once and the rate holds over a whole reply.
    while (!m_waiting.empty() && m_nextAt <= now) {
        due.push_back(m_waiting.front());
        m_waiting.pop_front();
        m_nextAt += m_characterTime;
    }
    return due;
}

} // namespace qorzul
