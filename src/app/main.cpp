#include "app/Application.h"
#include "app/GuiClock.h"
#include "app/Prompts.h"
#include "app/StartupProbe.h"
#include "app/UiScript.h"
#include "backups/Backups.h"
#include "link/qt/DevicePort.h"
#include "pages/PcClock.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qorzul"));
    QApplication::setQuitOnLastWindowClosed(false);

    qorzul::GuiClock clock;
    qorzul::QtPrompts prompts;
    qorzul::Backups backups;
    qorzul::Application program(
        {qorzul::DevicePort::factory(), clock, prompts, qorzul::PcClock::local(), backups});
    std::unique_ptr<qorzul::StartupProbe> probe;
    if (qEnvironmentVariableIsSet("QORZUL_BENCH_STARTUP"))
        probe = std::make_unique<qorzul::StartupProbe>(program);
    program.start();
    std::unique_ptr<qorzul::UiScript> script;
    if (qEnvironmentVariableIsSet("QORZUL_UI_SCRIPT"))
        script = std::make_unique<qorzul::UiScript>(qEnvironmentVariable("QORZUL_UI_SCRIPT"));
    return app.exec();
}
