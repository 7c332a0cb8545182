#pragma once

#include <string>
#include <string_view>

namespace qorzul {

// One row of a program's option table: how the option is written, what it does with its value,
// and its line in the usage text. A program's table is the one place an option is described;
// the parser reads it and the usage text is made from it.
//
//     {"--image", "FILE", setPath<&SimOptions::imagePath>, "start with the settings in FILE"},
//     {"--trace", "", setFlag<&SimOptions::trace>, "print each frame received in hex"},
template <typename Target> struct Option {
    // Stores the value (empty for an option that takes none) into target; returns the message
    // when the value is not one the option takes, empty when it was taken. option is the name
    // as written, for that message.
    using Apply = std::string (*)(Target& target, const std::string& option,
                                  const std::string& value);

    std::string_view name;  // "--image", "-o"
    std::string_view value; // the value's name in the usage text ("FILE"); empty: takes none
    Apply apply;
    std::string_view help; // the usage text's description; empty leaves the option out of it

    bool takesValue() const { return !value.empty(); }
};

} // namespace qorzul
