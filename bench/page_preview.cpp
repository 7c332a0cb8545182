// Shows the System, Sequence, Digital Display and Timers tabs over the factory defaults, with the
// named one in front, for looking at their layout:
//   page_preview system|sequence|display|timers [9VK|16VK] [seconds]
// Under Xvfb the window sits at the top left of the screen without decorations, so a shot is:
//   xvfb-run -a -s "-screen 0 1024x768x24" sh -c "build/bench/page_preview timers 16VK 4 &
//     sleep 2.5; import -window root -trim +repage docs/page-timers.png"
#include "image/FactoryDefaults.h"
#include "pages/DisplayPage.h"
#include "pages/PcClock.h"
#include "pages/SequencePage.h"
#include "pages/SystemPage.h"
#include "pages/TimersPage.h"

#include <QApplication>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>

using namespace qorzul;

namespace {

class FixedClock final : public PcClock {
public:
    QDateTime currentDateTime() const override {
        return QDateTime(QDate(2024, 3, 5), QTime(23, 5));
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString which = args.value(1, QStringLiteral("system"));
    const std::string model = args.value(2, QStringLiteral("16VK")).toStdString();
    const int seconds = args.value(3, QStringLiteral("0")).toInt();

    ModeSettings mode;
    mode.ModelCode = model;
    mode.IsNtsc = true;
    ConfigImage image;
    const FixedClock clock;

    QTabWidget pages;
    auto* sequence = new SequencePage(image, mode);
    auto* display = new DisplayPage(image, mode);
    auto* timers = new TimersPage(image, mode);
    auto* system = new SystemPage(image, mode, clock);
    pages.addTab(system, QStringLiteral("System"));
    pages.addTab(sequence, QStringLiteral("Sequence"));
    pages.addTab(display, QStringLiteral("Digital Display"));
    pages.addTab(timers, QStringLiteral("Timers"));

    // The start-up of the main window, in short.
    const bool nine = isNineCameraModel(mode);
    system->resetUnitId();
    system->applyModelLayout(nine);
    sequence->applyModelLayout(nine);
    display->applyModelLayout(nine);
    system->CopyPcClock();
    const ConfigImage defaults =
        factoryDefaultsImage(model, mode.IsNtsc, clockFieldsFrom(2024, 3, 5, 23, 5));
    image.SysData = defaults.SysData;
    image.CamData = defaults.CamData;
    image.SeqTable = defaults.SeqTable;
    image.DispTable = defaults.DispTable;
    system->RefreshSystemPage();
    display->showDwellTime();
    timers->showImage();
    display->showPictureAdjustments();
    sequence->showImage();
    display->showImage();
    image.bDataChanged = false;

    const QStringList names{QStringLiteral("system"), QStringLiteral("sequence"),
                            QStringLiteral("display"), QStringLiteral("timers")};
    const int index = names.indexOf(which);
    if (index < 0) {
        std::fprintf(stderr, "page_preview: no page \"%s\"\n", qPrintable(which));
        return 2;
    }
    pages.setCurrentIndex(index);
    pages.setWindowTitle(QStringLiteral("%1 (%2)").arg(which, QString::fromStdString(model)));
    pages.move(0, 0);
    pages.show();
    if (seconds > 0)
        QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return app.exec();
}
