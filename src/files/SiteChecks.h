#pragma once

#include "files/FileIo.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace qorzul {

// When each unit of a site was last checked and what the check found. Kept beside the site file,
// not in it, so that a nightly check never rewrites the file the installer edits and keeps in
// version control. One line a unit, "ADDRESS TIME OUTCOME", the time in UTC as
// 2026-12-18T02:00:00Z and the outcome as `site check --json` names it ("holds", "differs",
// "no-reply", "other-model", "shared-address", "not-read"); an address may hold a space, so the
// address is the first three characters.
struct SiteChecks {
    static constexpr std::string_view kFileName = "last-check.txt";

    struct Entry {
        std::string time;
        std::string outcome;
    };
    std::map<std::string, Entry> units; // by address

    std::string text() const;
    // What the folder's file says; empty when there is none. Lines it cannot take are passed
    // over: the record is a note, not a configuration.
    static SiteChecks read(const std::filesystem::path& folder);
    FileResult write(const std::filesystem::path& folder) const;
};

} // namespace qorzul
