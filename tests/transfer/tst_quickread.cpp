#include "image/FactoryDefaults.h"
#include "link/Timing.h"
#include "support/FakeLink.h"
#include "support/PacedUnit.h"
#include "support/RecordingObserver.h"
#include "support/TransferChecks.h"
#include "support/VirtualClock.h"
#include "transfer/CommandSet.h"
#include "transfer/ReadConfiguration.h"

#include <QTest>

using namespace qorzul;
using namespace std::chrono_literals;

namespace {

using Duration = Clock::Duration;
constexpr Duration kChar = kCharacterTime;

// How the unit sends its reply after the terminator's pause: pieces of characters, each starting
// at a moment counted from the start of the wait and leaving one character time apart.
struct Piece {
    int characters;
    Duration startsAt;
};
using Pieces = std::vector<Piece>;

struct Rig : FakeLink {
    // Answers every request with the pieces, the wait starting one byte pause after the
    // terminator.
    void answerWith(const Pieces& pieces) {
        ports[1].onFrame([this, pieces](const Bytes&) {
            Byte next = 1;
            for (const Piece& piece : pieces)
                for (int i = 0; i < piece.characters; ++i)
                    ports[1].arrive(Bytes{next++}, kBytePause + piece.startsAt + i * kChar);
        });
    }
};

// A unit answering at the line's pace: the reply 200 ms after the request, then `extra`
// characters more.
Pieces atLineRate(int length, int extra = 0) {
    return {{length + extra, 24 * kChar}};
}

// What a unit answering at the line's pace holds: factory settings with a title of its own in each
// camera, so a reply read from the wrong position shows in every block.
ConfigImage pacedUnitImage() {
    ConfigImage image = factoryDefaultsImage("16VK", true, clockFieldsFrom(2024, 3, 5, 23, 5));
    for (int c = 0; c < kCameraCount; ++c)
        for (int k = 4; k < 24; ++k)
            image.CamData[std::size_t(c)][std::size_t(k)] = Byte('A' + (c + k) % 26);
    image.SeqTable[1][2] = 7;
    image.SysData[50] = 99;
    return image;
}

// How one read of a paced unit ended.
struct Outcome {
    TransferResult result;
    ConfigImage image;
    Duration took;
};

} // namespace

Q_DECLARE_METATYPE(Pieces)
Q_DECLARE_METATYPE(Duration)

class TestQuickRead : public QObject {
    Q_OBJECT

private slots:
    // When the quick wait ends, counted from the start of the wait, and how many characters it
    // took. Arrivals lie on the wait's character-time grid, so the moments are exact.
    void theWaitEndsOnceTheWholeReplyIsIn_data() {
        QTest::addColumn<Pieces>("pieces");
        QTest::addColumn<int>("whole");
        QTest::addColumn<Duration>("ends");
        QTest::addColumn<int>("taken");
        QTest::addColumn<bool>("replied");
        QTest::newRow("from the start of the wait")
            << Pieces{{141, 0 * kChar}} << 141 << Duration(140 * kChar) << 141 << true;
        QTest::newRow("at the line's pace")
            << atLineRate(141) << 141 << Duration(164 * kChar) << 141 << true;
        QTest::newRow("trailing characters are waited for")
            << atLineRate(141, 20) << 161 << Duration(184 * kChar) << 161 << true;
        QTest::newRow("a pause inside the reply does not end it")
            << Pieces{{100, 0 * kChar}, {41, 200 * kChar}} << 141 << Duration(240 * kChar) << 141
            << true;
        QTest::newRow("a pause before the trailing characters does not end it")
            << Pieces{{141, 0 * kChar}, {20, 160 * kChar}} << 161 << Duration(179 * kChar) << 161
            << true;
        QTest::newRow("short: the standard wait, then what came")
            << Pieces{{100, 0 * kChar}} << 141 << Duration(kReplyWait) << 100 << true;
        QTest::newRow("whole only at the last moment")
            << Pieces{{141, 2500ms - 140 * kChar}} << 141 << Duration(kReplyWait) << 141 << true;
        QTest::newRow("late: nothing within the standard wait")
            << Pieces{{141, 2600ms}} << 141 << Duration(kReplyWait) << 0 << false;
    }
    void theWaitEndsOnceTheWholeReplyIsIn() {
        QFETCH(Pieces, pieces);
        QFETCH(int, whole);
        QFETCH(Duration, ends);
        QFETCH(int, taken);
        QFETCH(bool, replied);
        Rig rig;
        rig.answerWith(pieces);
        UnitCommand command(rig.link, rig.mode);
        const bool got = command.request("0E00", {}, ReplyWait::Quick, std::size_t(whole));
        const Duration waitStart =
            rig.ports[1].timeline().back().at + kBytePause - Clock::TimePoint{};
        QCOMPARE((rig.clock.elapsed() - waitStart).count(), ends.count());
        QCOMPARE(got, replied);
        if (replied)
            QCOMPARE(int(rig.link.ReceiveBuffer().size()), taken);
        // The next byte may leave at once: the quick wait is over.
        command.Resync();
        QCOMPARE((rig.ports[1].timeline().back().at - Clock::TimePoint{}).count(),
                 (waitStart + ends + kBytePause).count());
    }

