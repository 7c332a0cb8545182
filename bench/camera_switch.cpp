// Time to switch the camera selector from one camera to another: the whole refresh of both
// camera tabs, 576 zone cells included, and then the repaint of the visible tab. The two cameras
// differ in every shown value and every zone cell, so each switch repaints every cell.
#include "image/FactoryDefaults.h"
#include "pages/CameraSetupPage.h"
#include "pages/CameraZonesPage.h"

#include <QApplication>
#include <QTabWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace qorzul;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kSwitches = 400;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    ConfigImage image = factoryDefaultsImage("16VK", false, clockFieldsFrom(2024, 3, 5, 12, 0));
    CameraRecord& other = image.CamData[1];
    for (int k = 0; k < kCameraRecordSize; ++k)
        if (k < 24 || (k > 25 && k < 63))
            other[k] = Byte(other[k] ^ 0x55);
    for (int k = 63; k <= 134; ++k)
        other[k] = 0;
    ModeSettings mode;
    mode.ModelCode = "16VK";

    QTabWidget tabs;
    auto* zones = new CameraZonesPage(image, mode);
    auto* setup =
        new CameraSetupPage(image, mode,
                            {.showZones = [zones](int camera) { zones->RefreshZoneGrids(camera); },
                             .clearZones = [zones] { zones->clearCamera(); }});
    tabs.addTab(setup, "Camera : Setup");
    tabs.addTab(zones, "Camera : Zones");
    setup->fillCameraList(false);
    setup->selectCamera(0);
    tabs.show();
    QApplication::processEvents();

    const auto measure = [&](bool repaint) {
        std::vector<double> times;
        for (int i = 0; i < kSwitches; ++i) {
            const auto start = Clock::now();
            setup->selectCamera(i % 2 == 0 ? 1 : 0);
            if (repaint) // paints what changed on the visible tab, as the next frame does
                QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            times.push_back(msSince(start));
        }
        return median(times);
    };

    const double refresh = measure(false);
    tabs.setCurrentIndex(0);
    const double setupShown = measure(true);
    tabs.setCurrentIndex(1);
    const double zonesShown = measure(true);

    std::printf("camera switch, median of %d switches (every zone cell changes colour):\n",
                kSwitches);
    std::printf("  refresh of both tabs:                 %.3f ms\n", refresh);
    std::printf("  refresh + repaint, Setup tab shown:   %.3f ms\n", setupShown);
    std::printf("  refresh + repaint, Zones tab shown:   %.3f ms\n", zonesShown);
    std::vector<double> full;
    for (int i = 0; i < 50; ++i) {
        const auto start = Clock::now();
        tabs.repaint();
        full.push_back(msSince(start));
    }
    std::printf("  for scale, a full repaint of the Zones tab: %.3f ms\n", median(full));
    std::printf("  goal: under 5 ms\n");
    return 0;
}
