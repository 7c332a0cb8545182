// Any command line for qorzul-cli: the arguments are separated by zero bytes. Parsing must give
// usable arguments or a message, never crash, and what it accepts must hold only values the
// commands can use.
#include "FuzzSupport.h"

#include "cli/CliArguments.h"
#include "image/ModeSettings.h"
#include "transfer/RemoteKeys.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace qorzul;

namespace {

std::vector<std::string> splitArguments(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size && args.size() <= 64; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += char(data[i]);
    }
    return args;
}

bool inRange(int value, int low, int high) {
    return value >= low && value <= high;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> args = splitArguments(data, size);
    const CliArguments::Parsed parsed = CliArguments::parse(args);
    const CliArguments& out = parsed.arguments;

    FUZZ_REQUIRE(CliArguments::parse(args).error == parsed.error, "the same line, the same word");
    if (!parsed.error.empty() || out.help || out.version)
        return 0;

    // A command is one word, or two for the site commands ("site check").
    FUZZ_REQUIRE(
        !out.command.empty() &&
            (out.command == args[0] || (args.size() > 1 && out.command == args[0] + " " + args[1])),
        "a command was named first");
    FUZZ_REQUIRE(out.model == "16VK" || out.model == "9VK", "a model the program knows");
    FUZZ_REQUIRE(out.firmware == "338" || out.firmware == "337", "a firmware revision it knows");
    FUZZ_REQUIRE(std::all_of(out.unitId.begin(), out.unitId.end(),
                             [](std::uint8_t c) {
                                 return c != 0 && kUnitAddressCharacters.find(char(c)) !=
                                                      std::string_view::npos;
                             }),
                 "a unit address from the address lists");
    if (out.clock) {
        const ClockFields& clock = *out.clock;
        FUZZ_REQUIRE(inRange(clock.minute, 0, 59) && inRange(clock.hour, 0, 23) &&
                         inRange(clock.day, 1, 31) && inRange(clock.month, 1, 12) &&
                         inRange(clock.year, 0, 99) && inRange(clock.dayOfWeekIndex, 0, 6),
                     "a clock the System page can show");
    }
    // Operands of key are what the key command will look up; the lookup must cope with any.
    if (out.command == "key") {
        for (const std::string& key : out.operands)
            (void)parseRemoteKey(key);
    }
    return 0;
}