    // The standard wait is untouched: 2.5 s whatever arrives.
    void theStandardWaitStaysWhole() {
        Rig rig;
        rig.answerWith(atLineRate(141));
        UnitCommand command(rig.link, rig.mode);
        QVERIFY(command.request("0E00", {}));
        const Duration waitStart =
            rig.ports[1].timeline().back().at + kBytePause - Clock::TimePoint{};
        QCOMPARE((rig.clock.elapsed() - waitStart).count(), Duration(kReplyWait).count());
    }

    // A whole read each way from a unit at the line's pace with trailing characters: the same
    // image, the same frames. The quick one takes its first reply with the standard wait and
    // every later one as soon as it holds as many characters.
    void aQuickReadTakesTheSameBytesSooner() {
        auto readWith = [](ReplyWait wait, ConfigImage& image) {
            Rig rig;
            rig.ports[1].onFrame([&rig](const Bytes& body) {
                const std::string code(body.begin() + 4, body.end());
                const int length = code == "0F00"   ? kTablesReplyLength
                                   : code == "0D00" ? kSystemReplyLength
                                                    : kCameraReplyLength;
                Bytes reply(std::size_t(length + 20), 0);
                for (std::size_t i = 0; i < reply.size(); ++i)
                    reply[i] = Byte(body[5] * 7 + body[6] * 3 + i * 13);
                for (std::size_t i = 0; i < reply.size(); ++i)
                    rig.ports[1].arrive(Bytes{reply[i]}, kBytePause + (24 + int(i)) * kChar);
            });
            RecordingObserver observer;
            const TransferResult result =
                readConfiguration(rig.link, rig.mode, image, {}, observer, wait);
            return std::tuple{result.ok, rig.clock.elapsed(), rig.ports[1].written(),
                              observer.events};
        };
        ConfigImage standardImage, quickImage;
        const auto [standardOk, standardTime, standardBytes, standardEvents] =
            readWith(ReplyWait::Standard, standardImage);
        const auto [quickOk, quickTime, quickBytes, quickEvents] =
            readWith(ReplyWait::Quick, quickImage);
        QVERIFY(standardOk && quickOk);
        QVERIFY(quickImage.sameTables(standardImage));
        QCOMPARE(quickBytes, standardBytes);
        QCOMPARE(quickEvents, standardEvents);
        // Each later request: its frame, 200 ms, the reply and 20 more at the line's pace. The
        // line sets the rest.
        const Duration frame = 2 * kBytePause + kResyncPause + 9 * kBytePause;
        Duration expected = frame + kReplyWait;
        for (int length : std::vector<int>(15, kCameraReplyLength))
            expected += frame + (24 + length + 20 - 1) * kChar;
        for (int length : {kTablesReplyLength, kSystemReplyLength})
            expected += frame + (24 + length + 20 - 1) * kChar;
        QCOMPARE(quickTime.count(), expected.count());
        QCOMPARE(standardTime.count(), Duration(18 * (frame + kReplyWait)).count());
    }

