/*
 * Checks how two configuration images are compared. Apart from the check of model names, the tests
 * start from factory defaults, change a copy and look at what CompareRows::between() gives for the
 * pair: the number of rows, their wording, their order and the byte edits they carry. Those edits
 * lead back to the images: taken() applies them to a copy of one side, which must then hold the
 * same tables as the other. The data tables carry each change as a function, so that one test body
 * serves titles, flags, timers, sequences, displays and zones, while randomlyChanged() supplies
 * wider mixes.
 */
#include "image/CompareRows.h"
#include "image/FactoryDefaults.h"
#include "image/NamedSettings.h"
#include "image/ZoneCells.h"

#include <QTest>

#include <functional>
#include <random>
#include <set>

using namespace qorzul;

namespace {

// The clock fields come from a fixed date and time, so two calls give equal images.
// rowsAreNamedWhereTheyStand() counts on that: it compares one fresh image with another and
// expects a single row.
ConfigImage defaults() {
    return factoryDefaultsImage("16VK", true, clockFieldsFrom(2024, 3, 5, 23, 5));
}

using Change = std::function<void(ConfigImage&)>;

// Writes the whole title field: places past the end of the text become spaces, and text beyond
// kTitleLength is dropped. Without the padding, GATE written over CAMERA-03 would read GATERA-03.
// The camera counts from 0, so 2 is Camera 3.
void setTitle(ConfigImage& image, int camera, const std::string& title) {
    for (std::size_t i = 0; i < cam::kTitleLength; ++i)
        image.CamData[std::size_t(camera)][cam::kTitle + i] =
            Byte(i < title.size() ? title[i] : ' ');
}

// The image comes in by value, so the edits land on a copy and the caller can go on comparing with
// its own unchanged one.
ConfigImage taken(ConfigImage ours, const std::vector<ByteEdit>& edits) {
    ByteEdit::applyAll(edits, ours);
    return ours;
}

// A file that differs from `base` in `count` settings picked at random: one bit of each, inside
// the setting's own bits, so that no two picks touch the same setting.
ConfigImage randomlyChanged(const ConfigImage& base, int count, unsigned seed) {
    std::vector<Setting> settings = NamedSettings::of(base);
    std::mt19937 random(seed);
    // The seed makes a run repeatable, but how std::shuffle uses the generator is left to the
    // standard library, so the same seed may pick other settings on another platform.
    std::shuffle(settings.begin(), settings.end(), random);
    ConfigImage changed = base;
    // Names of the grids already changed. A grid compares as one row however many of its cells
    // differ, so a second pick in it would leave fewer rows than picks.
    std::set<std::string> grids;
    int picked = 0;
    for (const Setting& s : settings) {
        if (picked == count)
            break;
        const CatalogEntry& entry = *s.entry;
        auto& record = changed.CamData[std::size_t(s.at.camera)];
        if (entry.encoding == Encoding::Zones) {
            // One row of a grid: one cell of it, and the grid only once.
            if (!grids.insert(NamedSettings::nameOf(entry, s.at)).second)
                continue;
            // Here s.from is a row of the grid, and the random part stays below kZoneColumns, so
            // the cell cannot run into the next row.
            const int cell = kZoneColumns * s.from + int(random() % kZoneColumns);
            const ZoneGrid grid =
                &entry == &catalog::kMotionZone ? ZoneGrid::Motion : ZoneGrid::Activity;
            // The two grids share their bytes: the byte depends on the cell alone, the bit on the
            // grid as well. Flipping one bit therefore leaves the other grid as it was.
            record[std::size_t(cam::kZones + zoneByteOfCell(cell))] ^=
                Byte(1u << zoneBitOfCell(grid, cell));
        } else if (entry.encoding == Encoding::Cameras) {
            // Flipping the lowest bit changes the step whatever it holds: 3 becomes 2, and 4
            // becomes 5. One step is enough to make the whole sequence differ.
            changed.SeqTable[std::size_t(s.table)][std::size_t(s.from)] ^= 1;
        } else if (entry.encoding == Encoding::Layouts) {
            changed.DispTable[std::size_t(s.table)][std::size_t(s.from)] ^= 1;
        } else if (entry.encoding == Encoding::Uncovered) {
            (entry.region == Region::System ? changed.SysData.data() : record.data())[s.from] ^= 1;
        } else {
            const Byte mask = SettingsCatalog::maskOf(entry, s.at);
            // Keeps just the lowest set bit of the mask: for 0x0C, 0x0C & 0xF4 = 0x04. Flipping
            // that bit changes this setting and leaves those that share its byte alone.
            const Byte lowest = Byte(mask & -mask);
            // Camera settings and alarm timers live in the camera's record, the others that reach
            // this branch in the system table. The index from byteIndexOf() is used within
            // whichever is chosen.
            Byte* table = entry.region == Region::Camera || entry.region == Region::AlarmTimer
                              ? record.data()
                              : changed.SysData.data();
            table[SettingsCatalog::byteIndexOf(entry, s.at)] ^= lowest;
        }
        // A grid met a second time skips this through continue and does not count. If the settings
        // run out first, fewer than `count` have been changed.
        ++picked;
    }
    return changed;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table for its namesake, which then runs once for each row.
class TestCompareRows : public QObject {
    Q_OBJECT

private slots:
    // One setting of each kind differs: one row, on its page, in words; taking it gives the
    // other side's bytes exactly.
    void oneRowForEachKindOfSetting_data() {
        // QFETCH looks a column up by name, so these names must match the variables in the test
        // below. An empty caption, ours or theirs means that the text is not checked for that row;
        // the group always is.
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("ours");
        QTest::addColumn<QString>("theirs");
        // The arguments are captured by value because the change runs later, when this function
        // has already returned.
        const auto camera = [](int c, int k, Byte v) {
            return Change([=](ConfigImage& i) { i.CamData[std::size_t(c)][std::size_t(k)] = v; });
        };
        const auto system = [](int k, Byte v) {
            return Change([=](ConfigImage& i) { i.SysData[std::size_t(k)] = v; });
        };
        QTest::newRow("title") << Change([](ConfigImage& i) { setTitle(i, 2, "GATE"); })
                               << "Camera 3"
                               << "Title"
                               << "CAMERA-03"
                               << "GATE";
        // A value set outright, here and below, has to differ from the factory default; otherwise
        // between() finds no difference and the check for one row fails.
        QTest::newRow("list") << camera(2, cam::kAlarmInput, 3) << "Camera 3"
                              << "Alarm Input"
                              << ""
                              << "";
        QTest::newRow("flag bit") << Change([](ConfigImage& i) {
            i.CamData[4][cam::kFlags] ^= cam::kDisplayTitleBit;
        }) << "Camera 5"
                                  << "Display Title"
                                  << ""
                                  << "";
        QTest::newRow("16-bit pair") << system(sys::kRecRateNormal, 7) << "System"
                                     << ""
                                     << ""
                                     << "";
        QTest::newRow("sequence timer start")
            << system(sys::timerBase(sys::kSequenceTimers, 2) + sys::kTimerStartMinute, 30)
            << "Timers"
            << "Sequence Timer 2 Start Time"
            << ""
            << "";
        QTest::newRow("alarm timer days")
            << camera(0, cam::alarmTimerBase(3) + cam::kTimerDays, 2) << "Camera 1"
            << "Alarm Timer 3 Days"
            << ""
            << "";
        // The camera's alarm timers have neighbouring bits in one byte: shifting the first timer's
        // bit by one place gives timer 2.
        QTest::newRow("alarm timer day bit") << Change([](ConfigImage& i) {
            i.CamData[1][cam::kAlarmTimerDayNight] ^= Byte(cam::kFirstAlarmTimerDayBit << 1);
        }) << "Camera 2"
                                             << "Alarm Timer 2 Use Settings"
                                             << ""
                                             << "";
        QTest::newRow("sequence step")
            << Change([](ConfigImage& i) { i.SeqTable[1][5] = 9; }) << "Sequence 2"
            << "Cameras"
            << ""
            << "";
        QTest::newRow("display page")
            << Change([](ConfigImage& i) { i.DispTable[4][0] = 3; }) << "Digital Display 9X page 1"
            << "Cameras"
            << ""
            << "";
        QTest::newRow("zone cells") << Change([](ConfigImage& i) {
            // Two cells marked and one cleared on camera 3's motion grid; activity untouched.
            for (int cell : {0, 30})
                i.CamData[2][std::size_t(cam::kZones + zoneByteOfCell(cell))] &=
                    Byte(~(1u << zoneBitOfCell(ZoneGrid::Motion, cell)));
        }) << "Camera 3 zones"
                                    << ""
                                    << ""
                                    << "";
        // A byte that the catalog leaves uncovered still gets a row, and its value is shown as a
        // plain decimal number.
        QTest::newRow("unnamed byte")
            << system(SettingsCatalog::uncoveredBytes(Region::System)[0], 77) << "System"
            << ""
            << ""
            << "77";
    }
    void oneRowForEachKindOfSetting() {
        QFETCH(Change, change);
        QFETCH(QString, group);
        QFETCH(QString, caption);
        QFETCH(QString, ours);
        QFETCH(QString, theirs);
        const ConfigImage base = defaults();
        ConfigImage other = base;
        change(other);
        const std::vector<CompareRow> rows = CompareRows::between(base, other);
        // QCOMPARE returns from the function when it fails, so rows[0] is not read from an empty
        // list.
        QCOMPARE(rows.size(), std::size_t(1));
        const CompareRow& row = rows[0];
        QCOMPARE(QString::fromStdString(row.group), group);
        if (!caption.isEmpty())
            QCOMPARE(QString::fromStdString(row.caption), caption);
        // A title carries the spaces that fill its field, so the text is trimmed before it is
        // compared.
        if (!ours.isEmpty())
            QCOMPARE(QString::fromStdString(row.ours).trimmed(), ours);
        if (!theirs.isEmpty())
            QCOMPARE(QString::fromStdString(row.theirs).trimmed(), theirs);
        QVERIFY(row.ours != row.theirs);
        // The program shows the same words as qorzul-cli prints.
        QCOMPARE(row.words.group.english(), row.group);
        QCOMPARE(row.words.caption.english(), row.caption);
        QCOMPARE(row.words.fullName.english(), row.fullName);
        QCOMPARE(row.words.ours.english(), row.ours);
        QCOMPARE(row.words.theirs.english(), row.theirs);
        // The edits must carry the whole difference, not just what the row puts into words: base
        // with them applied equals the other image in its tables.
        QVERIFY(taken(base, row.take).sameTables(other));
        // And back: the other way round takes ours.
        const std::vector<CompareRow> back = CompareRows::between(other, base);
        QCOMPARE(back.size(), std::size_t(1));
        QVERIFY(taken(other, back[0].take).sameTables(base));
    }

    // A row is named as its page names the setting, with the box it stands in where the
    // caption says little alone; the full name adds the camera, sequence or display page, as
    // an undo step names it.
    void rowsAreNamedWhereTheyStand_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("fullName");
        QTest::newRow("title") << Change([](ConfigImage& i) { setTitle(i, 2, "GATE"); }) << "Title"
                               << "Camera 3 Title";
        // Flipping a bit differs from the default whatever that is. System settings belong to no
        // camera, so the full name adds nothing to the caption.
        QTest::newRow("record rate")
            << Change([](ConfigImage& i) { i.SysData[sys::kRecRateAlarm] ^= 1; })
            << "Record Rates Alarm"
            << "Record Rates Alarm";
        QTest::newRow("night motion trigger level")
            << Change([](ConfigImage& i) { i.CamData[1][cam::kNightMotionTrigger] ^= 1; })
            << "Night Motion Settings Trigger Level"
            << "Camera 2 Night Motion Settings Trigger Level";
        QTest::newRow("timer") << Change([](ConfigImage& i) {
            i.SysData[sys::timerBase(sys::kSequenceTimers, 2) + sys::kTimerStartMinute] = 30;
        }) << "Sequence Timer 2 Start Time"
                               << "Sequence Timer 2 Start Time";
        QTest::newRow("sequence") << Change([](ConfigImage& i) { i.SeqTable[1][5] = 9; })
                                  << "Cameras"
                                  << "Sequence 2 Cameras";
        QTest::newRow("display page")
            << Change([](ConfigImage& i) { i.DispTable[4][0] = 3; }) << "Cameras"
            << "Digital Display 9X page 1 Cameras";
        QTest::newRow("zone grid")
            << Change([](ConfigImage& i) { i.CamData[15][cam::kZones] ^= 1; })
            << "Motion Detect Zone"
            << "Camera 16 Motion Detect Zone";
    }
    void rowsAreNamedWhereTheyStand() {
        QFETCH(Change, change);
        QFETCH(QString, caption);
        QFETCH(QString, fullName);
        ConfigImage other = defaults();
        change(other);
        const std::vector<CompareRow> rows = CompareRows::between(defaults(), other);
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(rows[0].caption), caption);
        QCOMPARE(QString::fromStdString(rows[0].fullName), fullName);
    }

