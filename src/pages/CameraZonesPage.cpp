/*
 * Shows and edits a camera's motion and activity zones as two grids of clickable cells.
 * RefreshZoneGrids unpacks the camera's zone bytes into the image's ZoneMotion and ZoneActivity
 * arrays, and the cells are shaded from those arrays. A mouse press or Space goes through
 * ToggleZoneCell, which flips the array entry, reshades the cell and has PackZoneByte write the
 * byte back with SetCamData. The arrays belong to the shared image, while the page itself keeps
 * the camera index and one focus cell per grid. Until RefreshZoneGrids has received a valid
 * camera, presses change and store nothing.
 */
#include "pages/CameraZonesPage.h"

#include "image/CameraLayout.h"
#include "image/CameraTitle.h"
#include "image/PageTexts.h"
#include "pages/ZoneCell.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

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
// The pitch is 15 less than the cell size: column 0 spans 120 to 255 and column 1 starts at 240.
constexpr int kCellPitchX = 120;
constexpr int kCellPitchY = 240;
constexpr int kCellWidth = 135;
constexpr int kCellHeight = 255;
// The line naming the camera, above the grids: room for two lines.
constexpr int kCameraLineTop = 180;
constexpr int kCameraLineHeight = 840;

// Guards the indexing of CamData; -1, the value while no camera is selected, fails here.
bool isCamera(int camera) {
    return camera >= 0 && camera < kCameraCount;
}
} // namespace

CameraZonesPage::CameraZonesPage(ConfigImage& image, ModeSettings& mode, QWidget* parent)
    : PageBase(image, mode, parent) {
    buildGrid(ZoneGrid::Activity, "Frame10", text(texts::kActivityZone), kActivityFrameLeft);
    buildGrid(ZoneGrid::Motion, "Frame11", text(texts::kMotionDetectZone), kMotionFrameLeft);
    m_cameraShown = makeLabel(QString());
    m_cameraShown->setObjectName(QStringLiteral("lblZonesCamera"));
    m_cameraShown->setWordWrap(true);
    m_cameraShown->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_cameraShown->setGeometry(twips(kActivityFrameLeft), twips(kCameraLineTop),
                               twips(kMotionFrameLeft + kFrameWidth - kActivityFrameLeft),
                               twips(kCameraLineHeight));
    describeCamera();
    // The children are placed by fixed geometry, with no layout to reserve space, so the page
    // states its own minimum: 3840 + 3135 + 120 = 7095 twips wide and 1080 + 3495 + 120 = 4695
    // high.
    setMinimumSize(twips(kMotionFrameLeft + kFrameWidth + kActivityFrameLeft),
                   twips(kFrameTop + kFrameHeight + kActivityFrameLeft));
}

void CameraZonesPage::buildGrid(ZoneGrid grid, const char* frameName, const QString& caption,
                                int leftTwips) {
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(QLatin1String(frameName));
    frame->setFocusPolicy(Qt::StrongFocus);
    frame->setAccessibleDescription(tr("Arrow keys move the cell; Space marks or clears it"));
    frame->installEventFilter(this);
    // Must be set before describeFocusCell runs below, which reaches the frame through this array.
    m_frames[slot(grid)] = frame;
    frame->setGeometry(twips(leftTwips), twips(kFrameTop), twips(kFrameWidth), twips(kFrameHeight));
    const QString base =
        grid == ZoneGrid::Motion ? QStringLiteral("lblMDZ") : QStringLiteral("lblActZone");
    auto& cells = grid == ZoneGrid::Motion ? m_motion : m_activity;
    for (int index = 0; index < kZoneCells; ++index) {
        const int row = index / kZoneColumns;
        const int column = index % kZoneColumns;
        auto* cell = new ZoneCell(
            [this, grid, index](Qt::MouseButton button) {
                // The focus cell moves first, so that the description made by ToggleZoneCell is of
                // the cell just pressed. It moves even when no camera is shown.
                if (button == Qt::LeftButton)
                    moveFocusCell(grid, index);
                ToggleZoneCell(grid, index, button);
            },
            frame);
        cell->setObjectName(indexedName(base, index));
        cell->setGeometry(twips(kCellLeft + kCellPitchX * column),
                          twips(kCellTop + kCellPitchY * row), twips(kCellWidth),
                          twips(kCellHeight));
        // Cells are kept row by row, so the position here is also the index into the zone arrays.
        cells[index] = cell;
    }
    describeFocusCell(grid);
}

