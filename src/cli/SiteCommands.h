#pragma once

#include "cli/CliArguments.h"
#include "files/SiteFile.h"

#include <filesystem>
#include <iosfwd>
#include <string>

namespace qorzul {

// qorzul-cli's commands for a site kept over time, a folder holding the site file and one
// settings file per unit: site new, site apply, site check and site report. Each returns the exit
// status.
class SiteCommands {
public:
    // `program`: the program and its version, for the line trace (--trace-file).
    SiteCommands(const CliArguments& arguments, std::string program, std::ostream& out,
                 std::ostream& err);

    int run();
    int makeSite();
    int apply();
    int check();
    int report();

private:
    // Reads the site file of the folder; on failure writes why.
    bool loadSite(SiteFile& site);
    // The arguments a unit command runs with: the site's port unless --port gives another.
    CliArguments lineArguments(const SiteFile& site) const;
    // "unit 001 (Gate)", or "unit 001" while the unit has no name.
    static std::string unitLabel(const SiteUnit& unit);

    const CliArguments& m_arguments;
    std::string m_program;
    std::ostream& m_out;
    std::ostream& m_err;
    std::filesystem::path m_folder;
};

} // namespace qorzul
