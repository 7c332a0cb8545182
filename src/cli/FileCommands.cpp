/*
 * Carries out the commands that work on settings files and turns each outcome into an exit status.
 * check, show and diff first go through load, which reads the file, parses it and applies the
 * values to a ConfigImage; defaults goes the other way and writes a fresh image to a file. Results
 * go to out and reasons for failure to err, so a script can keep the two apart. Status 0 means
 * success and 1 failure, except in diff, where 1 means that the files differ and 2 that one could
 * not be loaded.
 */
#include "cli/FileCommands.h"

#include "files/FileIo.h"
#include "files/SettingsFile.h"
#include "image/FactoryDefaults.h"
#include "transfer/EscapePairs.h"

#include <cstdio>
#include <ostream>

namespace qorzul {

namespace {

// A title is quoted so that its trailing spaces show.
std::string shownValue(const std::string& value, Setting::Kind kind) {
    return kind == Setting::Kind::Text ? "\"" + value + "\"" : value;
}

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // Plain char may be signed; without the cast a UTF-8 byte such as 0xC3 would be negative
        // and pass the test for control characters below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            // The escape takes six characters and the closing null, so eight bytes hold it.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", byte);
            out += escaped;
        } else {
            out += c; // the values are UTF-8 already
        }
    }
    return out + "\"";
}

} // namespace

// Stops at the first stage that fails, with one message on err. The image is changed in the last
// step alone, so after a false return it is still as the caller passed it.
bool FileCommands::load(const std::string& path, ConfigImage& image, std::ostream& err) {
    // Read and parse apart, so that the reason can follow "FILE:LINE:" without the file's name
    // a second time.
    const FileContents contents = readFileUpTo(path, kSettingsFileSizeLimit);
    SettingsReadResult result;
    if (!contents.result.ok) {
        err << "qorzul-cli: " << contents.result.message.english() << "\n";
        return false;
    }
    // An oversized file skips the parser but is reported through the same result as a parse error.
    if (contents.tooLarge)
        result.message = std::string("The file is far larger than a settings file.");
    else
        result = parseSettingsText(contents.bytes);
    if (!result.ok()) {
        err << "qorzul-cli: " << path;
        // A reason that belongs to no single line has no line number above 0, and the message is
        // then "FILE: reason" instead of "FILE:12: reason".
        if (result.line > 0)
            err << ":" << result.line;
        err << ": " << result.message.english() << "\n";
        return false;
    }
    ApplySettingsValues(result.values, image);
    return true;
}

void FileCommands::printChanges(const std::vector<SettingChange>& changes, std::ostream& out) {
    for (const SettingChange& change : changes) {
        out << change.name << ": " << shownValue(change.before, change.kind) << " -> "
            << shownValue(change.after, change.kind) << "\n";
    }
}

int FileCommands::defaults(const CliArguments& arguments, std::ostream& out, std::ostream& err) {
    // Without a given clock, the computer's time at this moment goes into the image.
    const ClockFields clock = arguments.clock ? *arguments.clock : clockFieldsNow();
    const ConfigImage image = factoryDefaultsImage(arguments.model, arguments.isNtsc, clock);
    const FileResult written = WriteSettingsFile(arguments.output, image);
    if (!written.ok) {
        err << "qorzul-cli: " << written.message.english() << "\n";
        return 1;
    }
    out << "Wrote the settings of a new QOR-" << arguments.model << " ("
        << (arguments.isNtsc ? "NTSC" : "PAL") << ") to " << arguments.output << ".\n";
    return 0;
}

// Needs one operand, as show does; operands[0] is read without a look at the size.
int FileCommands::check(const CliArguments& arguments, std::ostream& out, std::ostream& err) {
    ConfigImage image;
    if (!load(arguments.operands[0], image, err))
        return 1;
    // Readable is not enough: the file is checked before it goes to a unit, and write refuses
    // these pairs, so check fails on them too.
    const std::vector<EscapePair> pairs = findEscapePairs(image);
    if (!pairs.empty()) {
        err << "qorzul-cli: " << arguments.operands[0]
            << ": a valid settings file, but a unit would misread it as it stands:\n";
        // Each pair gets its own line, so the user can mend them all before the next check.
        for (const EscapePair& pair : pairs)
            err << escapePairText(image, pair).english() << ".\n";
        err << "The unit reads each 254 followed by 2 as one byte, so write refuses the file. "
               "Change those settings first.\n";
        return 1;
    }
    out << arguments.operands[0] << ": a valid settings file.\n";
    return 0;
}

int FileCommands::show(const CliArguments& arguments, std::ostream& out, std::ostream& err) {
    ConfigImage image;
    if (!load(arguments.operands[0], image, err))
        return 1;
    const std::vector<Setting> settings = NamedSettings::of(image);
    if (!arguments.json) {
        for (const Setting& s : settings)
            out << s.name << ": " << shownValue(s.value, s.kind) << "\n";
        return 0;
    }
    out << "{\n";
    // The comma depends on the position: of three settings, the first two end in a comma and the
    // last does not, as JSON allows no trailing comma.
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const Setting& s = settings[i];
        // Numbers go out bare so that a script reads them as numbers; other kinds are quoted and
        // escaped.
        out << "  " << jsonString(s.name) << ": "
            << (s.kind == Setting::Kind::Number ? s.value : jsonString(s.value))
            << (i + 1 < settings.size() ? ",\n" : "\n");
    }
    out << "}\n";
    return 0;
}

// Needs two operands. Equal files print nothing and return 0.
int FileCommands::diff(const CliArguments& arguments, std::ostream& out, std::ostream& err) {
    ConfigImage first;
    ConfigImage second;
    // The second file is not read when the first fails, so err gets one reason, not two.
    if (!load(arguments.operands[0], first, err) || !load(arguments.operands[1], second, err))
        return 2;
    const std::vector<SettingChange> changes = NamedSettings::differences(first, second);
    printChanges(changes, out);
    return changes.empty() ? 0 : 1;
}

} // namespace qorzul
