/*
 * Builds images of a new unit's memory with factoryDefaultsImage and checks their bytes against
 * tables written out here, a stored fixture and the settings catalog. Most checks come in pairs: a
 * slot ending in _data fills rows, and Qt Test runs the slot of the same base name once per row.
 * The images come from the defaults() helper, whose clock is fixed unless a test passes its own,
 * so two images differ only by the arguments a test varies. System bytes are split between several
 * tests, and one test proves that the split leaves no index out.
 */
#include "image/FactoryDefaults.h"
#include "image/SettingsCatalog.h"

#include <QFile>
#include <QTest>

#include <map>
#include <set>
#include <vector>

using namespace qorzul;

// Lets a ClockFields value travel through a test data column, as clockBytes needs. The macro
// specializes a Qt template, so it must stand outside any namespace.
Q_DECLARE_METATYPE(ClockFields)

namespace {

// A fixed moment keeps SysData 8..13 the same in each image. Reading the real clock here could
// make differences() report clock bytes whenever a minute passed between two calls.
const ClockFields kSomeClock = clockFieldsFrom(2024, 3, 5, 23, 5);

ConfigImage defaults(const char* model = "16VK", bool ntsc = true,
                     const ClockFields& clock = kSomeClock) {
    return factoryDefaultsImage(model, ntsc, clock);
}

// Every byte position of the image, with its value, in one list: the easiest way to compare two
// images and name the place where they differ.
std::vector<std::pair<QString, int>> allBytes(const ConfigImage& image) {
    // The order is cameras, sequence tables, display tables, system bytes. differences() reports
    // in this order, so expected lists of names must follow it.
    std::vector<std::pair<QString, int>> bytes;
    for (int c = 0; c < kCameraCount; ++c)
        for (int k = 0; k < kCameraRecordSize; ++k)
            bytes.emplace_back(QString("CamData(%1, %2)").arg(c).arg(k), image.CamData[c][k]);
    // Table names count from 1 while the array counts from 0: t = 0 gives SeqTable1.
    for (int t = 0; t < kSeqTableCount; ++t)
        for (int i = 0; i < kTableSize; ++i)
            bytes.emplace_back(QString("SeqTable%1(%2)").arg(t + 1).arg(i), image.SeqTable[t][i]);
    for (int t = 0; t < kDispTableCount; ++t)
        for (int i = 0; i < kTableSize; ++i)
            bytes.emplace_back(QString("DispTable%1(%2)").arg(t + 1).arg(i), image.DispTable[t][i]);
    for (int i = 0; i < kSysDataSize; ++i)
        bytes.emplace_back(QString("SysData(%1)").arg(i), image.SysData[i]);
    return bytes;
}

// Returns the names of the positions whose values differ, in the order of allBytes. Pairing by
// index n works because allBytes lists the same positions for any image, so x.size() bounds y as
// well.
QStringList differences(const ConfigImage& a, const ConfigImage& b) {
    const auto x = allBytes(a);
    const auto y = allBytes(b);
    QStringList names;
    for (size_t n = 0; n < x.size(); ++n)
        if (x[n].second != y[n].second)
            names << x[n].first;
    return names;
}

// The system table of a new unit: first index, last index, NTSC value, PAL value. The clock
// bytes (8..13) and the model byte (83) are checked on their own.
const int kSysRows[][4] = {
    {0, 0, 1, 1},     {1, 1, 2, 2},     {2, 2, 3, 3},       {3, 3, 4, 4},       {4, 7, 0, 0},
    {14, 14, 5, 5},   {15, 15, 0, 0},   {16, 16, 51, 19},   {17, 17, 0, 0},     {18, 18, 8, 8},
    {19, 19, 0, 0},   {20, 20, 11, 11}, {21, 21, 55, 55},   {22, 22, 1, 1},     {23, 31, 0, 0},
    {32, 32, 2, 2},   {33, 33, 1, 1},   {34, 38, 0, 0},     {39, 39, 2, 2},     {40, 40, 1, 1},
    {41, 45, 0, 0},   {46, 46, 2, 2},   {47, 47, 1, 1},     {48, 52, 0, 0},     {53, 53, 2, 2},
    {54, 54, 1, 1},   {55, 59, 0, 0},   {60, 60, 11, 7},    {61, 66, 0, 0},     {67, 67, 11, 7},
    {68, 73, 0, 0},   {74, 74, 11, 7},  {75, 80, 0, 0},     {81, 81, 11, 7},    {82, 82, 0, 0},
    {84, 84, 0, 0},   {85, 85, 15, 15}, {86, 86, 128, 128}, {87, 87, 216, 216}, {88, 88, 0, 0},
    {89, 89, 64, 64}, {90, 90, 1, 1},   {91, 91, 128, 128}, {92, 92, 0, 0},     {93, 93, 128, 128},
    {94, 94, 0, 0},   {95, 95, 11, 7},  {96, 98, 0, 0},     {99, 99, 7, 7},     {100, 100, 0, 0},
};

} // namespace

