#pragma once

#include "image/ConfigImage.h"
#include "image/PageTexts.h"

#include <array>
#include <optional>
#include <string_view>

namespace qorzul {

// The day choice of the camera alarm timers and of the sequence and frame switcher timers: a bit
// set of weekdays, bit 0 Sunday through bit 6 Saturday, offered as eleven fixed list items. Every
// code is below 128, so a timer's day byte can carry its "on" flag in bit 7.
class DayCode {
public:
    static constexpr Byte kOnFlag = 128;

    // The list items in the order the day lists show them, and the code of each.
    static constexpr auto kItems = texts::kDayCodes;
    static constexpr auto kCodes = std::to_array<Byte>({0, 1, 2, 4, 8, 16, 32, 64, 127, 62, 65});
    static_assert(kCodes.size() == kItems.size(), "one code for each list item");
    static constexpr int kCount = static_cast<int>(kItems.size());

    static const std::array<std::string_view, kCount>& items() { return kItems; }
    // The code of list item `index`; none when no such item (no selection is -1).
    static std::optional<Byte> codeAt(int index);
    // The list item whose code is `code`; none for any other value (3 = Sunday and Monday).
    static std::optional<int> indexOf(int code);
};

} // namespace qorzul
