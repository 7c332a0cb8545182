/*
 * Turns the words of a qorzul-cli command line into a CliArguments, or into the message that says
 * what is wrong with them. Two tables drive it: commands() holds the shape of each command, and
 * kCliOptions the setter and help text of each option; the parser and the usage text both read
 * them. parse() finds the command first, lets an ArgumentReader run the option setters and the
 * checks, and then fills in default ranges and drops repeated addresses. From the setters up to
 * parse(), an empty message means accepted.
 */
#include "cli/CliArguments.h"

#include "image/ModeSettings.h"
#include "link/NetworkAddress.h"
#include "link/PortNames.h"
#include "options/OptionReader.h"
#include "options/UsageText.h"
#include "transfer/SiteScan.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>

namespace qorzul {

namespace {

// One command: the options it takes in the order its synopsis shows them, those it needs, and
// its operands, the last of which may repeat up to mostOperands.
struct CliCommand {
    // One word, or two joined by a single space as in "site new"; readArguments counts the words
    // by looking for that space.
    std::string_view name;
    // Each name here must also stand in kCliOptions, since synopsisOf looks it up there and uses
    // the entry found without a test for none.
    std::vector<std::string_view> options;
    // A subset of options. The missing-option message knows two endings, FILE for -o and PORT for
    // the others, so a new kind of required option needs its own.
    std::vector<std::string_view> required;
    std::vector<std::string_view> operands;
    // At least operands.size(). Equal to it, the count is fixed; larger, the last operand may
    // repeat: key has one named operand and takes 1 to 1000 keys.
    int mostOperands = 0;
    std::string_view summary; // what the usage text says it does

