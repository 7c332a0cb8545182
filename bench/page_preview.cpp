// Shows one editor page over the factory defaults, for looking at its layout:
//   page_preview <system|sequence|display|timers> [9VK|16VK] [shot.png]
// With a file name it saves a picture of the page and ends; without, it stays open.
#include "image/FactoryDefaults.h"
#include "pages/DisplayPage.h"
#include "pages/PcClock.h"
#include "pages/SequencePage.h"
#include "pages/SystemPage.h"
#include "pages/TimersPage.h"

#include <QApplication>
#include <QStackedWidget>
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
    const QString shot = args.value(3);

    ModeSettings mode;
    mode.ModelCode = model;
    mode.IsNtsc = true;
    ConfigImage image;
    const FixedClock clock;

    QStackedWidget pages;
    auto* system = new SystemPage(image, mode, clock);
    auto* sequence = new SequencePage(image, mode);
    auto* display = new DisplayPage(image, mode);
    auto* timers = new TimersPage(image, mode);
    system->setDisplayPage(display);
    system->setTimersPage(timers);
    for (QWidget* page : {static_cast<QWidget*>(system), static_cast<QWidget*>(sequence),
                          static_cast<QWidget*>(display), static_cast<QWidget*>(timers)})
        pages.addWidget(page);

    // The start-up of the main window, in short.
    const bool nine = model == "9VK";
    system->resetUnitId();
    system->applyModelLayout(nine);
    sequence->applyModelLayout(nine);
    display->applyModelLayout(nine);
    system->CopyPcClock();
    const ConfigImage defaults =
        FactoryDefaultsImage(model, mode.IsNtsc, ClockFieldsFrom(2024, 3, 5, 23, 5));
    image.SysData = defaults.SysData;
    image.CamData = defaults.CamData;
    image.SeqTable = defaults.SeqTable;
    image.DispTable = defaults.DispTable;
    system->RefreshSystemPage();
    sequence->restartSequenceNumber();
    display->restartModeAndPage();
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
    pages.resize(pages.currentWidget()->sizeHint().expandedTo(QSize(480, 344)));
    pages.show();
    if (!shot.isEmpty()) {
        QTimer::singleShot(300, &app, [&] {
            const bool saved = pages.grab().save(shot);
            std::printf("%s %s\n", saved ? "saved" : "could not save", qPrintable(shot));
            app.exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
