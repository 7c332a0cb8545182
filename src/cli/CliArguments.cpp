#include "cli/CliArguments.h"

#include "image/ModeSettings.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <iterator>
#include <map>
#include <optional>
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

// "OPTION takes WHAT, not "VALUE".": the message for a value an option does not take.
std::string notTaken(std::string_view option, std::string_view what, const std::string& value) {
    return std::string(option) + " takes " + std::string(what) + ", not \"" + value + "\".";
}

// Stores one option's value; the message when the value is not one the option takes.
using ApplyOption = std::string (*)(CliArguments& out, const std::string& value);

template <bool CliArguments::*flag> std::string setFlag(CliArguments& out, const std::string&) {
    out.*flag = true;
    return {};
}

// A file or port name that must not be empty; whenEmpty is the message when it is.
std::string setName(std::string& name, const std::string& value, const char* whenEmpty) {
    if (value.empty())
        return whenEmpty;
    name = value;
    return {};
}

std::string setModel(CliArguments& out, const std::string& value) {
    const std::string model = lower(value);
    if (model != "16vk" && model != "9vk")
        return notTaken("--model", "16VK or 9VK", value);
    out.model = modelCode(model == "9vk");
    return {};
}

std::string setVideo(CliArguments& out, const std::string& value) {
    const std::string video = lower(value);
    if (video != "ntsc" && video != "pal")
        return notTaken("--video", "ntsc or pal", value);
    out.isNtsc = video == "ntsc";
    return {};
}

std::string setClock(CliArguments& out, const std::string& value) {
    out.clock = parseClock(value);
    if (!out.clock)
        return notTaken("--clock", "a date and time as YYYY-MM-DDTHH:MM, such as 2024-03-05T23:05",
                        value);
    return {};
}

std::string setFirmware(CliArguments& out, const std::string& value) {
    if (value != "338" && value != "337")
        return notTaken("--firmware", "338 or 337", value);
    out.firmware = value;
    return {};
}

std::string setUnitId(CliArguments& out, const std::string& value) {
    const bool valid = value.size() == 3 && std::all_of(value.begin(), value.end(), [](char c) {
                           return kUnitAddressCharacters.find(c) != std::string_view::npos;
                       });
    if (!valid)
        return notTaken("--unit-id",
                        "three characters of the unit address (0-9, :, <, >, A-Z, a-z, space, "
                        "comma, -, ., /)",
                        value);
    std::copy(value.begin(), value.end(), out.unitId.begin());
    return {};
}

std::string setPaper(CliArguments& out, const std::string& value) {
    const std::string paper = lower(value);
    if (paper != "a4" && paper != "letter")
        return notTaken("--paper", "a4 or letter", value);
    out.paper = paper;
    return {};
}

struct CliOption {
    std::string_view name;
    bool takesValue;
    ApplyOption apply;
};

// Every option of every command.
constexpr CliOption kCliOptions[] = {
    {"--model", true, setModel},
    {"--video", true, setVideo},
    {"--clock", true, setClock},
    {"--firmware", true, setFirmware},
    {"--unit-id", true, setUnitId},
    {"--port", true,
     [](CliArguments& out, const std::string& value) {
         return setName(out.port, value,
                        "--port takes Com1..Com4, a port name that qorzul-cli ports prints, a "
                        "device path, or tcp://HOST:PORT or rfc2217://HOST:PORT.");
     }},
    {"-o", true,
     [](CliArguments& out, const std::string& value) {
         return setName(out.output, value, "-o takes a file name.");
     }},
    {"--paper", true, setPaper},
    {"--title", true,
     [](CliArguments& out, const std::string& value) {
         out.title = value;
         return std::string();
     }},
    {"--trace", false, setFlag<&CliArguments::trace>},
    {"--progress", false, setFlag<&CliArguments::progress>},
    {"--json", false, setFlag<&CliArguments::json>},
    {"--quick", false, setFlag<&CliArguments::quick>},
    {"--dry-run", false, setFlag<&CliArguments::dryRun>},
    {"--changed-from", true,
     [](CliArguments& out, const std::string& value) {
         return setName(out.changedFrom, value,
                        "--changed-from takes the file the unit holds now.");
     }},
};

const CliOption* findCliOption(const std::string& name) {
    const auto found =
        std::find_if(std::begin(kCliOptions), std::end(kCliOptions),
                     [&name](const CliOption& option) { return option.name == name; });
    return found == std::end(kCliOptions) ? nullptr : found;
}

// The command args name first and its shape; none when there is no such command (error says why)
// or when help is asked for.
const CommandSpec* readCommand(const std::vector<std::string>& args, CliArguments& out,
                               std::string& error) {
    if (args.empty()) {
        error = "No command given.";
        return nullptr;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        out.help = true;
        return nullptr;
    }
    const auto found = commands().find(args[0]);
    if (found == commands().end()) {
        error = "Unknown command \"" + args[0] + "\".";
        return nullptr;
    }
    out.command = args[0];
    return &found->second;
}