    bool takes(std::string_view option) const {
        return std::find(options.begin(), options.end(), option) != options.end();
    }
    int leastOperands() const { return static_cast<int>(operands.size()); }
};

// Every command, in the order the usage text lists them.
const std::vector<CliCommand>& commands() {
    // Built once, on the first call, and kept until the program ends, so the CliCommand pointer
    // that readCommand returns into it stays valid.
    static const std::vector<CliCommand> kCommands{
        {"defaults",
         {"--model", "--video", "--clock", "-o"},
         {"-o"},
         {},
         0,
         "write the settings of a new unit to OUT (clock: the computer's, unless --clock)"},
        {"scan",
         {"--port", "--from", "--to", "--units", "--wait", "--trace", "--trace-file", "--progress"},
         {"--port"},
         {},
         0,
         "ask each address (default 000 to 099) for its system block, and each that answers for "
         "camera 1's, and list the units: address, model, video standard and how soon the answer "
         "started; an address where two units answer, or where the line is at fault, is named "
         "with what was seen"},
        {"test-line",
         {"--port", "--unit-id", "--model", "--video", "--json", "--trace", "--trace-file"},
         {"--port"},
         {},
         0,
         "ask the unit at the address for its system block (and camera 1's, to tell one unit "
         "from two) with the whole 2.5 s wait and say what the line showed: a unit and how soon "
         "it answered, its model, video standard and the characters it sends past the last "
         "position; a line that gives back what is sent; nothing, with the likely causes; "
         "characters no unit sends; two units at one address. On Linux it also names what "
         "takes a serial adapter away (another program holding it, ModemManager, brltty, a "
         "group you are not in, a slow latency timer), each with its remedy"},
        {"read",
         {"--port", "--unit-id", "--units", "--from", "--to", "--quick", "--trace", "--trace-file",
          "--progress", "-o"},
         {"--port", "-o"},
         {},
         0,
         "read the unit's whole configuration into OUT (about 49 s); with --units or --from and "
         "--to, each unit into OUT/unit-XYZ.txt, OUT a folder"},
        {"write",
         {"--port", "--unit-id", "--units", "--from", "--to", "--firmware", "--trace",
          "--trace-file", "--progress", "--changed-from", "--verify", "--quick", "--dry-run"},
         {"--port"},
         {"FILE"},
         1,
         "check FILE, then write it into the unit (about 31 s); with --units or --from and --to, "
         "into each unit in turn"},
        {"key",
         {"--port", "--unit-id", "--trace", "--trace-file"},
         {"--port"},
         {"KEY"},
         1000,
         "press keys of the unit's remote keyboard: 1..16, \"Mon A\", \"Mov B\", Program, Zoom, "
         "VCR/LIVE, Full, 4X, 9X, 16X, Up, Down, Left, Right, \"Print Picture\", Setup, \"PGM Mon "
         "B\", \"PGM Mon A\", \"Flush Log\", \"Display Log\", \"Print Log\" (any case), or a key "
         "code 0xNN"},
        {"show", {"--json"}, {}, {"FILE"}, 1, "every setting of FILE by name"},
        {"diff", {}, {}, {"FILE1", "FILE2"}, 2, "the settings that differ between two files"},
        {"check", {}, {}, {"FILE"}, 1, "check that FILE is a settings file a unit can take"},
        {"verify",
         {"--port", "--unit-id", "--quick", "--changed-from", "--trace", "--trace-file",
          "--progress"},
         {"--port"},
         {"FILE"},
         1,
         "read the unit and compare what it holds with FILE"},
        {"report",
         {"--paper", "--title", "-o"},
         {"-o"},
         {"FILE"},
         1,
         "the configuration record of FILE as a PDF in OUT, to print and hand over"},
        {"site new",
         {"--port", "--from", "--to", "--units", "--quick", "--force", "--trace", "--trace-file",
          "--progress"},
         {"--port"},
         {"FOLDER"},
         1,
         "scan (default 000 to 099), read each unit found into FOLDER/unit-XYZ.txt and write the "
         "site file FOLDER/site.txt: the port, and each unit's address, name (empty: yours to "
         "give), model, video standard and file"},
        {"site apply",
         {"--port", "--keep", "--firmware", "--dry-run", "--trace", "--trace-file", "--progress"},
         {},
         {"FOLDER", "FILE"},
         2,
         "make FILE each unit's configuration, each keeping its own camera titles (or what --keep "
         "names, remembered in the site file): write each unit only the frames that differ from "
         "its file, read them back, and only then update its file; one line a unit"},
        {"site check",
         {"--port", "--json", "--metrics", "--trace", "--trace-file", "--progress"},
         {},
         {"FOLDER"},
         1,
         "read each unit (quick read) and compare it with its file, the unit's clock aside: "
         "holds its configuration, differs (in which settings), no reply, other model, shared "
         "address. A unit that differs is kept in the backups. Exit status 0 all hold, 1 some "
         "differ and all were read, 3 some could not be read, 2 usage or a site that cannot be "
         "used"},
        {"site report",
         {"--paper", "-o"},
         {"-o"},
         {"FOLDER"},
         1,
         "the site's record as one PDF in OUT: a first page listing the units (address, name, "
         "model, standard, when each was last checked and what the check found), then each "
         "unit's configuration record with its name in the header"},
        {"ports",
         {},
         {},
         {},
         0,
         "the serial ports of this computer, one a line: the name --port takes, device, "
         "description, maker, USB vendor:product, serial number, and whether you can open it "
         "(each port is opened and closed again to find out)"},
    };
    return kCommands;
}

std::string lower(std::string text) {
    // The cast to unsigned char matters: tolower is undefined for most negative values, which a
    // plain char can hold for a non-ASCII byte.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// "YYYY-MM-DDTHH:MM" with a real calendar date.
std::optional<ClockFields> parseClock(const std::string& text) {
    // The length is tested first, so the fixed positions used here and by number() below lie
    // inside the text.
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':')
        return std::nullopt;
    // Reads length digits from at on, adding one decimal place at a time: "23" gives 2, then 2 *
    // 10 + 3. std::stoi would accept a leading sign or space; here each character must be a digit.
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
    // Hour and minute are limited here; year, month and day go to the calendar check below, which
    // knows the length of each month.
    if (!year || !month || !day || !hour || !minute || *hour > 23 || *minute > 59)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year},
                                           std::chrono::month{unsigned(*month)},
                                           std::chrono::day{unsigned(*day)}};
    // ok() refuses month 13 and day 0, and also 29 February in a year that is not a leap year.
    if (!date.ok())
        return std::nullopt;
    return clockFieldsFrom(*year, *month, *day, *hour, *minute);
}

