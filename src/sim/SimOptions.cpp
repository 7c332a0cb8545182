#include "sim/SimOptions.h"

#include "image/ModeSettings.h"

#include <charconv>

namespace qorzul {

namespace {

// Ten minutes: longer than any wait of the program, short enough to be a mistake beyond.
constexpr long long kLongestValue = 600000;
// More bytes than a whole write carries many times over.
constexpr long long kMostBytes = 100000000;

bool parseNumber(const std::string& text, long long& value) {
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(text.data(), last, value);
    return !text.empty() && error == std::errc() && end == last;
}

// "BLOCK:N" with BLOCK "camera:N", "tables" or "system"; the number after the last colon.
bool parseBlockValue(const std::string& text, ReplyBlock& block, long long& value) {
    const auto colon = text.rfind(':');
    if (colon == std::string::npos)
        return false;
    const auto parsed = parseReplyBlock(text.substr(0, colon));
    if (!parsed || !parseNumber(text.substr(colon + 1), value) || value < 0)
        return false;
    block = *parsed;
    return true;
}

} // namespace

bool parseSimOptions(const std::vector<std::string>& args, SimOptions& options,
                     std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--line-rate") {
            options.lineRate = true;
        } else if (arg == "--answer-delay" || arg == "--extra") {
            if (!value(text))
                return false;
            long long number = 0;
            // Ten minutes of characters is more than any reply; a mistake beyond.
            if (!parseNumber(text, number) || number < 0 || number > kLongestValue) {
                error = arg + (arg == "--extra" ? " takes a number of characters" : " takes MS") +
                        " (0.." + std::to_string(kLongestValue) + "), not \"" + text + "\"";
                return false;
            }
            if (arg == "--extra")
                options.extra = int(number);
            else
                options.answerDelay = std::chrono::milliseconds(number);
        } else if (arg == "--silent") {
            options.faults.silent = true;
        } else if (arg == "--flood") {
            options.faults.flood = true;
        } else if (arg == "--image") {
            if (!value(options.imagePath))
                return false;
        } else if (arg == "--save") {
            if (!value(options.savePath))
                return false;
        } else if (arg == "--link") {
            if (!value(options.linkPath))
                return false;
        } else if (arg == "--unit-id") {
            if (!value(text))
                return false;
            if (text.size() != 3 ||
                text.find_first_not_of(kUnitAddressCharacters) != std::string::npos) {
                error = "the unit id \"" + text +
                        "\" is not three characters of the unit-address lists";
                return false;
            }
            std::copy(text.begin(), text.end(), options.unitId.begin());
        } else if (arg == "--garbage") {
            if (!value(text))
                return false;
            const auto block = parseReplyBlock(text);
            if (!block) {
                error = arg + " takes camera:N (N 1..16), tables or system, not \"" + text + "\"";
                return false;
            }
            options.faults.garbage.insert(*block);
        } else if (arg == "--hangup-after") {
            if (!value(text))
                return false;
            long long count = 0;
            if (!parseNumber(text, count) || count < 0 || count > kMostBytes) {
                error = arg + " takes a number of bytes 0.." + std::to_string(kMostBytes) +
                        ", not \"" + text + "\"";
                return false;
            }
            options.faults.hangupAfter = count;
        } else if (arg == "--short-reply" || arg == "--late") {
            if (!value(text))
                return false;
            ReplyBlock block;
            long long number = 0;
            if (!parseBlockValue(text, block, number) || number > kLongestValue) {
                const std::string what = arg == "--late" ? "MS" : "N";
                error = arg + " takes camera:N:" + what + " (N 1..16), tables:" + what +
                        " or system:" + what + ", not \"" + text + "\"";
                return false;
            }
            if (arg == "--late")
                options.faults.late[block] = std::chrono::milliseconds(number);
            else
                options.faults.shortReply[block] = int(number);
        } else {
            error = "unknown argument \"" + arg + "\"";
            return false;
        }
    }
    return true;
}

const char* simUsage() {
    return R"(usage: qorzul-sim [options]

A virtual QOR unit on a pseudo-terminal. Prints the terminal's device path on its first
line, then one line for each thing the unit does (stores, key presses, answers).

  --image FILE          start with the settings in FILE (default: the factory settings
                        of a QOR-16VK, NTSC, with the computer's clock)
  --save FILE           write the unit's settings to FILE when it ends (also on Ctrl+C)
  --link PATH           also make PATH a symlink to the device (an old symlink is replaced)
  --unit-id XYZ         the unit address the unit answers to (default 000)
  --trace               print each frame received and each reply in hex on stderr
  --line-rate           send replies at the line's speed, 1200 baud (8.33 ms a character),
                        each after the answer delay, as a unit does (default: at once)
  --answer-delay MS     with --line-rate, start each reply MS milliseconds after its
                        request (default 200)
  --extra N             send N characters more after the last position each request reads
  --silent              answer no request (frames are still taken and stored)
  --short-reply BLOCK:N answer BLOCK with only its first N characters
  --late BLOCK:MS       answer BLOCK MS milliseconds after its request (the program waits
                        2500 ms)
  --garbage BLOCK       answer BLOCK with random characters, half as many as its reply
                        holds (a line at the wrong speed)
  --flood               send random bytes without end, as fast as the line takes them
  --hangup-after N      take N bytes from the line, then close the unit's end of the
                        terminal and end, as an adapter pulled out
  --help                show this text

BLOCK is camera:N with N the camera number 1..16, tables or system. --short-reply, --late and
--garbage may be given more than once.
)";
}

} // namespace qorzul
