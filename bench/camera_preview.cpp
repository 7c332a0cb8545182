// Shows the two camera tabs over the factory defaults, with a few zone cells marked, for
// screenshots: camera_preview setup|zones [seconds]. Under Xvfb the window sits at the top left
// of the screen without decorations, so a shot is, for example:
//   xvfb-run -a -s "-screen 0 1024x768x24" sh -c "build/bench/camera_preview zones 4 &
//     sleep 2.5; import -window root -trim +repage docs/page-camera-zones.png"
#include "image/CameraLayout.h"
#include "image/FactoryDefaults.h"
#include "image/ZoneCells.h"
#include "pages/CameraSetupPage.h"
#include "pages/CameraZonesPage.h"

#include <QApplication>
#include <QTabWidget>
#include <QTimer>

using namespace qorzul;

namespace {

// Marks a rectangle of cells (rows and columns inclusive) in one grid of a camera record.
void markArea(CameraRecord& record, ZoneGrid grid, int top, int left, int bottom, int right) {
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column) {
            const int cell = kZoneColumns * row + column;
            record[cam::kZones + zoneByteOfCell(cell)] &= Byte(~(1 << zoneBitOfCell(grid, cell)));
        }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool zonesTab = args.size() > 1 && args[1] == QLatin1String("zones");
    const int seconds = args.size() > 2 ? args[2].toInt() : 5;

    ConfigImage image = factoryDefaultsImage("16VK", false, clockFieldsFrom(2024, 3, 5, 12, 0));
    CameraRecord& first = image.CamData[0];
    markArea(first, ZoneGrid::Motion, 2, 3, 5, 10);
    markArea(first, ZoneGrid::Motion, 8, 15, 10, 21);
    markArea(first, ZoneGrid::Activity, 0, 0, 11, 1);
    markArea(first, ZoneGrid::Activity, 4, 12, 7, 17);
    ModeSettings mode;
    mode.ModelCode = "16VK";

    QTabWidget tabs;
    auto* zones = new CameraZonesPage(image, mode);
    auto* setup =
        new CameraSetupPage(image, mode,
                            {.showZones = [zones](int camera) { zones->RefreshZoneGrids(camera); },
                             .clearZones = [zones] { zones->clearCamera(); }});
    tabs.addTab(setup, QStringLiteral("Camera : Setup"));
    tabs.addTab(zones, QStringLiteral("Camera : Zones"));
    setup->fillCameraList(false);
    setup->selectCamera(0);
    tabs.setCurrentIndex(zonesTab ? 1 : 0);
    tabs.move(0, 0);
    tabs.resize(tabs.minimumSizeHint());
    tabs.show();

    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return app.exec();
}
