#pragma once

#include "cli/CliArguments.h"

#include <iosfwd>

namespace qorzul {

// qorzul-cli report: the configuration record of a settings file, written as a PDF. It needs a
// GUI application for fonts and painting, but no display.
class ReportCommand {
public:
    // Sets the offscreen platform when no display is named, so that the command runs on a
    // machine without one. Call before the application is made.
    static void prepareWithoutDisplay();
    static int run(const CliArguments& arguments, std::ostream& out, std::ostream& err);
};

} // namespace qorzul
