/*
 * Converts camera titles between text and the fixed twenty bytes of a record.
 */
#include "image/CameraTitle.h"

#include "image/CameraLayout.h"

#include <algorithm>

namespace qorzul {

namespace {
constexpr std::uint8_t kSpace = 32;
constexpr std::uint8_t kUnshowable = '?';
} // namespace

TitleBytes encodeTitle(std::u32string_view text) {
    TitleBytes bytes;
    // Filling first leaves spaces wherever the text is shorter.
    bytes.fill(kSpace);
    for (std::size_t i = 0; i < bytes.size() && i < text.size(); ++i)
        bytes[i] = text[i] <= 255 ? static_cast<std::uint8_t>(text[i]) : kUnshowable;
    return bytes;
}

TitleBytes titleOf(const CameraRecord& record) {
    TitleBytes bytes;
    std::copy_n(record.begin() + cam::kTitle, bytes.size(), bytes.begin());
    return bytes;
}

std::u32string decodeTitle(const TitleBytes& bytes) {
    // Each byte widens to the character of the same code, so a stored '?' stays one whatever it
    // replaced.
    return std::u32string(bytes.begin(), bytes.end());
}

} // namespace qorzul
