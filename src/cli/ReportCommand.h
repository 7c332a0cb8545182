#pragma once

#include "cli/CliArguments.h"

#include <QGuiApplication>

#include <iosfwd>
#include <memory>

namespace qorzul {

// qorzul-cli report: the configuration record of a settings file, written as a PDF. It needs a
// GUI application for fonts and painting, but no display.
class ReportCommand {
public:
    // The GUI application the record is painted in, on the offscreen platform when no display
    // is named, so that the command runs on a machine without one. It starts without the
    // warning Qt gives where the session has no runtime folder (a cron job, a shell without a
    // login session): the record needs none.
    static std::unique_ptr<QGuiApplication> startApplication(int& argc, char** argv);
    static int run(const CliArguments& arguments, std::ostream& out, std::ostream& err);
};

} // namespace qorzul
