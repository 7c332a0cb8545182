/*
 * Splits 16-bit values into two bytes, joins them again and reads single hex digits.
 */
#include "image/Conversions.h"

namespace qorzul {

namespace {
bool fitsWord(long long v) {
    return v >= 0 && v <= 65535;
}
} // namespace

// 300 gives 44 here and 1 in HighByteOf; wordOf(44, 1) is 300 again.
std::uint8_t LowByteOf(long long v) {
    return fitsWord(v) ? static_cast<std::uint8_t>(v % 256) : 0;
}

std::uint8_t HighByteOf(long long v) {
    return fitsWord(v) ? static_cast<std::uint8_t>(v / 256) : 0;
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}

int wordOf(std::uint8_t low, std::uint8_t high) {
    return low + 256 * high;
}

} // namespace qorzul