    // A unit at the line's pace that sends its 20 trailing characters after a silence. For each
    // silence the standard and the quick read (and read-back of three blocks, as a verify does)
    // end alike: with exactly what the unit holds, or stopped at the same block with the same
    // message and the same blocks kept. Where the trailing characters of the tables come after
    // the 2.5 s wait, both stop there: those characters would otherwise sit in front of the system
    // block's reply.
    void aSilenceBeforeTheTrailingCharacters_data() {
        QTest::addColumn<int>("silenceMs");
        QTest::addColumn<bool>("verify");
        QTest::addColumn<QString>("stop"); // the message's start; empty for a whole read
        const QString tables =
            "The reply from the unit for the sequence and display tables held %1 "
            "characters after the last position read, where the reply for %2 "
            "held 20.";
        for (bool verify : {false, true}) {
            const QString first = verify ? "camera 3" : "camera 1";
            const char* what = verify ? "verify" : "read";
            QTest::addRow("%s, no silence", what) << 0 << verify << QString();
            QTest::addRow("%s, 50 ms", what) << 50 << verify << QString();
            // 12 of the tables' trailing characters come within the wait, the rest after it.
            QTest::addRow("%s, 150 ms", what) << 150 << verify << tables.arg(12).arg(first);
            QTest::addRow("%s, 300 ms", what) << 300 << verify << tables.arg(0).arg(first);
            QTest::addRow("%s, 600 ms", what) << 600 << verify << tables.arg(0).arg(first);
        }
    }
    void aSilenceBeforeTheTrailingCharacters() {
        QFETCH(int, silenceMs);
        QFETCH(bool, verify);
        QFETCH(QString, stop);
        const ConfigImage held = pacedUnitImage();
        const ConfigImage before =
            factoryDefaultsImage("16VK", true, clockFieldsFrom(2024, 3, 5, 23, 5));
        UnitBlocks blocks;
        blocks.cameras[2] = blocks.tables = blocks.system = true;
        // What a whole read-back leaves: the three blocks of the unit over what was there.
        ConfigImage expected = held;
        if (verify) {
            expected = before;
            expected.CamData[2] = held.CamData[2];
            expected.SeqTable = held.SeqTable;
            expected.DispTable = held.DispTable;
            expected.SysData = held.SysData;
        }
        auto readWith = [&](ReplyWait wait) {
            FakeLink rig;
            PacedUnit unit{held, 200ms, 20, std::chrono::milliseconds(silenceMs)};
            unit.attach(rig.ports[1]);
            Outcome outcome;
            outcome.image = before;
            TransferObserver observer;
            outcome.result =
                verify ? readBlocks(rig.link, rig.mode, outcome.image, {}, observer, blocks, wait)
                       : readConfiguration(rig.link, rig.mode, outcome.image, {}, observer, wait);
            outcome.took = rig.clock.elapsed();
            return outcome;
        };
        const Outcome standard = readWith(ReplyWait::Standard);
        const Outcome quick = readWith(ReplyWait::Quick);
        for (const Outcome* outcome : {&standard, &quick}) {
            if (stop.isEmpty()) {
                QVERIFY2(outcome->result.ok, outcome->result.message.english().c_str());
                QVERIFY(outcome->image.sameTables(expected));
            } else {
                QVERIFY_FAILED_WITH(outcome->result, stop.toStdString());
            }
        }
        // The blocks taken before a stop are the same ones, with the same bytes.
        QVERIFY(quick.image.sameTables(standard.image));
        QCOMPARE(quick.result.message, standard.result.message);
        if (stop.isEmpty())
            QVERIFY(quick.took < standard.took);
    }

    // A reply still short after 2.5 s ends the quick read exactly as the standard one.
    void aShortReplyStopsTheQuickReadWithTheSameMessage() {
        Rig rig;
        rig.answerWith(Pieces{{100, 24 * kChar}});
        ConfigImage image;
        RecordingObserver observer;
        const TransferResult result =
            readConfiguration(rig.link, rig.mode, image, {}, observer, ReplyWait::Quick);
        QVERIFY_FAILED_WITH(result, "The reply from the unit for camera 1 was too short (100 of "
                                    "141 characters).");
    }
};

QTEST_APPLESS_MAIN(TestQuickRead)
#include "tst_quickread.moc"
