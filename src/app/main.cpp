#include "app/Application.h"
#include "app/GuiClock.h"
#include "app/Prompts.h"
#include "app/StartupProbe.h"
#include "app/UiScript.h"
#include "backups/Backups.h"
#include "link/qt/DevicePort.h"
#include "pages/PcClock.h"

#include <QApplication>
#include <QCommandLineParser>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qorzul"));
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser arguments;
    arguments.setApplicationDescription(
        QStringLiteral("Configures QOR-9VK and QOR-16VK video multiplexers."));
    arguments.addHelpOption();
    arguments.addPositionalArgument(
        QStringLiteral("FILE"), QStringLiteral("A settings file to open after the Mode dialog."),
        QStringLiteral("[FILE]"));
    arguments.process(app);

    qorzul::GuiClock clock;
    qorzul::QtPrompts prompts;
    qorzul::Backups backups;
    qorzul::Application program(
        {qorzul::DevicePort::factory(), clock, prompts, qorzul::PcClock::local(), backups});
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
