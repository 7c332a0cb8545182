#pragma once

#include "image/ConfigImage.h"

#include <array>
#include <optional>
#include <string_view>

namespace qorzul {

// The day choice of the camera alarm timers and of the sequence and frame switcher timers: a bit
// set of weekdays, bit 0 Sunday through bit 6 Saturday, offered as eleven fixed list items. Every
// code is below 128, so a timer's day byte can carry its "on" flag in bit 7.
class DayCode {
public:
    static constexpr int kCount = 11;
    static constexpr Byte kOnFlag = 128;

    // The list items in the order the day lists show them.
    static const std::array<std::string_view, kCount>& items();
    // The code of list item `index`; none when no such item (no selection is -1).
    static std::optional<Byte> codeAt(int index);
    // The list item whose code is `code`; none for any other value (3 = Sunday and Monday).
    static std::optional<int> indexOf(int code);
};

} // namespace qorzul
