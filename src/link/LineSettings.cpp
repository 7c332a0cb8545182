/*
 * Turns a text such as "1200,n,8,1" into line settings. The text is split at its commas, each
 * field is read whole, and one bad field makes the entire result empty, so a caller never gets
 * settings partly filled with defaults.
 */
#include "link/LineSettings.h"

#include <cctype>
#include <charconv>
#include <vector>

namespace qorzul {

namespace {

std::vector<std::string> splitFields(const std::string& text) {
    // Starting with one empty field makes n commas give n + 1 fields: "1200,,8,1" still has four,
    // and its empty parity is refused by the length check in parse().
    std::vector<std::string> fields(1);
    for (char c : text) {
        if (c == ',')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

std::optional<int> wholeNumber(const std::string& field) {
    int value = 0;
    const char* end = field.data() + field.size();
    auto [ptr, ec] = std::from_chars(field.data(), end, value);
    // from_chars stops at the first character that is no digit, so the end test is what refuses
    // "8x".
    if (field.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<LineSettings> LineSettings::parse(const std::string& text) {
    const std::vector<std::string> fields = splitFields(text);
    if (fields.size() != 4 || fields[1].size() != 1)
        return std::nullopt;
    const auto speed = wholeNumber(fields[0]);
    const char parity = static_cast<char>(std::tolower(static_cast<unsigned char>(fields[1][0])));
    const auto dataBits = wholeNumber(fields[2]);
    const auto stopBits = wholeNumber(fields[3]);
    if (!speed || *speed <= 0 || (parity != 'n' && parity != 'e' && parity != 'o') || !dataBits ||
        *dataBits < 5 || *dataBits > 8 || !stopBits || (*stopBits != 1 && *stopBits != 2))
        return std::nullopt;
    return LineSettings{*speed, parity, *dataBits, *stopBits};
}

} // namespace qorzul
