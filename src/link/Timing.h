#pragma once

#include <chrono>

namespace qorzul {

// The unit takes one byte at a time and needs 10 ms to deal with each before the next arrives,
// so every byte (and the pause that stands in for a byte when no port is open) is followed by it.
inline constexpr std::chrono::milliseconds kBytePause{10};

// After the two carriage returns that start every command the unit needs 100 ms to drop any half
// frame and listen for an address.
inline constexpr std::chrono::milliseconds kResyncPause{100};

// The unit answers a request within 2.5 s; the reply is taken in one piece after this wait.
inline constexpr std::chrono::milliseconds kReplyWait{2500};

// A byte takes about 8 ms at 1200 baud; a port write that is not on its way after a second means
// the device has stopped taking data.
inline constexpr std::chrono::milliseconds kPortWriteTimeout{1000};

// One character on the line: ten bits (start, eight data, stop) at 1200 baud, 8.33 ms.
inline constexpr std::chrono::microseconds kCharacterTime{8333};

} // namespace qorzul

namespace qorzul {

// A device server on the same network answers a connection within milliseconds; one that has not
// answered after five seconds is off, unreachable or behind a firewall that drops the request.
inline constexpr std::chrono::milliseconds kNetworkConnectWait{5000};

// A device server answers each line setting of RFC 2217 as soon as it has set it on its port;
// three seconds is ample even over a slow link.
inline constexpr std::chrono::milliseconds kNetworkSettingsWait{3000};

} // namespace qorzul
