#include "image/FactoryDefaults.h"
#include "support/FakeSerialPort.h"
#include "support/VirtualClock.h"
#include "transfer/ReadConfiguration.h"
#include "transfer/RemoteKeys.h"
#include "transfer/TransferDuration.h"
#include "transfer/WriteConfiguration.h"

#include <QTest>

#include <chrono>
#include <functional>

using namespace qorzul;
using namespace std::chrono_literals;
using ImagePoke = std::function<void(ConfigImage&)>;
Q_DECLARE_METATYPE(ImagePoke)

namespace {

ConfigImage defaults() {
    return factoryDefaultsImage("16VK", true, clockFieldsFrom(2024, 3, 5, 23, 5));
}

// A link on an open fake port with the virtual clock.
struct Line {
    VirtualClock clock;
    FakePorts ports{clock};
    ModeSettings mode;
    SerialLink link{mode, ports.factory(), clock};
    Line() {
        mode.UnitId = {'0', '0', '0'};
        link.OpenPort(1, "1200");
    }
};

} // namespace

// The figures a progress display and the benchmark count with are those the transfers take.
class TestTransferDuration : public QObject {
    Q_OBJECT

private slots:
    void writeTakesTheFigure_data() {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<ImagePoke>("poke");
        QTest::addColumn<qint64>("milliseconds");
        const ImagePoke none = [](ConfigImage&) {};
        // 16 cameras of 1610 ms (camera 13's parameter as a pair: +10), 9 tables of 390 ms, the
        // double table 550 ms, the system frame 1240 ms: 31070 ms. The camera number 13 stands
        // in seven of the default tables, each +10 ms as a pair.
        QTest::addRow("338 defaults") << "338" << none << qint64(31140);
        QTest::addRow("337 skips camera 13") << "337" << none << qint64(31140 - 1620);
        QTest::addRow("13 in a camera record")
            << "338" << ImagePoke([](ConfigImage& m) { m.CamData[4][70] = 13; })
            << qint64(31140 + 20);
        QTest::addRow("13 in camera 13 with 337")
            << "337" << ImagePoke([](ConfigImage& m) { m.CamData[13][70] = 13; })
            << qint64(31140 - 1620);
        QTest::addRow("13 in a table and the system block")
            << "338" << ImagePoke([](ConfigImage& m) {
                   m.DispTable[5][2] = 13;
                   m.SysData[50] = 13;
               })
            << qint64(31140 + 20);
    }
    void writeTakesTheFigure() {
        QFETCH(QString, firmware);
        QFETCH(ImagePoke, poke);
        QFETCH(qint64, milliseconds);
        ConfigImage image = defaults();
        poke(image);
        Line line;
        line.mode.FirmwareRevision = firmware.toStdString();
        TransferObserver quiet;
        const auto start = line.clock.now();
        QVERIFY(writeConfiguration(line.link, line.mode, image, {}, quiet).ok);
        const auto figure = TransferDuration::write(image, firmware.toStdString());
        QCOMPARE(std::chrono::duration_cast<std::chrono::milliseconds>(figure).count(),
                 milliseconds);
        QCOMPARE(line.clock.now() - start, figure);
    }

    void readTakesTheFigure() {
        Line line;
        // A unit that answers every request with its whole reply, after a second.
        line.ports[1].onFrame([&](const Bytes& body) {
            const std::string code(body.begin() + 4, body.end());
            const int length = code == "0F00" ? 248 : code == "0D00" ? 109 : 141;
            line.ports[1].arrive(Bytes(std::size_t(length), 1), 1s);
        });
        ConfigImage image = defaults();
        TransferObserver quiet;
        const auto start = line.clock.now();
        const TransferResult result = readConfiguration(line.link, line.mode, image, {}, quiet);
        QVERIFY2(result.ok, result.message.english().c_str());
        QCOMPARE(TransferDuration::read(), std::chrono::steady_clock::duration(48780ms));
        QCOMPARE(line.clock.now() - start, TransferDuration::read());
    }

    void keyTakesTheFigure() {
        Line line;
        const auto start = line.clock.now();
        QVERIFY(sendRemoteKey(line.link, line.mode, 0x0A).ok);
        QCOMPARE(TransferDuration::key(), std::chrono::steady_clock::duration(210ms));
        QCOMPARE(line.clock.now() - start, TransferDuration::key());
    }
};

QTEST_APPLESS_MAIN(TestTransferDuration)
#include "tst_transferduration.moc"
