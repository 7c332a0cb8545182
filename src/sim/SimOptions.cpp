/*
 * Turns the simulator's command line into a SimOptions and builds its usage text, both from the
 * one table kSimOptions. Each row pairs an option with a handler that checks the value and stores
 * it, returning an empty string on success or the message to show. parseSimOptions() runs the
 * arguments through an OptionReader over that table and stops at the first one refused. The
 * handlers share the small parsers above them, so ranges and messages stay alike between options.
 */
#include "sim/SimOptions.h"

#include "image/ModeSettings.h"
#include "options/OptionReader.h"
#include "options/UsageText.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string_view>

namespace qorzul {

namespace {

// Ten minutes: longer than any wait of the program, short enough to be a mistake beyond.
constexpr long long kLongestValue = 600000;
// More bytes than a whole write carries many times over.
constexpr long long kMostBytes = 100000000;

// Accepts only text that is a decimal number from its first character to its last: "12ms", " 12",
// "+12" and the empty string fail, as does a number too large for long long. A minus sign passes,
// so callers must check the lower bound themselves.
bool parseNumber(const std::string& text, long long& value) {
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(text.data(), last, value);
    return !text.empty() && error == std::errc() && end == last;
}

// "BLOCK:N" with BLOCK "camera:N", "tables" or "system"; the number after the last colon.
bool parseBlockValue(const std::string& text, ReplyBlock& block, long long& value) {
    // Splitting at the last colon keeps the camera's own colon in the block: "camera:6:40" gives
    // "camera:6" and 40. "camera:6" alone splits into "camera" and 6 and is refused, because
    // "camera" names no block.
    const auto colon = text.rfind(':');
    if (colon == std::string::npos)
        return false;
    const auto parsed = parseReplyBlock(text.substr(0, colon));
    if (!parsed || !parseNumber(text.substr(colon + 1), value) || value < 0)
        return false;
    // Set only when both halves are valid, so block is unchanged on failure; value may already
    // have been overwritten by then.
    block = *parsed;
    return true;
}

// "OPTION takes WHAT, not "VALUE"": the message for a value an option does not take.
std::string notTaken(const std::string& option, const std::string& what, const std::string& value) {
    return option + " takes " + what + ", not \"" + value + "\"";
}

// The member to set is a template argument, so each option gets a plain function of the one
// signature the table needs, without a handler written out for each flag. The unnamed parameters
// are the option and its value, which a flag has no use for.
template <bool SimOptions::*flag>
std::string setFlag(SimOptions& options, const std::string&, const std::string&) {
    options.*flag = true;
    return {};
}

// The same as setFlag, one level down: the member belongs to options.faults.
template <bool UnitFaults::*fault>
std::string setFault(SimOptions& options, const std::string&, const std::string&) {
    options.faults.*fault = true;
    return {};
}

// The path is stored as given; whether the file exists or can be written is not tested here.
template <std::string SimOptions::*path>
std::string setPath(SimOptions& options, const std::string&, const std::string& value) {
    options.*path = value;
    return {};
}

// Ten minutes of milliseconds, or of characters, is more than any reply; a mistake beyond.
bool parseLongestValue(const std::string& text, long long& number) {
    // Both ends are included: 0 and 600000 pass, -1 and 600001 do not. The upper bound also lets
    // callers narrow the number to int.
    return parseNumber(text, number) && number >= 0 && number <= kLongestValue;
}

// One handler for every option that takes a duration; the refusal message quotes the same
// kLongestValue that the check uses, so the two cannot drift apart.
template <std::chrono::milliseconds SimOptions::*duration>
std::string setMilliseconds(SimOptions& options, const std::string& option,
                            const std::string& value) {
    long long number = 0;
    if (!parseLongestValue(value, number))
        return notTaken(option, "MS (0.." + std::to_string(kLongestValue) + ")", value);
    options.*duration = std::chrono::milliseconds(number);
    return {};
}

std::string setExtra(SimOptions& options, const std::string& option, const std::string& value) {
    long long number = 0;
    if (!parseLongestValue(value, number))
        return notTaken(option, "a number of characters (0.." + std::to_string(kLongestValue) + ")",
                        value);
    // The cast loses nothing, as the number is at most 600000 here.
    options.extra = int(number);
    return {};
}

// The message when value is not three characters of the unit-address lists; else sets id.
std::string readAddress(const std::string& value, std::array<Byte, 3>& id) {
    // The length is tested as well as the characters because the copy below fills an array of
    // exactly three; a longer value would run past its end. On a refusal id keeps what it held.
    if (value.size() != 3 || value.find_first_not_of(kUnitAddressCharacters) != std::string::npos)
        return "the unit id \"" + value + "\" is not three characters of the unit-address lists";
    std::copy(value.begin(), value.end(), id.begin());
    return {};
}

std::string setUnitId(SimOptions& options, const std::string&, const std::string& value) {
    return readAddress(value, options.unitId);
}

// "XYZ" or "XYZ=FILE": one more unit of the site.
std::string addUnit(SimOptions& options, const std::string&, const std::string& value) {
    SimUnit unit;
    // The search starts behind the three address characters, so an equals sign among them is left
    // for readAddress() to judge. Only the first one found splits the value: "000=a=b" gives the
    // address "000" and the file "a=b". A value shorter than three characters finds none and fails
    // the length check.
    const auto equals = value.find('=', 3);
    if (equals != std::string::npos) {
        unit.imagePath = value.substr(equals + 1);
        // "000=" is refused rather than taken as "000", which would quietly fall back to the
        // default settings.
        if (unit.imagePath.empty())
            return "--unit " + value + " names no settings file after the =";
    }
    // Without an equals sign the position is npos, and substr(0, npos) is the whole value.
    if (std::string error = readAddress(value.substr(0, equals), unit.id); !error.empty())
        return error;
    // The unit is added only after both parts have passed, so a refused value leaves the list as
    // it was. Units keep their command-line order, and nothing here rejects an address given
    // twice.
    options.units.push_back(std::move(unit));
    return {};
}

// Takes a block without a number, unlike --short-reply and --late; parseReplyBlock() does all the
// checking, and each accepted value is added to those given before.
std::string addGarbage(SimOptions& options, const std::string& option, const std::string& value) {
    const auto block = parseReplyBlock(value);
    if (!block)
        return notTaken(option, "camera:N (N 1..16), tables or system", value);
    options.faults.garbage.insert(*block);
    return {};
}

std::string setReplyStart(SimOptions& options, const std::string& option,
                          const std::string& value) {
    // Built once, on the first call. A new start needs an entry here, a word in the message below
    // and one in the usage table.
    static const std::map<std::string, ReplyStart, std::less<>> kStarts{
        {"header", ReplyStart::Header},
        {"fixed", ReplyStart::Fixed},
        {"random", ReplyStart::Random}};
    // The match is exact, so "Header" or "head" is refused.
    const auto start = kStarts.find(value);
    if (start == kStarts.end())
        return notTaken(option, "header, fixed or random", value);
    options.faults.replyStart = start->second;
    return {};
}

std::string setHangupAfter(SimOptions& options, const std::string& option,
                           const std::string& value) {
    long long count = 0;
    // This option has its own limit, as it counts bytes over the whole run and not within one
    // reply. 0 is accepted, so the default in SimOptions must be told apart from it by whoever
    // reads the field.
    if (!parseNumber(value, count) || count < 0 || count > kMostBytes)
        return notTaken(option, "a number of bytes 0.." + std::to_string(kMostBytes), value);
    options.faults.hangupAfter = count;
    return {};
}

// BLOCK:WHAT of --short-reply and --late into values, WHAT at most kLongestValue.
template <typename Value>
std::string setBlockValue(std::map<ReplyBlock, Value>& values, const std::string& option,
                          const std::string& value, const std::string& what) {
    ReplyBlock block;
    long long number = 0;
    // number is compared only after parsing succeeded. The lower bound needs no test here, since
    // parseBlockValue() already refuses negative numbers.
    if (!parseBlockValue(value, block, number) || number > kLongestValue)
        return notTaken(option,
                        "camera:N:" + what + " (N 1..16), tables:" + what + " or system:" + what,
                        value);
    // Giving the same block again replaces its number, while other blocks keep theirs:
    // "camera:6:40" and then "camera:6:10" leave 10 for camera index 5.
    values[block] = Value(number);
    return {};
}

std::string setShortReply(SimOptions& options, const std::string& option,
                          const std::string& value) {
    // The last argument is only the word for the number in the refusal message; Value is deduced
    // from the map.
    return setBlockValue(options.faults.shortReply, option, value, "N");
}

std::string setLate(SimOptions& options, const std::string& option, const std::string& value) {
    return setBlockValue(options.faults.late, option, value, "MS");
}

using SimOption = Option<SimOptions>;

// Every option of qorzul-sim, in the order the usage text lists them.
constexpr SimOption kSimOptions[] = {
    {"--image", "FILE", setPath<&SimOptions::imagePath>,
     "start with the settings in FILE (default: the factory settings of a QOR-16VK, NTSC, with "
     "the computer's clock)"},
    {"--save", "FILE", setPath<&SimOptions::savePath>,
     "write the unit's settings to FILE when it ends (also on Ctrl+C)"},
    {"--link", "PATH", setPath<&SimOptions::linkPath>,
     "also make PATH a symlink to the device (an old symlink is replaced)"},
    {"--line-log", "FILE", setPath<&SimOptions::lineLogPath>,
     "write to FILE the terminal's line settings at the start and at each change (\"line 1200 "
     "8N1 flow none\"), and each piece of bytes received with the moment it came (\"rx "
     "MICROSECONDS 0D 0D 3D ...\")"},
    {"--unit-id", "XYZ", setUnitId, "the unit address the unit answers to (default 000)"},
    {"--unit", "XYZ[=FILE]", addUnit,
     "host one unit of a site at address XYZ, with the settings in FILE (default: as --image); "
     "give it once for each unit. Each answers only frames with its own address and its log "
     "lines start with \"unit XYZ:\"; two units of one address both answer, their characters "
     "mixed on the line. Replaces --unit-id and --image; --save saves the first unit"},
    {"--trace", "", setFlag<&SimOptions::trace>,
     "print each frame received and each reply in hex on stderr"},
    {"--line-rate", "", setFlag<&SimOptions::lineRate>,
     "send replies at the line's speed, 1200 baud (8.33 ms a character), each after the answer "
     "delay, as a unit does (default: at once)"},
    {"--answer-delay", "MS", setMilliseconds<&SimOptions::answerDelay>,
     "with --line-rate, start each reply MS milliseconds after its request (default 200)"},
    {"--extra", "N", setExtra, "send N characters more after the last position each request reads"},
    {"--trailer-pause", "MS", setMilliseconds<&SimOptions::trailerPause>,
     "send those N characters only after a silence of MS milliseconds (default 0: right behind "
     "the rest of the reply)"},
    {"--reply-start", "header|fixed|random", setReplyStart,
     "what every reply holds in positions 1 to 8, which the program does not read: \"=\", the "
     "address and the request's code (header, the default), eight fixed characters that are not "
     "that header (fixed: \"#QOR#ACK\"), or eight random characters, new for every reply "
     "(random)"},
    {"--echo", "", setFlag<&SimOptions::echo>,
     "give back every byte the program sends, one character time (8.33 ms) later, as a two-wire "
     "RS-485 adapter that hears itself; once for the whole line, however many units it hosts"},
    {"--silent", "", setFault<&UnitFaults::silent>,
     "answer no request (frames are still taken and stored)"},
    {"--short-reply", "BLOCK:N", setShortReply, "answer BLOCK with only its first N characters"},
    {"--late", "BLOCK:MS", setLate,
     "answer BLOCK MS milliseconds after its request (the program waits 2.5 s)"},
    {"--garbage", "BLOCK", addGarbage,
     "answer BLOCK with random characters, half as many as its reply holds (a line at the wrong "
     "speed)"},
    {"--flood", "", setFault<&UnitFaults::flood>,
     "send random bytes without end, as fast as the line takes them"},
    {"--hangup-after", "N", setHangupAfter,
     "take N bytes from the line, then close the unit's end of the terminal and end, as an "
     "adapter pulled out"},
    {"--help", "", setFlag<&SimOptions::help>, "show this text"},
    {"--version", "", setFlag<&SimOptions::version>, "print the version"},
    {"-h", "", setFlag<&SimOptions::help>, ""},
};

// The column where the usage text's descriptions start.
constexpr std::size_t kHelpColumn = 24;

} // namespace

// Reads the arguments from left to right. On false, error holds the message for the first argument
// refused and the later ones have not been looked at, so options should not be used.
bool parseSimOptions(const std::vector<std::string>& args, SimOptions& options,
                     std::string& error) {
    OptionReader<SimOptions> reader(kSimOptions, {}, options);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const OptionError refused = reader.read(args, i);
        // There is no default label, so a compiler that warns about unhandled enumerators will
        // point here when OptionFault gains one. The continue belongs to the for loop and moves on
        // to the next argument.
        switch (refused.fault) {
        case OptionFault::none:
            continue;
        case OptionFault::unknown:
        case OptionFault::valueGiven: // never: no "--name=value" here
        case OptionFault::repeated:   // never: an option may be given again
            error = "unknown argument \"" + args[i] + "\"";
            return false;
        case OptionFault::valueMissing:
            error = refused.option + " needs a value";
            return false;
        case OptionFault::refused:
            // The handler's own message, passed on unchanged; it already names the option or the
            // value at fault.
            error = refused.message;
            return false;
        }
    }
    return true;
}

const char* simUsage() {
    // Static, because the function returns a pointer into this string: it is put together on the
    // first call and the pointer stays valid for later use.
    static const std::string text =
        "usage: qorzul-sim [options]\n\n" +
        UsageText::wrap("",
                        UsageText::words("A virtual QOR unit on a pseudo-terminal. Prints the "
                                         "terminal's device path on its first line, then one line "
                                         "for each thing the unit does (stores, key presses, "
                                         "answers)."),
                        0) +
        "\n" + UsageText::options<SimOptions>(kSimOptions, kHelpColumn) + "\n" +
        UsageText::wrap("",
                        UsageText::words("BLOCK is camera:N with N the camera number 1..16, "
                                         "tables or system. --short-reply, --late and --garbage "
                                         "may be given more than once. --line-rate, "
                                         "--answer-delay, --extra, --trailer-pause, "
                                         "--reply-start and the faults (--silent to "
                                         "--hangup-after) apply to every unit of a site alike."),
                        0);
    return text.c_str();
}

} // namespace qorzul
