/*
 * Turns a tree of messages into English text. english() works from the leaves up: it reads the
 * values first, then fillPattern puts them into their places. kind_ decides what plain_ means, the
 * text of a plain message or the separator of a joined one.
 */
#include "text/Message.h"

#include <utility>

namespace qorzul {

Message::Message(TextPattern pattern, std::vector<Message> values)
    : kind_(Kind::Pattern)
    , pattern_(pattern)
    , values_(std::move(values)) {}

// kind_ keeps its default, Plain.
Message::Message(std::string plain)
    : plain_(std::move(plain)) {}

Message Message::joined(std::vector<Message> parts, std::string separator) {
    Message message;
    message.kind_ = Kind::Joined;
    message.plain_ = std::move(separator);
    message.values_ = std::move(parts);
    return message;
}

bool Message::empty() const {
    switch (kind_) {
    case Kind::Plain:
        return plain_.empty();
    case Kind::Pattern:
        // The pattern's own text decides, not its values: "%1" with an empty value does not count
        // as empty.
        return pattern_.english[0] == '\0';
    case Kind::Joined:
        for (const Message& part : values_)
            if (!part.empty())
                return false;
        return true;
    }
    return true;
}

std::string Message::english() const {
    switch (kind_) {
    case Kind::Plain:
        return plain_;
    case Kind::Pattern: {
        std::vector<std::string> texts;
        texts.reserve(values_.size());
        for (const Message& value : values_)
            texts.push_back(value.english());
        return fillPattern(pattern_.english, texts);
    }
    case Kind::Joined: {
        std::string text;
        for (const Message& part : values_) {
            if (part.empty())
                continue;
            // The separator goes in only once there is text, so "A", "" and "B" joined by " " give
            // "A B".
            if (!text.empty())
                text += plain_;
            text += part.english();
        }
        return text;
    }
    }
    return {};
}

std::string fillPattern(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            // '1' to '9' become 0 to 8. One digit is read, so "%12" is the first value followed by
            // "2". With two values "%3" fails the check below and is copied as it stands.
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < values.size()) {
                text += values[index];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace qorzul
