/*
 * Starts the windowed program, or prints the help or version text and ends. main first looks
 * through the raw arguments: a request for text is answered with a QCoreApplication alone, while
 * other runs build a QApplication, let the parser check the same arguments and refuse more than
 * one file. It then builds the clock, prompts and backups, hands them to the Application object,
 * passes it the file to open, starts it and enters the event loop.
 */
#include "app/Application.h"
#include "app/GuiClock.h"
#include "app/ProgramLanguage.h"
#include "app/Prompts.h"
#include "app/StartupProbe.h"
#include "app/UiScript.h"
#include "backups/Backups.h"
#include "link/qt/DevicePort.h"
#include "pages/PcClock.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

void describe(QCommandLineParser& arguments) {
    arguments.setApplicationDescription(
        QCoreApplication::translate("main", "Configures QOR-9VK and QOR-16VK video multiplexers."));
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("main", "A settings file to open after the Mode dialog."),
        QStringLiteral("[FILE]"));
}

// Whether the arguments ask only for the help or the version text: those are printed without a
// window, so they work where there is no display too.
bool asksForText(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"--help", "-h", "-?", "--help-all", "--version", "-v"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // Set before any application object or Backups exists: Qt builds the default data folder,
    // where the backups go, from the application name.
    QCoreApplication::setApplicationName(QStringLiteral("qorzul"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QORZUL_VERSION));
    if (asksForText(argc, argv)) {
        // The parser prints the text, or the error in the arguments, and ends the program.
        QCoreApplication text(argc, argv);
        qorzul::useProgramLanguage();
        QCommandLineParser arguments;
        describe(arguments);
        arguments.process(text);
        return 0;
    }

    QApplication app(argc, argv);
    // With this off, closing the last window does not end exec(); an explicit quit or exit has to.
    QApplication::setQuitOnLastWindowClosed(false);
    qorzul::useProgramLanguage();

    QCommandLineParser arguments;
    describe(arguments);
    arguments.process(app);
    if (const QStringList files = arguments.positionalArguments(); files.size() > 1) {
        //: %1 is how many files were given. FILE is the name the help gives the argument.
        const QString text = QCoreApplication::translate(
                                 "main", "qorzul opens one settings file at a time, and %1 were "
                                         "given. Start it with one FILE and open the others with "
                                         "\"Open\" in the \"File\" menu.")
                                 .arg(files.size());
        std::fprintf(stderr, "qorzul: %s\n", qPrintable(text));
        return 1;
    }

    // Locals are destroyed in reverse order, so clock, prompts and backups outlive the program
    // built from them.
    qorzul::GuiClock clock;
    qorzul::QtPrompts prompts;
    qorzul::Backups backups;
    qorzul::Application program(
        {qorzul::DevicePort::factory(), clock, prompts, qorzul::PcClock::local(), backups});
    // Declared outside the if so that the probe lives until main returns. The variable only has to
    // be set; an empty value counts too.
    std::unique_ptr<qorzul::StartupProbe> probe;
    if (qEnvironmentVariableIsSet("QORZUL_BENCH_STARTUP"))
        probe = std::make_unique<qorzul::StartupProbe>(program);
    if (!arguments.positionalArguments().isEmpty())
        program.openOnStart(arguments.positionalArguments().constFirst());
    program.start();
    std::unique_ptr<qorzul::UiScript> script;
    if (qEnvironmentVariableIsSet("QORZUL_UI_SCRIPT"))
        script = std::make_unique<qorzul::UiScript>(qEnvironmentVariable("QORZUL_UI_SCRIPT"));
    return app.exec();
}
