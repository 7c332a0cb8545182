#include "pages/CameraZonesPage.h"

#include "image/CameraLayout.h"
#include "image/PageTexts.h"
#include "pages/ZoneCell.h"

#include <QGroupBox>

namespace qorzul {

namespace {
// Geometry in twips. Neighbouring cells overlap by 15 twips (one pixel) so that their borders
// make single grid lines.
constexpr int kFrameTop = 1080;
constexpr int kActivityFrameLeft = 120;
constexpr int kMotionFrameLeft = 3840;
constexpr int kFrameWidth = 3135;
constexpr int kFrameHeight = 3495;
constexpr int kCellLeft = 120;
constexpr int kCellTop = 360;
constexpr int kCellPitchX = 120;
constexpr int kCellPitchY = 240;
constexpr int kCellWidth = 135;
constexpr int kCellHeight = 255;

bool isCamera(int camera) {
    return camera >= 0 && camera < kCameraCount;
}
} // namespace

CameraZonesPage::CameraZonesPage(ConfigImage& image, ModeSettings& mode, QWidget* parent)
    : PageBase(image, mode, parent) {
    buildGrid(ZoneGrid::Activity, "Frame10", text(texts::kActivityZone), kActivityFrameLeft);
    buildGrid(ZoneGrid::Motion, "Frame11", text(texts::kMotionDetectZone), kMotionFrameLeft);
    setMinimumSize(twips(kMotionFrameLeft + kFrameWidth + kActivityFrameLeft),
                   twips(kFrameTop + kFrameHeight + kActivityFrameLeft));
}

void CameraZonesPage::buildGrid(ZoneGrid grid, const char* frameName, const QString& caption,
                                int leftTwips) {
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(QLatin1String(frameName));
    frame->setGeometry(twips(leftTwips), twips(kFrameTop), twips(kFrameWidth), twips(kFrameHeight));
    const QString base =
        grid == ZoneGrid::Motion ? QStringLiteral("lblMDZ") : QStringLiteral("lblActZone");
    auto& cells = grid == ZoneGrid::Motion ? m_motion : m_activity;
    for (int index = 0; index < kZoneCells; ++index) {
        const int row = index / kZoneColumns;
        const int column = index % kZoneColumns;
        auto* cell = new ZoneCell(
            [this, grid, index](Qt::MouseButton button) { ToggleZoneCell(grid, index, button); },
            frame);
        cell->setObjectName(indexedName(base, index));
        cell->setGeometry(twips(kCellLeft + kCellPitchX * column),
                          twips(kCellTop + kCellPitchY * row), twips(kCellWidth),
                          twips(kCellHeight));
        cells[index] = cell;
    }
}

ZoneCell* CameraZonesPage::cell(ZoneGrid grid, int index) const {
    return grid == ZoneGrid::Motion ? m_motion.at(index) : m_activity.at(index);
}

ZoneArray& CameraZonesPage::cellsOf(ZoneGrid grid) {
    return grid == ZoneGrid::Motion ? image().ZoneMotion : image().ZoneActivity;
}

bool CameraZonesPage::shadeCell(ZoneGrid grid, int index) {
    return cell(grid, index)
        ->setShade(cellsOf(grid)[index] == kZoneMarked ? ZoneCell::Shade::Marked
                                                       : ZoneCell::Shade::Clear);
}

void CameraZonesPage::RefreshZoneGrids(int camera) {
    m_camera = camera;
    if (!isCamera(camera))
        return;
    unpackZones(image().CamData[camera], image().ZoneMotion, image().ZoneActivity);
    for (ZoneGrid grid : {ZoneGrid::Motion, ZoneGrid::Activity}) {
        bool changed = false;
        for (int index = 0; index < kZoneCells; ++index)
            changed = shadeCell(grid, index) || changed;
        if (changed)
            cell(grid, 0)->parentWidget()->update();
    }
}

void CameraZonesPage::ToggleZoneCell(ZoneGrid grid, int cell, Qt::MouseButton button) {
    // With no camera shown a press would change what the screen shows and nothing else.
    if (button != Qt::LeftButton || !isCamera(m_camera))
        return;
    int& state = cellsOf(grid)[cell];
    state = state == kZoneMarked ? kZoneClear : kZoneMarked;
    if (shadeCell(grid, cell))
        this->cell(grid, cell)->update();
    PackZoneByte(zoneByteOfCell(cell));
}

void CameraZonesPage::PackZoneByte(int j) {
    if (image().bRefreshing || !isCamera(m_camera))
        return;
    const Byte byte = qorzul::PackZoneByte(image().ZoneMotion, image().ZoneActivity, j);
    image().SetCamData(byte, m_camera, cam::kZones + j);
}

} // namespace qorzul
