#include "CameraPagesHarness.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

using namespace qorzul;

namespace {

struct Press {
    const char* cell;
    int k;      // the zone byte the press rewrites
    int stored; // its value afterwards
};

QString motionCell(int i) {
    return QStringLiteral("lblMDZ(%1)").arg(i);
}
QString activityCell(int i) {
    return QStringLiteral("lblActZone(%1)").arg(i);
}

QString gridOf(const QString& cell) {
    return cell.startsWith(QLatin1String("lblMDZ")) ? QStringLiteral("Frame11")
                                                    : QStringLiteral("Frame10");
}

// What a screen reader announces for a grid.
QString announced(QWidget* grid) {
    return QAccessible::queryAccessibleInterface(grid)->text(QAccessible::Name);
}

// Moves a grid's focus cell from the top-left cell to `cell` with the arrow keys.
void walkTo(QWidget* grid, int cell) {
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(grid, Qt::Key_Left);
        QTest::keyClick(grid, Qt::Key_Up);
    }
    for (int row = 0; row < cell / 24; ++row)
        QTest::keyClick(grid, Qt::Key_Down);
    for (int column = 0; column < cell % 24; ++column)
        QTest::keyClick(grid, Qt::Key_Right);
}

// Zone bytes with every bit pattern around, so that a byte packed from anything but all eight of
// its cells shows.
void fillZones(CameraPagesHarness& h, int camera) {
    for (int k = 63; k <= 134; ++k)
        h.image.CamData[camera][k] = Byte(k * 37);
}

// The colour just inside a zone cell's border, where the focus cell shows its frame.
QColor rimColour(QWidget* cell) {
    return cell->grab().toImage().pixelColor(1, cell->height() / 2);
}

// The share of a zone cell inside its border that shows the colour.
double shareOf(QWidget* cell, const QColor& colour) {
    const QImage image = cell->grab().toImage();
    int inside = 0;
    int shown = 0;
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x) {
            ++inside;
            shown += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    return double(shown) / inside;
}

// The colour the screen shows at the middle of a cell, once the window has painted what is due.
QColor onScreen(QWidget* cell) {
    QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QWidget* window = cell->window();
    const QPoint middle = cell->mapTo(window, cell->rect().center());
    return window->screen()->grabWindow(window->winId()).toImage().pixelColor(middle);
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Press>)

class TestCameraZonesPage : public QObject {
    Q_OBJECT

private slots:
    void defaultsShowAllCellsWhite() {
        CameraPagesHarness h;
        for (int i = 0; i < 288; ++i) {
            QCOMPARE(h.cellColour(motionCell(i)), QColor(Qt::white));
            QCOMPARE(h.cellColour(activityCell(i)), QColor(Qt::white));
        }
        for (int k = 63; k <= 134; ++k)
            QCOMPARE(h.camByte(0, k), 255);
    }

    void leftPressesRewriteOneByte_data() {
        QTest::addColumn<std::vector<Press>>("presses");
        QTest::newRow("motion 0, activity 0, motion 0 again") << std::vector<Press>{
            {"lblMDZ(0)", 63, 254}, {"lblActZone(0)", 63, 252}, {"lblMDZ(0)", 63, 253}};
        QTest::newRow("activity 25 is bit 3 of byte 69")
            << std::vector<Press>{{"lblActZone(25)", 69, 247}};
        QTest::newRow("motion 287 is bit 6 of byte 134")
            << std::vector<Press>{{"lblMDZ(287)", 134, 191}};
        QTest::newRow("activity 287 is bit 7 of byte 134")
            << std::vector<Press>{{"lblActZone(287)", 134, 127}};
        QTest::newRow("twice restores the byte")
            << std::vector<Press>{{"lblMDZ(130)", 95, 239}, {"lblMDZ(130)", 95, 255}};
    }
    void leftPressesRewriteOneByte() {
        QFETCH(std::vector<Press>, presses);
        CameraPagesHarness h;
        h.select(2);
        for (const Press& press : presses) {
            ConfigImage expected = h.image;
            expected.CamData[2][press.k] = Byte(press.stored);
            const QColor before = h.cellColour(press.cell);
            QTest::mouseClick(h.find(press.cell), Qt::LeftButton);
            QVERIFY(h.image.sameTables(expected));
            QCOMPARE(h.cellColour(press.cell), QColor(before == Qt::white ? Qt::black : Qt::white));
        }
        QVERIFY(h.image.bDataChanged);
    }

