#pragma once

#include "image/ConfigImage.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qorzul {

inline constexpr int kTitleChars = 20;
using TitleBytes = std::array<std::uint8_t, kTitleChars>;

// The title holds one byte per character. Characters 0..255 are stored as their code; a character
// the unit cannot show (code above 255) is stored as '?'. Positions past the end of the text hold
// a space, and characters past the twentieth are dropped.
TitleBytes encodeTitle(std::u32string_view text);
// Bytes 4..23 of a camera record.
TitleBytes titleOf(const CameraRecord& record);
// The twenty characters of a stored title, trailing spaces kept.
std::u32string decodeTitle(const TitleBytes& bytes);

} // namespace qorzul
