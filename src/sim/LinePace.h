#pragma once

#include "image/ConfigImage.h"

#include <chrono>
#include <deque>
#include <optional>
#include <vector>

namespace qorzul {

// Characters leaving the unit at the line's speed: one every character time, each reply behind
// the characters still on their way, after the silence it asks for. With a character time of
// zero they all leave at once.
class LinePace {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Duration = std::chrono::steady_clock::duration;

    explicit LinePace(Duration characterTime)
        : m_characterTime(characterTime) {}

    // The first character leaves at now, or after the last one queued; pauseBefore later.
    void add(TimePoint now, const std::vector<Byte>& bytes, Duration pauseBefore = {});
    // When the next character may leave; none when nothing waits.
    std::optional<TimePoint> nextDue() const;
    // The characters whose moment has come, taken off the queue.
    std::vector<Byte> takeDue(TimePoint now);

private:
    struct Waiting {
        Byte byte;
        Duration pauseBefore; // the silence before this character
    };
    Duration m_characterTime;
    std::deque<Waiting> m_waiting;
    TimePoint m_nextAt{};
};

} // namespace qorzul
