/*
 * Translates between day list positions and day codes through kCodes.
 */
#include "image/DayCode.h"

namespace qorzul {

std::optional<Byte> DayCode::codeAt(int index) {
    if (index < 0 || index >= kCount)
        return std::nullopt;
    return kCodes[static_cast<std::size_t>(index)];
}

// The codes are distinct, so 62 can only give 9.
std::optional<int> DayCode::indexOf(int code) {
    for (int i = 0; i < kCount; ++i)
        if (kCodes[static_cast<std::size_t>(i)] == code)
            return i;
    return std::nullopt;
}

} // namespace qorzul
