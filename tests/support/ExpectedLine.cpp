/*
 * Builds the expected bytes and their times as two parallel lists, and turns a fake port's
 * timeline into the same milliseconds so a test can compare them.
 */
#include "support/ExpectedLine.h"

#include "support/FakeSerialPort.h"

namespace qorzul {

ExpectedLine& ExpectedLine::put(std::uint8_t byte, int pauseAfterMs) {
    m_bytes.push_back(byte);
    // The byte leaves before its pause: two puts with 10 ms each give times 0 and 10, and an end
    // of 20.
    m_timesMs.push_back(m_endMs);
    m_endMs += pauseAfterMs;
    return *this;
}

ExpectedLine& ExpectedLine::text(const std::string& bytes, int pauseAfterEachMs) {
    for (char c : bytes)
        put(static_cast<std::uint8_t>(c), pauseAfterEachMs);
    return *this;
}

ExpectedLine& ExpectedLine::wait(int ms) {
    m_endMs += ms;
    return *this;
}

std::vector<long long> WriteTimesMs(const FakeSerialPort& port) {
    std::vector<long long> times;
    for (const auto& w : port.timeline())
        times.push_back(
            std::chrono::duration_cast<std::chrono::milliseconds>(w.at - Clock::TimePoint{})
                .count());
    return times;
}

} // namespace qorzul
