// The recorder of what went over the line, around a fake port on the virtual clock: each byte
// each way, in order, with its time, and only the last 64 KiB of each direction.

#include "link/LineRecorder.h"
#include "link/LineTrace.h"
#include "link/RecordingPort.h"
#include "support/FakeSerialPort.h"
#include "support/VirtualClock.h"

#include <QTest>

#include <sstream>

using namespace qorzul;
using namespace std::chrono_literals;

namespace {

// Makes a rising series of bytes that wraps at 256: starting from 7, index 249 is 0 again.
Bytes run(std::size_t count, std::uint8_t first) {
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = std::uint8_t(first + i);
    return bytes;
}

// Member order matters: the clock must exist before the recorder and the fake port that refer to
// it. The port owns the fake through its unique_ptr, and the raw pointer stays usable for as long
// as the port lives.
struct Recorded {
    VirtualClock clock;
    LineRecorder recorder{clock};
    FakeSerialPort* fake = new FakeSerialPort(clock);
    RecordingPort port{std::unique_ptr<SerialPort>(fake), recorder};

    // Opening is itself recorded, so each test starts with one Opened piece at time zero.
    Recorded() { port.open("/dev/ttyUSB0", LineSettings{}); }
    // Bytes are written one at a time, yet the recorder is expected to join those of one moment
    // into a single piece.
    void send(const Bytes& bytes) {
        for (std::uint8_t b : bytes)
            QVERIFY(port.writeByte(b));
    }
    // takeAll() must return exactly these bytes, so nothing from an earlier arrival may still be
    // waiting.
    void receive(const Bytes& bytes) {
        fake->arrive(bytes);
        QCOMPARE(port.takeAll(), bytes);
    }
};

} // namespace

class TestLineRecorder : public QObject {
    Q_OBJECT

private slots:
    // A frame, its reply and stale input thrown away before the next: each piece in the order it
    // happened with its time, and the trace's lines show them so.
    void keepsEachPieceInOrder() {
        Recorded r;
        r.clock.advance(1500ms);
        r.send(BytesOf("\r\r=0000E05\r"));
        r.clock.advance(250ms);
        r.receive(BytesOf("AB\rC"));
        r.clock.advance(10ms);
        // These bytes arrive but are never taken. They must appear as Discarded and not as
        // Received.
        r.fake->arrive(BytesOf("zz"));
        r.port.discardInput();
        QCOMPARE(r.port.bytesWaiting(), std::size_t(0));
        r.send(BytesOf("\r\r=000"));

        const auto pieces = r.recorder.pieces();
        // The opening, a frame, a reply, the discarded input and the next frame. The eleven writes
        // of the first frame count as one piece.
        QCOMPARE(pieces.size(), std::size_t(5));
        using Kind = LineRecorder::Kind;
        QCOMPARE(int(pieces[0].kind), int(Kind::Opened));
        QCOMPARE(pieces[0].device, std::string("/dev/ttyUSB0"));
        QCOMPARE(pieces[0].settings, std::string("1200,n,8,1"));
        QCOMPARE(int(pieces[1].kind), int(Kind::Sent));
        QCOMPARE(pieces[1].bytes, BytesOf("\r\r=0000E05\r"));
        // Times are measured from the recorder's start: 1500 ms here, then 1750 after the next
        // step of 250.
        QCOMPARE(pieces[1].at - r.recorder.start(), Clock::Duration(1500ms));
        QCOMPARE(int(pieces[2].kind), int(Kind::Received));
        QCOMPARE(pieces[2].bytes, BytesOf("AB\rC"));
        QCOMPARE(pieces[2].at - r.recorder.start(), Clock::Duration(1750ms));
        QCOMPARE(int(pieces[3].kind), int(Kind::Discarded));
        QCOMPARE(pieces[3].bytes, BytesOf("zz"));
        QCOMPARE(pieces[4].bytes, BytesOf("\r\r=000"));

        std::ostringstream text;
        r.recorder.write(text);
        // Times are shown in seconds with three decimals, and the byte count stands before the hex
        // values.
        QCOMPARE(
            QString::fromStdString(text.str()),
            QStringLiteral("     0.000 opened    /dev/ttyUSB0 at 1200,n,8,1\n"
                           "     1.500 sent      (11 bytes): 0D 0D 3D 30 30 30 30 45 30 35 0D\n"
                           "     1.750 received  (4 bytes): 41 42 0D 43\n"
                           "     1.760 discarded (2 bytes): 7A 7A\n"
                           "     1.760 sent      (6 bytes): 0D 0D 3D 30 30 30\n"));
    }

