#pragma once

// What the tests of the real port objects (a local terminal, a network port) share: every byte
// value, and a wait for what the far side sent. Header only: it needs Qt's event loop.

#include "link/SerialPort.h"

#include <QTest>

#include <cstdint>
#include <vector>

namespace qorzul::test {

// Polls until the port holds count bytes or two seconds pass.
inline bool waitForInput(SerialPort& port, std::size_t count) {
    for (int i = 0; i < 200 && port.bytesWaiting() < count; ++i)
        QTest::qWait(10);
    return port.bytesWaiting() >= count;
}

// 0 to 255, once each.
inline std::vector<std::uint8_t> allByteValues() {
    std::vector<std::uint8_t> bytes;
    for (int v = 0; v <= 255; ++v)
        bytes.push_back(static_cast<std::uint8_t>(v));
    return bytes;
}

} // namespace qorzul::test
