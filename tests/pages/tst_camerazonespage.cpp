#include "CameraPagesHarness.h"

#include <QGroupBox>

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
