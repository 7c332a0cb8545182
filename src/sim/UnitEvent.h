#pragma once

#include "image/ConfigImage.h"

#include <chrono>
#include <string>
#include <vector>

namespace qorzul {

// What the virtual unit did with the bytes it was given.
struct UnitEvent {
    enum class Kind {
        Frame, // a complete frame arrived: bytes as on the line, text its address and command
        Log,   // something worth a line in the unit's log: a store, a key, an ignored frame
        Reply, // characters to send back after delay; text says what they answer
    };
    Kind kind = Kind::Log;
    std::string text;
    std::vector<Byte> bytes;
    std::chrono::milliseconds delay{0};
    // For a reply: the line stays silent this long between the characters sent before these and
    // the first of them.
    std::chrono::milliseconds pauseBefore{0};
};

} // namespace qorzul
