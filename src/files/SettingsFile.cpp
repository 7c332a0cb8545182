/*
 * Converts a ConfigImage to and from text with one decimal byte a line, and moves that text to and
 * from disk. Saving flattens the image into values, formats them and hands the whole text to the
 * file replacement. Loading reads a bounded file and parses it into values only; an image changes
 * when those values are passed to ApplySettingsValues. A failed load carries a message and a line
 * number, which is 0 when the file is too large or cannot be read.
 */
#include "files/SettingsFile.h"

#include <algorithm>
#include <cstdio>

namespace qorzul {

namespace {

// Visits every byte of the image in file order; shared by the writer and the loader so that
// the two can never disagree on the layout.
template <typename Image, typename Visit> void forEachSettingsByte(Image& image, Visit visit) {
    // The order of these four loops is the file format: moving one would load existing files into
    // the wrong fields. Image is deduced as const or not, so one traversal serves both reading and
    // filling.
    for (auto& record : image.CamData)
        for (auto& byte : record)
            visit(byte);
    for (auto& table : image.SeqTable)
        for (auto& byte : table)
            visit(byte);
    for (auto& table : image.DispTable)
        for (auto& byte : table)
            visit(byte);
    for (auto& byte : image.SysData)
        visit(byte);
}

// A carriage return is not blank here. The parser removes one before the line feed, and a second
// one makes the line invalid.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The line as the user can read it in a message: printable characters as they are, any other
// byte as \xNN, and a long line cut short.
std::string shown(std::string_view text) {
    // Counts bytes of the input, not of the output, where an escaped byte takes four characters.
    constexpr std::size_t kMostShown = 24;
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < kMostShown; ++i) {
        // Without the cast, a byte such as 0xEF could be negative as a char and print as FFFFFFEF
        // instead of EF.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += char(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    out += text.size() > kMostShown ? "...\"" : "\"";
    return out;
}

// The value of line number `at` (its line end removed), or the reason it has none.
Message parseLine(std::string_view line, int at, Byte& value) {
    const std::string_view digits = trimmed(line);
    unsigned number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return Message(
                QORZUL_TEXT("SettingsFile",
                            "Line %1 holds %2, which is not a whole number from 0 to 255."),
                {std::to_string(at), shown(digits)});
        // The cap stops a long number from wrapping round to a small valid one, while the loop
        // still checks the remaining characters. "99999" goes 9, 99, 999, 1000, 1000 and is then
        // refused as more than 255.
        number = std::min(number * 10 + unsigned(c - '0'), 1000u);
    }
    if (number > 255)
        return Message(QORZUL_TEXT("SettingsFile", "Line %1 holds %2, which is more than 255."),
                       {std::to_string(at), shown(digits)});
    value = Byte(number); // an empty line counts as 0
    return {};
}

// Starts from a fresh result, so values parsed before the fault are not handed on.
SettingsReadResult fault(int line, Message message) {
    SettingsReadResult result;
    result.line = line;
    result.message = std::move(message);
    return result;
}

Message tooLargeMessage() {
    return Message(QORZUL_TEXT("SettingsFile",
                               "The file is larger than %1 bytes; a settings file is far smaller."),
                   {std::to_string(kSettingsFileSizeLimit)});
}

} // namespace

std::vector<Byte> imageToSettingsValues(const ConfigImage& image) {
    std::vector<Byte> values;
    values.reserve(kSettingsValueCount);
    forEachSettingsByte(image, [&](const Byte& byte) { values.push_back(byte); });
    return values;
}

bool ApplySettingsValues(const std::vector<Byte>& values, ConfigImage& image) {
    // Checked before the traversal, which advances next without looking for the end; on a mismatch
    // the image stays untouched. kSettingsValueCount must therefore equal the number of bytes
    // forEachSettingsByte visits.
    if (values.size() != std::size_t(kSettingsValueCount))
        return false;
    auto next = values.begin();
    forEachSettingsByte(image, [&](Byte& byte) { byte = *next++; });
    return true;
}

std::string settingsText(const ConfigImage& image) {
    std::string text;
    // Seven is the longest line: a space, three digits, a space, CR and LF.
    text.reserve(kSettingsValueCount * 7);
    for (const Byte value : imageToSettingsValues(image)) {
        // A space where a sign would stand, the digits, a space, CR LF.
        text += ' ';
        text += std::to_string(value);
        text += " \r\n";
    }
    return text;
}

SettingsReadResult parseSettingsText(std::string_view text) {
    if (text.size() > kSettingsFileSizeLimit)
        return fault(0, tooLargeMessage());
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF"; // some editors put it first
    // substr shortens itself to the text available, so a text under three bytes compares unequal.
    if (text.substr(0, kUtf8Mark.size()) == kUtf8Mark)
        text.remove_prefix(kUtf8Mark.size());

    SettingsReadResult result;
    result.values.reserve(kSettingsValueCount);
    int lines = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a line feed, and a final line feed adds no extra line: "1\n2" and
        // "1\n2\n" both count two. Adding 1 to npos would give 0, and the loop would never end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (++lines > kSettingsValueCount)
            continue; // only counted, for the message
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        Byte value = 0;
        if (Message reason = parseLine(line, lines, value); !reason.empty())
            return fault(lines, std::move(reason));
        result.values.push_back(value);
    }
    // Reached only when each line within the count was valid, so a bad value is reported ahead of
    // a wrong count. The line given is the last one of a short file, 0 for an empty one, or the
    // first surplus line of a long one.
    if (lines != kSettingsValueCount)
        return fault(
            std::min(lines, kSettingsValueCount + 1),
            Message(
                lines == 1
                    ? QORZUL_TEXT("SettingsFile", "The file has %1 line; a settings file has %2.")
                    : QORZUL_TEXT("SettingsFile", "The file has %1 lines; a settings file has %2."),
                {std::to_string(lines), std::to_string(kSettingsValueCount)}));
    return result;
}

SettingsReadResult readSettingsFile(const std::filesystem::path& path) {
    const FileContents contents = readFileUpTo(path, kSettingsFileSizeLimit);
    SettingsReadResult result;
    // Tested first because a file that is too large also has a failed result, which would
    // otherwise be returned with the general read message.
    if (contents.tooLarge)
        result = fault(0, tooLargeMessage());
    else if (!contents.result.ok)
        return fault(0, contents.result.message);
    else
        result = parseSettingsText(contents.bytes);
    // Only faults of size or content are wrapped here; a read failure has returned already, since
    // its message names the file itself.
    if (!result.ok())
        result.message = Message(QORZUL_TEXT("SettingsFile", "\"%1\" is not a settings file. %2"),
                                 {displayName(path), std::move(result.message)});
    return result;
}

FileResult WriteSettingsFile(const std::filesystem::path& path, const ConfigImage& image) {
    return replaceFileContents(path, settingsText(image));
}

// Differs from WriteSettingsFile in its treatment of links: one that leads out of the folder is
// refused, not followed.
FileResult writeSettingsFileInFolder(const std::filesystem::path& folder,
                                     const std::filesystem::path& name, const ConfigImage& image) {
    return replaceFileInFolder(folder, name, settingsText(image));
}

} // namespace qorzul