// A word that does not start with '-' is an operand, and so are "-" and a negative number.
bool isOperand(const std::string& arg) {
    return arg.size() < 2 || arg[0] != '-' || std::isdigit(static_cast<unsigned char>(arg[1]));
}

// Reads the arguments after the command into out, in order; each step gives the message of the
// first argument refused, empty when all are taken.
class ArgumentReader {
public:
    ArgumentReader(const std::vector<std::string>& args, const CommandSpec& shape,
                   CliArguments& out)
        : m_args(args)
        , m_shape(shape)
        , m_out(out) {}

    // Every argument, then whether the command has what it needs; stops early at --help.
    std::string read() {
        std::string message = readArguments();
        if (message.empty() && !m_out.help)
            message = checkRequired();
        if (message.empty() && !m_out.help)
            message = checkOperands();
        return message;
    }

private:
    std::string readArguments() {
        for (m_next = 1; m_next < m_args.size(); ++m_next) {
            const std::string& arg = m_args[m_next];
            if (arg == "--help" || arg == "-h") {
                m_out.help = true;
                return {};
            }
            if (isOperand(arg)) {
                m_out.operands.push_back(arg);
                continue;
            }
            if (std::string message = readOption(arg); !message.empty())
                return message;
        }
        return {};
    }

    // An option, as "--name value" or "--name=value", and its value.
    std::string readOption(std::string name) {
        std::optional<std::string> inlineValue;
        if (const std::size_t equals = name.find('='); equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name.resize(equals);
        }
        const CliOption* option = findCliOption(name);
        if (!option || !m_shape.options.contains(name))
            return "The command " + m_out.command + " takes no option " + name + ".";
        if (!m_given.insert(name).second)
            return "The option " + name + " is given twice.";
        if (!option->takesValue && inlineValue)
            return "The option " + name + " takes no value.";
        if (option->takesValue && !inlineValue) {
            if (m_next + 1 >= m_args.size())
                return "The option " + name + " needs a value.";
            inlineValue = m_args[++m_next];
        }
        return option->apply(m_out, inlineValue.value_or(""));
    }

    std::string checkRequired() const {
        for (const std::string& option : m_shape.required) {
            // A dry run talks to no unit.
            if (option == "--port" && m_out.dryRun)
                continue;
            if (!m_given.contains(option))
                return "The command " + m_out.command + " needs " + option +
                       (option == "-o" ? " FILE." : " PORT.");
        }
        return {};
    }

    std::string checkOperands() const {
        const int operands = static_cast<int>(m_out.operands.size());
        if (operands >= m_shape.leastOperands && operands <= m_shape.mostOperands)
            return {};
        if (m_shape.mostOperands == 0)
            return "The command " + m_out.command +
                   (m_shape.options.contains("-o") ? " takes no file name but -o FILE."
                                                   : " takes no file name.");
        return "The command " + m_out.command + " takes " + m_shape.operandName +
               (operands < m_shape.leastOperands ? "; missing." : "; too many given.");
    }

    const std::vector<std::string>& m_args;
    const CommandSpec& m_shape;
    CliArguments& m_out;
    std::size_t m_next = 1;        // the argument being read
    std::set<std::string> m_given; // the options given so far
};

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

  PORT      Com1..Com4, a port name as ports prints it (ttyUSB0, COM7), a device path
            (/dev/ttyUSB0, /dev/serial/by-id/...), or a unit behind a serial device server:
            tcp://HOST:PORT      raw TCP; set 1200 baud 8N1 on the server
                                 (ser2net: accepter tcp,4001)
            rfc2217://HOST:PORT  Telnet Com Port Control; qorzul-cli sets 1200 8N1 itself
                                 (ser2net: accepter telnet(rfc2217),tcp,2217)
            The network may bunch the paced bytes: check a write with verify.
  XYZ       the unit address, three characters; default 000
  --trace     each frame sent and each reply taken, in hex, on stderr
  --progress  a progress bar with the time remaining, on stderr

Defaults: --model 16VK, --video ntsc, --firmware 338, --unit-id 000, --paper a4.
Exit status: 0 success (diff, verify: no difference), 1 failure or a difference, 2 usage error.
)";
}

CliArguments::Parsed CliArguments::parse(const std::vector<std::string>& args) {
    Parsed parsed;
    if (const CommandSpec* shape = readCommand(args, parsed.arguments, parsed.error))
        parsed.error = ArgumentReader(args, *shape, parsed.arguments).read();
    return parsed;
}

} // namespace qorzul
