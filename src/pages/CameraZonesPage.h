#pragma once

#include "image/ZoneCells.h"
#include "pages/PageBase.h"

#include <array>

namespace qorzul {

class ZoneCell;

// The "Camera : Zones" tab: the activity grid (left) and the motion detect grid (right) of the
// camera chosen on the "Camera : Setup" tab. A left-button press on a cell flips it and rewrites
// the one zone byte that holds it. The page has no selector of its own: the setup page refreshes
// it with the camera it shows.
class CameraZonesPage : public PageBase {
    Q_OBJECT

public:
    explicit CameraZonesPage(ConfigImage& image, ModeSettings& mode, QWidget* parent = nullptr);

    // Fills ZoneMotion and ZoneActivity from the zone bytes of `camera` and repaints all 576
    // cells; writes nothing. Later presses store into that camera.
    void RefreshZoneGrids(int camera);
    // Forgets the camera shown (the selector has no selection): presses then store nothing.
    void clearCamera() { m_camera = -1; }

    // The press handler of a cell: only the left button flips it.
    void ToggleZoneCell(ZoneGrid grid, int cell, Qt::MouseButton button);
    // Zone byte j from the current state of its eight cells, stored into the camera shown.
    void PackZoneByte(int j);

    ZoneCell* cell(ZoneGrid grid, int index) const;

private:
    void buildGrid(ZoneGrid grid, const char* frameName, const QString& caption, int leftTwips);
    ZoneArray& cellsOf(ZoneGrid grid);
    // Gives a cell the shade of its array entry; true when that changed what it shows.
    bool shadeCell(ZoneGrid grid, int index);

    int m_camera = -1;
    std::array<ZoneCell*, kZoneCells> m_motion{};
    std::array<ZoneCell*, kZoneCells> m_activity{};
};

} // namespace qorzul