ZoneCell* CameraZonesPage::cell(ZoneGrid grid, int index) const {
    return grid == ZoneGrid::Motion ? m_motion.at(index) : m_activity.at(index);
}

// Returns the image's own array by reference: writing through it changes what PackZoneByte will
// pack.
ZoneArray& CameraZonesPage::cellsOf(ZoneGrid grid) {
    return grid == ZoneGrid::Motion ? image().ZoneMotion : image().ZoneActivity;
}

// Only sets the shade; the caller schedules the repaint, which lets a full refresh repaint a grid
// once.
bool CameraZonesPage::shadeCell(ZoneGrid grid, int index) {
    return cell(grid, index)
        ->setShade(cellsOf(grid)[index] == kZoneMarked ? ZoneCell::Shade::Marked
                                                       : ZoneCell::Shade::Clear);
}

void CameraZonesPage::describeCamera() {
    if (!isCamera(m_camera)) {
        m_cameraShown->setText(tr("No camera is chosen on the Camera : Setup page."));
        return;
    }
    std::u32string title = decodeTitle(titleOf(image().CamData[std::size_t(m_camera)]));
    // Trailing spaces are dropped, so a title of nothing but spaces counts as empty and camera
    // index 2 reads just "Camera 3".
    while (!title.empty() && title.back() == U' ')
        title.pop_back();
    const QString camera = tr("Camera %1").arg(m_camera + 1);
    m_cameraShown->setText(
        tr("%1, as chosen on the Camera : Setup page", "%1 is the camera, with its title")
            .arg(title.empty()
                     ? camera
                     : tr("%1 (%2)", "a camera and its title")
                           .arg(camera, QString::fromUcs4(title.data(), qsizetype(title.size())))));
}

void CameraZonesPage::showEvent(QShowEvent* event) {
    // The title may have been edited on the setup page since the last refresh.
    describeCamera();
    PageBase::showEvent(event);
}

void CameraZonesPage::RefreshZoneGrids(int camera) {
    // Set before the check, so an invalid index also stops later presses from storing. The cells
    // then keep their previous shades.
    m_camera = camera;
    describeCamera();
    if (!isCamera(camera))
        return;
    // Both arrays must be filled before the loop, because shadeCell and describeFocusCell read
    // them.
    unpackZones(image().CamData[camera], image().ZoneMotion, image().ZoneActivity);
    for (ZoneGrid grid : {ZoneGrid::Motion, ZoneGrid::Activity}) {
        bool changed = false;
        // In the loop body shadeCell stands left of the || on purpose: with the operands swapped,
        // short-circuiting would skip every cell after the first changed one.
        for (int index = 0; index < kZoneCells; ++index)
            changed = shadeCell(grid, index) || changed;
        // The cells are children of the group box, so one update of it covers the whole grid.
        if (changed)
            cell(grid, 0)->parentWidget()->update();
        // Needed even if the focus cell has not moved, since the new camera may have it marked
        // differently.
        describeFocusCell(grid);
    }
}

void CameraZonesPage::ToggleZoneCell(ZoneGrid grid, int cell, Qt::MouseButton button) {
    // With no camera shown a press would change what the screen shows and nothing else.
    if (button != Qt::LeftButton || !isCamera(m_camera))
        return;
    // The array entry is flipped before anything else, as shadeCell, describeFocusCell and
    // PackZoneByte all take the state from it.
    int& state = cellsOf(grid)[cell];
    state = state == kZoneMarked ? kZoneClear : kZoneMarked;
    if (shadeCell(grid, cell))
        this->cell(grid, cell)->update();
    describeFocusCell(grid);
    PackZoneByte(zoneByteOfCell(cell));
}

