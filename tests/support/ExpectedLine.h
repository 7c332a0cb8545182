#pragma once

#include "link/SerialPort.h"

#include <chrono>
#include <string>
#include <vector>

namespace qorzul {

class FakeSerialPort;

// What a test expects on the line: bytes with the milliseconds from the start at which each
// leaves, written down from the line's rules as a person reads them ("byte, then 10 ms").
//
//     ExpectedLine line;
//     line.put(0x0D, 10).put(0x0D, 10).wait(100).text("=000", 10);
class ExpectedLine {
public:
    ExpectedLine& put(std::uint8_t byte, int pauseAfterMs);
    ExpectedLine& text(const std::string& bytes, int pauseAfterEachMs);
    ExpectedLine& wait(int ms);

    const Bytes& bytes() const { return m_bytes; }
    const std::vector<long long>& timesMs() const { return m_timesMs; }
    // Milliseconds from the start to the end of the last pause.
    long long endMs() const { return m_endMs; }

private:
    Bytes m_bytes;
    std::vector<long long> m_timesMs;
    long long m_endMs = 0;
};

// The moments (ms from the start of the virtual clock) at which the port's bytes were written.
std::vector<long long> WriteTimesMs(const FakeSerialPort& port);

} // namespace qorzul
