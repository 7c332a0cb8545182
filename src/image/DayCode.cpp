#include "image/DayCode.h"

namespace qorzul {

namespace {

constexpr std::array<std::string_view, DayCode::kCount> kItems{"OFF", "SU", "M", "TU",  "WED", "TH",
                                                               "FR",  "SA", "D", "M-F", "SS"};
constexpr std::array<Byte, DayCode::kCount> kCodes{0, 1, 2, 4, 8, 16, 32, 64, 127, 62, 65};

} // namespace

const std::array<std::string_view, DayCode::kCount>& DayCode::items() {
    return kItems;
}

std::optional<Byte> DayCode::codeAt(int index) {
    if (index < 0 || index >= kCount)
        return std::nullopt;
    return kCodes[static_cast<std::size_t>(index)];
}

std::optional<int> DayCode::indexOf(int code) {
    for (int i = 0; i < kCount; ++i)
        if (kCodes[static_cast<std::size_t>(i)] == code)
            return i;
    return std::nullopt;
}

} // namespace qorzul