void CameraZonesPage::PackZoneByte(int j) {
    if (image().bRefreshing || !isCamera(m_camera))
        return;
    // The qualified name picks the namespace function; unqualified, the call would find this
    // class's one-argument method. Both arrays are passed, whichever grid was pressed.
    const Byte byte = qorzul::PackZoneByte(image().ZoneMotion, image().ZoneActivity, j);
    image().SetCamData(byte, m_camera, cam::kZones + j);
    emit stored(nullptr);
}

bool CameraZonesPage::eventFilter(QObject* watched, QEvent* event) {
    for (ZoneGrid grid : {ZoneGrid::Motion, ZoneGrid::Activity}) {
        if (watched != m_frames[slot(grid)])
            continue;
        // Only a handled key press is consumed; focus changes and all other events go on to the
        // base class.
        switch (event->type()) {
        case QEvent::KeyPress:
            // Tab and the keys with modifiers stay the window's.
            if (auto* key = static_cast<QKeyEvent*>(event);
                key->modifiers() == Qt::NoModifier && gridKey(grid, key->key()))
                return true;
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            showFocusCell(grid);
            break;
        default:
            break;
        }
    }
    return PageBase::eventFilter(watched, event);
}

bool CameraZonesPage::gridKey(ZoneGrid grid, int key) {
    const int index = focusCell(grid);
    const int row = index / kZoneColumns;
    const int column = index % kZoneColumns;
    // Row and column are clamped separately, so a move stops at the edge instead of wrapping: Left
    // in column 0 stays in the same row. The key still counts as handled there.
    const auto to = [&](int r, int c) {
        moveFocusCell(grid, kZoneColumns * std::clamp(r, 0, kZoneRows - 1) +
                                std::clamp(c, 0, kZoneColumns - 1));
    };
    switch (key) {
    case Qt::Key_Left:
        to(row, column - 1);
        return true;
    case Qt::Key_Right:
        to(row, column + 1);
        return true;
    case Qt::Key_Up:
        to(row - 1, column);
        return true;
    case Qt::Key_Down:
        to(row + 1, column);
        return true;
    case Qt::Key_Home:
        to(row, 0);
        return true;
    case Qt::Key_End:
        to(row, kZoneColumns - 1);
        return true;
    case Qt::Key_Space:
        // Passing the left button puts Space through the same camera check and storing path as a
        // mouse press.
        ToggleZoneCell(grid, index, Qt::LeftButton);
        return true;
    default:
        return false;
    }
}

void CameraZonesPage::moveFocusCell(ZoneGrid grid, int index) {
    int& focus = m_focusCell[slot(grid)];
    // Nothing to do for the same cell, as when an arrow key is pressed at an edge.
    if (index == focus)
        return;
    // The old cell loses its mark before the index changes, since showFocusCell knows only the
    // current one.
    ZoneCell* old = cell(grid, focus);
    old->setFocusMark(false);
    old->update();
    focus = index;
    showFocusCell(grid);
    describeFocusCell(grid);
}

void CameraZonesPage::showFocusCell(ZoneGrid grid) {
    ZoneCell* focus = cell(grid, focusCell(grid));
    // Follows the frame's keyboard focus, so the same call draws the mark on focus in and removes
    // it on focus out.
    focus->setFocusMark(m_frames[slot(grid)]->hasFocus());
    focus->update();
}

void CameraZonesPage::describeFocusCell(ZoneGrid grid) {
    const int index = focusCell(grid);
    const bool marked = cellsOf(grid)[index] == kZoneMarked;
    QGroupBox* frame = m_frames[slot(grid)];
    // The grid's caption, the cell's place and its state: "Activity Zone, row 3, column 5, marked".
    const QString cellName =
        marked ? tr("%1, row %2, column %3, marked") : tr("%1, row %2, column %3, clear");
    frame->setAccessibleName(
        cellName.arg(frame->title()).arg(index / kZoneColumns + 1).arg(index % kZoneColumns + 1));
}

} // namespace qorzul
