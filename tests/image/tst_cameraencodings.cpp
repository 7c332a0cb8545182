/*
 * Pins the byte layouts used for a camera's zones, flags, alarm timer days and title. Most tests
 * are a pair: a _data slot fills a table of inputs and expected bytes, and the slot of the same
 * name runs once for each row. Where a format can be both packed and unpacked, a round trip is
 * checked too, so a change to one direction alone shows up. The helpers build grids from presses,
 * list the marked cells and pad titles, which keeps the rows short.
 */
#include "image/CameraFlags.h"
#include "image/CameraTitle.h"
#include "image/ZoneCells.h"

#include <QTest>

using namespace qorzul;

namespace {

struct Press {
    ZoneGrid grid;
    int cell;
};

// Presses cells on two all-clear grids, each press flipping its cell.
void press(const std::vector<Press>& presses, ZoneArray& motion, ZoneArray& activity) {
    // Both grids are reset first, so callers may pass arrays they have not initialised.
    motion.fill(kZoneClear);
    activity.fill(kZoneClear);
    for (const Press& p : presses) {
        // A reference, so that the flip below changes the caller's grid and not a copy.
        int& cell = p.grid == ZoneGrid::Motion ? motion[p.cell] : activity[p.cell];
        cell = cell == kZoneMarked ? kZoneClear : kZoneMarked;
    }
}

// Indices come out in ascending order, so the expected lists in the rows must be ascending as
// well.
std::vector<int> markedCells(const ZoneArray& cells) {
    std::vector<int> marked;
    for (int i = 0; i < kZoneCells; ++i)
        if (cells[i] == kZoneMarked)
            marked.push_back(i);
    return marked;
}

// Blanks fill the places after the text, and text beyond kTitleChars is cut, matching what
// encodeTitle is expected to return.
TitleBytes titleOf(const char* text) {
    TitleBytes bytes;
    bytes.fill(' ');
    for (int i = 0; text[i] && i < kTitleChars; ++i)
        bytes[i] = static_cast<std::uint8_t>(text[i]);
    return bytes;
}

} // namespace

// These make the types usable as test columns. The macro has to stand at global scope, so it comes
// after the unnamed namespace that holds Press.
Q_DECLARE_METATYPE(std::vector<Press>)
Q_DECLARE_METATYPE(std::u32string)
Q_DECLARE_METATYPE(TitleBytes)

class TestCameraEncodings : public QObject {
    Q_OBJECT

private slots:
    // Each byte j covers cells 4j to 4j+3 of both grids. Cell c uses bit 2(c mod 4) for motion and
    // the next bit up for activity, and a marked cell clears its bit. Activity 25 falls in byte 6
    // with 25 mod 4 = 1, so bit 3 is cleared: 255 - 8 = 247.
    void zoneByteFromPresses_data() {
        QTest::addColumn<std::vector<Press>>("presses");
        QTest::addColumn<int>("j");
        QTest::addColumn<int>("byte");
        const auto M = ZoneGrid::Motion;
        const auto A = ZoneGrid::Activity;
        QTest::newRow("nothing pressed") << std::vector<Press>{} << 0 << 255;
        QTest::newRow("motion 0") << std::vector<Press>{{M, 0}} << 0 << 254;
        QTest::newRow("motion 0, activity 0") << std::vector<Press>{{M, 0}, {A, 0}} << 0 << 252;
        // The second press on motion 0 undoes the first, leaving only activity 0 on bit 1: 255 - 2
        // = 253.
        QTest::newRow("motion 0 twice, activity 0")
            << std::vector<Press>{{M, 0}, {A, 0}, {M, 0}} << 0 << 253;
        QTest::newRow("activity 25 is bit 3 of j 6") << std::vector<Press>{{A, 25}} << 6 << 247;
        QTest::newRow("motion 287 is bit 6 of j 71") << std::vector<Press>{{M, 287}} << 71 << 191;
        QTest::newRow("activity 287 is bit 7 of j 71") << std::vector<Press>{{A, 287}} << 71 << 127;
        // Cell 4 belongs to byte 1, so byte 0 stays at 255.
        QTest::newRow("other byte untouched") << std::vector<Press>{{M, 4}} << 0 << 255;
        QTest::newRow("all motion cells of j 0")
            << std::vector<Press>{{M, 0}, {M, 1}, {M, 2}, {M, 3}} << 0 << 170;
    }
    void zoneByteFromPresses() {
        QFETCH(std::vector<Press>, presses);
        QFETCH(int, j);
        QFETCH(int, byte);
        ZoneArray motion, activity;
        press(presses, motion, activity);
        QCOMPARE(int(PackZoneByte(motion, activity, j)), byte);
    }

