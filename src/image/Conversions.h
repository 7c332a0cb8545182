#pragma once

#include <cstdint>

namespace qorzul {

// 16-bit values are stored low byte first and mean low + 256 x high. For 0 <= v <= 65535 the low
// byte is v mod 256 and the high byte v div 256; any other v gives 0 for both.
std::uint8_t LowByteOf(long long v);
std::uint8_t HighByteOf(long long v);
// "0".."9" give 0..9, "A".."F" and "a".."f" 10..15, any other character 0.
int HexDigitValue(char c);
// low + 256 x high
int wordOf(std::uint8_t low, std::uint8_t high);

} // namespace qorzul
