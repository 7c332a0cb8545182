// The byte history behind undo and redo: exact restoration, the depth it keeps, the names and
// places it finds for a step, and the saved point.

#include "image/EditHistory.h"
#include "image/FactoryDefaults.h"

#include <QTest>

using namespace qorzul;

class EditHistoryTest : public QObject {
    Q_OBJECT

private slots:
    // 1200 one-byte steps: the newest 1000 undo back exactly, the ones before are gone.
    void keepsTheNewestThousandSteps() {
        ConfigImage image;
        EditHistory history;
        history.reset(image, true);
        std::vector<ConfigImage> states{image};
        for (int n = 1; n <= 1200; ++n) {
            EditHistory::byteAt(image, (n * 37) % EditHistory::kImageBytes) = Byte(n % 255 + 1);
            QVERIFY(history.record(image));
            states.push_back(image);
        }
        QCOMPARE(history.size(), EditHistory::kMaxSteps);
        for (int n = 1199; n >= 200; --n) {
            QVERIFY(history.undo(image));
            QVERIFY(image.sameTables(states[std::size_t(n)]));
            QVERIFY(image.bDataChanged); // the saved state went with the oldest steps
        }
        QVERIFY(!history.canUndo());
        QVERIFY(!history.undo(image));
        while (history.redo(image)) {
        }
        QVERIFY(image.sameTables(states.back()));
    }

    // A step's name and place come from the first setting it changed.
    void namesAndPlaces_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("camera");
        QTest::addColumn<int>("timer");
        const int camera3 = kSysDataSize + 2 * kCameraRecordSize;
        const int tables = kSysDataSize + kCameraCount * kCameraRecordSize;
        QTest::newRow("camera title") << camera3 + cam::kTitle + 5 << 0xFF << "Camera 3 Title"
                                      << int(EditPlace::CameraSetup) << 2 << 0;
        QTest::newRow("motion zone bit")
            << camera3 + cam::kZones + 3 << 0x01 << "Camera 3 Motion Detect Zone"
            << int(EditPlace::CameraZones) << 2 << 0;
        QTest::newRow("activity zone bit")
            << camera3 + cam::kZones + 3 << 0x08 << "Camera 3 Activity Zone"
            << int(EditPlace::CameraZones) << 2 << 0;
        QTest::newRow("sequence 2") << tables + kTableSize + 4 << 0xFF << "Sequence 2"
                                    << int(EditPlace::Sequence) << -1 << 0;
        QTest::newRow("16X page") << tables + (kSeqTableCount + 6) * kTableSize << 0xFF
                                  << "Display 16X Page 1" << int(EditPlace::Display) << -1 << 0;
        QTest::newRow("timer 2 day")
            << sys::timerBase(sys::kSequenceTimers, 2) + sys::kTimerDays << 0x0F
            << "Sequence Timer 2 Day" << int(EditPlace::Timers) << -1 << 2;
    }
    void namesAndPlaces() {
        QFETCH(int, position);
        QFETCH(int, bits);
        QFETCH(QString, name);
        QFETCH(int, page);
        QFETCH(int, camera);
        QFETCH(int, timer);
        QCOMPARE(QString::fromStdString(EditHistory::nameOf(position, Byte(bits)).english()), name);
        const EditPlace place = EditHistory::placeOf(position, Byte(bits));
        QCOMPARE(int(place.page), page);
        QCOMPARE(place.camera, camera);
        QCOMPARE(place.timer, timer);
    }

    // Typing on in one box joins the last step; a step named from outside keeps its name.
    void mergeAndNamedSteps() {
        ConfigImage image;
        EditHistory history;
        history.reset(image, true);
        image.CamData[0][cam::kTitle] = 'A';
        history.record(image);
        image.CamData[0][cam::kTitle + 1] = 'B';
        history.record(image, {}, true);
        image.SysData[14] = 9;
        history.record(image, std::string("Take This Value"));
        QCOMPARE(history.undoName().english(), std::string("Take This Value"));
        history.undo(image);
        history.undo(image);
        QVERIFY(image.sameTables(ConfigImage{}));
        QVERIFY(!image.bDataChanged);
    }
};

QTEST_MAIN(EditHistoryTest)
#include "tst_edithistory.moc"
