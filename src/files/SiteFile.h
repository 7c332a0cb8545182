#pragma once

#include "files/FileIo.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qorzul {

// One unit of a site: where it answers, what the installer calls it, what it is and the settings
// file in the site's folder that holds what it should hold.
struct SiteUnit {
    std::string address; // three characters of the unit address lists: "001"
    std::string name;    // the installer's: "Gate"; may be empty
    std::string model;   // "16VK" or "9VK"
    bool isNtsc = true;
    std::string file; // relative to the site's folder: "unit-001.txt"
};

// A site kept over time: a folder holding the site file ("site.txt") and one settings file per
// unit. The site file is plain text to read, edit and keep in version control:
//
//     # comments start with '#'; blank lines are ignored
//     site = Warehouse north
//     port = /dev/ttyUSB0
//     keep = title
//
//     [unit 001]
//     name = Gate
//     model = QOR-16VK
//     video = NTSC
//     file = unit-001.txt
//
// "key = value" lines, the site's first and then one section per unit in the order written.
// The site's keys: site (its name), port (as --port takes it), keep (the settings each unit keeps
// as its own when one configuration is applied to all, by their `show` names or groups, joined by
// commas). A unit's keys: name, model (QOR-16VK or QOR-9VK), video (NTSC or PAL), file. Every
// key is given once; a unit needs model, video and file.
struct SiteFile {
    static constexpr std::string_view kFileName = "site.txt";
    // The settings each unit keeps when nothing else is said: its sixteen camera titles.
    static constexpr std::string_view kDefaultKeep = "title";

    std::string name;
    std::string port;
    std::vector<std::string> keep{std::string(kDefaultKeep)};
    std::vector<SiteUnit> units;

    // The file's text, in the order above; reading it back gives the same site.
    std::string text() const;
    // The unit at the address; nullptr when the site has none there.
    const SiteUnit* unit(std::string_view address) const;
};

struct SiteFileRead {
    SiteFile site;
    int line = 0;    // 1-based line at fault; 0 for a fault of the whole file
    Message message; // empty when the file was read
    bool ok() const { return message.empty(); }
};

// Strict reading: anything the format above does not allow is refused with its line.
SiteFileRead parseSiteText(std::string_view text);
// The site file in the folder.
SiteFileRead readSiteFile(const std::filesystem::path& folder);
// Writes the site file into the folder, whole or not at all. An existing site file is replaced
// only with `force`; otherwise the message says so and the file is left as it is.
FileResult writeSiteFile(const std::filesystem::path& folder, const SiteFile& site, bool force);

} // namespace qorzul