    void zoneByteToCells_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("j");
        QTest::addColumn<std::vector<int>>("motionMarked");
        QTest::addColumn<std::vector<int>>("activityMarked");
        QTest::newRow("255 all clear") << 255 << 0 << std::vector<int>{} << std::vector<int>{};
        QTest::newRow("0 all marked")
            << 0 << 0 << std::vector<int>{0, 1, 2, 3} << std::vector<int>{0, 1, 2, 3};
        // 170 is binary 10101010: the even bits are clear, which marks the four motion cells of
        // byte 5, 20 to 23, and no activity cell.
        QTest::newRow("170 marks motion only")
            << 170 << 5 << std::vector<int>{20, 21, 22, 23} << std::vector<int>{};
        QTest::newRow("85 marks activity only")
            << 85 << 71 << std::vector<int>{} << std::vector<int>{284, 285, 286, 287};
        QTest::newRow("247 marks activity 25")
            << 247 << 6 << std::vector<int>{} << std::vector<int>{25};
    }
    void zoneByteToCells() {
        QFETCH(int, byte);
        QFETCH(int, j);
        QFETCH(std::vector<int>, motionMarked);
        QFETCH(std::vector<int>, activityMarked);
        ZoneArray motion, activity;
        // The whole grid starts clear because markedCells scans all of it: a mark written outside
        // the four cells of byte j would show up as an extra index.
        motion.fill(kZoneClear);
        activity.fill(kZoneClear);
        unpackZoneByte(std::uint8_t(byte), j, motion, activity);
        QCOMPARE(markedCells(motion), motionMarked);
        QCOMPARE(markedCells(activity), activityMarked);
    }

    void everyZoneByteSurvivesUnpackAndPack() {
        ZoneArray motion{}, activity{};
        for (int b = 0; b < 256; ++b) {
            const int j = b % kZoneBytes;
            // The grids are not cleared between rounds, and j returns to 0 once b reaches
            // kZoneBytes. Unpacking therefore has to write clear cells as well as marked ones, or
            // marks from an earlier byte would remain and change the packed result.
            unpackZoneByte(std::uint8_t(b), j, motion, activity);
            QCOMPARE(int(PackZoneByte(motion, activity, j)), b);
        }
    }

    void cameraFlags_data() {
        QTest::addColumn<CameraFlags>("flags");
        QTest::addColumn<int>("byte");
        // Bits 4 and 5 are set whatever the flags say, so each row starts from 48. The flags add
        // 1, 2, 4, 8, 64 and 128 in field order; display time gives 48 + 64 = 112.
        QTest::newRow("none: bits 4 and 5 still set") << CameraFlags{} << 48;
        QTest::newRow("video present")
            << CameraFlags{true, false, false, false, false, false} << 49;
        QTest::newRow("outline") << CameraFlags{false, true, false, false, false, false} << 50;
        QTest::newRow("N/O") << CameraFlags{false, false, true, false, false, false} << 52;
        QTest::newRow("buzzer") << CameraFlags{false, false, false, true, false, false} << 56;
        QTest::newRow("display time")
            << CameraFlags{false, false, false, false, true, false} << 112;
        QTest::newRow("display title")
            << CameraFlags{false, false, false, false, false, true} << 176;
        // Everything but the buzzer, whose bit is worth 8: 255 - 8 = 247.
        QTest::newRow("factory 247") << CameraFlags{true, true, true, false, true, true} << 247;
        QTest::newRow("all") << CameraFlags{true, true, true, true, true, true} << 255;
    }
    void cameraFlags() {
        QFETCH(CameraFlags, flags);
        QFETCH(int, byte);
        QCOMPARE(int(PackCameraFlags(flags)), byte);
    }

    void packingForcesBitsFourAndFive() {
        // A byte with bits 4 and 5 clear comes back with them set; nothing else moves.
        for (int b = 0; b < 256; ++b)
            QCOMPARE(int(PackCameraFlags(unpackCameraFlags(std::uint8_t(b)))), b | 48);
    }

    // Timer t owns bit t + 1, set for day and clear for night. Timer 3 at night clears bit 4, so
    // 255 becomes 239; timer 1 by day sets bit 2, so 0xE3 becomes 0xE7.
    void alarmTimerDayBit_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("timer");
        QTest::addColumn<bool>("day");
        QTest::addColumn<int>("after");
        QTest::newRow("timer 3 night") << 255 << 3 << false << 239;
        QTest::newRow("timer 3 day again") << 239 << 3 << true << 255;
        QTest::newRow("timer 1 night") << 255 << 1 << false << 251;
        QTest::newRow("timer 2 day on 0") << 0 << 2 << true << 8;
        QTest::newRow("other bits kept") << 0xE3 << 1 << true << 0xE7;
        // Timers outside 1 to 3 own no bit, so the byte must come back unchanged.
        QTest::newRow("timer 0 changes nothing") << 255 << 0 << false << 255;
        QTest::newRow("timer 4 changes nothing") << 0 << 4 << true << 0;
    }
    void alarmTimerDayBit() {
        QFETCH(int, before);
        QFETCH(int, timer);
        QFETCH(bool, day);
        QFETCH(int, after);
        QCOMPARE(int(withAlarmTimerDay(std::uint8_t(before), timer, day)), after);
        // Reading back makes sense only for timers that own a bit; the rows for 0 and 4 stop at
        // the comparison above.
        if (timer >= 1 && timer <= 3)
            QCOMPARE(alarmTimerUsesDay(std::uint8_t(after), timer), day);
    }

    void titleEncoding_data() {
        QTest::addColumn<std::u32string>("text");
        QTest::addColumn<TitleBytes>("bytes");
        QTest::newRow("DOOR") << std::u32string(U"DOOR") << titleOf("DOOR");
        QTest::newRow("empty") << std::u32string() << titleOf("");
        QTest::newRow("twenty") << std::u32string(U"ABCDEFGHIJKLMNOPQRST")
                                << titleOf("ABCDEFGHIJKLMNOPQRST");
        QTest::newRow("past twenty dropped")
            << std::u32string(U"ABCDEFGHIJKLMNOPQRSTUV") << titleOf("ABCDEFGHIJKLMNOPQRST");
        // The accented letter is set as a byte, since Latin-1 gives U+00E9 the single value 0xE9.
        TitleBytes latin = titleOf("CAF");
        latin[3] = 0xE9;
        QTest::newRow("latin-1 kept") << std::u32string(U"CAF\u00E9") << latin;
        // One question mark replaces each code point, so the emoji, a single char32_t, gives one
        // and not two.
        QTest::newRow("above 255 is ?")
            << std::u32string(U"GATE \u20AC\U0001F600") << titleOf("GATE ??");
    }
    void titleEncoding() {
        QFETCH(std::u32string, text);
        QFETCH(TitleBytes, bytes);
        QCOMPARE(encodeTitle(text), bytes);
        // The round trip starts from the bytes and not the text, because a cut or replaced
        // character can't be recovered.
        QCOMPARE(encodeTitle(decodeTitle(bytes)), bytes);
    }

    // The padding comes back as text: DOOR decodes with its trailing blanks, so code that wants
    // the bare word has to trim it.
    void titleDecodingKeepsTrailingSpaces() {
        QVERIFY(decodeTitle(titleOf("DOOR")) == U"DOOR                ");
    }
};

QTEST_APPLESS_MAIN(TestCameraEncodings)
#include "tst_cameraencodings.moc"
