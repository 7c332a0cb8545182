#include "support/FakeSerialPort.h"
#include "support/MarkedImage.h"
#include "support/RecordingObserver.h"
#include "support/TransferChecks.h"
#include "support/VirtualClock.h"
#include "transfer/ReadConfiguration.h"

#include <QTest>

#include <map>

using namespace qorzul;
using namespace std::chrono_literals;

namespace {

const std::vector<std::string> kCameraCodes{"0E00", "0E01", "0E02", "0E03", "0E04", "0E05",
                                            "0E06", "0E07", "0E08", "0E0A", "0E0B", "0E0C",
                                            "0E0D", "0E0E", "0E0F", "0E10"};
constexpr std::uint8_t kMarker = 0xAA; // what the image held before the read

// A reply of the given length: 8 header characters, then values that differ by block and
// position (and include 13 and 0xFE, which arrive as they are).
Bytes replyFor(int seed, int length) {
    Bytes reply(length, 'H');
    for (int p = 9; p <= length; ++p)
        reply[p - 1] = static_cast<std::uint8_t>(seed * 37 + p * 11);
    return reply;
}

// Which reply positions land where, as the unit's reply layout gives them.
struct Run {
    int firstPosition;
    int firstElement;
    int count;
};
const std::vector<Run> kCameraRuns{{9, 0, 24}, {34, 26, 108}};

template <typename Array> void copyRun(const Bytes& reply, const Run& run, Array& target) {
    for (int i = 0; i < run.count; ++i)
        target[run.firstElement + i] = reply[run.firstPosition - 1 + i];
}

// A unit that answers each request with its block; a test may silence or shorten one block or
// make the unit send stray bytes late.
struct ScriptedUnit {
    std::map<std::string, Bytes> replies;
    std::map<std::string, Bytes> lateBytesAfter; // arrive 2.6 s after the request

    ScriptedUnit() {
        for (int c = 0; c < 16; ++c)
            replies[kCameraCodes[c]] = replyFor(c + 1, 141);
        replies["0F00"] = replyFor(100, 248);
        replies["0D00"] = replyFor(200, 109);
    }

    void answer(FakeSerialPort& port, const Bytes& body) {
        const std::string code(body.begin() + 4, body.end());
        if (auto reply = replies.find(code); reply != replies.end())
            port.arrive(reply->second);
        if (auto late = lateBytesAfter.find(code); late != lateBytesAfter.end())
            port.arrive(late->second, 2600ms);
    }
};

// The image before the read: every byte the marker, the modified flag set.
ConfigImage markedImage() {
    return MarkedImage(kMarker);
}

// The marked image after the first `cameras` camera blocks and, when asked, the tables of the
// scripted unit were read.
ConfigImage expectedImage(const ScriptedUnit& unit, int cameras, bool tables, bool system) {
    ConfigImage image = markedImage();
    for (int c = 0; c < cameras; ++c) {
        for (const Run& run : kCameraRuns)
            copyRun(unit.replies.at(kCameraCodes[c]), run, image.CamData[c]);
    }
    if (tables) {
        const Bytes& reply = unit.replies.at("0F00");
        for (int t = 0; t < 4; ++t)
            copyRun(reply, {9 + 16 * t, 0, 16}, image.SeqTable[t]);
        for (int t = 0; t < 7; ++t)
            copyRun(reply, {137 + 16 * t, 0, 16}, image.DispTable[t]);
    }
    if (system)
        copyRun(unit.replies.at("0D00"), {9, 0, 101}, image.SysData);
    return image;
}

struct Fixture {
    ModeSettings mode;
    VirtualClock clock;
    FakePorts ports{clock};
    SerialLink link{mode, ports.factory(), clock, [](int) { return std::string("/dev/fake"); }};
    ScriptedUnit unit;
    ConfigImage image = markedImage();
    RecordingObserver observer;

    Fixture() {
        link.OpenPort(1, "1200");
        ports[1].onFrame([this](const Bytes& body) { unit.answer(ports[1], body); });
    }
    TransferResult read() {
        return readConfiguration(
            link, mode, image,
            [] {
                return UnitAddress{'0', '0', '0'};
            },
            observer);
    }
};

void compareImages(const ConfigImage& actual, const ConfigImage& expected) {
    for (int c = 0; c < 16; ++c)
        QVERIFY2(actual.CamData[c] == expected.CamData[c], qPrintable(QString("camera %1").arg(c)));
    QVERIFY(actual.SeqTable == expected.SeqTable);
    QVERIFY(actual.DispTable == expected.DispTable);
    QVERIFY(actual.SysData == expected.SysData);
    QCOMPARE(actual.bDataChanged, expected.bDataChanged);
}

using Events = std::vector<std::string>;
const Events kAllEvents{"10", "20",     "30", "40",     "50", "Cameras",
                        "70", "Tables", "80", "System", "100"};

Events eventsUntil(const std::string& last) {
    Events events;
    for (const std::string& e : kAllEvents) {
        events.push_back(e);
        if (e == last)
            break;
    }
    return events;
}

} // namespace

