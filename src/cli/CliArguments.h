#pragma once

#include "image/FactoryDefaults.h"
#include "image/ModeSettings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qorzul {

// What one run of qorzul-cli was asked to do. Parsing checks every choice up front, so a command
// that talks to the unit never starts with an argument it would refuse halfway.
struct CliArguments {
    std::string command;
    std::string model{kSixteenCameraModel};
    bool isNtsc = true;
    // test-line: the model and video standard were given, to be compared with the unit's.
    bool modelGiven = false;
    bool videoGiven = false;
    std::optional<ClockFields> clock; // none: the computer's clock now
    std::string output;
    std::string paper = "a4"; // report: "a4" or "letter"
    std::string title;        // report: empty for the standard title
    std::string port;
    std::array<std::uint8_t, 3> unitId{'0', '0', '0'};
    std::string firmware = "338";
    bool trace = false;
    std::string traceFile; // --trace-file: where the line trace of the run goes
    bool progress = false;
    bool json = false;
    bool help = false;
    bool version = false;    // --version: the program's version, and nothing else
    bool quick = false;      // read, verify: end reply waits early (ReplyWait::Quick)
    std::string changedFrom; // write, verify: only the blocks that differ from this file
    bool dryRun = false;     // write: say what would be sent, send nothing
    // scan, read, write: the site's addresses (--units, or --from..--to); empty: one unit.
    std::vector<std::array<std::uint8_t, 3>> units;
    std::optional<int> from, to;       // --from, --to before they become units
    std::optional<int> waitMs;         // scan: the presence wait (--wait)
    bool verify = false;               // write: read each unit back
    bool force = false;                // site new: replace an existing site file
    std::vector<std::string> keep;     // site apply: the settings each unit keeps (--keep)
    std::string metrics;               // site check: the node exporter's textfile (--metrics)
    std::vector<std::string> operands; // files or keys

    // The arguments after the program name. On a usage error the message says what was wrong;
    // the caller adds the usage text.
    struct Parsed;
    static Parsed parse(const std::vector<std::string>& args);

    static const char* usageText();
};

struct CliArguments::Parsed {
    CliArguments arguments;
    std::string error;              // empty when the arguments are usable
    std::vector<std::string> notes; // what was taken otherwise than given, to say on stderr
};

} // namespace qorzul