// "OPTION takes WHAT, not "VALUE".": the message for a value an option does not take.
std::string notTaken(std::string_view option, std::string_view what, const std::string& value) {
    return std::string(option) + " takes " + std::string(what) + ", not \"" + shownText(value) +
           "\".";
}

// The flag is a template argument, so each use in kCliOptions becomes a plain function with the
// same signature as the setters that take a value. The option's name and value are ignored and
// nothing can be refused.
template <bool CliArguments::*flag>
std::string setFlag(CliArguments& out, const std::string&, const std::string&) {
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

// --port: any name but an empty one; a value written as an address ("SCHEME://...") must be a
// network port qorzul speaks, in its form.
std::string setPort(CliArguments& out, const std::string&, const std::string& value) {
    // The parsed address is thrown away: this only tests the form, so a bad one is reported while
    // the arguments are read, and out.port gets the text as typed. A name without a scheme is not
    // looked up here, only tested for being empty.
    if (NetworkAddress::hasScheme(value)) {
        Message error;
        if (!NetworkAddress::parse(value, error))
            return error.english();
    }
    return setName(out.port, value,
                   "--port takes Com1..Com4, a port name that qorzul-cli ports prints, a device "
                   "path, or tcp://HOST:PORT or rfc2217://HOST:PORT.");
}

std::string setModel(CliArguments& out, const std::string&, const std::string& value) {
    const std::string model = lower(value);
    if (model != "16vk" && model != "9vk")
        return notTaken("--model", "16VK or 9VK", value);
    out.model = modelCode(model == "9vk");
    // Tells a model that was asked for from the default, which out.model alone cannot.
    out.modelGiven = true;
    return {};
}

std::string setVideo(CliArguments& out, const std::string&, const std::string& value) {
    const std::string video = lower(value);
    if (video != "ntsc" && video != "pal")
        return notTaken("--video", "ntsc or pal", value);
    out.isNtsc = video == "ntsc";
    out.videoGiven = true;
    return {};
}

std::string setClock(CliArguments& out, const std::string&, const std::string& value) {
    // Assigned before the test, so a refused value leaves clock empty rather than at an earlier
    // value.
    out.clock = parseClock(value);
    if (!out.clock)
        return notTaken("--clock", "a date and time as YYYY-MM-DDTHH:MM, such as 2024-03-05T23:05",
                        value);
    return {};
}

std::string setFirmware(CliArguments& out, const std::string&, const std::string& value) {
    if (value != "338" && value != "337")
        return notTaken("--firmware", "338 or 337", value);
    out.firmware = value;
    return {};
}

// --keep: names joined by commas; each is checked against the settings when the site is applied.
std::string setKeep(CliArguments& out, const std::string&, const std::string& value) {
    // The loop runs once for each item between commas. min turns find's npos into the end of the
    // text, so the last item is cut there and start becomes size + 1, which ends the loop. For
    // "title, camera03" the comma is at 5, start goes to 6, and the second round takes "
    // camera03".
    std::size_t start = 0;
    while (start <= value.size()) {
        const std::size_t comma = std::min(value.find(',', start), value.size());
        std::string item = value.substr(start, comma - start);
        // Blanks around an item are dropped. For an item of blanks alone the first erase empties
        // it; the second then gets npos + 1, which is 0, and erases nothing from an empty string.
        item.erase(0, item.find_first_not_of(' '));
        item.erase(item.find_last_not_of(' ') + 1);
        if (!item.empty())
            out.keep.push_back(item);
        start = comma + 1;
    }
    // Empty items are skipped, so "title,,system" gives two names, but a list with no name at all,
    // such as ",", is refused.
    if (out.keep.empty())
        return "--keep takes setting names joined by commas, such as title,system.language.";
    return {};
}

std::string setUnitId(CliArguments& out, const std::string&, const std::string& value) {
    // The length test comes first and also guards the copy below: exactly three characters go into
    // unitId.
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

std::string setPaper(CliArguments& out, const std::string&, const std::string& value) {
    const std::string paper = lower(value);
    if (paper != "a4" && paper != "letter")
        return notTaken("--paper", "a4 or letter", value);
    out.paper = paper;
    return {};
}

// "001,002,A07": addresses of three characters of the unit-address lists, joined by commas. An
// address may itself hold a comma or a space, so the list is read three characters at a time.
std::string setUnits(CliArguments& out, const std::string&, const std::string& value) {
    out.units.clear();
    // Each step covers three characters and the comma after them. "001,002,A07" has 11 characters,
    // so at is 0, 4 and 8 and the loop ends at 12. The bound is size + 1 so that an empty list, or
    // the empty place after a closing comma ("001," with at 4), still gets a round and is refused.
    for (std::size_t at = 0; at < value.size() + 1; at += 4) {
        const std::string address = value.substr(at, 3);
        // Three tests: full length, characters from the address lists, and either the end of the
        // text or a comma right behind. In "0,1,002" the comma at 1 belongs to the first address
        // and the one at 3 separates.
        const bool valid =
            address.size() == 3 &&
            address.find_first_not_of(kUnitAddressCharacters) == std::string::npos &&
            (at + 3 == value.size() || (at + 3 < value.size() && value[at + 3] == ','));
        if (!valid)
            return notTaken("--units",
                            "unit addresses of three characters of the unit-address lists, "
                            "joined by commas (001,002,A07)",
                            value);
        out.units.push_back(
            {std::uint8_t(address[0]), std::uint8_t(address[1]), std::uint8_t(address[2])});
    }
    return {};
}

// --from and --to: an address made of three digits.
template <std::optional<int> CliArguments::*end>
std::string setRangeEnd(CliArguments& out, const std::string& option, const std::string& value) {
    // Both ends share this code; the template argument picks the field and option puts the right
    // name in the message. Exactly three digits keep stoi from failing and the result within 0 to
    // 999, which addressOf relies on.
    const bool digits = value.size() == 3 && std::all_of(value.begin(), value.end(), [](char c) {
                            return std::isdigit(static_cast<unsigned char>(c));
                        });
    if (!digits)
        return notTaken(option, "an address of three digits, 000..999", value);
    out.*end = std::stoi(value);
    return {};
}

std::string setWait(CliArguments& out, const std::string&, const std::string& value) {
    // At most four digits, so stoi below cannot overflow; it runs only when this test passed, as
    // || stops at the first true side. 0350 is taken as 350, and both 50 and 2500 are allowed.
    const bool digits =
        !value.empty() && value.size() <= 4 && std::all_of(value.begin(), value.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        });
    if (!digits || std::stoi(value) < 50 || std::stoi(value) > 2500)
        return notTaken("--wait", "milliseconds 50..2500", value);
    out.waitMs = std::stoi(value);
    return {};
}

using CliOption = Option<CliArguments>;

// Every option of every command, in the order the usage text explains them.
constexpr CliOption kCliOptions[] = {
    {"--port", "PORT", setPort,
     "Com1..Com4, a port name as ports prints it (ttyUSB0, COM7), a device path "
     "(/dev/ttyUSB0, /dev/serial/by-id/...), or a unit behind a serial device server: "
     "tcp://HOST:PORT (raw TCP; set 1200 baud 8N1 on the server, e.g. ser2net's accepter "
     "tcp,4001) or rfc2217://HOST:PORT (Telnet Com Port Control; qorzul-cli sets 1200 8N1 "
     "itself, e.g. ser2net's accepter telnet(rfc2217),tcp,2217). The network may bunch the "
     "paced bytes: check a write with verify"},
    {"--unit-id", "XYZ", setUnitId, "the unit address, three characters (default 000)"},
    {"--units", "LIST", setUnits,
     "scan, read, write, site new: the unit addresses to ask, joined by commas (001,002,A07); any "
     "three "
     "characters of the System page's address lists. An address given twice is taken once"},
    {"--from", "XYZ", setRangeEnd<&CliArguments::from>,
     "scan, read, write, site new: with --to, the addresses made of digits from XYZ (default 000)"},
    {"--to", "XYZ", setRangeEnd<&CliArguments::to>,
     "scan, read, write, site new: with --from, the addresses made of digits up to XYZ (default "
     "099)"},
    {"--wait", "MS", setWait,
     "scan: how long an address may take to start its answer before it is taken as empty "
     "(default 350; up to 2500, the whole reply wait, for units that answer late)"},
    {"--verify", "", setFlag<&CliArguments::verify>,
     "write to each unit: read back what was written and compare it with FILE"},
    {"-o", "OUT",
     [](CliArguments& out, const std::string&, const std::string& value) {
         // setName needs a field and a message, which the table's setter signature has no room
         // for, so the lambda supplies them.
         return setName(out.output, value, "-o takes a file name.");
     },
     "the file written: the settings (defaults, read) or the PDF (report, site report); read of "
     "each unit: the folder"},
    {"--model", "16VK|9VK", setModel,
     "defaults: the unit's model (default 16VK); test-line: the model the unit should be, "
     "said when it differs"},
    {"--video", "ntsc|pal", setVideo,
     "defaults: the unit's video standard (default ntsc); test-line: the standard the unit "
     "should use, said when it differs"},
    {"--clock", "YYYY-MM-DDTHH:MM", setClock,
     "defaults: the unit's clock (default: the computer's clock now)"},
    {"--firmware", "338|337", setFirmware,
     "write, site apply: the units' firmware revision (default 338)"},
    {"--quick", "", setFlag<&CliArguments::quick>,
     "take the first reply with the full wait, every later one as soon as it holds as many "
     "characters past its last position (a read then takes about two thirds of its time; the "
     "same bytes, or it stops and says why); write: the read-back of --verify"},
    {"--changed-from", "BASE",
     [](CliArguments& out, const std::string&, const std::string& value) {
         return setName(out.changedFrom, value,
                        "--changed-from takes the file the unit holds now.");
     },
     "the unit holds BASE: write only the frames whose data differ between BASE and FILE; "
     "verify reads back only the blocks that differ"},
    {"--dry-run", "", setFlag<&CliArguments::dryRun>,
     "write, site apply: list the frames it would send and their time; sends nothing"},
    {"--force", "", setFlag<&CliArguments::force>,
     "site new: replace the site file of FOLDER when there is one"},
    {"--keep", "LIST", setKeep,
     "site apply: the settings each unit keeps as its own, joined by commas: names as show "
     "prints them (camera03.title), a camera's setting for every camera (title), or the start of "
     "names (camera03); default title, the sixteen camera titles"},
    {"--metrics", "FILE",
     [](CliArguments& out, const std::string&, const std::string& value) {
         return setName(out.metrics, value, "--metrics takes a file name.");
     },
     "site check: write each unit's outcome, whether it answered and the check's time to FILE "
     "in the node exporter's textfile format (written whole, then renamed)"},
    {"--trace", "", setFlag<&CliArguments::trace>,
     "each frame sent and each reply taken, in hex, on stderr"},
    {"--trace-file", "FILE",
     [](CliArguments& out, const std::string&, const std::string& value) {
         return setName(out.traceFile, value, "--trace-file takes a file name.");
     },
     "write what went over the line in this run, each byte each way with its time, and the "
     "port's name, device, USB vendor:product and settings to FILE, to attach when asking for "
     "help (nothing else of yours is in it)"},
    {"--progress", "", setFlag<&CliArguments::progress>,
     "a progress bar with the time remaining, on stderr"},
    {"--json", "", setFlag<&CliArguments::json>,
     "show: the settings as one JSON object; test-line: the findings as one JSON object; site "
     "check: each unit's outcome and the site's totals as one JSON object"},
    {"--paper", "a4|letter", setPaper, "report, site report: the paper size (default a4)"},
    {"--title", "TEXT",
     [](CliArguments& out, const std::string&, const std::string& value) {
         out.title = value;
         return std::string();
     },
     "report: the record's title (default: the standard title)"},
};

// The column where the usage text's descriptions start.
constexpr std::size_t kHelpColumn = 22;

// The command args name first and its shape; none when there is no such command (error says why)
// or when help is asked for.
const CliCommand* readCommand(const std::vector<std::string>& args, CliArguments& out,
                              std::string& error) {
    if (args.empty()) {
        error = "No command given.";
        return nullptr;
    }
    // Gives a null result with no error set: parse then skips the ArgumentReader and reports no
    // mistake.
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        out.help = true;
        return nullptr;
    }
    if (args[0] == "--version") {
        out.version = true;
        return nullptr;
    }
    // The site's commands are two words: "site check".
    std::string name = args[0];
    if (name == "site") {
        // A second word that starts with '-' is an option, so the command's other half is absent.
        // The empty test guards the look at its first character.
        if (args.size() < 2 || args[1].empty() || args[1][0] == '-') {
            error = "The command site takes new, apply, check or report.";
            return nullptr;
        }
        // Joined with one space to match the table's names; an unknown second word, as in "site
        // list", falls to the unknown-command message below with both words.
        name += " " + args[1];
    }
    const auto found = std::find_if(commands().begin(), commands().end(),
                                    [&name](const CliCommand& c) { return c.name == name; });
    if (found == commands().end()) {
        error = "Unknown command \"" + name + "\".";
        return nullptr;
    }
    // Set only once the command is known, so an error before this leaves command untouched.
    out.command = name;
    return &*found;
}

