#pragma once

#include "files/FileIo.h"
#include "image/ConfigImage.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace qorzul {

// When each unit of a site was last checked and what the check found. Kept beside the site file,
// not in it, so that a nightly check never rewrites the file the installer edits and keeps in
// version control. One line a unit, "ADDRESS TIME OUTCOME", the time in UTC as
// 2026-12-18T02:00:00Z and the outcome as `site check --json` names it ("holds", "differs",
// "no-reply", "other-model", "shared-address", "not-read"), then the fingerprint of the unit's
// settings file as it was checked; an address may hold a space, so the address is the first three
// characters.
struct SiteChecks {
    static constexpr std::string_view kFileName = "last-check.txt";

    struct Entry {
        std::string time;
        std::string outcome;
        // The settings the unit was found to hold or was given (`fingerprintOf`): a later edit of
        // the unit's file makes the check no proof of what the unit holds.
        std::string fingerprint{};
    };
    std::map<std::string, Entry> units; // by address

    // Sixteen hex digits that change with any value of the settings file.
    static std::string fingerprintOf(const ConfigImage& image);
    // Whether the last check found the unit holding `image`, its settings file as it is now.
    bool proves(const std::string& address, const ConfigImage& image) const;

    std::string text() const;
    // What the folder's file says; empty when there is none. Lines it cannot take are passed
    // over: the record is a note, not a configuration.
    static SiteChecks read(const std::filesystem::path& folder);
    FileResult write(const std::filesystem::path& folder) const;
};

} // namespace qorzul
