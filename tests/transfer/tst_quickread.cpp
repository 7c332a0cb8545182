#include "link/Timing.h"
#include "support/FakeLink.h"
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

} // namespace

Q_DECLARE_METATYPE(Pieces)
Q_DECLARE_METATYPE(Duration)

class TestQuickRead : public QObject {
    Q_OBJECT

private slots:
    // When the quick wait ends, counted from the start of the wait, and how many characters it
    // took. Arrivals lie on the wait's character-time grid, so the moments are exact.
    void theWaitEndsOnceTheReplyIsWholeAndQuiet_data() {
        QTest::addColumn<Pieces>("pieces");
        QTest::addColumn<Duration>("ends");
        QTest::addColumn<int>("taken");
        QTest::addColumn<bool>("replied");
        const Duration quiet = kQuietInterval;
        QTest::newRow("from the start of the wait")
            << Pieces{{141, 0 * kChar}} << Duration(140 * kChar + quiet) << 141 << true;
        QTest::newRow("at the line's pace")
            << atLineRate(141) << Duration(164 * kChar + quiet) << 141 << true;
        QTest::newRow("trailing characters are waited for")
            << atLineRate(141, 20) << Duration(184 * kChar + quiet) << 161 << true;
        QTest::newRow("a pause inside the reply does not end it")
            << Pieces{{100, 0 * kChar}, {41, 200 * kChar}} << Duration(240 * kChar + quiet) << 141
            << true;
        QTest::newRow("more after a short gap once whole")
            << Pieces{{141, 0 * kChar}, {5, 143 * kChar}} << Duration(147 * kChar + quiet) << 146
            << true;
        QTest::newRow("short: the standard wait, then what came")
            << Pieces{{100, 0 * kChar}} << Duration(kReplyWait) << 100 << true;
        QTest::newRow("whole only at the last moment")
            << Pieces{{141, 2500ms - 140 * kChar}} << Duration(kReplyWait) << 141 << true;
        QTest::newRow("late: nothing within the standard wait")
            << Pieces{{141, 2600ms}} << Duration(kReplyWait) << 0 << false;
    }
    void theWaitEndsOnceTheReplyIsWholeAndQuiet() {
        QFETCH(Pieces, pieces);
        QFETCH(Duration, ends);
        QFETCH(int, taken);
        QFETCH(bool, replied);
        Rig rig;
        rig.answerWith(pieces);
        UnitCommand command(rig.link, rig.mode);
        const bool got = command.request("0E00", {}, ReplyWait::Quick, kCameraReplyLength);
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
    // image, the same frames, and the quick one ends once each reply is done.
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
        // Each request: its frame, 200 ms, the reply and 20 more at the line's pace, the quiet
        // interval. The line sets the rest.
        const Duration frame = 2 * kBytePause + kResyncPause + 9 * kBytePause;
        Duration expected{};
        for (int length : std::vector<int>(16, kCameraReplyLength))
            expected += frame + (24 + length + 20 - 1) * kChar + kQuietInterval;
        for (int length : {kTablesReplyLength, kSystemReplyLength})
            expected += frame + (24 + length + 20 - 1) * kChar + kQuietInterval;
        QCOMPARE(quickTime.count(), expected.count());
        QCOMPARE(standardTime.count(), Duration(18 * (frame + kReplyWait)).count());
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
