/*
 * Drives a SerialLink over fake ports and a virtual clock, so that the bytes sent and the
 * millisecond of each write can be compared exactly. The link, the ports and the tests share one
 * clock: the link's pauses move it forward, and the fakes stamp writes and release arriving bytes
 * by it. The link also records the current port and the line settings in the shared ModeSettings,
 * which the tests read back next to the ports' own record. Link state carries over between calls,
 * so a test builds its own set of objects and opens a port before it expects traffic. The last
 * test needs no link and checks the parsing of line settings text alone.
 */
#include "link/SerialLink.h"
#include "link/Timing.h"
#include "support/ExpectedLine.h"
#include "support/FakeSerialPort.h"
#include "support/VirtualClock.h"

#include <QTest>

using namespace qorzul;
using namespace std::chrono_literals;
using Ms = std::chrono::milliseconds;

// Qt Test keeps table columns in QVariant, which needs these declarations. They stand outside any
// namespace because the macro specialises a Qt template at global scope. The second one also
// covers Times, which is only an alias.
Q_DECLARE_METATYPE(qorzul::Bytes)
Q_DECLARE_METATYPE(std::vector<long long>)

namespace {

using Times = std::vector<long long>;

// A link with four fake ports on a virtual clock, every port mapped to "/dev/fake<n>".
struct Fixture {
    // The order of these members matters: they are initialised from top to bottom, and the ports
    // need the clock, while the link needs all three. Destruction runs in reverse, so the link
    // goes first.
    ModeSettings mode;
    VirtualClock clock;
    FakePorts ports{clock};
    SerialLink link{mode, ports.factory(), clock,
                    [](int port) { return "/dev/fake" + std::to_string(port); }};
};

// A clock that wakes 1 ms late from every sleep, as a busy machine does.
class LateClock : public VirtualClock {
public:
    // A deadline already reached returns at once and adds no lateness; only a real sleep
    // overshoots. For example, a sleep at 0 until 10 ends at 11.
    void sleepUntil(TimePoint deadline) override {
        if (deadline > now())
            VirtualClock::sleepUntil(deadline + 1ms);
    }
};

// Lies outside 0 to 255, so it can't be mistaken for a byte value in the same column.
constexpr int kTerminatorCall = -1;

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot it
// is named after, which then runs once per row.
class TestSerialLink : public QObject {
    Q_OBJECT

private slots:
    void pacing_data();
    void pacing();
    void pausesCountFromTheLastWriteWithoutDrift();
    void idleTimeCountsAsPause();
    void readInputKeepsTheLastReply();
    void discardInputDropsWaitingBytes();
    void portOutsideOneToFourOnlySetsLineSettings_data();
    void portOutsideOneToFourOnlySetsLineSettings();
    void reopeningAnOpenPortAppliesSettingsWithoutError();
    void laterPortTakesTheTraffic();
    void failedOpenKeepsTrafficOnTheEarlierPort();
    void invalidSpeedIsRefused();
    void failedWriteIsReportedAndStopsTheLine();
    void portOpenedByNameCarriesTheTraffic();
    void failedOpenByNameKeepsTheCurrentPort();
    void emptyDeviceOnlySetsLineSettings();
    void aLostPortIsNamedAndOpenedAgainByTheNextTransfer_data();
    void aLostPortIsNamedAndOpenedAgainByTheNextTransfer();
    void lineSettingsParse_data();
    void lineSettingsParse();
};

void TestSerialLink::pacing_data() {
    QTest::addColumn<bool>("linkOpen");
    QTest::addColumn<int>("call"); // byte value for SendByte, or kTerminatorCall
    QTest::addColumn<Bytes>("bytes");
    QTest::addColumn<Times>("writeTimes");
    QTest::addColumn<int>("durationMs");

    // 0xFE goes at 0 and 0x02 at 10, then 20 ms pass before the call returns, which makes 30. An
    // unescaped byte takes one write and 10 ms.
    QTest::newRow("13 escaped") << true << 13 << Bytes{0xFE, 0x02} << Times{0, 10} << 30;
    QTest::newRow("0xFE alone") << true << 0xFE << Bytes{0xFE} << Times{0} << 10;
    QTest::newRow("0x02 alone") << true << 0x02 << Bytes{0x02} << Times{0} << 10;
    QTest::newRow("zero") << true << 0 << Bytes{0x00} << Times{0} << 10;
    QTest::newRow("0xFF") << true << 0xFF << Bytes{0xFF} << Times{0} << 10;
    // The same value 13 is escaped as data but goes out bare as the terminator. The two must stay
    // distinct on the line.
    QTest::newRow("terminator bare") << true << kTerminatorCall << Bytes{0x0D} << Times{0} << 10;
    QTest::newRow("no port, byte") << false << 0x41 << Bytes{} << Times{} << 10;
    // Without a port nothing is escaped, so 13 costs 10 ms here and not 30. The time still passes
    // although no byte is written.
    QTest::newRow("no port, 13") << false << 13 << Bytes{} << Times{} << 10;
    QTest::newRow("no port, terminator") << false << kTerminatorCall << Bytes{} << Times{} << 10;
}

void TestSerialLink::pacing() {
    QFETCH(bool, linkOpen);
    QFETCH(int, call);
    QFETCH(Bytes, bytes);
    QFETCH(Times, writeTimes);
    QFETCH(int, durationMs);

    Fixture f;
    if (linkOpen)
        QCOMPARE(f.link.OpenPort(2, "1200").english(), std::string());
    if (call == kTerminatorCall)
        f.link.SendTerminator();
    else
        f.link.SendByte(static_cast<std::uint8_t>(call));

    // All four ports are checked, so a byte that strays to a port other than 2 fails the row.
    for (int port = 1; port <= 4; ++port)
        QCOMPARE(f.ports[port].written(), port == 2 ? bytes : Bytes{});
    QCOMPARE(WriteTimesMs(f.ports[2]), writeTimes);
    // Includes the pause after the last write, because the send calls wait before they return.
    QCOMPARE(f.clock.elapsed(), Clock::Duration(Ms(durationMs)));
}

void TestSerialLink::pausesCountFromTheLastWriteWithoutDrift() {
    // Each sleep wakes 1 ms late. A pause is never shorter than asked, and the 20 ms after an
    // escape is one pause counted from the 0x02, not two pauses that each add their lateness.
    ModeSettings mode;
    // Fixture holds a plain VirtualClock, so the parts are put together by hand here. The ports
    // and the link must get the same clock, or the write times would not follow the link's pauses.
    LateClock clock;
    FakePorts ports(clock);
    SerialLink link(mode, ports.factory(), clock);
    link.OpenPort(1, "1200");
    link.SendByte(13);
    link.SendByte('A');
    link.SendTerminator();
    link.pause(kResyncPause);
    link.SendByte('B');

    QCOMPARE(ports[1].written(), BytesOf("\xFE\x02"
                                         "A\r"
                                         "B"));
    // 0xFE goes at 0; the wait until 10 ends at 11, when 0x02 goes. Its 20 ms run to 31 and end at
    // 32, when 'A' goes; the next 10 ms end at 43. Two pauses of 10 ms, each adding its lateness,
    // would have put 'A' at 33. The last gap holds both the terminator's own pause and the resync
    // pause.
    QCOMPARE(WriteTimesMs(ports[1]), (Times{0, 11, 32, 43, 154}));
}

void TestSerialLink::idleTimeCountsAsPause() {
    Fixture f;
    f.link.OpenPort(1, "1200");
    f.link.SendByte('A');
    f.clock.advance(5s); // the operator looks at the screen
    f.link.SendByte('B');
    // SendByte has used 10 ms when it returns, and the idle 5 s bring the clock to 5010. 'B' goes
    // at that moment with no further wait.
    QCOMPARE(WriteTimesMs(f.ports[1]), (Times{0, 5010}));
}

void TestSerialLink::readInputKeepsTheLastReply() {
    Fixture f;
    QVERIFY(!f.link.ReadInput()); // no port open
    f.link.OpenPort(1, "1200");
    QVERIFY(!f.link.ReadInput());
    QCOMPARE(f.link.ReceiveBuffer(), Bytes{});

    // The zero, the 13 and the 0xFE must come through unchanged: input is neither cut at a zero or
    // a terminator nor unescaped.
    f.ports[1].arrive(Bytes{'r', 0, 13, 0xFE, 0xFF});
    QVERIFY(f.link.ReadInput());
    QCOMPARE(f.link.ReceiveBuffer(), (Bytes{'r', 0, 13, 0xFE, 0xFF}));
    // A read that finds nothing returns false but leaves the old reply in the buffer, so only the
    // return value tells a new reply from an old one.
    QVERIFY(!f.link.ReadInput());
    QCOMPARE(f.link.ReceiveBuffer(), (Bytes{'r', 0, 13, 0xFE, 0xFF}));

    // These bytes are due 1 s from now. ReadInput does not wait for them: it returns false until
    // the clock has moved on.
    f.ports[1].arrive("late", 1s);
    QVERIFY(!f.link.ReadInput());
    f.clock.advance(1s);
    QVERIFY(f.link.ReadInput());
    QCOMPARE(f.link.ReceiveBuffer(), BytesOf("late")); // replaced, not appended
}

void TestSerialLink::discardInputDropsWaitingBytes() {
    Fixture f;
    f.link.OpenPort(1, "1200");
    f.ports[1].arrive("stale");
    f.link.discardInput();
    f.ports[1].arrive("fresh");
    QVERIFY(f.link.ReadInput());
    QCOMPARE(f.link.ReceiveBuffer(), BytesOf("fresh"));
}

void TestSerialLink::portOutsideOneToFourOnlySetsLineSettings_data() {
    QTest::addColumn<int>("port");
    QTest::newRow("0") << 0;
    QTest::newRow("5") << 5;
}

void TestSerialLink::portOutsideOneToFourOnlySetsLineSettings() {
    QFETCH(int, port);
    Fixture f;
    // An empty message means no error: a number outside 1 to 4 is accepted, and the speed is still
    // stored, completed to "1200,n,8,1".
    QCOMPARE(f.link.OpenPort(port, "1200").english(), std::string());
    QCOMPARE(f.mode.LineSettings, std::string("1200,n,8,1"));
    QCOMPARE(int(f.mode.PortNumber), 0);
    QVERIFY(!f.mode.LinkOpen);
    for (int p = 1; p <= 4; ++p)
        QCOMPARE(f.ports[p].openCount(), 0);
}

void TestSerialLink::reopeningAnOpenPortAppliesSettingsWithoutError() {
    Fixture f;
    QCOMPARE(f.link.OpenPort(3, "1200").english(), std::string());
    QCOMPARE(f.link.OpenPort(3, "2400").english(), std::string());
    QVERIFY(f.ports[3].isOpen());
    // The count stays at 1 because the new speed is applied to the port while it is open, without
    // closing and opening it.
    QCOMPARE(f.ports[3].openCount(), 1);
    QCOMPARE(f.ports[3].device(), std::string("/dev/fake3"));
    QCOMPARE(f.ports[3].settings()->speed, 2400);
    QCOMPARE(f.ports[3].settings()->parity, 'n');
    QCOMPARE(f.ports[3].settings()->dataBits, 8);
    QCOMPARE(f.ports[3].settings()->stopBits, 1);
    QCOMPARE(int(f.mode.PortNumber), 3);
    QVERIFY(f.mode.LinkOpen);
}

void TestSerialLink::laterPortTakesTheTraffic() {
    Fixture f;
    f.link.OpenPort(1, "1200");
    f.link.OpenPort(3, "1200");
    f.link.SendByte('x');
    QVERIFY(f.ports[1].isOpen()); // opening one port never closes another
    QCOMPARE(f.ports[1].written(), Bytes{});
    QCOMPARE(f.ports[3].written(), BytesOf("x"));
    QCOMPARE(int(f.mode.PortNumber), 3);
}

void TestSerialLink::failedOpenKeepsTrafficOnTheEarlierPort() {
    Fixture f;
    f.link.OpenPort(1, "1200");
    f.ports[2].failOpen("Com2 (/dev/fake2) does not exist.");
    QCOMPARE(f.link.OpenPort(2, "1200").english(),
             std::string("Com2 (/dev/fake2) does not exist."));
    // The current port may change only after an open succeeds; otherwise the byte sent below would
    // go to a port that isn't open.
    QCOMPARE(int(f.mode.PortNumber), 1);
    QVERIFY(f.mode.LinkOpen);
    f.link.SendByte('x');
    QCOMPARE(f.ports[1].written(), BytesOf("x"));
    QCOMPARE(f.ports[2].written(), Bytes{});
}

void TestSerialLink::invalidSpeedIsRefused() {
    Fixture f;
    const std::string message = f.link.OpenPort(1, "fast").english();
    QVERIFY(message.find("fast,n,8,1") != std::string::npos);
    // The settings are refused before the port is touched, so not even an attempt to open it is
    // counted.
    QCOMPARE(f.ports[1].openCount(), 0);
    QVERIFY(!f.mode.LinkOpen);
}

// A port picked by its device name opens on its own port object at the line's settings, becomes
// the current port, and stays open when traffic moves to a Com port and back.
void TestSerialLink::portOpenedByNameCarriesTheTraffic() {
    Fixture f;
    f.link.OpenPort(1, "1200");
    QCOMPARE(f.link.openDevice("/dev/ttyUSB0", "1200").english(), std::string());
    // Number 0 goes with a port picked by name, so PortDevice is what identifies it.
    QCOMPARE(int(f.mode.PortNumber), 0);
    QCOMPARE(f.mode.PortDevice, std::string("/dev/ttyUSB0"));
    QVERIFY(f.mode.LinkOpen);
    FakeSerialPort* adapter = f.ports.named("/dev/ttyUSB0");
    QVERIFY(adapter && adapter->isOpen());
    QVERIFY(adapter->settings() == (LineSettings{1200, 'n', 8, 1}));
    f.link.SendByte(13);
    QCOMPARE(adapter->written(), (Bytes{0xFE, 0x02}));
    QCOMPARE(f.ports[1].written(), Bytes{});
    QVERIFY(f.ports[1].isOpen());

    f.link.OpenPort(1, "1200");
    f.link.SendByte('a');
    QCOMPARE(f.mode.PortDevice, std::string("/dev/fake1"));
    QCOMPARE(f.link.openDevice("/dev/ttyUSB0", "1200").english(),
             std::string()); // the same port again
    f.link.SendByte('b');
    QCOMPARE(f.ports[1].written(), BytesOf("a"));
    QCOMPARE(adapter->written(), (Bytes{0xFE, 0x02, 'b'}));
    // Picking the same name again finds the port object already there and still open, so there is
    // one object and one open.
    QCOMPARE(adapter->openCount(), 1);
    QCOMPARE(f.ports.namedCount(), std::size_t(1));

    f.ports[1].arrive("reply");
    QVERIFY(!f.link.ReadInput()); // only the current port is read
    adapter->arrive("unit");
    QVERIFY(f.link.ReadInput());
    QCOMPARE(f.link.ReceiveBuffer(), BytesOf("unit"));
}

// An adapter unplugged between listing and picking: the message is the port's, and the port in
// use stays in use.
void TestSerialLink::failedOpenByNameKeepsTheCurrentPort() {
    Fixture f;
    f.link.OpenPort(2, "1200");
    f.ports.failOpenOf("/dev/ttyUSB0", "/dev/ttyUSB0 does not exist.");
    QCOMPARE(f.link.openDevice("/dev/ttyUSB0", "1200").english(),
             std::string("/dev/ttyUSB0 does not exist."));
    QCOMPARE(int(f.mode.PortNumber), 2);
    QCOMPARE(f.mode.PortDevice, std::string("/dev/fake2"));
    QVERIFY(f.mode.LinkOpen);
    f.link.SendByte('x');
    QCOMPARE(f.ports[2].written(), BytesOf("x"));
}

void TestSerialLink::emptyDeviceOnlySetsLineSettings() {
    Fixture f;
    QCOMPARE(f.link.openDevice("", "2400").english(), std::string());
    QCOMPARE(f.mode.LineSettings, std::string("2400,n,8,1"));
    QVERIFY(!f.mode.LinkOpen);
    // Without a name no port object is even created.
    QCOMPARE(f.ports.namedCount(), std::size_t(0));
}

void TestSerialLink::failedWriteIsReportedAndStopsTheLine() {
    Fixture f;
    f.link.OpenPort(1, "1200");
    // The two writes that succeed are 'a' and 0xFE, so the failure falls in the middle of the
    // escape pair.
    f.ports[1].failWritesAfter(2, "Input/output error");
    f.link.SendByte('a');
    f.link.SendByte(13); // 0xFE goes, 0x02 fails
    QVERIFY(f.link.hasWriteError());
    QCOMPARE(f.link.writeError(), std::string("Input/output error"));
    const auto failedAt = f.clock.elapsed();

    // Nothing more is written and no time is spent until the error is cleared.
    f.link.SendByte('b');
    f.link.SendTerminator();
    f.link.pause(kReplyWait);
    QCOMPARE(f.ports[1].written(), (Bytes{'a', 0xFE}));
    QCOMPARE(f.clock.elapsed(), failedAt);

    f.link.clearWriteError();
    QVERIFY(!f.link.hasWriteError());
}

// The adapter pulled out while the link waits for a reply, then plugged back in.
// Com2, or an adapter picked by its name: either comes back on its own device.
void TestSerialLink::aLostPortIsNamedAndOpenedAgainByTheNextTransfer_data() {
    QTest::addColumn<QString>("device"); // empty: Com2
    QTest::newRow("Com2") << QString();
    QTest::newRow("picked by name") << "/dev/ttyUSB0";
}

void TestSerialLink::aLostPortIsNamedAndOpenedAgainByTheNextTransfer() {
    QFETCH(QString, device);
    Fixture f;
    const bool byName = !device.isEmpty();
    if (byName) {
        // Port 1 stays open as a decoy: if the reopening went to the wrong port, 'A' would show up
        // there at the end.
        QVERIFY(f.link.OpenPort(1, "1200").english().empty()); // an earlier port, left open
        QVERIFY(f.link.openDevice(device.toStdString(), "1200").english().empty());
    } else {
        QVERIFY(f.link.OpenPort(2, "1200").english().empty());
    }
    FakeSerialPort& port = byName ? *f.ports.named(device.toStdString()) : f.ports[2];
    const std::string expectedDevice = byName ? device.toStdString() : "/dev/fake2";
    QVERIFY(f.link.startTransfer().english().empty()); // an open port is left as it is
    QCOMPARE(port.openCount(), 1);

    port.unplug("Input/output error");
    // A lost port looks like silence to ReadInput, which returns false either way. The loss shows
    // only in the write error, even though it was a read that met it.
    QVERIFY(!f.link.ReadInput());
    QVERIFY(f.link.hasWriteError());
    QCOMPARE(f.link.writeError(), std::string("Input/output error"));

    // Still gone: the next transfer says why the port does not open, and sends nothing.
    port.failOpen(expectedDevice + " does not exist.");
    QCOMPARE(f.link.startTransfer().english(), expectedDevice + " does not exist.");
    // Back: the next transfer opens the same device again and the line works.
    port.failOpen({});
    QVERIFY(f.link.startTransfer().english().empty());
    // A successful start must also clear the error, since a pending one stops all sending.
    QVERIFY(!f.link.hasWriteError());
    // The failed attempt in between is not counted: one open before the loss and one after it.
    QCOMPARE(port.openCount(), 2);
    QCOMPARE(port.device(), expectedDevice);
    f.link.SendByte('A');
    QCOMPARE(port.written(), Bytes{'A'});
    QVERIFY(f.mode.LinkOpen && f.mode.PortNumber == (byName ? 0 : 2));
    if (byName)
        QCOMPARE(f.ports[1].written(), Bytes{});
}

void TestSerialLink::lineSettingsParse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QChar>("parity");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("stopBits");

