/*
 * Lays out usage text by filling lines word by word: entry() pads the term to the column, words()
 * splits the description, and wrap() joins the words into lines.
 */
#include "options/UsageText.h"

#include <algorithm>

namespace qorzul {

std::string UsageText::wrap(std::string_view first, const std::vector<std::string>& pieces,
                            std::size_t indent) {
    std::string text;
    std::string line(first);
    bool lineHasPiece = false;
    for (const std::string& piece : pieces) {
        // The 1 is the joining space: at 85 characters a piece of 6 makes 92 and stays, one of 7
        // moves down. A piece longer than a whole line is not split.
        if (lineHasPiece && line.size() + 1 + piece.size() > kWidth) {
            text += line + '\n';
            line.assign(indent, ' ');
            lineHasPiece = false;
        }
        if (lineHasPiece || (!line.empty() && line.back() != ' '))
            line += ' ';
        line += piece;
        lineHasPiece = true;
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return text + line + '\n';
}

std::string UsageText::entry(std::string_view term, std::string_view description,
                             std::size_t column) {
    std::string first = "  " + std::string(term);
    // Keeps at least one space before the description: for column 20 a term of 17 characters still
    // fits (2 + 17 + 1).
    if (first.size() + 1 > column) {
        return first + '\n' + wrap(std::string(column, ' '), words(description), column);
    }
    first.resize(column, ' ');
    return wrap(first, words(description), column);
}

std::string UsageText::term(std::string_view name, std::string_view value) {
    return value.empty() ? std::string(name) : std::string(name) + ' ' + std::string(value);
}

std::vector<std::string> UsageText::words(std::string_view text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        // In a run of spaces end equals at, so no empty word is added.
        if (end > at)
            words.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

} // namespace qorzul
