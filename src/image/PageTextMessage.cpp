#include "image/PageTextMessage.h"

#include <mutex>
#include <set>
#include <string>

namespace qorzul {

Message pageTextMessage(std::string_view text) {
    // A pattern holds its English as a C string: each text is kept once, so that the pattern can
    // point at it whatever view it came from.
    static std::mutex guard;
    static std::set<std::string, std::less<>> kept;
    const std::lock_guard lock(guard);
    auto found = kept.find(text);
    if (found == kept.end())
        found = kept.emplace(text).first;
    return Message(TextPattern{"PageTexts", found->c_str()});
}

} // namespace qorzul
