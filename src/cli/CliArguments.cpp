#include "cli/CliArguments.h"

#include "image/ModeSettings.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <set>
#include <string_view>

namespace qorzul {

namespace {

struct CommandSpec {
    std::set<std::string> options;
    std::set<std::string> required;
    int leastOperands = 0;
    int mostOperands = 0;
    const char* operandName = "";
};

const std::map<std::string, CommandSpec>& commands() {
    static const std::map<std::string, CommandSpec> kCommands{
        {"defaults", {{"--model", "--video", "--clock", "-o"}, {"-o"}, 0, 0, ""}},
        {"read",
         {{"--port", "--unit-id", "--trace", "--progress", "-o", "--quick"},
          {"--port", "-o"},
          0,
          0,
          ""}},
        {"write",
         {{"--port", "--unit-id", "--firmware", "--trace", "--progress", "--changed-from",
           "--dry-run"},
          {"--port"},
          1,
          1,
          "FILE"}},
        {"key", {{"--port", "--unit-id", "--trace"}, {"--port"}, 1, 1000, "KEY"}},
        {"show", {{"--json"}, {}, 1, 1, "FILE"}},
        {"diff", {{}, {}, 2, 2, "FILE1 FILE2"}},
        {"check", {{}, {}, 1, 1, "FILE"}},
        {"verify",
         {{"--port", "--unit-id", "--trace", "--progress", "--quick", "--changed-from"},
          {"--port"},
          1,
          1,
          "FILE"}},
        {"report", {{"-o", "--paper", "--title"}, {"-o"}, 1, 1, "FILE"}},
        {"ports", {{}, {}, 0, 0, ""}},
    };
    return kCommands;
}

bool takesValue(const std::string& option) {
    static const std::set<std::string> kFlags{"--trace", "--progress", "--json", "--quick",
                                              "--dry-run"};
    return !kFlags.contains(option);
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// "YYYY-MM-DDTHH:MM" with a real calendar date.
std::optional<ClockFields> parseClock(const std::string& text) {
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':')
        return std::nullopt;
    auto number = [&text](std::size_t at, std::size_t length) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(text[i])))
                return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const auto hour = number(11, 2), minute = number(14, 2);
    if (!year || !month || !day || !hour || !minute || *hour > 23 || *minute > 59)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year},
                                           std::chrono::month{unsigned(*month)},
                                           std::chrono::day{unsigned(*day)}};
    if (!date.ok())
        return std::nullopt;
    return clockFieldsFrom(*year, *month, *day, *hour, *minute);
}

// Stores one option's value; the message when the value is not one the option takes.
std::string apply(CliArguments& out, const std::string& option, const std::string& value) {
    if (option == "--model") {
        const std::string model = lower(value);
        if (model != "16vk" && model != "9vk")
            return "--model takes 16VK or 9VK, not \"" + value + "\".";
        out.model = model == "16vk" ? "16VK" : "9VK";
    } else if (option == "--video") {
        const std::string video = lower(value);
        if (video != "ntsc" && video != "pal")
            return "--video takes ntsc or pal, not \"" + value + "\".";
        out.isNtsc = video == "ntsc";
    } else if (option == "--clock") {
        out.clock = parseClock(value);
        if (!out.clock)
            return "--clock takes a date and time as YYYY-MM-DDTHH:MM, such as 2024-03-05T23:05, "
                   "not \"" +
                   value + "\".";
    } else if (option == "--firmware") {
        if (value != "338" && value != "337")
            return "--firmware takes 338 or 337, not \"" + value + "\".";
        out.firmware = value;
    } else if (option == "--unit-id") {
        const bool valid = value.size() == 3 && std::all_of(value.begin(), value.end(), [](char c) {
                               return kUnitAddressCharacters.find(c) != std::string_view::npos;
                           });
        if (!valid)
            return "--unit-id takes three characters of the unit address (0-9, :, <, >, A-Z, "
                   "a-z, space, comma, -, ., /), not \"" +
                   value + "\".";
        std::copy(value.begin(), value.end(), out.unitId.begin());
    } else if (option == "--port") {
        if (value.empty())
            return "--port takes Com1..Com4, a port name that qorzul-cli ports prints, or a device "
                   "path.";
        out.port = value;
    } else if (option == "-o") {
        if (value.empty())
            return "-o takes a file name.";
        out.output = value;
    } else if (option == "--paper") {
        const std::string paper = lower(value);
        if (paper != "a4" && paper != "letter")
            return "--paper takes a4 or letter, not \"" + value + "\".";
        out.paper = paper;
    } else if (option == "--title") {
        out.title = value;
    } else if (option == "--trace") {
        out.trace = true;
    } else if (option == "--progress") {
        out.progress = true;
    } else if (option == "--json") {
        out.json = true;
    } else if (option == "--quick") {
        out.quick = true;
    } else if (option == "--dry-run") {
        out.dryRun = true;
    } else if (option == "--changed-from") {
        if (value.empty())
            return "--changed-from takes the file the unit holds now.";
        out.changedFrom = value;
    }
    return {};
}

} // namespace