Q_DECLARE_METATYPE(Events)

class TestReadConfiguration : public QObject {
    Q_OBJECT

private slots:
    void readsEveryBlockInOrder();
    void addressIsTakenFromTheListsForEachRequest();
    void faultStopsWithoutForeignBytes_data();
    void faultStopsWithoutForeignBytes();
    void replyIsJudgedByItsLength_data();
    void replyIsJudgedByItsLength();
    void staleBytesAreNotReadAsReply();
    void lateCharactersStopTheRead();
    void noOpenPortStopsAtOnce();
    void failedPortWriteStops();
};

void TestReadConfiguration::readsEveryBlockInOrder() {
    Fixture f;
    const TransferResult result = f.read();
    QVERIFY2(result.ok, result.message.english().c_str());

    std::vector<Bytes> expectedFrames;
    for (const std::string& code : kCameraCodes)
        expectedFrames.push_back(BytesOf("=000" + code));
    expectedFrames.push_back(BytesOf("=0000F00"));
    expectedFrames.push_back(BytesOf("=0000D00"));
    QCOMPARE(FrameBodies(f.ports[1].written()), expectedFrames);

    // Positions 1..8, 33 and 73..136 are dropped; camera bytes 24, 25, 134..137 keep theirs.
    compareImages(f.image, expectedImage(f.unit, 16, true, true));
    QCOMPARE(f.observer.events, kAllEvents);
    // Eighteen requests: resync 120 ms, eight body bytes, terminator, 2.5 s wait.
    QCOMPARE(f.clock.elapsed(), Clock::Duration(18 * (120ms + 80ms + 10ms + 2500ms)));
}

void TestReadConfiguration::addressIsTakenFromTheListsForEachRequest() {
    // The operator's address lists are read again for every request.
    Fixture f;
    int requests = 0;
    const TransferResult result = readConfiguration(
        f.link, f.mode, f.image,
        [&] {
            return ++requests <= 9 ? UnitAddress{'0', '0', '0'} : UnitAddress{'A', 'b', '/'};
        },
        f.observer);
    QVERIFY2(result.ok, result.message.english().c_str());
    const auto frames = FrameBodies(f.ports[1].written());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Bytes address(frames[i].begin(), frames[i].begin() + 4);
        QCOMPARE(address, BytesOf(i < 9 ? "=000" : "=Ab/"));
    }
    QCOMPARE(f.mode.UnitId, (UnitAddress{'A', 'b', '/'}));
}

void TestReadConfiguration::faultStopsWithoutForeignBytes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("replyLength"); // 0: the unit stays silent
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("camerasRead");
    QTest::addColumn<bool>("tablesRead");
    QTest::addColumn<Events>("events");

    QTest::newRow("silent at camera 1")
        << "0E00" << 0 << "No reply from the unit for camera 1." << 0 << false << Events{"10"};
    QTest::newRow("silent at camera 6") << "0E05" << 0 << "No reply from the unit for camera 6."
                                        << 5 << false << Events{"10", "20", "Cameras"};
    QTest::newRow("camera 10 one character short")
        << "0E0A" << 140
        << "The reply from the unit for camera 10 was too short (140 of 141 characters)." << 9
        << false << Events{"10", "20", "30", "Cameras"};
    QTest::newRow("camera 16 only a header")
        << "0E10" << 8 << "The reply from the unit for camera 16 was too short (8 of 141" << 15
        << false << Events{"10", "20", "30", "40", "Cameras"};
    QTest::newRow("tables one character short")
        << "0F00" << 247
        << "The reply from the unit for the sequence and display tables was too short (247 of 248"
        << 16 << false << eventsUntil("70");
    QTest::newRow("silent at the system block")
        << "0D00" << 0 << "No reply from the unit for the system settings." << 16 << true
        << eventsUntil("80");
    QTest::newRow("system one character short")
        << "0D00" << 108
        << "The reply from the unit for the system settings was too short (108 of 109" << 16 << true
        << eventsUntil("80");
}

void TestReadConfiguration::faultStopsWithoutForeignBytes() {
    QFETCH(QString, code);
    QFETCH(int, replyLength);
    QFETCH(QString, message);
    QFETCH(int, camerasRead);
    QFETCH(bool, tablesRead);
    QFETCH(Events, events);

    Fixture f;
    Bytes& reply = f.unit.replies[code.toStdString()];
    reply.resize(replyLength);
    const ConfigImage expected = expectedImage(f.unit, camerasRead, tablesRead, false);

    const TransferResult result = f.read();
    QVERIFY(!result.ok);
    QVERIFY2(QString::fromStdString(result.message.english()).startsWith(message),
             result.message.english().c_str());
    compareImages(f.image, expected);
    QCOMPARE(f.observer.events, events);
    // The read stopped at the failing block.
    QCOMPARE(FrameBodies(f.ports[1].written()).back(), BytesOf("=000" + code.toStdString()));
}

