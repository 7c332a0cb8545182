#pragma once

#include "link/Clock.h"

#include <iosfwd>
#include <string>

namespace qorzul {

// A one-line progress bar with the time remaining. The line's pacing is fixed, so the whole
// duration is known before the first byte leaves and the time remaining is exact.
class ProgressBar {
public:
    ProgressBar(std::ostream& out, std::string label, Clock::TimePoint start,
                Clock::Duration total);

    void draw(Clock::TimePoint now);
    // Ends the line: "done" after success, the bar as it stood otherwise.
    void finish(Clock::TimePoint now, bool succeeded);

    // The text of the bar at a point of the transfer, without the carriage return.
    static std::string line(const std::string& label, Clock::Duration elapsed,
                            Clock::Duration total);

private:
    std::ostream& m_out;
    std::string m_label;
    Clock::TimePoint m_start;
    Clock::Duration m_total;
    bool m_finished = false;
};

} // namespace qorzul