// A word that does not start with '-' is an operand, and so are "-" and a negative number.
bool isOperand(const std::string& arg) {
    // The order keeps arg[1] inside the text, as the length is tested first. "-5" and an empty
    // word are operands; "-o" and "--port" are options.
    return arg.size() < 2 || arg[0] != '-' || std::isdigit(static_cast<unsigned char>(arg[1]));
}

// "A", "A and B", "A, B and C".
std::string namesOf(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

// The operands of a command as its synopsis shows them: "FILE1 FILE2", "KEY [KEY...]".
std::string operandsOf(const CliCommand& command) {
    // Built by appending: GCC 12 warns falsely on a literal + std::string at -O2.
    std::string text;
    for (std::string_view operand : command.operands) {
        if (!text.empty())
            text += ' ';
        text += operand;
    }
    // Only a command whose count may grow shows the repeat: key, with 1 and 1000, gives "KEY
    // [KEY...]", while write, with 1 and 1, gives "FILE".
    if (command.mostOperands > command.leastOperands() && !command.operands.empty()) {
        text += " [";
        text += command.operands.back();
        text += "...]";
    }
    return text;
}

// Reads the arguments after the command into out, in order; each step gives the message of the
// first argument refused, empty when all are taken.
class ArgumentReader {
public:
    // Keeps references to all three, and the lambda one to command, so they must outlive the
    // reader; parse uses it as a temporary within one expression. The lambda narrows the shared
    // option table to what this command takes, and onceEach makes a second use of an option a
    // fault.
    ArgumentReader(const std::vector<std::string>& args, const CliCommand& command,
                   CliArguments& out)
        : m_args(args)
        , m_command(command)
        , m_out(out)
        , m_options(kCliOptions, {.valueAfterEquals = true, .onceEach = true}, out,
                    [&command](std::string_view name) { return command.takes(name); }) {}

    // Every argument, then whether the command has what it needs; stops early at --help.
    std::string read() {
        // The first message wins, so the order decides what the user hears when several things are
        // wrong: write with neither --port nor FILE is told about the port. Once --help is seen
        // the checks are skipped, as an incomplete command is fine when only help is wanted.
        std::string message = readArguments();
        if (message.empty() && !m_out.help)
            message = checkRequired();
        if (message.empty() && !m_out.help)
            message = checkOperands();
        if (message.empty() && !m_out.help)
            message = checkSite();
        return message;
    }

private:
    std::string readArguments() {
        // Skips the command itself: one word, or two for "site check", whose name readCommand
        // stored with a space.
        const std::size_t words = m_out.command.find(' ') == std::string::npos ? 1 : 2;
        for (std::size_t next = words; next < m_args.size(); ++next) {
            const std::string& arg = m_args[next];
            // Ends the reading at once; arguments before it have been taken already, and those
            // after it are not looked at.
            if (arg == "--help" || arg == "-h") {
                m_out.help = true;
                return {};
            }
            if (isOperand(arg)) {
                m_out.operands.push_back(arg);
                continue;
            }
            if (std::string message = describe(m_options.read(m_args, next)); !message.empty())
                return message;
        }
        return {};
    }

    // Words each fault with the command's or the option's name. Only a refused value brings its
    // own text, the message its setter returned.
    std::string describe(const OptionError& error) const {
        const std::string& name = error.option;
        switch (error.fault) {
        case OptionFault::none:
            return {};
        case OptionFault::unknown:
            return "The command " + m_out.command + " takes no option " + name + ".";
        case OptionFault::repeated:
            return "The option " + name + " is given twice.";
        case OptionFault::valueGiven:
            return "The option " + name + " takes no value.";
        case OptionFault::valueMissing:
            return "The option " + name + " needs a value.";
        case OptionFault::refused:
            return error.message;
        }
        return {};
    }

    std::string checkRequired() const {
        for (std::string_view option : m_command.required) {
            // A dry run talks to no unit.
            if (option == "--port" && m_out.dryRun)
                continue;
            if (!m_options.given(option))
                return "The command " + m_out.command + " needs " + std::string(option) +
                       (option == "-o" ? " FILE." : " PORT.");
        }
        return {};
    }

    // The addresses of a site: --units, or --from with --to (scan: 000 to 099 when none).
    std::string checkSite() const {
        // True with one end alone too, which lets the second test below catch a lone --from or
        // --to.
        const bool range = m_out.from || m_out.to;
        if (range && !m_out.units.empty())
            return "Give either --units or --from and --to, not both.";
        if (range && !(m_out.from && m_out.to))
            return "--from and --to go together.";
        // Both ends are known to be set here, so they can be read. Equal ends pass and mean one
        // address; --from 010 --to 005 is refused.
        if (range && *m_out.from > *m_out.to)
            return "--from " + addressOf(*m_out.from) + " comes after --to " +
                   addressOf(*m_out.to) + "; nothing was sent.";
        if (m_out.verify && m_out.units.empty() && !range)
            return "--verify goes with --units or --from and --to.";
        // A write waits for no reply: --quick is for the read-back of a write to each.
        if (m_out.command == "write" && m_out.quick && !m_out.verify)
            return m_out.units.empty() && !range
                       ? "The command write takes no option --quick."
                       : "--quick goes with --verify: a write waits for no reply.";
        return {};
    }

    // Pads with zeros to three digits: 7 gives "007". A number above 999 would make 3 -
    // text.size() wrap round; setRangeEnd admits none.
    static std::string addressOf(int n) {
        std::string text = std::to_string(n);
        return std::string(3 - text.size(), '0') + text;
    }

    std::string checkOperands() const {
        const int operands = static_cast<int>(m_out.operands.size());
        if (operands >= m_command.leastOperands() && operands <= m_command.mostOperands)
            return {};
        // Commands without operands get their own wording, since "takes" followed by an empty list
        // would say nothing. Those with -o point to it, as that is where their file name goes.
        if (m_command.mostOperands == 0)
            return "The command " + m_out.command +
                   (m_command.takes("-o") ? " takes no file name but -o FILE."
                                          : " takes no file name.");
        const std::string takes =
            "The command " + m_out.command + " takes " + operandsOf(m_command);
        if (operands > m_command.mostOperands)
            return takes + "; too many given.";
        // Here fewer operands than the minimum were given, so begin() + operands is inside the
        // list and the names not reached are the ones missing. For diff with one file this leaves
        // FILE2, and the message ends "takes FILE1 FILE2; FILE2 is missing."
        const std::vector<std::string_view> missing(m_command.operands.begin() + operands,
                                                    m_command.operands.end());
        return takes + "; " + namesOf(missing) + (missing.size() == 1 ? " is" : " are") +
               " missing.";
    }

    const std::vector<std::string>& m_args;
    const CliCommand& m_command;
    CliArguments& m_out;
    OptionReader<CliArguments> m_options;
};

// "qorzul-cli NAME [--option VALUE] --needed VALUE OPERANDS", wrapped under the options.
std::string synopsisOf(const CliCommand& command, std::size_t nameWidth) {
    std::string first = "  qorzul-cli " + std::string(command.name);
    // The text before the name takes 13 characters, and one blank follows the widest name. With
    // "site report", 11 long, the options of each command start at column 25, counted from 0. max
    // keeps resize from cutting a longer name.
    first.resize(std::max(first.size(), 13 + nameWidth + 1), ' ');
    std::vector<std::string> pieces;
    for (std::string_view name : command.options) {
        const auto option = std::find_if(std::begin(kCliOptions), std::end(kCliOptions),
                                         [name](const CliOption& o) { return o.name == name; });
        const std::string term = UsageText::term(name, option->value);
        const bool needed = std::find(command.required.begin(), command.required.end(), name) !=
                            command.required.end();
        pieces.push_back(needed ? term : "[" + term + "]");
    }
    if (const std::string operands = operandsOf(command); !operands.empty())
        pieces.push_back(operands);
    return UsageText::wrap(first, pieces, first.size());
}

std::string makeUsageText() {
    // The widest name has to be known before the first synopsis is built, hence a loop of its own.
    std::size_t nameWidth = 0;
    for (const CliCommand& command : commands())
        nameWidth = std::max(nameWidth, command.name.size());
    std::string text = "usage:\n";
    for (const CliCommand& command : commands())
        text += synopsisOf(command, nameWidth);
    text += "  qorzul-cli --help | --version\n\n";
    for (const CliCommand& command : commands())
        text += UsageText::entry(command.name, command.summary, nameWidth + 4);
    text += '\n';
    text += UsageText::options<CliArguments>(kCliOptions, kHelpColumn);
    text += "\nWhen the line does not work, test-line names the cause. To ask for help, attach "
            "the file that --trace-file FILE writes for the command that failed.\n";
    // The numbers are written out as text here; nothing in this function ties them to what the
    // commands return, so the two have to be changed together.
    return text + "\nExit status: 0 success (diff, verify: no difference; scan: every answer "
                  "was one unit's; test-line: one unit answered), 1 failure, a difference or a "
                  "fault seen on the line, 2 usage "
                  "error. site check has its own, so that a scheduled check tells a changed unit "
                  "from a line that is down: 0 every unit holds its configuration, 1 at least one "
                  "differs and all were read, 3 at least one could not be read (no reply, the "
                  "port), 2 usage or a site file that cannot be used.\n";
}

// An address given more than once is taken once, where it was first given; the notes say so.
std::vector<std::string> keepEachUnitOnce(CliArguments& out) {
    std::vector<std::string> notes;
    std::vector<std::array<std::uint8_t, 3>> kept;
    std::map<std::array<std::uint8_t, 3>, int> given;
    // ++given[unit] is 1 at the first sight of an address, which keeps the first-given order that
    // the map alone would lose. For 001,002,001 kept is 001, 002 and the count of 001 is 2.
    for (const auto& unit : out.units)
        if (++given[unit] == 1)
            kept.push_back(unit);
    // The word for the note: scan asks, write writes, and the other commands that take a list,
    // read and site new, read.
    const char* done = out.command == "scan"    ? "asked"
                       : out.command == "write" ? "written"
                                                : "read";
    // A second loop, because a count is final only when the whole list has been seen. It walks
    // kept, so each repeated address gets one note, such as "001 is given twice; it is asked
    // once."
    for (const auto& unit : kept) {
        const int times = given[unit];
        if (times > 1)
            notes.push_back(std::string(unit.begin(), unit.end()) + " is given " +
                            (times == 2 ? std::string("twice") : std::to_string(times) + " times") +
                            "; it is " + done + " once.");
    }
    out.units = std::move(kept);
    return notes;
}

} // namespace

