/*
 * Checks writeConfiguration by predicting a whole transfer and comparing it with what a fake port
 * recorded. expectedFrames turns the image into a list of frames, and the helpers derive from it
 * the bytes on the line and the time of each terminator. Further tests cover progress events, a
 * closed or failing port, and the refusal of an image in which 254 and 2 are neighbours within a
 * frame, since a 13 is sent in that same form. Expected times count from the virtual clock's
 * start, so a Fixture serves for one write.
 */
#include "image/Conversions.h"
#include "support/FakeSerialPort.h"
#include "support/RecordingObserver.h"
#include "support/TransferChecks.h"
#include "support/VirtualClock.h"
#include "transfer/WriteConfiguration.h"

#include <QTest>

#include <functional>
#include <map>

using namespace qorzul;
using namespace std::chrono_literals;

namespace {

// An image whose bytes differ by place, with a few 13s: one in camera 0's record, three in the
// tables (one in DispTable6, which travels with DispTable5) and two in the system block, so that
// each kind of frame shows its own escape pause.
ConfigImage sampleImage() {
    ConfigImage image;
    for (int c = 0; c < 16; ++c) {
        // Camera 0's bytes run from 0x40 to 0x7F and start again, so a shift shows; the other
        // records are filled with 0x81 to 0x8F, so an exchange shows.
        for (int k = 0; k < 138; ++k)
            image.CamData[c][k] = static_cast<std::uint8_t>(c == 0 ? 0x40 + k % 64 : 0x80 + c);
    }
    image.CamData[0][24] = 0xFE; // the record's fixed pair travels as it is
    image.CamData[0][25] = 0x02;
    image.CamData[0][77] = 13;
    for (int t = 0; t < 4; ++t)
        image.SeqTable[t].fill(static_cast<std::uint8_t>(t + 1));
    for (int t = 0; t < 7; ++t)
        image.DispTable[t].fill(static_cast<std::uint8_t>(0x30 + t));
    image.SeqTable[2][5] = 13;
    // This 13 ends the double frame, and the next one opens the data of the frame after it. The
    // two in SysData likewise stand first and last.
    image.DispTable[5][15] = 13;
    image.DispTable[6][0] = 13;
    image.SysData.fill(0x21);
    image.SysData[0] = 13;
    image.SysData[100] = 13;
    return image;
}

// One frame as the write's rules describe it: code, parameters, data, and whether a data 13
// goes through SendByte (20 ms after the 0x02) rather than as the explicit pair (10 ms after).
struct Frame {
    std::string code;
    Bytes parameters;
    Bytes data;
    bool dataThroughSendByte;
};

Bytes tableBytes(const Table& table) {
    return Bytes(table.begin(), table.end());
}

// The order of the list is part of the expectation. It holds 16 camera frames, 8 single tables,
// the double table, one more single table and the system frame: 27, or 26 when camera 13 is
// skipped.
std::vector<Frame> expectedFrames(const ConfigImage& image, bool skipCamera13) {
    std::vector<Frame> frames;
    for (int c = 0; c < 16; ++c) {
        // The index counts from 0, so this is the camera that the messages call Camera 14.
        if (c == 13 && skipCamera13)
            continue;
        frames.push_back({"3500",
                          {0x01, std::uint8_t(c)},
                          Bytes(image.CamData[c].begin(), image.CamData[c].end()),
                          true});
    }
    const int seqNumbers[] = {0, 1, 2, 3};
    for (int t = 0; t < 4; ++t)
        frames.push_back(
            {"3510", {0x04, std::uint8_t(seqNumbers[t])}, tableBytes(image.SeqTable[t]), false});
    for (int t = 0; t < 4; ++t)
        frames.push_back(
            {"3510", {0x04, std::uint8_t(8 + t)}, tableBytes(image.DispTable[t]), false});
    // DispTable[4] and DispTable[5] share a frame under number 12 and DispTable[6] follows as 14,
    // so no table frame has 13 as a parameter.
    Bytes fiveAndSix = tableBytes(image.DispTable[4]);
    const Bytes six = tableBytes(image.DispTable[5]);
    fiveAndSix.insert(fiveAndSix.end(), six.begin(), six.end());
    frames.push_back({"3520", {0x04, 0x0C}, fiveAndSix, false});
    frames.push_back({"3510", {0x04, 14}, tableBytes(image.DispTable[6]), false});
    frames.push_back(
        {"3558", {0x02, 0x00}, Bytes(image.SysData.begin(), image.SysData.end()), false});
    return frames;
}

// A 13 on the line is 0xFE 0x02.
Bytes onTheLine(const Bytes& bytes) {
    // A 254 followed by a 2 is copied unchanged, so {13} and {254, 2} give the same bytes on the
    // line. This is the ambiguity behind the refusals tested below.
    Bytes line;
    for (std::uint8_t b : bytes) {
        if (b == 13) {
            line.push_back(0xFE);
            line.push_back(0x02);
        } else {
            line.push_back(b);
        }
    }
    return line;
}

Bytes body(const Frame& frame) {
    // The address has to match the one Fixture::write supplies.
    Bytes bytes = BytesOf("=000" + frame.code);
    for (const Bytes& part : {onTheLine(frame.parameters), onTheLine(frame.data)})
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// Milliseconds a frame's body takes by the pacing rules: 10 per byte; a 13 costs 30 through
// SendByte and 20 as the explicit pair (parameters always go as the pair).
long long bodyMs(const Frame& frame) {
    // The eight bytes are the address part and the code. Camera 0 of the sample image gives 80 +
    // 20 for its parameters + 137 * 10 + 30 for its 13, which is 1500 ms.
    long long ms = 10 * 8;
    for (std::uint8_t p : frame.parameters)
        ms += p == 13 ? 20 : 10;
    for (std::uint8_t d : frame.data)
        ms += d == 13 ? (frame.dataThroughSendByte ? 30 : 20) : 10;
    return ms;
}

// When each frame's terminator leaves: every frame starts with the 120 ms resync, and the
// terminator is followed by 10 ms.
std::vector<long long> expectedTerminatorTimes(const std::vector<Frame>& frames) {
    std::vector<long long> times;
    // With camera 0's 1500 ms, the first terminator leaves at 1620 ms and the second frame starts
    // at 1630.
    long long now = 0;
    for (const Frame& frame : frames) {
        now += 120 + bodyMs(frame);
        times.push_back(now);
        now += 10;
    }
    return times;
}

std::vector<long long> terminatorTimes(const FakeSerialPort& port) {
    std::vector<long long> times;
    // Starting from 13 keeps the opening resync out of the result. A terminator is a 13 after some
    // other byte; the resync bytes behind it follow a 13 and are passed over, and a 13 in the data
    // appears as 254 and 2.
    std::uint8_t previous = 13;
    for (const auto& w : port.timeline()) {
        if (w.byte == 13 && previous != 13)
            times.push_back(
                std::chrono::duration_cast<std::chrono::milliseconds>(w.at - Clock::TimePoint{})
                    .count());
        previous = w.byte;
    }
    return times;
}

// The order of declaration matters, since ports takes clock, and link takes mode, ports and clock.
// Tests change mode or image before they call write.
struct Fixture {
    ModeSettings mode;
    VirtualClock clock;
    FakePorts ports{clock};
    SerialLink link{mode, ports.factory(), clock, [](int) { return std::string("/dev/fake"); }};
    RecordingObserver observer;
    ConfigImage image = sampleImage();

    Fixture() { link.OpenPort(1, "1200"); }
    TransferResult write() {
        return writeConfiguration(
            link, mode, image,
            [] {
                return UnitAddress{'0', '0', '0'};
            },
            observer);
    }
};

using ImageEdit = std::function<void(ConfigImage&)>;

// The low byte goes first, so 766, which is 2 * 256 + 254, becomes 254 followed by 2.
void setWord(std::uint8_t* bytes, int value) {
    bytes[0] = LowByteOf(value);
    bytes[1] = HighByteOf(value);
}

} // namespace

Q_DECLARE_METATYPE(ImageEdit)

class TestWriteConfiguration : public QObject {
    Q_OBJECT

private slots:
    void framesAndPauses_data();
    void framesAndPauses();
    void progressEightyIsBetweenSystemParametersAndData();
    void noOpenPortStopsAtOnce();
    void failedPortWriteStops();
    void byte254Before2_data();
    void byte254Before2();
    void manyPairsAreListedAndCounted();
};

void TestWriteConfiguration::framesAndPauses_data() {
    QTest::addColumn<QString>("revision");
    QTest::addColumn<bool>("skipCamera13");
    QTest::newRow("3.38") << "338" << false;
    QTest::newRow("3.37 skips camera 13") << "337" << true;
}

void TestWriteConfiguration::framesAndPauses() {
    QFETCH(QString, revision);
    QFETCH(bool, skipCamera13);
    Fixture f;
    f.mode.FirmwareRevision = revision.toStdString();

    const TransferResult result = f.write();
    QVERIFY2(result.ok, result.message.english().c_str());

    const std::vector<Frame> frames = expectedFrames(f.image, skipCamera13);
    std::vector<Bytes> bodies;
    for (const Frame& frame : frames)
        bodies.push_back(body(frame));
    QCOMPARE(FrameBodies(f.ports[1].written()), bodies);

    const std::vector<long long> terminators = expectedTerminatorTimes(frames);
    // Comparing times frame by frame points to the first frame with a wrong pause. The 10 ms added
    // below is the pause after the last terminator; no reply is waited for.
    QCOMPARE(terminatorTimes(f.ports[1]), terminators);
    QCOMPARE(f.clock.elapsed(),
             Clock::Duration(std::chrono::milliseconds(terminators.back() + 10)));
}

void TestWriteConfiguration::progressEightyIsBetweenSystemParametersAndData() {
    Fixture f;
    f.mode.FirmwareRevision = "338";
    std::map<std::string, Bytes> lineAt;
    // Keeps a copy of what the port had received at each event. A repeated event would overwrite
    // its earlier copy, which the check of the event list rules out.
    f.observer.onEvent = [&](const std::string& event) { lineAt[event] = f.ports[1].written(); };
    QVERIFY(f.write().ok);

    QCOMPARE(f.observer.events, (std::vector<std::string>{"10", "30", "70", "80", "100"}));
    // At 80 the line ends with the system frame's code and its parameters 0x02 0x00.
    const Bytes& atEighty = lineAt["80"];
    Bytes systemStart = BytesOf("=0003558");
    systemStart.push_back(0x02);
    systemStart.push_back(0x00);
    // The subtraction below needs at least this many bytes, or it would point before the start of
    // the buffer.
    QVERIFY(atEighty.size() > systemStart.size());
    QCOMPARE(Bytes(atEighty.end() - systemStart.size(), atEighty.end()), systemStart);
    QCOMPARE(lineAt["100"], f.ports[1].written());
}

void TestWriteConfiguration::noOpenPortStopsAtOnce() {
    Fixture f;
    // The Fixture has already opened the port, so it is this flag that makes the write stop.
    f.mode.LinkOpen = false;
    QVERIFY_FAILED_WITH(f.write(), "No serial port is open, so nothing was sent");
    QVERIFY(f.ports[1].written().empty());
    QCOMPARE(f.clock.elapsed(), Clock::Duration::zero());
    QVERIFY(f.observer.events.empty());
}

void TestWriteConfiguration::failedPortWriteStops() {
    Fixture f;
    // A camera frame is 151 bytes on the line, or 152 for camera 0 with its 13. Six frames make
    // 907, so byte 1000 falls within the seventh, before the event 30.
    f.ports[1].failWritesAfter(1000, "Input/output error");
    QVERIFY_FAILED_WITH(f.write(), "The serial port stopped taking data (Input/output error)");
    QCOMPARE(f.ports[1].written().size(), std::size_t(1000));
    QCOMPARE(f.observer.events, std::vector<std::string>{"10"});
    // Stopped where the port failed, not after the full 31 s.
    QCOMPARE(f.clock.elapsed(), f.ports[1].timeline().back().at - Clock::TimePoint{} + 10ms);
}

// Byte positions in the messages count from 0, cameras and tables from 1: CamData[2][31] is
// reported as Camera 3, bytes 31 and 32. Some rows give just part of the message.
void TestWriteConfiguration::byte254Before2_data() {
    QTest::addColumn<ImageEdit>("edit");
    QTest::addColumn<QString>("revision");
    // Empty: the image is written.
    QTest::addColumn<QString>("refusal");

    QTest::newRow("day motion trigger level 766")
        << ImageEdit([](ConfigImage& i) { setWord(&i.CamData[2][31], 766); }) << "338"
        << "Camera 3 holds 254 and 2 at bytes 31 and 32 (day motion trigger level 766); the unit "
           "would read them as one byte. Nothing was sent to the unit: change that setting and "
           "write again.";
    QTest::newRow("zone bytes") << ImageEdit([](ConfigImage& i) {
        i.CamData[0][70] = 254;
        i.CamData[0][71] = 2;
    }) << "338"
                                << "Camera 1 holds 254 and 2 at bytes 70 and 71 (motion zone row";
    QTest::newRow("system record rate 766")
        << ImageEdit([](ConfigImage& i) { setWord(&i.SysData[95], 766); }) << "338"
        << "The system settings hold 254 and 2 at bytes 95 and 96 (record rate normal 766)";
    QTest::newRow("display rate word")
        << ImageEdit([](ConfigImage& i) { setWord(&i.SysData[87], 766); }) << "338"
        << "The system settings hold 254 and 2 at bytes 87 and 88 (display contrast 766)";
    QTest::newRow("adjacent sequence entries")
        << ImageEdit([](ConfigImage& i) {
               i.SeqTable[3][6] = 254;
               i.SeqTable[3][7] = 2;
           })
        << "338"
        << "Sequence 4 holds 254 and 2 at bytes 6 and 7 (sequence4)";
    // The two tables are joined before they are sent, so the last byte of one and the first of the
    // other become neighbours at 15 and 16.
    QTest::newRow("DispTable5 end, DispTable6 start: one frame")
        << ImageEdit([](ConfigImage& i) {
               i.DispTable[4][15] = 254;
               i.DispTable[5][0] = 2;
           })
        << "338"
        << "Display tables 5 and 6 (sent together) hold 254 and 2 at bytes 15 and 16 (display 9x "
           "page1 unused, display 9x page2)";
    QTest::newRow("camera 14 on 3.38")
        << ImageEdit([](ConfigImage& i) { setWord(&i.CamData[13][36], 766); }) << "338"
        << "Camera 14 holds 254 and 2 at bytes 36 and 37 (night motion trigger level 766)";

    // A camera record may hold the pair at bytes 24 and 25 and at 135 and 136; these places are
    // exempt from the refusal.
    QTest::newRow("fixed pairs alone") << ImageEdit([](ConfigImage& i) {
        for (CameraRecord& record : i.CamData) {
            record[24] = 254;
            record[25] = 2;
            record[135] = 254;
            record[136] = 2;
        }
    }) << "338"
                                       << "";
    // Bytes 23 to 25 of camera 0 read 254, 254, 2. The pair starts at 24, which is exempt, and the
    // 254 before it is not followed by a 2.
    QTest::newRow("title ending in 254 before the fixed pair") << ImageEdit([](ConfigImage& i) {
        i.CamData[0][23] = 254;
        i.CamData[0][134] = 254;
    }) << "338"
                                                               << "";
    // A terminator and the start of the next frame lie between these two bytes on the line, so
    // they do not form a pair. The same holds for the two camera records in the next row.
    QTest::newRow("SeqTable1 end, SeqTable2 start: two frames") << ImageEdit([](ConfigImage& i) {
        i.SeqTable[0][15] = 254;
        i.SeqTable[1][0] = 2;
    }) << "338"
                                                                << "";
    QTest::newRow("camera record end, next record start") << ImageEdit([](ConfigImage& i) {
        i.CamData[4][137] = 254;
        i.CamData[5][0] = 2;
    }) << "338"
                                                          << "";
    // This word is stored as 2 and then 254, which is not the order of the escape.
    QTest::newRow("2 before 254") << ImageEdit([](ConfigImage& i) {
        setWord(&i.SysData[95], 2 + 254 * 256);
    }) << "338"
                                  << "";
    // The same edit is refused on 338. Here the record is not sent, so its bytes do not count.
    QTest::newRow("camera 14 skipped by 3.37")
        << ImageEdit([](ConfigImage& i) { setWord(&i.CamData[13][36], 766); }) << "337"
        << "";
}

void TestWriteConfiguration::byte254Before2() {
    QFETCH(ImageEdit, edit);
    QFETCH(QString, revision);
    QFETCH(QString, refusal);
    Fixture f;
    f.mode.FirmwareRevision = revision.toStdString();
    edit(f.image);

    const TransferResult result = f.write();
    if (refusal.isEmpty()) {
        QVERIFY2(result.ok, result.message.english().c_str());
        // The count shows that an accepted image went out complete: 16 camera frames and 11
        // others, one fewer on 337.
        QCOMPARE(FrameBodies(f.ports[1].written()).size(),
                 std::size_t(revision == "337" ? 26 : 27));
        return;
    }
    QVERIFY_FAILED_WITH(result, refusal.toStdString());
    // No byte, elapsed time or progress event is allowed, so the image has to be checked before
    // the first frame starts.
    QVERIFY(f.ports[1].written().empty());
    QCOMPARE(f.clock.elapsed(), Clock::Duration::zero());
    QVERIFY(f.observer.events.empty());
}

void TestWriteConfiguration::manyPairsAreListedAndCounted() {
    Fixture f;
    // All 16 records get the pair: five are spelled out and the other 11 counted. Camera 14 is
    // among them, so the test relies on the default revision not skipping it.
    for (CameraRecord& record : f.image.CamData)
        setWord(&record[31], 766);
    const TransferResult result = f.write();
    QVERIFY(!result.ok);
    const std::string expected =
        "Camera 1 holds 254 and 2 at bytes 31 and 32 (day motion trigger level 766).\n"
        "Camera 2 holds 254 and 2 at bytes 31 and 32 (day motion trigger level 766).\n"
        "Camera 3 holds 254 and 2 at bytes 31 and 32 (day motion trigger level 766).\n"
        "Camera 4 holds 254 and 2 at bytes 31 and 32 (day motion trigger level 766).\n"
        "Camera 5 holds 254 and 2 at bytes 31 and 32 (day motion trigger level 766).\n"
        "And 11 more places like these.\n"
        "The unit would read each 254 and 2 as one byte. Nothing was sent to the unit: change "
        "those settings and write again.";
    QCOMPARE(result.message, expected);
    QVERIFY(f.ports[1].written().empty());
}

QTEST_APPLESS_MAIN(TestWriteConfiguration)
#include "tst_writeconfiguration.moc"
