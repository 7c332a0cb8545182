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

// A quick read takes a reply once it holds every position the request reads and no character has
// come for this long. The unit sends a reply's characters back to back, one every character
// time, so a pause of four character times means it has finished. Not less: a USB serial adapter
// passes received characters on in bursts (every 16 ms by default), which opens gaps of about
// two character times inside a reply that is still coming. Not more: the interval is spent
// after each of the eighteen requests of a read.
inline constexpr std::chrono::microseconds kQuietInterval = 4 * kCharacterTime;

} // namespace qorzul

namespace qorzul {

// A device server on the same network answers a connection within milliseconds; one that has not
// answered after five seconds is off, unreachable or behind a firewall that drops the request.
inline constexpr std::chrono::milliseconds kNetworkConnectWait{5000};

// A device server answers each line setting of RFC 2217 as soon as it has set it on its port;
// three seconds is ample even over a slow link.
inline constexpr std::chrono::milliseconds kNetworkSettingsWait{3000};

} // namespace qorzul
