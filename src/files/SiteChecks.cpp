/*
 * Keeps a plain text record of unit checks and decides whether the last check still vouches for a
 * unit's settings. Writing and reading share one line layout with fixed positions for the address,
 * so the two must change together. The verdict rests on a fingerprint, recomputed from the current
 * image and compared with the stored one.
 */
#include "files/SiteChecks.h"

#include "files/SettingsFile.h"

#include <cstdint>
#include <cstdio>

namespace qorzul {

namespace {

// The record of a site of units is a few lines a unit.
constexpr std::size_t kChecksSizeLimit = 1024 * 1024;

} // namespace

std::string SiteChecks::fingerprintOf(const ConfigImage& image) {
    // FNV-1a over the file's values: a note of which settings were checked, not a protection.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const Byte value : imageToSettingsValues(image)) {
        // Xor, then a multiply that wraps at 64 bits: both steps can be undone, so changing a
        // single value always changes the result.
        hash ^= value;
        hash *= 1099511628211ULL;
    }
    // Sixteen zero-padded digits and the terminating zero.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

bool SiteChecks::proves(const std::string& address, const ConfigImage& image) const {
    const auto found = units.find(address);
    // An entry without a fingerprint holds an empty string, which never equals sixteen digits. The
    // image is hashed only for "holds".
    return found != units.end() && found->second.outcome == "holds" &&
           found->second.fingerprint == fingerprintOf(image);
}

std::string SiteChecks::text() const {
    std::string text = "# When each unit was last checked (UTC), what the check found and the\n"
                       "# fingerprint of the unit's settings file as it was checked.\n";
    for (const auto& [address, entry] : units) {
        text += address + " " + entry.time + " " + entry.outcome;
        if (!entry.fingerprint.empty())
            text += " " + entry.fingerprint;
        text += "\n";
    }
    return text;
}

SiteChecks SiteChecks::read(const std::filesystem::path& folder) {
    SiteChecks checks;
    const FileContents contents = readFileUpTo(folder / kFileName, kChecksSizeLimit);
    if (!contents.result.ok)
        return checks;
    std::size_t start = 0;
    const std::string& text = contents.bytes;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        // The length is tested first because line[3] may be read only when it exists.
        if (line.size() < 5 || line[0] == '#' || line[3] != ' ')
            continue;
        // In "001 2026-12-18T02:00:00Z holds" this finds 24: the time is the 20 characters from 4,
        // the outcome starts at 25.
        const std::size_t space = line.find(' ', 4);
        if (space == std::string::npos)
            continue;
        // A record written before fingerprints were kept has none: it proves nothing.
        const std::string rest = line.substr(space + 1);
        const std::size_t blank = rest.find(' ');
        checks.units[line.substr(0, 3)] = {line.substr(4, space - 4), rest.substr(0, blank),
                                           blank == std::string::npos ? std::string()
                                                                      : rest.substr(blank + 1)};
    }
    return checks;
}

FileResult SiteChecks::write(const std::filesystem::path& folder) const {
    return replaceFileInFolder(folder, kFileName, text());
}

} // namespace qorzul
