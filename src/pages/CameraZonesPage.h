#pragma once

#include "image/ZoneCells.h"
#include "pages/PageBase.h"

#include <array>

class QGroupBox;

namespace qorzul {

class ZoneCell;

// The "Camera : Zones" tab: the activity grid (left) and the motion detect grid (right) of the
// camera chosen on the "Camera : Setup" tab. A left-button press on a cell flips it and rewrites
// the one zone byte that holds it. The page has no selector of its own: the setup page refreshes
// it with the camera it shows, and a line above the grids names that camera and its title.
//
// Each grid is also one stop of the keyboard: the arrow keys (and Home and End along a row) move
// its focus cell, which stops at the edges, and Space does to the focus cell what a left press
// does. A left press moves the focus cell to the cell pressed. The grid's accessible name tells a
// screen reader the zone, the row and column (counted from 1) and whether that cell is marked.
class CameraZonesPage : public PageBase {
    Q_OBJECT

public:
    explicit CameraZonesPage(ConfigImage& image, ModeSettings& mode, QWidget* parent = nullptr);

    // Fills ZoneMotion and ZoneActivity from the zone bytes of `camera` and repaints all 576
    // cells; writes nothing. Later presses store into that camera.
    void RefreshZoneGrids(int camera);
    // Forgets the camera shown (the selector has no selection): presses then store nothing.
    void clearCamera() {
        m_camera = -1;
        describeCamera();
    }

    // The press handler of a cell: only the left button flips it.
    void ToggleZoneCell(ZoneGrid grid, int cell, Qt::MouseButton button);
    // Zone byte j from the current state of its eight cells, stored into the camera shown.
    void PackZoneByte(int j);

    ZoneCell* cell(ZoneGrid grid, int index) const;
    // The cell the keyboard acts on in a grid.
    int focusCell(ZoneGrid grid) const { return m_focusCell[slot(grid)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    static std::size_t slot(ZoneGrid grid) { return grid == ZoneGrid::Motion ? 0 : 1; }
    // A key on a grid; false when it is not one of the grid's keys.
    bool gridKey(ZoneGrid grid, int key);
    void moveFocusCell(ZoneGrid grid, int index);
    // Draws the focus cell while its grid has the keyboard focus.
    void showFocusCell(ZoneGrid grid);
    void describeFocusCell(ZoneGrid grid);
    // Names the camera shown, with its title as it stands now.
    void describeCamera();

    void buildGrid(ZoneGrid grid, const char* frameName, const QString& caption, int leftTwips);
    ZoneArray& cellsOf(ZoneGrid grid);
    // Gives a cell the shade of its array entry; true when that changed what it shows.
    bool shadeCell(ZoneGrid grid, int index);

    int m_camera = -1;
    std::array<ZoneCell*, kZoneCells> m_motion{};
    std::array<ZoneCell*, kZoneCells> m_activity{};
    std::array<QGroupBox*, 2> m_frames{};
    QLabel* m_cameraShown = nullptr;
    std::array<int, 2> m_focusCell{};
};

} // namespace qorzul