// The unit's replies carry no checksum and their first 8 characters are not used: whatever
// they hold, a reply of the right length is read. Refused (nothing of it taken) are one longer
// than the line can carry in the wait, and one holding another number of characters past its
// last position than the first reply: some of its characters came late or are another's.
void TestReadConfiguration::replyIsJudgedByItsLength_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("start"); // the reply's first characters
    QTest::addColumn<int>("length");       // 0: as long as the block's reply
    QTest::addColumn<int>("pastLast");     // characters past the last position in every reply
    QTest::addColumn<QString>("message");  // empty: the read succeeds

    QTest::newRow("random first characters at camera 1")
        << "0E00" << QByteArray("\x91\x07Zq\xFE\x02\x13!", 8) << 0 << 0 << "";
    QTest::newRow("another address and code in the tables' first characters")
        << "0F00" << QByteArray("=0010D00") << 0 << 0 << "";
    QTest::newRow("the longest reply the line can carry: 72 more in each")
        << "0F00" << QByteArray() << 320 << 72 << "";
    QTest::newRow("a flood for the system block")
        << "0D00" << QByteArray() << 5000 << 0
        << "More came over the line for the system settings than the unit sends (5000 "
           "characters where its reply holds 109)";
    QTest::newRow("five more than the others in the system block")
        << "0D00" << QByteArray() << 114 << 0
        << "The reply from the unit for the system settings held 5 characters after the last "
           "position read, where the reply for camera 1 held 0.";
    QTest::newRow("none more in the system block where the others hold 20")
        << "0D00" << QByteArray() << 109 << 20
        << "The reply from the unit for the system settings held 0 characters after the last "
           "position read, where the reply for camera 1 held 20.";
}

void TestReadConfiguration::replyIsJudgedByItsLength() {
    QFETCH(QString, code);
    QFETCH(QByteArray, start);
    QFETCH(int, length);
    QFETCH(int, pastLast);
    QFETCH(QString, message);

    Fixture f;
    for (auto& [other, reply] : f.unit.replies)
        reply.resize(reply.size() + std::size_t(pastLast), 0x66);
    Bytes& reply = f.unit.replies[code.toStdString()];
    if (length > 0)
        reply.resize(std::size_t(length), 0x55);
    std::copy(start.begin(), start.end(), reply.begin());

    const TransferResult result = f.read();
    if (message.isEmpty()) {
        QVERIFY2(result.ok, result.message.english().c_str());
        compareImages(f.image, expectedImage(f.unit, 16, true, true));
        return;
    }
    QVERIFY(!result.ok);
    QVERIFY2(QString::fromStdString(result.message.english()).startsWith(message),
             result.message.english().c_str());
    compareImages(f.image, expectedImage(f.unit, 16, true, false));
    QCOMPARE(FrameBodies(f.ports[1].written()).back(), BytesOf("=000" + code.toStdString()));
}

void TestReadConfiguration::staleBytesAreNotReadAsReply() {
    Fixture f;
    // Left over from an earlier command: thrown away before the first request.
    f.ports[1].arrive("left over from an earlier command\r");

    const TransferResult result = f.read();
    QVERIFY2(result.ok, result.message.english().c_str());
    compareImages(f.image, expectedImage(f.unit, 16, true, true));
}

// Characters that come after a reply's wait, while the next request is on its way, show a unit
// that sends late: more of them could come behind the next request and shift its reply. The read
// stops at that request and takes nothing of it.
void TestReadConfiguration::lateCharactersStopTheRead() {
    Fixture f;
    f.unit.lateBytesAfter["0E03"] = BytesOf("late echo");

    QVERIFY_FAILED_WITH(f.read(), "9 characters came from the unit after its reply for camera 4 "
                                  "was taken, while camera 5 was being asked for.");
    compareImages(f.image, expectedImage(f.unit, 4, false, false));
    QCOMPARE(f.observer.events, (Events{"10", "20", "Cameras"}));
    QCOMPARE(FrameBodies(f.ports[1].written()).back(), BytesOf("=0000E04"));
}

void TestReadConfiguration::noOpenPortStopsAtOnce() {
    Fixture f;
    f.mode.LinkOpen = false;
    QVERIFY_FAILED_WITH(f.read(), "No serial port is open, so nothing was read");
    QCOMPARE(f.clock.elapsed(), Clock::Duration::zero());
    QVERIFY(f.observer.events.empty());
    compareImages(f.image, markedImage());
}

void TestReadConfiguration::failedPortWriteStops() {
    Fixture f;
    // Each request is 11 bytes: the tenth request fails at its second byte.
    f.ports[1].failWritesAfter(100, "Input/output error");
    QVERIFY_FAILED_WITH(f.read(), "The serial port stopped taking data (Input/output error)");
    QCOMPARE(f.ports[1].written().size(), std::size_t(100));
    compareImages(f.image, expectedImage(f.unit, 9, false, false));
    QCOMPARE(f.observer.events, (Events{"10", "20", "30", "Cameras"}));
}

QTEST_APPLESS_MAIN(TestReadConfiguration)
#include "tst_readconfiguration.moc"
