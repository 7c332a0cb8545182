#pragma once

#include "options/Option.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qorzul {

// Usage texts made from option tables, wrapped to a terminal's width.
class UsageText {
public:
    // The widest line of a usage text.
    static constexpr std::size_t kWidth = 92;

    // pieces after first, joined by spaces and wrapped: a piece too long for what is left of a
    // line starts the next one, indent spaces in. Each line ends with a newline.
    static std::string wrap(std::string_view first, const std::vector<std::string>& pieces,
                            std::size_t indent);

    // One entry of a two-column list: "  TERM" and the description from column on, its words
    // wrapped; a term too wide for the column puts the description on the next line.
    static std::string entry(std::string_view term, std::string_view description,
                             std::size_t column);

    // The entries of the options in table that have a description, in the table's order.
    template <typename Target>
    static std::string options(std::span<const Option<Target>> table, std::size_t column) {
        std::string text;
        for (const Option<Target>& option : table) {
            if (!option.help.empty())
                text += entry(term(option.name, option.value), option.help, column);
        }
        return text;
    }

    // "--name VALUE", or the name alone for an option that takes no value.
    static std::string term(std::string_view name, std::string_view value);

    // The words of text, split at spaces.
    static std::vector<std::string> words(std::string_view text);
};

} // namespace qorzul
