#pragma once

#include <optional>
#include <string>

namespace qorzul {

// The line settings of one port, parsed from the text form "1200,n,8,1" (speed, parity, data
// bits, stop bits) that the mode dialog hands to the link.
struct LineSettings {
    int speed = 1200;
    char parity = 'n'; // 'n' none, 'e' even, 'o' odd
    int dataBits = 8;
    int stopBits = 1;

    // Empty when the text is not four comma-separated fields with a positive speed, parity
    // n/e/o (any case), 5..8 data bits and 1 or 2 stop bits.
    static std::optional<LineSettings> parse(const std::string& text);

    bool operator==(const LineSettings&) const = default;
};

} // namespace qorzul