class TestFactoryDefaults : public QObject {
    Q_OBJECT

private slots:
    // The camera record table of a new unit, title digits aside (checked below).
    void cameraRecord_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("values"); // one value for the range, or one per byte
        // A list of several values must hold last - first + 1 entries, since cameraRecord indexes
        // it by distance from first. A list of one value fills the whole range.
        auto row = [](int first, int last, QList<int> values) {
            QTest::addRow("bytes %d..%d", first, last) << first << last << values;
        };
        row(0, 3, {11, 8, 11, 9});
        // These are the character codes of "CAMERA-". Bytes 11 and 12 hold the two digits that
        // differ per camera, so the rows skip them, and blanks (32) pad the title up to byte 23.
        row(4, 10, {67, 65, 77, 69, 82, 65, 45});
        row(13, 23, {32});
        row(24, 27, {254, 2, 247, 255});
        row(28, 37, {2, 0, 50, 244, 1, 0, 0, 50, 244, 1});
        row(38, 41, {0});
        row(42, 62, {59, 23, 127, 0, 0, 59, 23, 0, 0, 0, 59, 23, 0, 50, 59, 0, 5, 4, 0, 4, 0});
        row(63, 134, {255});
        row(135, 137, {254, 2, 0});
    }
    void cameraRecord() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, values);
        const ConfigImage image = defaults();
        for (int c = 0; c < kCameraCount; ++c)
            for (int k = first; k <= last; ++k) {
                // In the row 24..27, for example, byte 26 takes values[2], which is 247. In the
                // row 63..134 one value, 255, serves all 72 bytes.
                const int expected = values.size() == 1 ? values[0] : values[k - first];
                // QFAIL leaves the slot at the first wrong byte. The message has to name camera
                // and byte, because one row covers many of both.
                if (image.CamData[c][k] != expected)
                    QFAIL(qPrintable(QString("camera %1 byte %2 is %3, expected %4")
                                         .arg(c)
                                         .arg(k)
                                         .arg(image.CamData[c][k])
                                         .arg(expected)));
            }
    }

    // Cameras 0 and 15 are the ends of the range, while 8 and 9 straddle the step from a leading
    // zero to two digits. The index counts from 0 and the title from 1.
    void cameraTitle_data() {
        QTest::addColumn<int>("camera");
        QTest::addColumn<QByteArray>("title");
        QTest::newRow("0") << 0 << QByteArray("CAMERA-01           ");
        QTest::newRow("8") << 8 << QByteArray("CAMERA-09           ");
        QTest::newRow("9") << 9 << QByteArray("CAMERA-10           ");
        QTest::newRow("15") << 15 << QByteArray("CAMERA-16           ");
    }
    void cameraTitle() {
        QFETCH(int, camera);
        QFETCH(QByteArray, title);
        const ConfigImage image = defaults("9VK"); // the nine-camera model fills all 16 too
        const auto& record = image.CamData[camera];
        // The title has no terminator, so the length of 20 is given explicitly. The trailing
        // blanks are part of the comparison.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&record[4]), 20), title);
    }

    void tables_data() {
        QTest::addColumn<bool>("sequence");
        QTest::addColumn<int>("table");
        QTest::addColumn<QList<int>>("entries");
        const QList<int> oneToSixteen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        for (int t = 0; t < 4; ++t)
            QTest::addRow("SeqTable%d", t + 1) << true << t << oneToSixteen;
        // Zero stands for an unused entry. The sixth table runs 10..16 and then wraps round to
        // 1..9, so it has no zeros although a page of nine shows just its first nine entries.
        const QList<QList<int>> disp{
            {1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
            {5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
            {9, 10, 11, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
            {13, 14, 15, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
            {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 0, 0},
            {10, 11, 12, 13, 14, 15, 16, 1, 2, 3, 4, 5, 6, 7, 8, 9},
            oneToSixteen,
        };
        for (int t = 0; t < 7; ++t)
            QTest::addRow("DispTable%d", t + 1) << false << t << disp[t];
    }
    void tables() {
        QFETCH(bool, sequence);
        QFETCH(int, table);
        QFETCH(QList<int>, entries);
        // Both models must give the same tables. The model may change SysData(83) and nothing
        // else.
        for (const char* model : {"9VK", "16VK"}) {
            const ConfigImage image = defaults(model);
            const Table& got = sequence ? image.SeqTable[table] : image.DispTable[table];
            QCOMPARE(QList<int>(got.begin(), got.end()), entries);
        }
    }

    void sysData_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("ntsc");
        QTest::addColumn<int>("pal");
        for (const auto& r : kSysRows)
            QTest::addRow("SysData %d..%d", r[0], r[1]) << r[0] << r[1] << r[2] << r[3];
    }
    void sysData() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, ntsc);
        QFETCH(int, pal);
        // One row serves both standards: {60, 60, 11, 7} expects 11 at index 60 for NTSC and 7 for
        // PAL.
        for (const bool isNtsc : {true, false})
            for (int i = first; i <= last; ++i)
                QCOMPARE(int(defaults("16VK", isNtsc).SysData[i]), isNtsc ? ntsc : pal);
    }

    // A gap or an overlap in the table above would leave a byte unchecked.
    void sysRowsCoverEveryIndexOnce() {
        // The seven starting indexes are those that clockBytes and modelByte check. A multiset
        // keeps duplicates, so an index covered twice counts 2 and fails, where a plain set would
        // hide it.
        std::multiset<int> covered{8, 9, 10, 11, 12, 13, 83};
        for (const auto& r : kSysRows)
            for (int i = r[0]; i <= r[1]; ++i)
                covered.insert(i);
        for (int i = 0; i < kSysDataSize; ++i)
            QCOMPARE(int(covered.count(i)), 1);
        // Catches a row that reaches past the end of the table, which the loop above never looks
        // at. The rows cover 94 indexes, which with the seven starting ones makes 101.
        QCOMPARE(int(covered.size()), kSysDataSize);
    }

    // Ties bytes 0..3 to the catalog's factory value for each position, so the image and the
    // catalog cannot drift apart unnoticed.
    void accessCodeIsFourDigitsOfTheKeypad() {
        const ConfigImage image = defaults();
        for (int i = 0; i < 4; ++i) {
            QVERIFY(image.SysData[i] <= 16);
            QCOMPARE(int(image.SysData[i]),
                     SettingsCatalog::factoryValueOf(catalog::kAccessCode, i));
        }
    }

    // The match is exact and case-sensitive: "16VK" gives 2, while "16vk" and an empty name fall
    // back to 1.
    void modelByte_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("value");
        QTest::newRow("16VK") << "16VK" << 2;
        QTest::newRow("9VK") << "9VK" << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("lower case") << "16vk" << 1;
    }
    void modelByte() {
        QFETCH(QString, model);
        QFETCH(int, value);
        // qPrintable points into a temporary that lives until the end of this statement. Keeping
        // that pointer in a variable for a later call would leave it dangling.
        QCOMPARE(int(defaults(qPrintable(model)).SysData[83]), value);
    }

    // The model and the video standard change only their own bytes.
    void onlyTheirBytesDependOnModelAndStandard() {
        QCOMPARE(differences(defaults("9VK"), defaults("16VK")), QStringList{"SysData(83)"});
        // The names stand in ascending index order, as differences() yields them; another order
        // would fail. Byte 16 goes from 51 to 19 and the other five from 11 to 7.
        const QStringList standard{"SysData(16)", "SysData(60)", "SysData(67)",
                                   "SysData(74)", "SysData(81)", "SysData(95)"};
        QCOMPARE(differences(defaults("16VK", true), defaults("16VK", false)), standard);
    }

    // The bytes are minute, hour, day of week, day, month and year within the century. Days of the
    // week run from 1 for Sunday to 7 for Saturday, with 0 for none.
    void clockBytes_data() {
        QTest::addColumn<ClockFields>("clock");
        QTest::addColumn<QList<int>>("bytes"); // SysData 8..13
        QTest::newRow("Tuesday 5 March 2024 23:05")
            << clockFieldsFrom(2024, 3, 5, 23, 5) << QList<int>{5, 23, 3, 5, 3, 24};
        QTest::newRow("Sunday 2 January 2000 00:00")
            << clockFieldsFrom(2000, 1, 2, 0, 0) << QList<int>{0, 0, 1, 2, 1, 0};
        QTest::newRow("Thursday 31 December 2099 23:59")
            << clockFieldsFrom(2099, 12, 31, 23, 59) << QList<int>{59, 23, 5, 31, 12, 99};
        QTest::newRow("Saturday 6 April 2024 12:30")
            << clockFieldsFrom(2024, 4, 6, 12, 30) << QList<int>{30, 12, 7, 6, 4, 24};
        QTest::newRow("no day selected") << ClockFields{} << QList<int>{0, 0, 0, 1, 1, 1};
        // 2023 has no 29 February. The date is still stored as given, and only the day of the week
        // becomes 0.
        QTest::newRow("impossible date selects no day")
            << clockFieldsFrom(2023, 2, 29, 1, 2) << QList<int>{2, 1, 0, 29, 2, 23};
    }
    void clockBytes() {
        QFETCH(ClockFields, clock);
        QFETCH(QList<int>, bytes);
        const ConfigImage image = defaults("16VK", false, clock);
        // The end iterator is exclusive, so + 14 stops after byte 13.
        QCOMPARE(QList<int>(image.SysData.begin() + 8, image.SysData.begin() + 14), bytes);
    }

    // The real clock has no fixed value to compare with, so only ranges are checked. The day index
    // must be 0..6 because a real date always has a weekday.
    void clockNowIsInRange() {
        const ClockFields now = clockFieldsNow();
        QVERIFY(now.minute >= 0 && now.minute <= 59);
        QVERIFY(now.hour >= 0 && now.hour <= 23);
        QVERIFY(now.dayOfWeekIndex >= 0 && now.dayOfWeekIndex <= 6);
        QVERIFY(now.day >= 1 && now.day <= 31);
        QVERIFY(now.month >= 1 && now.month <= 12);
        QVERIFY(now.year >= 0 && now.year <= 99);
    }

    // The images a new unit starts from, as they were made when the fixture was written: each
    // model and video standard at three clocks (none chosen, one evening, the last minute before
    // one century ends).
    void imagesStayAsTheFixtureHoldsThem() {
        // The keys must match the end of the fixture's "image " lines letter for letter, since
        // clocks.at() throws for an unknown key.
        const std::map<QByteArray, ClockFields> clocks{
            {"none", ClockFields{}},
            {"2024-03-05 23:05", clockFieldsFrom(2024, 3, 5, 23, 5)},
            {"1999-12-31 00:59", clockFieldsFrom(1999, 12, 31, 0, 59)},
        };
        QFile fixture(QFINDTESTDATA("factoryimages.txt"));
        QVERIFY(fixture.open(QIODevice::ReadOnly | QIODevice::Text));
        std::map<QByteArray, QByteArray> expected; // "16VK PAL none" -> the image's bytes
        QByteArray current;
        // A line starting with "image " names the image that the following hex lines append to, so
        // its bytes may spread over several lines. Blank lines and lines starting with # are
        // skipped.
        while (!fixture.atEnd()) {
            const QByteArray line = fixture.readLine().trimmed();
            if (line.startsWith("image "))
                current = line.mid(6);
            else if (!line.isEmpty() && !line.startsWith('#'))
                expected[current] += QByteArray::fromHex(line);
        }
        // Two models, two standards and three clocks make 12. A name without hex lines creates no
        // entry and so fails here.
        QCOMPARE(int(expected.size()), 12);
        for (const auto& [what, bytes] : expected) {
            const QList<QByteArray> parts = what.split(' ');
            // The clock key may itself contain a space, so it is cut out by length rather than
            // taken from parts. For "16VK PAL none" that is 4 + 3 + 2 = 9, leaving "none".
            const ConfigImage image =
                defaults(parts[0].constData(), parts[1] == "NTSC",
                         clocks.at(what.mid(parts[0].size() + parts[1].size() + 2)));
            QByteArray made;
            const auto add = [&made](const auto& table) {
                made.append(reinterpret_cast<const char*>(table.data()), qsizetype(table.size()));
            };
            // This order has to match the fixture's: system bytes first, unlike in allBytes. The
            // byte number in a failure message therefore counts from SysData(0).
            add(image.SysData);
            for (const CameraRecord& record : image.CamData)
                add(record);
            for (const Table& table : image.SeqTable)
                add(table);
            for (const Table& table : image.DispTable)
                add(table);
            // Equal sizes must be established first, because the loop below reads both arrays with
            // the same index.
            QCOMPARE(made.size(), bytes.size());
            for (qsizetype i = 0; i < made.size(); ++i)
                if (made[i] != bytes[i])
                    QFAIL(qPrintable(QString("%1: byte %2 of the image is %3, the fixture holds %4")
                                         .arg(QString::fromLatin1(what))
                                         .arg(i)
                                         .arg(Byte(made[i]))
                                         .arg(Byte(bytes[i]))));
        }
    }

    // The table of what a new unit holds where no setting is names exactly the bytes the catalog
    // leaves uncovered: a setting added on one of them, or one taken away, shows here.
    void uncoveredDefaultsNameTheUncoveredBytes() {
        for (const Region table : {Region::System, Region::Camera}) {
            std::vector<int> named;
            for (const UncoveredByte& uncovered : uncoveredDefaults(table))
                named.push_back(uncovered.index);
            // Comparing vectors also compares order, so both sides must list their indexes in the
            // same sequence.
            QCOMPARE(named, SettingsCatalog::uncoveredBytes(table));
        }
    }

    void newImageIsClean() {
        const ConfigImage image = defaults();
        QVERIFY(!image.bDataChanged);
        QVERIFY(!image.bRefreshing);
    }
};

// The tests need no event loop, so this main creates no application object.
QTEST_APPLESS_MAIN(TestFactoryDefaults)
#include "tst_factorydefaults.moc"
