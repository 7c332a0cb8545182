/*
 * Turns images into lists of named, readable settings with NamedSettings::of and checks the names,
 * the texts and the list of changes between two images. Tests start from a factory image with a
 * fixed clock, change chosen bytes through small functions carried in the test rows, and read the
 * result back by name. Settings are compared by position in some places, which relies on names and
 * their order being independent of the values, so namesAreUniqueAndFixed checks that.
 */
#include "image/FactoryDefaults.h"
#include "image/NamedSettings.h"

#include <QTest>

#include <functional>
#include <set>

using namespace qorzul;

namespace {

// 23:05 on Tuesday 5 March 2024.
ConfigImage defaults(const std::string& model = "16VK", bool ntsc = true) {
    // The fixed clock is what lets the system.clock rows expect an exact text.
    return factoryDefaultsImage(model, ntsc, clockFieldsFrom(2024, 3, 5, 23, 5));
}

// Looks a setting up by name in a freshly built report. An unknown name returns a text that quotes
// it, so a misspelt row fails with a readable message.
std::string valueOf(const ConfigImage& image, const std::string& name) {
    for (const Setting& s : NamedSettings::of(image))
        if (s.name == name)
            return s.value;
    return "<no setting " + name + ">";
}

} // namespace

using BytePoke = std::function<Byte&(ConfigImage&, int)>;
using ImagePoke = std::function<void(ConfigImage&)>;
// The macro needs the aliases: the comma inside the BytePoke function type would otherwise split
// its argument in two. A BytePoke returns a reference for the caller to change, while an ImagePoke
// makes its change itself.
Q_DECLARE_METATYPE(BytePoke)
Q_DECLARE_METATYPE(ImagePoke)

class TestNamedSettings : public QObject {
    Q_OBJECT

private slots:
    void namesAreUniqueAndFixed() {
        const auto a = NamedSettings::of(defaults());
        // This image differs in model, standard, a language number past the list and a camera
        // byte. Names that depended on any of these would show up as a mismatch.
        ConfigImage odd = defaults("9VK", false);
        odd.SysData[17] = 200;
        odd.CamData[3][28] = 9;
        const auto b = NamedSettings::of(odd);
        std::set<std::string> names;
        // The sizes are compared first because the loop reads b with the indexes of a.
        QCOMPARE(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            QCOMPARE(a[i].name, b[i].name);
            // insert() reports false in second when the name is already in the set, which is how a
            // duplicate is found.
            QVERIFY2(names.insert(a[i].name).second, a[i].name.c_str());
        }
    }

    // Every byte of the image belongs to a named setting, so no change of any byte can pass
    // unnoticed by diff and verify.
    void everyByteChangesANamedSetting_data() {
        using Poke = BytePoke;
        // System and camera bytes can pack several settings into single bits, so each bit is
        // flipped on its own. A table entry is one whole number, for which one change of value is
        // enough.
        const QList<int> everyBit{1, 2, 4, 8, 16, 32, 64, 128};
        const QList<int> anyValueChange{1};
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("masks");
        QTest::addColumn<Poke>("byteAt");
        QTest::addRow("SysData") << kSysDataSize << everyBit
                                 << Poke([](ConfigImage& m, int i) -> Byte& {
                                        // The declared Byte& return type matters: the change must
                                        // reach the image itself, not a copy of the byte.
                                        return m.SysData[i];
                                    });
        QTest::addRow("camera 1") << kCameraRecordSize << everyBit
                                  << Poke([](ConfigImage& m, int k) -> Byte& {
                                         return m.CamData[0][k];
                                     });
        QTest::addRow("sequence tables") << kSeqTableCount * kTableSize << anyValueChange
                                         << Poke([](ConfigImage& m, int i) -> Byte& {
                                                // One running index covers the tables in turn. With
                                                // 16 entries per table, i = 33 is table index 2,
                                                // entry 1, the second step of sequence4's neighbour
                                                // sequence3.
                                                return m.SeqTable[i / kTableSize][i % kTableSize];
                                            });
        QTest::addRow("display tables") << kDispTableCount * kTableSize << anyValueChange
                                        << Poke([](ConfigImage& m, int i) -> Byte& {
                                               return m.DispTable[i / kTableSize][i % kTableSize];
                                           });
    }
    void everyByteChangesANamedSetting() {
        QFETCH(int, count);
        QFETCH(QList<int>, masks);
        QFETCH(BytePoke, byteAt);
        // The unchanged report is built once and reused for each comparison.
        const ConfigImage base = defaults();
        const std::vector<Setting> baseReport = NamedSettings::of(base);
        for (int i = 0; i < count; ++i) {
            for (int mask : masks) {
                // A fresh copy per mask keeps flips from adding up, so a failure points to exactly
                // one bit.
                ConfigImage changed = base;
                // Flipping with xor changes the byte whatever it held, while storing a constant
                // could leave it as it was.
                byteAt(changed, i) ^= Byte(mask);
                const std::vector<Setting> report = NamedSettings::of(changed);
                bool differs = false;
                // Values are matched by position, which is valid because the names stay in the
                // same places. The loop ends at the first difference.
                for (std::size_t s = 0; s < report.size() && !differs; ++s)
                    differs = report[s].value != baseReport[s].value;
                QVERIFY2(differs, qPrintable(QString("position %1, bit mask %2").arg(i).arg(mask)));
            }
        }
    }

