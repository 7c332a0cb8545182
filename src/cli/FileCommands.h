#pragma once

#include "cli/CliArguments.h"
#include "image/ConfigImage.h"
#include "image/NamedSettings.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace qorzul {

// The commands that work on settings files alone: defaults, check, show and diff. Each returns
// the exit status.
class FileCommands {
public:
    static int defaults(const CliArguments& arguments, std::ostream& out, std::ostream& err);
    static int check(const CliArguments& arguments, std::ostream& out, std::ostream& err);
    static int show(const CliArguments& arguments, std::ostream& out, std::ostream& err);
    static int diff(const CliArguments& arguments, std::ostream& out, std::ostream& err);

    // Reads a settings file into image; on failure writes "FILE:LINE: reason" to err.
    static bool load(const std::string& path, ConfigImage& image, std::ostream& err);
    // One "name: before -> after" line per change.
    static void printChanges(const std::vector<SettingChange>& changes, std::ostream& out);
};

} // namespace qorzul