    void otherButtonsDoNothing_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void otherButtonsDoNothing() {
        QFETCH(Qt::MouseButton, button);
        CameraPagesHarness h;
        const ConfigImage before = h.image;
        QTest::mouseClick(h.find("lblMDZ(0)"), button);
        QTest::mouseClick(h.find("lblActZone(100)"), button);
        QCOMPARE(h.cellColour("lblMDZ(0)"), QColor(Qt::white));
        QCOMPARE(h.cellColour("lblActZone(100)"), QColor(Qt::white));
        QVERIFY(h.image.sameTables(before));
        QVERIFY(!h.image.bDataChanged);
    }

    void zoneByteShowsOnBothGrids_data() {
        QTest::addColumn<int>("j");
        QTest::addColumn<int>("byte");
        QTest::addColumn<QColor>("motion");
        QTest::addColumn<QColor>("activity");
        QTest::newRow("0 at j 0") << 0 << 0 << QColor(Qt::black) << QColor(Qt::black);
        QTest::newRow("170 at j 10") << 10 << 170 << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("85 at j 71") << 71 << 85 << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("255 at j 36") << 36 << 255 << QColor(Qt::white) << QColor(Qt::white);
    }
    void zoneByteShowsOnBothGrids() {
        QFETCH(int, j);
        QFETCH(int, byte);
        QFETCH(QColor, motion);
        QFETCH(QColor, activity);
        CameraPagesHarness h;
        // Camera 1 shows the opposite, so that every cell has to be repainted.
        for (int k = 63; k <= 134; ++k)
            h.image.CamData[0][k] = Byte(~byte);
        h.image.CamData[8][63 + j] = Byte(byte);
        h.select(0);
        h.select(8);
        for (int i = 4 * j; i < 4 * j + 4; ++i) {
            QCOMPARE(h.cellColour(motionCell(i)), motion);
            QCOMPARE(h.cellColour(activityCell(i)), activity);
        }
        // Neighbours keep the default.
        const int neighbour = j == 0 ? 4 : 4 * j - 1;
        QCOMPARE(h.cellColour(motionCell(neighbour)), QColor(Qt::white));
        QVERIFY(!h.image.bDataChanged);
    }

    void pressesStoreIntoTheSelectedCamera() {
        CameraPagesHarness h;
        h.select(5);
        QTest::mouseClick(h.find("lblMDZ(0)"), Qt::LeftButton);
        h.select(6);
        QCOMPARE(h.cellColour("lblMDZ(0)"), QColor(Qt::white));
        QTest::mouseClick(h.find("lblActZone(0)"), Qt::LeftButton);
        QCOMPARE(h.camByte(5, 63), 254);
        QCOMPARE(h.camByte(6, 63), 253);
        h.select(5);
        QCOMPARE(h.cellColour("lblMDZ(0)"), QColor(Qt::black));
        QCOMPARE(h.cellColour("lblActZone(0)"), QColor(Qt::white));
    }