    // In a sequence or a display page the steps that differ are in brackets on both sides.
    void differingStepsAreMarked() {
        const ConfigImage base = defaults();
        ConfigImage other = base;
        other.SeqTable[1][2] = 9;
        // A step of 0 is written as --, the others as two digits.
        other.SeqTable[1][15] = 0;
        other.DispTable[0][1] = 7; // the 4X page: two rows of two
        const std::vector<CompareRow> rows = CompareRows::between(base, other);
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[0].ours, std::string("01 02 [03] 04 05 06 07 08 09 10 11 12 13 14 15 [16]"));
        QCOMPARE(rows[0].theirs,
                 std::string("01 02 [09] 04 05 06 07 08 09 10 11 12 13 14 15 [--]"));
        QVERIFY(rows[0].stepsMarked);
        QCOMPARE(rows[1].group, std::string("Digital Display 4X page 1"));
        // Both sides mark the same step, so the bracket opens at the same offset. It is the second
        // step of the page's first row, which is why the slash follows it directly.
        QCOMPARE(rows[1].ours.find('['), rows[1].theirs.find('['));
        QVERIFY2(QString::fromStdString(rows[1].theirs).contains(QStringLiteral(" [07] / ")),
                 rows[1].theirs.c_str());
        QCOMPARE(std::count(rows[1].ours.begin(), rows[1].ours.end(), '['), 1);
        // A setting of its own is not marked.
        other = base;
        // These brackets belong to the title itself. Only stepsMarked tells them from the ones
        // that mark a step, so code that reads the text must ask it first.
        setTitle(other, 0, "[GATE]");
        const std::vector<CompareRow> title = CompareRows::between(base, other);
        QVERIFY(!title[0].stepsMarked);
        QCOMPARE(QString::fromStdString(title[0].theirs).trimmed(), QStringLiteral("[GATE]"));
    }

    // A zone grid is one row that says how many cells taking it marks and clears.
    void zoneRowCountsCells() {
        const ConfigImage base = defaults();
        ConfigImage other = base;
        auto& zones = other.CamData[2];
        const auto flip = [&zones](int cell) {
            zones[std::size_t(cam::kZones + zoneByteOfCell(cell))] ^=
                Byte(1u << zoneBitOfCell(ZoneGrid::Motion, cell));
        };
        // The check below accepts five cells marked or five cleared, so it does not depend on
        // which way the defaults have them, only on all five starting alike. A mix such as 3 and 2
        // would fail.
        for (int cell : {0, 1, 50, 100, 287})
            flip(cell);
        const std::vector<CompareRow> rows = CompareRows::between(base, other);
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0].caption, std::string("Motion Detect Zone"));
        QVERIFY2(QString::fromStdString(rows[0].theirs).contains("5 cells marked, 0 cleared") ||
                     QString::fromStdString(rows[0].theirs).contains("0 cells marked, 5 cleared"),
                 rows[0].theirs.c_str());
    }

    // Two settings in one byte: taking one leaves the other's bits as they are here.
    void takingOneBitLeavesItsNeighbours() {
        const ConfigImage base = defaults();
        ConfigImage other = base;
        // Both bits are in one byte, so a single byte differs but two rows must come out.
        other.CamData[0][cam::kFlags] ^= Byte(cam::kDisplayTitleBit | cam::kBuzzerBit);
        const std::vector<CompareRow> rows = CompareRows::between(base, other);
        QCOMPARE(rows.size(), std::size_t(2));
        // If the first row's edit wrote the whole byte, both bits would change at once and the
        // next comparison would find nothing left.
        const ConfigImage once = taken(base, rows[0].take);
        const std::vector<CompareRow> left = CompareRows::between(once, other);
        QCOMPARE(left.size(), std::size_t(1));
        QCOMPARE(left[0].name, rows[1].name);
        QVERIFY(taken(once, left[0].take).sameTables(other));
    }

    // Fifty settings picked at random (fixed seed): fifty rows, and taking them all gives the
    // other side byte for byte.
    void fiftyRandomSettings() {
        const ConfigImage base = defaults();
        for (unsigned seed : {21u, 2024u, 77u}) {
            const ConfigImage other = randomlyChanged(base, 50, seed);
            const std::vector<CompareRow> rows = CompareRows::between(base, other);
            // Fewer rows would mean that a difference was missed or two were joined; more, that
            // one pick was reported twice.
            QCOMPARE(rows.size(), std::size_t(50));
            // Picked settings can share a byte, so the joined edits must not undo each other's
            // bits.
            QVERIFY(taken(base, CompareRows::takeAll(rows)).sameTables(other));
            QVERIFY(CompareRows::between(taken(base, CompareRows::takeAll(rows)), other).empty());
        }
    }

    // The rows come in the order of the pages.
    void rowsFollowThePages() {
        const ConfigImage base = defaults();
        ConfigImage other = base;
        other.CamData[0][cam::kAlarmInput] = 2;
        other.SysData[sys::kRecRateNormal] = 9;
        other.SeqTable[0][0] = 4;
        other.DispTable[0][0] = 4;
        // The record rate and this timer are both in SysData, yet the timer's row comes after the
        // sequence and display rows: the order is that of the pages, not of the bytes.
        other.SysData[sys::timerBase(sys::kSequenceTimers, 1) + sys::kTimerStartMinute] = 7;
        other.CamData[0][cam::kZones] ^= 1;
        std::vector<std::string> groups;
        for (const CompareRow& row : CompareRows::between(base, other))
            groups.push_back(row.group);
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // braced list at its commas into further macro arguments.
        QCOMPARE(groups,
                 (std::vector<std::string>{"System", "Sequence 1", "Digital Display 4X page 1",
                                           "Timers", "Camera 1", "Camera 1 zones"}));
    }

    // The other model or video standard is named; the same one is not.
    void otherModelIsNamed() {
        ModeSettings mode;
        mode.ModelCode = "16VK";
        mode.IsNtsc = true;
        // An empty text means that the image fits the mode, so there is nothing to tell the user.
        QCOMPARE(CompareRows::otherModel(defaults(), mode).english(), std::string());
        const ConfigImage nine =
            factoryDefaultsImage("9VK", false, clockFieldsFrom(2024, 3, 5, 23, 5));
        QCOMPARE(CompareRows::otherModel(nine, mode).english(),
                 std::string("a QOR-9VK configuration in PAL"));
        QCOMPARE(CompareRows::modelOf(mode).english(), std::string("the QOR-16VK in NTSC"));
    }
};

// The class is declared in a .cpp file, so the .moc include below has to stay: it brings in the
// meta-object code through which the test slots are found.
QTEST_MAIN(TestCompareRows)
#include "tst_comparerows.moc"
