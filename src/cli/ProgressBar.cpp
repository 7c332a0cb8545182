/*
 * Draws a transfer's progress by rewriting one terminal line after a carriage return. The caller
 * passes in the time, and the bar is worked out from elapsed and total time alone.
 */
#include "cli/ProgressBar.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>

namespace qorzul {

namespace {
constexpr int kBarWidth = 30;
}

ProgressBar::ProgressBar(std::ostream& out, std::string label, Clock::TimePoint start,
                         Clock::Duration total)
    : m_out(out)
    , m_label(std::move(label))
    , m_start(start)
    , m_total(total) {}

std::string ProgressBar::line(const std::string& label, Clock::Duration elapsed,
                              Clock::Duration total) {
    using namespace std::chrono;
    // Clamping keeps the fraction within 0 to 1, so the count of dots below cannot go negative. At
    // 10.2 s of 90 s the bar has 3 marks and shows 11% and 1:20 left.
    elapsed = std::clamp(elapsed, Clock::Duration::zero(), total);
    const double fraction =
        total > Clock::Duration::zero() ? duration<double>(elapsed) / duration<double>(total) : 1.0;
    const int filled = static_cast<int>(fraction * kBarWidth);
    // Whole seconds left, rounded up, so the display reaches 0 only at the end.
    const auto left = ceil<seconds>(total - elapsed).count();
    char tail[48];
    std::snprintf(tail, sizeof tail, "] %3d%%  %lld:%02lld left", static_cast<int>(fraction * 100),
                  static_cast<long long>(left / 60), static_cast<long long>(left % 60));
    return label + " [" + std::string(static_cast<std::size_t>(filled), '#') +
           std::string(static_cast<std::size_t>(kBarWidth - filled), '.') + tail;
}

void ProgressBar::draw(Clock::TimePoint now) {
    if (!m_finished)
        m_out << "\r" << line(m_label, now - m_start, m_total) << std::flush;
}

void ProgressBar::finish(Clock::TimePoint now, bool succeeded) {
    if (m_finished)
        return;
    // This must come before m_finished is set, as draw does nothing afterwards. Success draws the
    // full bar even if the transfer ended early.
    draw(succeeded ? m_start + m_total : now);
    m_out << (succeeded ? "  done" : "") << "\n" << std::flush;
    m_finished = true;
}

} // namespace qorzul