    QTest::newRow("usual") << "1200,n,8,1" << true << 1200 << QChar('n') << 8 << 1;
    // Parity is accepted in either case and stored in lower case.
    QTest::newRow("upper-case parity") << "9600,E,7,2" << true << 9600 << QChar('e') << 7 << 2;
    // The values after false are never compared, because the test stops at an invalid row.
    QTest::newRow("empty speed") << ",n,8,1" << false << 0 << QChar() << 0 << 0;
    QTest::newRow("word speed") << "fast,n,8,1" << false << 0 << QChar() << 0 << 0;
    QTest::newRow("zero speed") << "0,n,8,1" << false << 0 << QChar() << 0 << 0;
    QTest::newRow("bad parity") << "1200,x,8,1" << false << 0 << QChar() << 0 << 0;
    QTest::newRow("nine bits") << "1200,n,9,1" << false << 0 << QChar() << 0 << 0;
    QTest::newRow("three stop bits") << "1200,n,8,3" << false << 0 << QChar() << 0 << 0;
    QTest::newRow("missing field") << "1200,n,8" << false << 0 << QChar() << 0 << 0;
    QTest::newRow("trailing text") << "1200,n,8,1x" << false << 0 << QChar() << 0 << 0;
}

void TestSerialLink::lineSettingsParse() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const auto settings = LineSettings::parse(text.toStdString());
    QCOMPARE(settings.has_value(), valid);
    // The return must come before the lines below, which dereference the optional.
    if (!valid)
        return;
    QTEST(settings->speed, "speed");
    QTEST(QChar(settings->parity), "parity");
    QTEST(settings->dataBits, "dataBits");
    QTEST(settings->stopBits, "stopBits");
}

// No application object is created, as the virtual clock leaves nothing here that needs an event
// loop. The moc file is included because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_APPLESS_MAIN(TestSerialLink)
#include "tst_seriallink.moc"
