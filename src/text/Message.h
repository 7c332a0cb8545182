#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qorzul {

// An English text for the user with the place of each value marked %1..%9, and the context its
// translations are filed under. The translation tools find every QORZUL_TEXT and QORZUL_NOOP in
// the sources; an English sentence the program shows is written with one of the two.
struct TextPattern {
    const char* context = "";
    const char* english = "";
};

} // namespace qorzul

// A pattern of a message: QORZUL_TEXT("TransferMessages", "The port %1 is missing.")
#define QORZUL_TEXT(context, english) (::qorzul::TextPattern{context, english})
// A literal marked for translation that stays a plain literal here (list items, captions): the
// program translates it under the same context when it shows it.
#define QORZUL_NOOP(context, english) english

namespace qorzul {

// A sentence for the user made in the core: a pattern and its values, where each value is a
// message again or a plain text no language changes (a port's name, a number), or sentences
// joined. qorzul-cli prints english(); the program translates the pattern and every value that
// is a message, then puts the values in, so a language words the whole sentence.
class Message {
public:
    Message() = default;
    Message(TextPattern pattern, std::vector<Message> values = {});
    // A plain value. An English literal cannot become a message unmarked.
    Message(std::string plain);
    Message(const char*) = delete;

    // Parts joined by a separator no language changes ("Sentence one. Sentence two.").
    static Message joined(std::vector<Message> parts, std::string separator = " ");

    bool empty() const;
    bool isPlain() const { return kind_ == Kind::Plain; }
    bool isJoined() const { return kind_ == Kind::Joined; }
    const TextPattern& pattern() const { return pattern_; }
    // The plain text, or the separator of joined parts.
    const std::string& plain() const { return plain_; }
    const std::vector<Message>& values() const { return values_; }

    std::string english() const;

    // Two messages are equal when they read the same in English.
    friend bool operator==(const Message& a, const Message& b) {
        return a.english() == b.english();
    }

private:
    enum class Kind { Plain, Pattern, Joined };
    Kind kind_ = Kind::Plain;
    TextPattern pattern_;
    std::string plain_;
    std::vector<Message> values_;
};

// The pattern with %1..%9 replaced by the values in one pass, so a value that holds "%2" stays as
// it is. A % not followed by a digit 1..9, or by a number no value has, is kept.
std::string fillPattern(std::string_view pattern, const std::vector<std::string>& values);

} // namespace qorzul
