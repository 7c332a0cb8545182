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

Message VerifyOutcome::text() const {
    if (differences.empty())
        return Message(blocksChecked == 1
                           ? QORZUL_TEXT("VerifyOutcome",
                                         "The unit holds what was written (%1 block checked).")
                           : QORZUL_TEXT("VerifyOutcome",
                                         "The unit holds what was written (%1 blocks checked)."),
                       {std::to_string(blocksChecked)});
    std::vector<Message> lines;
    for (const SettingChange& change : differences)
        lines.push_back(Message(QORZUL_TEXT("VerifyOutcome", "%1: written %2, unit holds %3"),
                                {settingCaption(change.name), shown(change.before, change.kind),
                                 shown(change.after, change.kind)}));
    return Message::joined(std::move(lines), "\n");
}

} // namespace qorzul