    // Each direction keeps its last 64 KiB, whatever the other did; what went before is counted.
    void keepsTheLast64KiBEachWay_data() {
        QTest::addColumn<int>("sentCount");
        QTest::addColumn<int>("receivedPieces"); // of 1000 bytes each
        QTest::addColumn<int>("oneReceived");    // and then one piece of this many
        const int k = int(LineRecorder::kKeptBytes);
        // Nothing is lost in this row or the next, which fills the bound exactly. One byte more on
        // each side then loses exactly one.
        QTest::addRow("little") << 300 << 2 << 0;
        QTest::addRow("exactly the bound") << k << 0 << k;
        QTest::addRow("one byte over each way") << k + 1 << 0 << k + 1;
        // 3 * 65536 + 17 bytes go out. 196 replies fall between them and the remaining 4 follow at
        // the end, so both directions overflow.
        QTest::addRow("many frames and replies") << 3 * k + 17 << 200 << 0;
        // The last piece alone is larger than the bound, so the kept bytes must come from its
        // tail, and the 70 earlier pieces are lost completely.
        QTest::addRow("replies, then one far larger") << 10 << 70 << 2 * k + 5;
    }
    void keepsTheLast64KiBEachWay() {
        QFETCH(int, sentCount);
        QFETCH(int, receivedPieces);
        QFETCH(int, oneReceived);
        Recorded r;
        Bytes allSent, allReceived;
        // Frames of 100 bytes ending in a carriage return, a reply after every tenth.
        for (int i = 0; i < sentCount; ++i) {
            // Position 99 of each hundred is the carriage return; the others cycle through the
            // codes 32 to 122.
            const auto b = std::uint8_t(i % 100 == 99 ? 13 : 32 + i % 91);
            r.send({b});
            allSent.push_back(b);
            if (i % 1000 == 999 && receivedPieces > 0) {
                // Each reply starts from a different value, so bytes kept from the wrong place
                // would show.
                const Bytes reply = run(1000, std::uint8_t(i / 1000));
                r.receive(reply);
                allReceived.insert(allReceived.end(), reply.begin(), reply.end());
                --receivedPieces;
            }
        }
        // Sends the replies that the loop above did not reach, such as all 70 when just 10 bytes
        // were sent.
        for (; receivedPieces > 0; --receivedPieces) {
            const Bytes reply = run(1000, std::uint8_t(receivedPieces));
            r.receive(reply);
            allReceived.insert(allReceived.end(), reply.begin(), reply.end());
        }
        if (oneReceived > 0) {
            const Bytes big = run(std::size_t(oneReceived), 7);
            r.receive(big);
            allReceived.insert(allReceived.end(), big.begin(), big.end());
        }
        // Works out the expected remainder independently of the recorder: the whole list when it
        // is short, otherwise its last kKeptBytes.
        const auto lastOf = [](const Bytes& all) {
            const std::size_t kept = std::min(all.size(), LineRecorder::kKeptBytes);
            return Bytes(all.end() - std::ptrdiff_t(kept), all.end());
        };
        using Kind = LineRecorder::Kind;
        QCOMPARE(r.recorder.bytes(Kind::Sent), lastOf(allSent));
        QCOMPARE(r.recorder.bytes(Kind::Received), lastOf(allReceived));
        // Lost and kept bytes must add up to what was sent. A total of 65537 therefore gives 1.
        QCOMPARE(r.recorder.lost(Kind::Sent), allSent.size() - lastOf(allSent).size());
        QCOMPARE(r.recorder.lost(Kind::Received), allReceived.size() - lastOf(allReceived).size());
    }

    // The file's header names the program, the system and the port, then says what was left out.
    void theTraceStartsWithTheFacts() {
        Recorded r;
        r.send(BytesOf("\r\r=0000E05\r"));
        // The facts follow the order of the header lines. The empty USB field must be printed as
        // "none".
        const std::string text = LineTrace::text(
            r.recorder, {"qorzul 9.9", "Linux", "ttyUSB0", "/dev/ttyUSB0", "", "1200,n,8,1"});
        // Fields 0 to 8 are the eight header lines and one empty field after them, so a blank line
        // must separate the header from the recorded pieces.
        QCOMPARE(QString::fromStdString(text).section('\n', 0, 8),
                 QStringLiteral("qorzul line trace\n"
                                "Program: qorzul 9.9\n"
                                "System: Linux\n"
                                "Port: ttyUSB0\n"
                                "Device: /dev/ttyUSB0\n"
                                "USB vendor:product: none\n"
                                "Settings: 1200,n,8,1\n"
                                "Kept: the last 65536 bytes each way; 0 bytes sent and 0 received "
                                "before them are left out.\n"));
    }
};

// This main creates a core application object without any GUI.
QTEST_GUILESS_MAIN(TestLineRecorder)
#include "tst_linerecorder.moc"
