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

} // namespace qorzul