const char* CliArguments::usageText() {
    // Built at the first call and kept, so the pointer returned stays valid until the program's
    // statics are destroyed.
    static const std::string text = makeUsageText();
    return text.c_str();
}

CliArguments::Parsed CliArguments::parse(const std::vector<std::string>& args) {
    Parsed parsed;
    // A null shape means an error, help or version, and there is nothing more to read. The steps
    // below then find no command, range or list to work on.
    if (const CliCommand* shape = readCommand(args, parsed.arguments, parsed.error))
        parsed.error = ArgumentReader(args, *shape, parsed.arguments).read();
    CliArguments& out = parsed.arguments;
    // Filled in after the checks, which take a set end as one the user gave. Only scan and site
    // new have a default range; read and write without a list or range go to one unit.
    if (parsed.error.empty() && (out.command == "scan" || out.command == "site new") &&
        out.units.empty() && !out.from)
        out.from = 0, out.to = 99;
    // Both ends are tested, because a reading cut short by --help skips checkSite and can leave
    // one end alone. From here a range is a plain list like the one --units gives.
    if (parsed.error.empty() && out.from && out.to)
        out.units = SiteScan::numericRange(*out.from, *out.to);
    if (parsed.error.empty())
        parsed.notes = keepEachUnitOnce(out);
    return parsed;
}

} // namespace qorzul
