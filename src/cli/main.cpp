/*
 * Runs one command from the command line and turns its outcome into the exit status. The Qt
 * application is built first because the arguments are taken from it. Parsing comes next, and then
 * the command name is compared in turn: the commands handled by static functions return at once,
 * the site commands get an object of their own, and what remains goes to a single UnitCommands
 * object. That object carries its state from the key check through the command to the trace
 * written at the end.
 */
#include "cli/CliArguments.h"
#include "cli/FileCommands.h"
#include "cli/PortCommands.h"
#include "cli/ReportCommand.h"
#include "cli/SiteCommands.h"
#include "cli/UnitCommands.h"
#include "link/qt/QtPortList.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

using namespace qorzul;

namespace {

constexpr int kUsageError = 2;

int usageError(const std::string& message) {
    std::cerr << "qorzul-cli: " << message << "\n\n" << CliArguments::usageText();
    return kUsageError;
}

} // namespace

int main(int argc, char* argv[]) {
    // The serial port needs a core application; no window is ever made. The record is painted,
    // which takes a GUI application (on the offscreen platform when there is no display).
    const bool painting =
        argc > 1 &&
        (std::strcmp(argv[1], "report") == 0 ||
         (argc > 2 && std::strcmp(argv[1], "site") == 0 && std::strcmp(argv[2], "report") == 0));
    // Declared first so that it is destroyed last, after the objects below that may use the port
    // or paint.
    const std::unique_ptr<QCoreApplication> application =
        painting ? ReportCommand::startApplication(argc, argv)
                 : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication& app = *application;

    // The program name is dropped, and each argument becomes UTF-8, whatever the system's own
    // encoding.
    std::vector<std::string> args;
    for (const QString& arg : app.arguments().mid(1))
        args.push_back(arg.toStdString());

    const CliArguments::Parsed parsed = CliArguments::parse(args);
    if (!parsed.error.empty())
        return usageError(parsed.error);
    for (const std::string& note : parsed.notes)
        std::cerr << "qorzul-cli: " << note << "\n";
    // A reference into parsed, and UnitCommands keeps a reference to it in turn, so parsed has to
    // live until main returns.
    const CliArguments& arguments = parsed.arguments;
    if (arguments.help) {
        std::cout << CliArguments::usageText();
        return 0;
    }
    if (arguments.version) {
        std::cout << "qorzul-cli " << QORZUL_VERSION << "\n";
        return 0;
    }

    const std::string& command = arguments.command;
    if (command == "defaults")
        return FileCommands::defaults(arguments, std::cout, std::cerr);
    if (command == "check")
        return FileCommands::check(arguments, std::cout, std::cerr);
    if (command == "show")
        return FileCommands::show(arguments, std::cout, std::cerr);
    if (command == "diff")
        return FileCommands::diff(arguments, std::cout, std::cerr);
    if (command == "report")
        return ReportCommand::run(arguments, std::cout, std::cerr);
    if (command == "ports")
        return PortCommands::ports(QtPortList::system(), std::cout);

    // A prefix test: rfind from position 0 can match only at the start, so "site report" matches
    // and "website x" does not.
    if (command.rfind("site ", 0) == 0)
        return SiteCommands(arguments, std::string("qorzul-cli ") + QORZUL_VERSION, std::cout,
                            std::cerr)
            .run();

    UnitCommands unit(arguments, std::cout, std::cerr);
    // Checked ahead of the run so that an unknown key ends with the usage text and status 2,
    // before keepTrace is reached.
    if (command == "key") {
        if (std::string unknown = unit.checkKeys(); !unknown.empty())
            return usageError(unknown);
    }
    // The lambda collects the status from whichever branch returns, so every command below passes
    // through keepTrace.
    const int status = [&] {
        if (command == "key")
            return unit.key();
        if (command == "scan")
            return unit.scan();
        if (command == "test-line")
            return unit.testLine();
        const bool site = !arguments.units.empty();
        if (command == "read")
            return site ? unit.readEach() : unit.read();
        if (command == "write")
            return site ? unit.writeEach() : unit.write();
        // Whatever no branch above has claimed runs verify, so a new unit command needs its own
        // branch before this line.
        return unit.verify();
    }();
    return unit.keepTrace(status, std::string("qorzul-cli ") + QORZUL_VERSION);
}
