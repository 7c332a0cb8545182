#include "transfer/VerifyOutcome.h"

#include <cctype>

namespace qorzul {

VerifyOutcome VerifyOutcome::compare(const ConfigImage& written, const ConfigImage& held,
                                     int blocksChecked) {
    return {blocksChecked, NamedSettings::differences(written, held)};
}

std::string VerifyOutcome::settingCaption(const std::string& name) {
    // The first part names the block, its number without leading zeros: "camera03" is
    // "Camera 3"; the rest reads as words.
    const std::size_t dot = name.find('.');
    std::string block = name.substr(0, dot);
    std::string rest = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    const std::size_t digits = block.find_first_of("0123456789");
    if (digits != std::string::npos)
        block = block.substr(0, digits) + " " + std::to_string(std::stoi(block.substr(digits)));
    std::string text = block + (rest.empty() ? "" : " " + rest);
    for (char& c : text)
        if (c == '.' || c == '-')
            c = ' ';
    if (!text.empty())
        text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

namespace {

// A title without the spaces that pad it to its 20 characters. Titles are all 20 characters,
// so two that differ still differ without the padding.
std::string shown(std::string value, Setting::Kind kind) {
    if (kind == Setting::Kind::Text)
        value.erase(value.find_last_not_of(' ') + 1);
    return value;
}

} // namespace

std::string VerifyOutcome::text() const {
    if (differences.empty())
        return "The unit holds what was written (" + std::to_string(blocksChecked) +
               (blocksChecked == 1 ? " block" : " blocks") + " checked).";
    std::string text;
    for (const SettingChange& change : differences) {
        if (!text.empty())
            text += "\n";
        text += settingCaption(change.name) + ": written " + shown(change.before, change.kind) +
                ", unit holds " + shown(change.after, change.kind);
    }
    return text;
}

} // namespace qorzul
