/*
 * Converts reply blocks to and from text. Camera numbers are 1-based in text and 0-based in the
 * struct: "camera:6" is stored as index 5 and named "camera 6".
 */
#include "sim/ReplyBlock.h"

#include "image/ConfigImage.h"

#include <charconv>

namespace qorzul {

std::string ReplyBlock::name() const {
    switch (kind) {
    case Kind::Camera:
        return "camera " + std::to_string(camera + 1);
    case Kind::Tables:
        return "tables";
    case Kind::System:
        return "system";
    }
    return {};
}

std::optional<ReplyBlock> parseReplyBlock(const std::string& text) {
    if (text == "tables")
        return ReplyBlock::tablesBlock();
    if (text == "system")
        return ReplyBlock::systemBlock();
    const std::string prefix = "camera:";
    if (text.rfind(prefix, 0) != 0)
        return std::nullopt;
    const char* first = text.data() + prefix.size();
    const char* last = text.data() + text.size();
    int number = 0;
    auto [end, error] = std::from_chars(first, last, number);
    // The whole rest must be a number: "camera:", "camera:6x" and "camera:17" are all refused, and
    // so is a number too large for int.
    if (error != std::errc() || end != last || first == last || number < 1 || number > kCameraCount)
        return std::nullopt;
    return ReplyBlock::cameraBlock(number - 1);
}

} // namespace qorzul
