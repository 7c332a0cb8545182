/*
 * Sends requests, stores and keys through UnitCommand to a fake serial port and checks the bytes,
 * their times and what becomes of a reply. The expected side is an ExpectedLine built by hand from
 * bytes and pauses, and it is compared with what the port recorded. A virtual clock supplies the
 * time, so the limit of the reply wait can be tested to the millisecond. Tests that send build a
 * fresh Fixture for each data row, because the port's record and the clock both have to start from
 * nothing.
 */
#include "support/ExpectedLine.h"
#include "support/FakeSerialPort.h"
#include "support/VirtualClock.h"
#include "transfer/CommandSet.h"
#include "transfer/UnitCommand.h"

#include <QTest>

#include <functional>

using namespace qorzul;
using namespace std::chrono_literals;

using FrameCall = std::function<void(UnitCommand&)>;
Q_DECLARE_METATYPE(FrameCall)
Q_DECLARE_METATYPE(qorzul::ExpectedLine)

namespace {

// The order of declaration matters: ports needs clock, link needs mode, ports and clock, and
// command needs link and mode.
struct Fixture {
    ModeSettings mode;
    VirtualClock clock;
    FakePorts ports{clock};
    SerialLink link{mode, ports.factory(), clock, [](int) { return std::string("/dev/fake"); }};
    UnitCommand command{link, mode};

    Fixture() {
        mode.UnitId = {'9', '9', '9'}; // stale: the main-window form must replace it
        link.OpenPort(1, "1200");
    }
};

UnitAddress shown000() {
    return {'0', '0', '0'};
}

// Resync, address "000" and the code, as the line rules give them.
ExpectedLine frameStart(const std::string& code) {
    // The resync takes 120 ms and the eight characters 80 ms, so parameters or the terminator
    // start at 200 ms.
    ExpectedLine line;
    line.put(0x0D, 10).put(0x0D, 10).wait(100).text("=000", 10).text(code, 10);
    return line;
}

// A 13 sent by SendByte: 0xFE, 10 ms, 0x02, 20 ms.
void viaSendByte(ExpectedLine& line, std::uint8_t v) {
    if (v == 13)
        line.put(0xFE, 10).put(0x02, 20);
    else
        line.put(v, 10);
}

// A 13 sent as the explicit pair: 0xFE, 10 ms, 0x02, 10 ms.
void viaPair(ExpectedLine& line, std::uint8_t v) {
    if (v == 13)
        line.put(0xFE, 10).put(0x02, 10);
    else
        line.put(v, 10);
}

// Data with a 13 in it and the two bytes of the escape pair standing alone.
Bytes dataWithThirteen(std::size_t size) {
    Bytes data(size);
    // The product wraps at 256, so longer blocks meet one more 13: index 75 gives 525, which the
    // cast turns into 13. The fixed places below need a size of at least 4.
    for (std::size_t i = 0; i < size; ++i)
        data[i] = static_cast<std::uint8_t>(i * 7);
    data[1] = 13;
    data[2] = 0xFE;
    data[3] = 0x02;
    data[size - 1] = 13;
    return data;
}

ExpectedLine storeFrame(const std::string& code, const Bytes& parameters, const Bytes& data,
                        void (*dataRule)(ExpectedLine&, std::uint8_t)) {
    // Parameters take the explicit pair whatever dataRule is, so one camera frame can show both
    // pauses: a 13 costs 20 ms as a parameter and 30 ms as data.
    ExpectedLine line = frameStart(code);
    for (std::uint8_t p : parameters)
        viaPair(line, p);
    for (std::uint8_t d : data)
        dataRule(line, d);
    line.put(0x0D, 10);
    return line;
}

ExpectedLine requestFrame(const std::string& code) {
    ExpectedLine line = frameStart(code);
    // The wait starts after the terminator's own 10 ms, so a request ends at 200 + 10 + 2500 =
    // 2710 ms.
    line.put(0x0D, 10).wait(2500);
    return line;
}

} // namespace

class TestUnitCommand : public QObject {
    Q_OBJECT

private slots:
    void frames_data();
    void frames();
    void addressForms();
    void replyIsTakenAfterTheWait_data();
    void replyIsTakenAfterTheWait();
    void requestDiscardsStaleInput();
    void keyCommandCode_data();
    void keyCommandCode();
};