    // The arrow keys move the focus cell and stop at the edges of the grid; Home and End go to
    // the ends of the row. The grid's name follows the focus cell.
    void keysMoveTheFocusCell_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("name");
        QTest::newRow("starts top left")
            << QList<int>{} << "Motion Detect Zone, row 1, column 1, clear";
        QTest::newRow("right and down") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}
                                        << "Motion Detect Zone, row 2, column 3, clear";
        QTest::newRow("left and up stop at the edge")
            << QList<int>{Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}
            << "Motion Detect Zone, row 1, column 1, clear";
        QTest::newRow("End, then right stops")
            << QList<int>{Qt::Key_Down, Qt::Key_End, Qt::Key_Right}
            << "Motion Detect Zone, row 2, column 24, clear";
        QTest::newRow("Home") << QList<int>{Qt::Key_End, Qt::Key_Left, Qt::Key_Home}
                              << "Motion Detect Zone, row 1, column 1, clear";
        QList<int> downs(14, Qt::Key_Down);
        QTest::newRow("down stops at the bottom row")
            << downs << "Motion Detect Zone, row 12, column 1, clear";
        QTest::newRow("Space marks the focus cell")
            << QList<int>{Qt::Key_Right, Qt::Key_Space}
            << "Motion Detect Zone, row 1, column 2, marked";
    }
    void keysMoveTheFocusCell() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, name);
        CameraPagesHarness h;
        QWidget* grid = h.find("Frame11");
        for (int key : keys)
            QTest::keyClick(grid, Qt::Key(key));
        QCOMPARE(announced(grid), name);
        // The other grid keeps its own focus cell.
        QCOMPARE(announced(h.find("Frame10")),
                 QStringLiteral("Activity Zone, row 1, column 1, clear"));
    }

    // Space on the focus cell stores what a left press on that cell stores, and shows it; a
    // second Space gives the byte back.
    void spaceDoesWhatAClickDoes_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("index");
        QTest::newRow("motion 0") << "lblMDZ(0)" << 0;
        QTest::newRow("activity 25") << "lblActZone(25)" << 25;
        QTest::newRow("activity 142") << "lblActZone(142)" << 142;
        QTest::newRow("motion 287") << "lblMDZ(287)" << 287;
    }
    void spaceDoesWhatAClickDoes() {
        QFETCH(QString, cell);
        QFETCH(int, index);
        CameraPagesHarness clicked;
        CameraPagesHarness typed;
        for (CameraPagesHarness* h : {&clicked, &typed}) {
            fillZones(*h, 3);
            h->select(3);
        }
        const ConfigImage before = typed.image;
        QTest::mouseClick(clicked.find(cell), Qt::LeftButton);

        QWidget* grid = typed.find(gridOf(cell));
        walkTo(grid, index);
        QVERIFY(typed.image.sameTables(before)); // moving stores nothing
        QTest::keyClick(grid, Qt::Key_Space);
        QVERIFY(!typed.image.sameTables(before));
        QVERIFY(typed.image.sameTables(clicked.image));
        QVERIFY(typed.image.bDataChanged);
        QCOMPARE(typed.cellColour(cell), clicked.cellColour(cell));
        const bool marked = typed.cellColour(cell) == QColor(Qt::black);
        QVERIFY(announced(grid).endsWith(marked ? QLatin1String(", marked")
                                                : QLatin1String(", clear")));

        QTest::keyClick(grid, Qt::Key_Space);
        QVERIFY(typed.image.sameTables(before));
    }

    // A click moves the focus cell to the cell clicked; a camera shown anew is described anew.
    void nameFollowsClicksAndCameras() {
        CameraPagesHarness h;
        h.image.CamData[4][63 + 7] = 0; // cells 28..31 of both grids marked
        QWidget* grid = h.find("Frame10");
        QTest::mouseClick(h.find(activityCell(29)), Qt::LeftButton);
        QCOMPARE(announced(grid), QStringLiteral("Activity Zone, row 2, column 6, marked"));
        QTest::mouseClick(h.find(activityCell(29)), Qt::RightButton);
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(announced(grid), QStringLiteral("Activity Zone, row 2, column 6, clear"));
        h.select(4);
        QCOMPARE(announced(grid), QStringLiteral("Activity Zone, row 2, column 6, marked"));
    }

    // The focus cell is framed in the highlight colour while its grid has the keyboard focus,
    // and only then.
    void focusCellIsDrawn() {
        QWidget window; // made first: the page leaves it before it goes
        CameraPagesHarness h;
        h.image.CamData[0][63] = 254;
        h.select(1);
        h.select(0); // motion cell 0 black, the cells beside it white
        h.zones->setParent(&window);
        h.zones->show();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QColor highlight = window.palette().color(QPalette::Highlight);
        QWidget* motion = h.find("Frame11");
        QWidget* activity = h.find("Frame10");

        motion->setFocus(Qt::TabFocusReason);
        QCOMPARE(rimColour(h.find(motionCell(0))), highlight);
        QCOMPARE(h.cellColour(motionCell(0)), QColor(Qt::black)); // the shade still shows
        // Most of the marked cell stays black: the frame does not hide that it is marked.
        QVERIFY2(shareOf(h.find(motionCell(0)), Qt::black) >= 0.5,
                 qPrintable(QString::number(shareOf(h.find(motionCell(0)), Qt::black))));
        QCOMPARE(rimColour(h.find(motionCell(1))), QColor(Qt::white));
        QTest::keyClick(motion, Qt::Key_Right);
        QCOMPARE(rimColour(h.find(motionCell(0))), QColor(Qt::black));
        QCOMPARE(rimColour(h.find(motionCell(1))), highlight);

        activity->setFocus(Qt::TabFocusReason);
        QCOMPARE(rimColour(h.find(motionCell(1))), QColor(Qt::white));
        QCOMPARE(rimColour(h.find(activityCell(0))), highlight);
    }

    // The line above the grids names the camera they show, with its title as it stands when
    // the page is shown.
    void theLineAboveNamesTheCamera() {
        CameraPagesHarness h;
        auto* line = h.find<QLabel>(QStringLiteral("lblZonesCamera"));
        const QString chosen = QStringLiteral(", as chosen on the Camera : Setup page");
        QCOMPARE(line->text(), QStringLiteral("Camera 1 (CAMERA-01)") + chosen);
        h.select(2);
        QCOMPARE(line->text(), QStringLiteral("Camera 3 (CAMERA-03)") + chosen);

        auto* title = h.find<QLineEdit>(QStringLiteral("txtEditTitle"));
        title->selectAll();
        QTest::keyClicks(title, QStringLiteral("GATE"));
        h.zones->show();
        QCOMPARE(line->text(), QStringLiteral("Camera 3 (GATE)") + chosen);
        h.zones->hide();
        title->clear();
        h.zones->show();
        QCOMPARE(line->text(), QStringLiteral("Camera 3") + chosen);

        // The list filled anew for another model, nothing chosen yet.
        h.setup->fillCameraList(true);
        QCOMPARE(line->text(), QStringLiteral("No camera is chosen on the Camera : Setup page."));
    }

    // Grids on the screen show the camera chosen while they are shown, every cell that changed.
    void shownGridsFollowTheCamera() {
        QWidget window; // made first: the page leaves it before it goes
        CameraPagesHarness h;
        h.image.CamData[2][63] = 0;  // cells 0..3 of both grids marked
        h.image.CamData[2][134] = 0; // motion cells 284..287 marked
        h.zones->setParent(&window);
        h.zones->show();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString cells[] = {activityCell(0), motionCell(3), motionCell(287)};
        for (const QString& cell : cells)
            QCOMPARE(onScreen(h.find(cell)), QColor(Qt::white));
        h.select(2);
        for (const QString& cell : cells)
            QCOMPARE(onScreen(h.find(cell)), QColor(Qt::black));
        QCOMPARE(onScreen(h.find(activityCell(4))), QColor(Qt::white));
        h.select(0);
        for (const QString& cell : cells)
            QCOMPARE(onScreen(h.find(cell)), QColor(Qt::white));
    }

    void gridGeometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry"); // pixels at 96 dpi, inside its parent
        QTest::newRow("Frame10") << "Frame10" << QRect(8, 72, 209, 233);
        QTest::newRow("Frame11") << "Frame11" << QRect(256, 72, 209, 233);
        QTest::newRow("first cell") << "lblActZone(0)" << QRect(8, 24, 9, 17);
        QTest::newRow("cell 25") << "lblMDZ(25)" << QRect(16, 40, 9, 17);
        QTest::newRow("last cell") << "lblMDZ(287)" << QRect(192, 200, 9, 17);
    }
    void gridGeometry() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        CameraPagesHarness h;
        QCOMPARE(h.find(name)->geometry(), geometry);
    }

    void gridsSitInTheirFrames() {
        CameraPagesHarness h;
        QCOMPARE(h.find("lblMDZ(0)")->parent(), h.find("Frame11"));
        QCOMPARE(h.find("lblActZone(0)")->parent(), h.find("Frame10"));
        QCOMPARE(h.find<QGroupBox>("Frame11")->title(), QString("Motion Detect Zone"));
        QCOMPARE(h.find<QGroupBox>("Frame10")->title(), QString("Activity Zone"));
    }
};

QTEST_MAIN(TestCameraZonesPage)
#include "tst_camerazonespage.moc"
