/*
 * Tests the table of remote keys, the parser that turns a caption or hex code into a key code, and
 * the sending of a key to a unit. The sending tests each build a Fixture, whose SerialLink writes
 * to fake ports and waits on a virtual clock, so that the bytes written and the time spent can be
 * compared exactly.
 */
#include "support/FakeSerialPort.h"
#include "support/TransferChecks.h"
#include "support/VirtualClock.h"
#include "transfer/RemoteKeys.h"

#include <QTest>

#include <set>

using namespace qorzul;

class TestRemoteKeys : public QObject {
    Q_OBJECT

private slots:
    void everyKeyHasItsOwnNameAndCode();
    void parseRemoteKey_data();
    void parseRemoteKey();
    void keySendsOneFrameWithTheStoredAddress();
    void noOpenPortStopsAtOnce();
    void failedPortWriteIsReported();
};

void TestRemoteKeys::everyKeyHasItsOwnNameAndCode() {
    std::set<std::string_view> names;
    std::set<int> codes;
    for (const RemoteKey& key : kRemoteKeys) {
        QVERIFY2(names.insert(key.objectName).second, key.objectName.data());
        QVERIFY2(codes.insert(key.code).second, key.objectName.data());
        QCOMPARE(qorzul::parseRemoteKey(key.caption), std::optional<std::uint8_t>(key.code));
        // Compares two truth values, so it holds both ways: a camera key must have the prefix, and
        // a key of another group must not.
        QCOMPARE(key.group == KeyGroup::Camera, key.objectName.starts_with("cmdCam"));
    }
}

void TestRemoteKeys::parseRemoteKey_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code"); // -1: not a key
    QTest::newRow("Mov B, lower case") << "mov b" << 0x21;
    QTest::newRow("Mon A, upper case") << "MON A" << 0x20;
    QTest::newRow("camera 10") << "10" << 0x0A;
    QTest::newRow("caption with slash") << "vcr/live" << 0x42;
    QTest::newRow("hex code") << "0x0a" << 0x0A;
    QTest::newRow("hex code upper case") << "0XFD" << 0xFD;
    // A hex code of two digits is taken as it stands, without a key of that code.
    QTest::newRow("hex code outside the table") << "0x99" << 0x99;
    QTest::newRow("one hex digit") << "0x1" << -1;
    QTest::newRow("bad hex digit") << "0xG1" << -1;
    QTest::newRow("camera 17") << "17" << -1;
    QTest::newRow("object name is not a caption") << "cmdZoom" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestRemoteKeys::parseRemoteKey() {
    QFETCH(QString, text);
    QFETCH(int, code);
    const std::string utf8 = text.toStdString();
    const auto parsed = qorzul::parseRemoteKey(utf8);
    QCOMPARE(parsed.has_value(), code >= 0);
    if (parsed)
        QCOMPARE(int(*parsed), code);
}

// The order of the members matters: ports and link are built from the members above them.
struct Fixture {
    ModeSettings mode;
    VirtualClock clock;
    FakePorts ports{clock};
    SerialLink link{mode, ports.factory(), clock, [](int) { return std::string("/dev/fake"); }};
};

void TestRemoteKeys::keySendsOneFrameWithTheStoredAddress() {
    Fixture f;
    f.link.OpenPort(2, "1200");
    f.mode.UnitId = {'0', '0', '7'};
    QVERIFY(sendRemoteKey(f.link, f.mode, *qorzul::parseRemoteKey("Mov B")).ok);
    QVERIFY(sendRemoteKey(f.link, f.mode, *qorzul::parseRemoteKey("16")).ok);
    // Each body is "=", the address and the code as four hex digits: Mov B is 0x21 and gives 0021,
    // camera 16 is 0x10 and gives 0010.
    QCOMPARE(FrameBodies(f.ports[2].written()),
             (std::vector<Bytes>{BytesOf("=0070021"), BytesOf("=0070010")}));
    QCOMPARE(f.clock.elapsed(), Clock::Duration(std::chrono::milliseconds(2 * 210)));
}

void TestRemoteKeys::noOpenPortStopsAtOnce() {
    Fixture f;
    QVERIFY_FAILED_WITH(sendRemoteKey(f.link, f.mode, 0x01),
                        "No serial port is open, so the key was not sent");
    // No time passed, so the refusal comes before any pause of the sending.
    QCOMPARE(f.clock.elapsed(), Clock::Duration::zero());
}

void TestRemoteKeys::failedPortWriteIsReported() {
    Fixture f;
    f.link.OpenPort(1, "1200");
    f.ports[1].failWritesAfter(3, "The device was removed");
    QVERIFY_FAILED_WITH(sendRemoteKey(f.link, f.mode, 0x01),
                        "The serial port stopped taking data (The device was "
                        "removed)");

    // A later key tries the port again.
    QVERIFY(!sendRemoteKey(f.link, f.mode, 0x01).ok);
    // Still the three bytes of the first try: the second key failed without adding one.
    QCOMPARE(f.ports[1].written().size(), std::size_t(3));
}

QTEST_APPLESS_MAIN(TestRemoteKeys)
#include "tst_remotekeys.moc"