void TestUnitCommand::frames_data() {
    QTest::addColumn<FrameCall>("call");
    QTest::addColumn<ExpectedLine>("expected");

    // The code ends in the camera index plus one, in hexadecimal: 9 becomes 0A and 15 becomes 10.
    QTest::newRow("request camera 9 is 0A")
        << FrameCall([](UnitCommand& c) { c.request(requestCameraCode(9), shown000); })
        << requestFrame("0E0A");
    QTest::newRow("request camera 15 is 10")
        << FrameCall([](UnitCommand& c) { c.request(requestCameraCode(15), shown000); })
        << requestFrame("0E10");
    QTest::newRow("request tables")
        << FrameCall([](UnitCommand& c) { c.request(kRequestTablesCode, shown000); })
        << requestFrame("0F00");

    const Bytes camera = dataWithThirteen(138);
    QTest::newRow("store camera 13: parameter as pair, data through SendByte")
        << FrameCall([camera](UnitCommand& c) {
               c.store(kStoreCameraCode, Bytes{0x01, 13}, camera, Escape::SendByte, shown000);
           })
        << storeFrame("3500", {0x01, 13}, camera, viaSendByte);

    const Bytes table = dataWithThirteen(16);
    QTest::newRow("store table 8") << FrameCall([table](UnitCommand& c) {
        c.store(kStoreTableCode, Bytes{0x04, 8}, table, Escape::ExplicitPair, shown000);
    }) << storeFrame("3510", {0x04, 8}, table, viaPair);

    const Bytes twoTables = dataWithThirteen(32);
    QTest::newRow("store tables 12 and 13") << FrameCall([twoTables](UnitCommand& c) {
        c.store(kStoreDoubleTableCode, Bytes{0x04, 0x0C}, twoTables, Escape::ExplicitPair,
                shown000);
    }) << storeFrame("3520", {0x04, 0x0C}, twoTables, viaPair);

    const Bytes system = dataWithThirteen(101);
    QTest::newRow("store system") << FrameCall([system](UnitCommand& c) {
        c.store(kStoreSystemCode, Bytes{0x02, 0x00}, system, Escape::ExplicitPair, shown000);
    }) << storeFrame("3558", {0x02, 0x00}, system, viaPair);

    // A key has no wait for a reply, so this frame ends at 210 ms.
    ExpectedLine key;
    key.put(0x0D, 10).put(0x0D, 10).wait(100).text("=000", 10).text("000A", 10).put(0x0D, 10);
    QTest::newRow("key 10 with the stored address")
        << FrameCall([](UnitCommand& c) { c.key(0x0A); }) << key;
}

void TestUnitCommand::frames() {
    QFETCH(FrameCall, call);
    QFETCH(ExpectedLine, expected);
    Fixture f;
    f.mode.UnitId = {'0', '0', '0'}; // the stored form sends what is stored
    call(f.command);
    QCOMPARE(f.ports[1].written(), expected.bytes());
    QCOMPARE(WriteTimesMs(f.ports[1]), expected.timesMs());
    // Write times cannot show the pause or wait after the last byte; the clock does.
    QCOMPARE(f.clock.elapsed(), Clock::Duration(std::chrono::milliseconds(expected.endMs())));
}

void TestUnitCommand::addressForms() {
    Fixture f;
    int asked = 0;
    const UnitAddressSource shown = [&] {
        ++asked;
        return UnitAddress{'A', '1', 'z'};
    };
    // The request asks the source once and stores the answer in mode.UnitId, replacing the 999
    // from the Fixture.
    f.command.request(kRequestSystemCode, shown);
    QCOMPARE(asked, 1);
    QCOMPARE(f.mode.UnitId, (UnitAddress{'A', '1', 'z'}));

    f.mode.UnitId = {'Q', ',', '-'}; // as the address lists' own handlers store it
    f.command.key(0x21);
    QCOMPARE(asked, 1); // the stored form does not look at the lists

    const auto frames = FrameBodies(f.ports[1].written());
    QCOMPARE(frames.size(), std::size_t(2));
    QCOMPARE(frames[0], BytesOf("=A1z0D00"));
    QCOMPARE(frames[1], BytesOf("=Q,-0021"));
}

void TestUnitCommand::replyIsTakenAfterTheWait_data() {
    QTest::addColumn<int>("arrivalMs"); // after the terminator was written; -1: no reply
    QTest::addColumn<bool>("taken");
    QTest::newRow("at once") << 0 << true;
    // 2510 is the terminator's 10 ms plus the 2500 ms wait; a reply arriving at that very moment
    // still counts.
    QTest::newRow("at the end of the wait") << 2510 << true;
    QTest::newRow("1 ms too late") << 2511 << false;
    QTest::newRow("silent unit") << -1 << false;
}

void TestUnitCommand::replyIsTakenAfterTheWait() {
    QFETCH(int, arrivalMs);
    QFETCH(bool, taken);
    Fixture f;
    f.link.ReadInput();
    // Puts a known text in the receive buffer, so the last check can show that a request without a
    // reply leaves the buffer as it was.
    f.ports[1].arrive("previous");
    QVERIFY(f.link.ReadInput());
    f.ports[1].onFrame([&](const Bytes&) {
        if (arrivalMs >= 0)
            f.ports[1].arrive("reply", std::chrono::milliseconds(arrivalMs));
    });
    QCOMPARE(f.command.request(kRequestSystemCode, shown000), taken);
    QCOMPARE(f.link.ReceiveBuffer(), BytesOf(taken ? "reply" : "previous"));
}

void TestUnitCommand::requestDiscardsStaleInput() {
    Fixture f;
    // These bytes are waiting before the request begins. The buffer must end up as exactly
    // "reply", so they have to be dropped, not put in front of it.
    f.ports[1].arrive("late answer to an earlier store");
    f.ports[1].onFrame([&](const Bytes&) { f.ports[1].arrive("reply"); });
    QVERIFY(f.command.request(kRequestTablesCode, shown000));
    QCOMPARE(f.link.ReceiveBuffer(), BytesOf("reply"));
}

void TestUnitCommand::keyCommandCode_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("code");
    QTest::newRow("camera 1") << 0x01 << "0001";
    QTest::newRow("camera 10") << 0x0A << "000A";
    QTest::newRow("camera 16") << 0x10 << "0010";
    QTest::newRow("print picture") << 0xF5 << "00F5";
}

void TestUnitCommand::keyCommandCode() {
    QFETCH(int, key);
    // The qualified name is needed because the test method of the same name hides the function
    // under test.
    QTEST(QString::fromStdString(qorzul::keyCommandCode(static_cast<std::uint8_t>(key))), "code");
}

QTEST_APPLESS_MAIN(TestUnitCommand)
#include "tst_unitcommand.moc"