const char* CliArguments::usageText() {
    return R"(usage:
  qorzul-cli defaults [--model 16VK|9VK] [--video ntsc|pal] [--clock YYYY-MM-DDTHH:MM] -o FILE
  qorzul-cli read  --port PORT [--unit-id XYZ] [--quick] [--trace] [--progress] -o FILE
  qorzul-cli write --port PORT [--unit-id XYZ] [--firmware 338|337] [--trace] [--progress]
                   [--changed-from BASE] [--dry-run] FILE
  qorzul-cli key   --port PORT [--unit-id XYZ] [--trace] KEY [KEY...]
  qorzul-cli show  FILE [--json]
  qorzul-cli diff  FILE1 FILE2
  qorzul-cli check FILE
  qorzul-cli verify --port PORT [--unit-id XYZ] [--quick] [--changed-from BASE] [--trace]
                   [--progress] FILE
  qorzul-cli report FILE -o OUT.pdf [--paper a4|letter] [--title TEXT]
  qorzul-cli ports

  defaults  write the settings of a new unit to FILE (clock: the computer's, unless --clock)
  read      read the unit's whole configuration into FILE (about 49 s)
  write     check FILE, then write it into the unit (about 31 s)
  key       press keys of the unit's remote keyboard: 1..16, "Mon A", "Mov B", Program, Zoom,
            VCR/LIVE, Full, 4X, 9X, 16X, Up, Down, Left, Right, "Print Picture", Setup,
            "PGM Mon B", "PGM Mon A", "Flush Log", "Display Log", "Print Log" (any case),
            or a key code 0xNN
  show      every setting of FILE by name (--json: as one JSON object)
  diff      the settings that differ between two files
  check     check that FILE is a settings file a unit can take
  verify    read the unit and compare what it holds with FILE
  report    the configuration record of FILE as a PDF to print and hand over
  ports     the serial ports of this computer, one a line: the name --port takes, device,
            description, maker, USB vendor:product, serial number, and whether you can open
            it (each port is opened and closed again to find out)

  --quick             end each reply wait once the reply is whole and the line is quiet
                      (a read then takes about two thirds of its time; the same bytes)
  --changed-from BASE the unit holds BASE: write only the frames whose data differ between
                      BASE and FILE; verify reads back only the blocks that differ
  --dry-run           write: list the frames it would send and their time; sends nothing

  PORT      Com1..Com4, a port name as ports prints it (ttyUSB0, COM7), or a device path
            (/dev/ttyUSB0, /dev/serial/by-id/...)
  XYZ       the unit address, three characters; default 000
  --trace     each frame sent and each reply taken, in hex, on stderr
  --progress  a progress bar with the time remaining, on stderr

Defaults: --model 16VK, --video ntsc, --firmware 338, --unit-id 000, --paper a4.
Exit status: 0 success (diff, verify: no difference), 1 failure or a difference, 2 usage error.
)";
}

CliArguments::Parsed CliArguments::parse(const std::vector<std::string>& args) {
    Parsed parsed;
    CliArguments& out = parsed.arguments;
    if (args.empty()) {
        parsed.error = "No command given.";
        return parsed;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        out.help = true;
        return parsed;
    }
    const auto found = commands().find(args[0]);
    if (found == commands().end()) {
        parsed.error = "Unknown command \"" + args[0] + "\".";
        return parsed;
    }
    out.command = args[0];
    const CommandSpec& shape = found->second;

    std::set<std::string> given;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out.help = true;
            return parsed;
        }
        if (arg.size() < 2 || arg[0] != '-' || std::isdigit(static_cast<unsigned char>(arg[1]))) {
            out.operands.push_back(arg);
            continue;
        }
        std::string value;
        bool valueInline = false;
        if (const std::size_t equals = arg.find('='); equals != std::string::npos) {
            value = arg.substr(equals + 1);
            arg.resize(equals);
            valueInline = true;
        }
        if (!shape.options.contains(arg)) {
            parsed.error = "The command " + out.command + " takes no option " + arg + ".";
            return parsed;
        }
        if (!given.insert(arg).second) {
            parsed.error = "The option " + arg + " is given twice.";
            return parsed;
        }
        if (takesValue(arg) && !valueInline) {
            if (i + 1 >= args.size()) {
                parsed.error = "The option " + arg + " needs a value.";
                return parsed;
            }
            value = args[++i];
        } else if (!takesValue(arg) && valueInline) {
            parsed.error = "The option " + arg + " takes no value.";
            return parsed;
        }
        if (std::string message = apply(out, arg, value); !message.empty()) {
            parsed.error = message;
            return parsed;
        }
    }
    for (const std::string& option : shape.required) {
        // A dry run talks to no unit.
        if (option == "--port" && out.dryRun)
            continue;
        if (!given.contains(option)) {
            parsed.error = "The command " + out.command + " needs " + option +
                           (option == "-o" ? " FILE." : " PORT.");
            return parsed;
        }
    }
    const int operands = static_cast<int>(out.operands.size());
    if (operands < shape.leastOperands || operands > shape.mostOperands) {
        parsed.error =
            shape.mostOperands == 0
                ? "The command " + out.command +
                      (shape.options.contains("-o") ? " takes no file name but -o FILE."
                                                    : " takes no file name.")
                : "The command " + out.command + " takes " + shape.operandName +
                      (operands < shape.leastOperands ? "; missing." : "; too many given.");
        return parsed;
    }
    return parsed;
}

} // namespace qorzul