    void factoryDefaultsRead_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("ntsc");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        // The row label is made of model, standard and setting name, so a failure shows which
        // combination broke.
        auto row = [](const char* model, bool ntsc, const char* name, const char* value) {
            QTest::addRow("%s %s %s", model, ntsc ? "NTSC" : "PAL", name)
                << model << ntsc << name << value;
        };
        row("16VK", true, "system.model", "QOR-16VK");
        row("9VK", true, "system.model", "QOR-9VK");
        row("16VK", true, "system.video-mode", "NTSC");
        row("16VK", false, "system.video-mode", "PAL");
        row("16VK", true, "system.clock", "23:05 Tuesday, day 05, month 03, year 24");
        row("16VK", true, "system.language", "English");
        row("16VK", true, "system.record-type", "HOUR");
        row("16VK", true, "system.annotate-alarm", "on");
        row("16VK", true, "system.alarm-display", "on");
        row("16VK", true, "system.time-format", "Normal");
        row("16VK", true, "system.date-format", "USA");
        row("16VK", true, "system.vcr-type", "COMP");
        row("16VK", true, "system.clear-alarm", "Manual");
        row("16VK", true, "system.print-picture", "off");
        row("16VK", true, "system.alarm-pics", "4");
        row("16VK", true, "system.print-time", "00:00");
        row("16VK", true, "system.print-type", "Text");
        row("16VK", true, "system.alarm-position", "horizontal 07, vertical 00");
        row("16VK", false, "system.record-rate-normal", "7");
        row("16VK", true, "system.record-rate-alarm", "0");
        row("16VK", true, "system.byte85", "15");
        row("16VK", true, "sequence-timer2.monitor", "A");
        row("16VK", true, "sequence-timer2.on", "off");
        row("16VK", true, "sequence-timer2.days", "OFF");
        row("16VK", true, "sequence-timer2.sequence", "1");
        // The timer's rate starts at SysData 76 + 5 = 81, which is 11 for NTSC and 7 for PAL.
        row("16VK", false, "frame-switcher-timer4.rate", "7");
        row("16VK", true, "sequence4", "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16");
        row("16VK", true, "display.dwell-time", "00 min 05 s");
        // 320 does not fit one byte. It agrees with the factory values 64 and 1 at SysData 89 and
        // 90, low byte first: 64 + 256.
        row("16VK", true, "display.saturation", "320");
        row("16VK", true, "display.contrast", "216");
        row("16VK", true, "display.4x-page2", "05 06 / 07 08");
        // The page uses the first four entries of its table. The other twelve are reported under a
        // name of their own, so a change there is still seen.
        row("16VK", true, "display.4x-page2.unused", "-- -- -- -- -- -- -- -- -- -- -- --");
        row("16VK", true, "display.9x-page2", "10 11 12 / 13 14 15 / 16 01 02");
        row("16VK", true, "display.16x", "01 02 03 04 / 05 06 07 08 / 09 10 11 12 / 13 14 15 16");
        row("16VK", true, "camera01.title", "CAMERA-01           ");
        row("16VK", true, "camera10.title", "CAMERA-10           ");
        row("16VK", true, "camera01.title-position", "horizontal 11, vertical 08");
        row("16VK", true, "camera01.video-present", "on");
        row("16VK", true, "camera01.outline-text", "on");
        row("16VK", true, "camera01.alarm-type", "N/O");
        row("16VK", true, "camera01.buzzer-on", "off");
        row("16VK", true, "camera01.display-title", "on");
        row("16VK", true, "camera01.alarm-input", "OFF");
        row("16VK", true, "camera01.activity-det", "ON");
        // 500 is 244 + 256, the pair 244, 1 that appears twice in the factory camera record.
        row("16VK", true, "camera01.day-motion-trigger-level", "500");
        row("16VK", true, "camera01.dwell-time", "00 min 04 s");
        row("16VK", true, "camera16.alarm-timer1.days", "D");
        row("16VK", true, "camera16.alarm-timer1.use-settings", "DAY");
        row("16VK", true, "camera16.alarm-timer1.stop", "23:59");
        row("16VK", true, "camera16.alarm-timer3.days", "OFF");
        row("16VK", true, "camera16.byte136", "2");
        // Zone bytes are 255 by default and print as dots, so a set bit means an unmarked cell.
        row("16VK", true, "camera05.motion-zone.row12", "........................");
    }
    void factoryDefaultsRead() {
        QFETCH(QString, model);
        QFETCH(bool, ntsc);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QCOMPARE(QString::fromStdString(
                     valueOf(defaults(model.toStdString(), ntsc), name.toStdString())),
                 value);
    }

    // Values the pages cannot show are reported as they are.
    void unusualBytesRead_data() {
        using Poke = ImagePoke;
        QTest::addColumn<Poke>("poke");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addRow("language past the list")
            << Poke([](ConfigImage& m) { m.SysData[17] = 7; }) << "system.language"
            << "7 (not an item of the list)";
        // 179 is the NTSC default 51 plus 128. The top bit belongs to no named flag, so it is
        // reported separately with its own weight.
        QTest::addRow("flags A bit 7")
            << Poke([](ConfigImage& m) { m.SysData[16] = 179; }) << "system.flags-a-spare-bits"
            << "128";
        // Only the weekday part changes; the time and date around it must still be shown.
        QTest::addRow("day of week 0")
            << Poke([](ConfigImage& m) { m.SysData[10] = 0; }) << "system.clock"
            << "23:05 day of week 0 (unknown), day 05, month 03, year 24";
        // 193 is 128 + 64 + 1. The row's label counts the timer as on, while the days text speaks
        // of SS alone.
        QTest::addRow("timer on with SS")
            << Poke([](ConfigImage& m) { m.SysData[27 + 4] = 193; }) << "sequence-timer1.days"
            << "SS";
        // 10 is 8 + 2, two day bits that together match no item of the list, so the raw number is
        // shown.
        QTest::addRow("timer days Mon+Wed")
            << Poke([](ConfigImage& m) { m.SysData[62 + 4] = 10; }) << "frame-switcher-timer2.days"
            << "10 (not an item of the list)";
        // The factory value 2 reads as A, so 3 is the next monitor.
        QTest::addRow("monitor B")
            << Poke([](ConfigImage& m) { m.SysData[41 + 5] = 3; }) << "sequence-timer3.monitor"
            << "B";
        QTest::addRow("rate 300") << Poke([](ConfigImage& m) {
            // The rate takes two bytes, low byte first: 44 + 1 * 256 = 300.
            m.SysData[76 + 5] = 44;
            m.SysData[76 + 6] = 1;
        }) << "frame-switcher-timer4.rate"
                                  << "300";
        QTest::addRow("empty sequence step")
            << Poke([](ConfigImage& m) { m.SeqTable[2][1] = 0; }) << "sequence3"
            << "01 -- 03 04 05 06 07 08 09 10 11 12 13 14 15 16";
        QTest::addRow("title with escapes") << Poke([](ConfigImage& m) {
            // The six bytes replace "CAMERA" and leave "-03" and the blanks. Quote and backslash
            // gain a backslash, 13 becomes \x0D, and 233 becomes the two UTF-8 bytes of é.
            const Byte title[] = {'D', '"', '\\', 13, 233, 'X'};
            std::copy(std::begin(title), std::end(title), m.CamData[2].begin() + 4);
        }) << "camera03.title"
                                            << "D\\\"\\\\\\x0D\xC3\xA9X-03           ";
        QTest::addRow("motion cell 0")
            << Poke([](ConfigImage& m) { m.CamData[0][63] = 254; }) << "camera01.motion-zone.row01"
            << "#.......................";
        // These rows fit four cells per byte from byte 63, with a motion and an activity bit for
        // each. Cell 25, counted from 0, lies in byte 63 + 25 / 4 = 69, and its activity bit is 2
        // * (25 % 4) + 1 = 3, worth 8.
        QTest::addRow("activity cell 25")
            << Poke([](ConfigImage& m) { m.CamData[0][69] = 255 - 8; })
            << "camera01.activity-zone.row02"
            << ".#......................";
        // The last of 12 * 24 cells is 287: byte 63 + 71 = 134, bit 7. Clearing that bit leaves
        // 127.
        QTest::addRow("bottom-right cell") << Poke([](ConfigImage& m) { m.CamData[0][134] = 127; })
                                           << "camera01.activity-zone.row12"
                                           << ".......................#";
        // 239 is 255 with bit 4 cleared, and that one bit turns this timer from DAY to NIGHT.
        QTest::addRow("timer 3 NIGHT") << Poke([](ConfigImage& m) { m.CamData[1][27] = 239; })
                                       << "camera02.alarm-timer3.use-settings"
                                       << "NIGHT";
        // The factory value 247 has bits 4 and 5 set; subtracting 48 clears both and leaves the
        // other flags alone.
        QTest::addRow("flag bits 4, 5 clear")
            << Poke([](ConfigImage& m) { m.CamData[1][26] = 247 - 48; })
            << "camera02.flags-spare-bits"
            << "0";
        QTest::addRow("alarm timer days 3")
            << Poke([](ConfigImage& m) { m.CamData[1][45 + 4] = 3; })
            << "camera02.alarm-timer2.days"
            << "3 (not an item of the list)";
    }
    void unusualBytesRead() {
        QFETCH(ImagePoke, poke);
        QFETCH(QString, name);
        QFETCH(QString, value);
        ConfigImage image = defaults();
        poke(image);
        QCOMPARE(QString::fromStdString(valueOf(image, name.toStdString())), value);
    }

    void differencesNameEachChangedSettingInOrder() {
        const ConfigImage before = defaults();
        QVERIFY(NamedSettings::differences(before, before).empty());

        ConfigImage after = before;
        // The camera byte is changed before the system byte, yet the system setting is expected
        // first: the list follows the order of the report, not of the edits.
        after.CamData[2][4] = 'D';
        // 51 - 32 = 19 clears a single bit, so exactly one system setting changes.
        after.SysData[16] = 19; // PAL
        const auto changes = NamedSettings::differences(before, after);
        // The count comes first, since the lines below index both entries.
        QCOMPARE(changes.size(), std::size_t(2));
        QCOMPARE(changes[0].name, std::string("system.video-mode"));
        QCOMPARE(changes[0].before, std::string("NTSC"));
        QCOMPARE(changes[0].after, std::string("PAL"));
        QCOMPARE(changes[1].name, std::string("camera03.title"));
        QCOMPARE(changes[1].after, std::string("DAMERA-03           "));
    }
};

QTEST_APPLESS_MAIN(TestNamedSettings)
#include "tst_namedsettings.moc"
