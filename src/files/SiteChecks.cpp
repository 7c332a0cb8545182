#include "files/SiteChecks.h"

namespace qorzul {

namespace {

// The record of a site of units is a few lines a unit.
constexpr std::size_t kChecksSizeLimit = 1024 * 1024;

} // namespace

std::string SiteChecks::text() const {
    std::string text = "# When each unit was last checked (UTC) and what the check found.\n";
    for (const auto& [address, entry] : units)
        text += address + " " + entry.time + " " + entry.outcome + "\n";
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
        if (line.size() < 5 || line[0] == '#' || line[3] != ' ')
            continue;
        const std::size_t space = line.find(' ', 4);
        if (space == std::string::npos)
            continue;
        checks.units[line.substr(0, 3)] = {line.substr(4, space - 4), line.substr(space + 1)};
    }
    return checks;
}

FileResult SiteChecks::write(const std::filesystem::path& folder) const {
    return replaceFileInFolder(folder, kFileName, text());
}

} // namespace qorzul
