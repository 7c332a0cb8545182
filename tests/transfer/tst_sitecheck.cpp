/*
 * Tests how the configuration a unit holds is compared with its file, how one configuration is
 * fitted to each unit, and which frames are then planned for it. The images start as factory
 * defaults with a few bytes changed, and go straight to SiteCheck, SiteKeep or SiteApply. Only the
 * test of a check that reads nothing goes through a SerialLink, on fake ports and a virtual clock.
 * A function ending in _data fills the rows that the test of the same name fetches by column name.
 */
#include "image/CameraLayout.h"
#include "image/FactoryDefaults.h"
#include "image/SystemLayout.h"
#include "link/SerialLink.h"
#include "support/FakeSerialPort.h"
#include "support/TitledImage.h"
#include "support/VirtualClock.h"
#include "transfer/SiteApply.h"
#include "transfer/SiteCheck.h"
#include "transfer/SiteKeep.h"

#include <QTest>

#include <cstring>

using namespace qorzul;

// Lets a test table carry a whole ConfigImage in a column. The macro has to stand outside any
// namespace and before the first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(ConfigImage)

namespace {

using test::setTitle;

// Two calls with the same arguments must give equal images: the row "the same" compares one with
// another and expects no difference.
ConfigImage defaults(const char* model = "16VK", bool ntsc = true) {
    return test::fixedDefaults(model, ntsc);
}

// A unit's transfers shown nowhere.
class QuietProgress : public SiteProgress {
public:
    // Every step gets the same observer, which lives as long as this object, so the object must
    // outlast the check that uses it.
    TransferObserver& starting(Step, Clock::Duration) override { return m_observer; }

private:
    TransferObserver m_observer;
};

} // namespace

class TestSiteCheck : public QObject {
    Q_OBJECT

private slots:
    // What a check finds, in the line a user reads and the name a monitoring system takes. The
    // unit's clock runs between two checks and is never a difference.
    void outcomes_data() {
        QTest::addColumn<ConfigImage>("held");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        ConfigImage later = defaults();
        later.SysData[sys::kTimeMinute] = 41;
        later.SysData[sys::kTimeHour] = 3;
        later.SysData[sys::kDay] = 9;
        QTest::addRow("the same") << defaults() << "holds"
                                  << "holds its configuration";
        QTest::addRow("its clock ran") << later << "holds"
                                       << "holds its configuration";
        // Built on the image whose clock ran, so the count of 1 also shows that the clock is left
        // out beside a real difference.
        ConfigImage door = later;
        // Cameras count from 0 here and from 1 in the texts: index 2 is Camera 3.
        setTitle(door, 2, "DOOR");
        QTest::addRow("a title") << door << "differs"
                                 << "differs in 1 setting: Camera 3 Title: CAMERA-03 / DOOR";
        ConfigImage two = door;
        two.SysData[sys::kLanguage] = 1;
        QTest::addRow("two settings")
            << two << "differs"
            << "differs in 2 settings: Language: English / French, Camera 3 Title: CAMERA-03 / "
               "DOOR";
        // Another model or standard is told instead of a list of differing settings.
        QTest::addRow("other model")
            << defaults("9VK", false) << "other-model"
            << "other model: the unit is a QOR-9VK in PAL, its file is for a QOR-16VK in NTSC";
    }
    void outcomes() {
        QFETCH(ConfigImage, held);
        QFETCH(QString, name);
        QFETCH(QString, text);
        // The file's image comes first and the unit's second. Swapped, the title would read DOOR /
        // CAMERA-03.
        const UnitCheck check = SiteCheck::compare(defaults(), held);
        QCOMPARE(QString::fromStdString(check.text().english()), text);
        QCOMPARE(QString::fromUtf8(check.outcomeName()), name);
        QVERIFY(check.reachable());
    }

    // A check that read nothing says why: no unit answered, or the port did not let it ask.
    void aCheckThatReadsNothingSaysWhy_data() {
        QTest::addColumn<int>("line"); // 0 silent, 1 no port open, 2 the port stops taking data
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("text");
        // The port opens and takes what is written, but the test sets up nothing to answer it.
        QTest::addRow("a silent line") << 0 << int(UnitCheck::Outcome::NoReply) << "no reply";
        QTest::addRow("no port open")
            << 1 << int(UnitCheck::Outcome::NotRead)
            << "not read: No serial port is open, so nothing was read from the unit. Pick the "
               "port that leads to the unit first.";
        QTest::addRow("a port that stops taking data")
            << 2 << int(UnitCheck::Outcome::NotRead)
            << "not read: The serial port stopped taking data (Input/output error). Check the "
               "cable and the adapter, then read again.";
    }
    void aCheckThatReadsNothingSaysWhy() {
        QFETCH(int, line);
        QFETCH(int, outcome);
        QFETCH(QString, text);
        ModeSettings mode;
        VirtualClock clock;
        FakePorts ports(clock);
        SerialLink link(mode, ports.factory(), clock);
        QVERIFY(link.OpenPort(1, "1200").empty());
        // The port was opened above, so this case rests on the flag in the settings alone, which
        // the link and the check share.
        if (line == 1)
            mode.LinkOpen = false;
        if (line == 2)
            ports[1].failWritesAfter(5, "Input/output error");
        QuietProgress progress;
        ConfigImage held;
        const UnitCheck check = SiteCheck::check(link, mode, defaults(), progress, held);
        QCOMPARE(int(check.outcome), outcome);
        QCOMPARE(QString::fromStdString(check.text().english()), text);
    }

    // 0 all hold, 1 some differ and all were read, 3 some were not read whatever the others.
    void exitStatus() {
        // Sets the outcome and leaves the rest of the check at its defaults, so the status is
        // tested on outcomes alone.
        const auto of = [](UnitCheck::Outcome outcome) {
            UnitCheck check;
            check.outcome = outcome;
            return check;
        };
        using O = UnitCheck::Outcome;
        QCOMPARE(SiteCheck::exitStatus({of(O::Holds), of(O::Holds)}), 0);
        QCOMPARE(SiteCheck::exitStatus({of(O::Holds), of(O::Differs)}), 1);
        // A unit of another model was read, so it counts as differing and not as unread.
        QCOMPARE(SiteCheck::exitStatus({of(O::OtherModel), of(O::Holds)}), 1);
        for (O unread : {O::NoReply, O::SharedAddress, O::NotRead}) {
            // The unread unit stands between one that differs and one that holds: 3 must win over
            // 1, wherever the unread unit comes in the list.
            QCOMPARE(SiteCheck::exitStatus({of(O::Differs), of(unread), of(O::Holds)}), 3);
            QVERIFY(!of(unread).reachable());
        }
    }

    // One configuration made each unit's: what the unit keeps comes from its own file, all
    // else from the configuration, and its running clock stays its own.
    void eachUnitKeepsItsOwn_data() {
        QTest::addColumn<QStringList>("keep");
        QTest::addColumn<bool>("keepsTitle3");
        QTest::addColumn<bool>("keepsLanguage");
        QTest::addColumn<bool>("keepsCamera3Position");
        QTest::addRow("titles") << QStringList{"title"} << true << false << false;
        QTest::addRow("one title") << QStringList{"camera03.title"} << true << false << false;
        QTest::addRow("another title") << QStringList{"camera04.title"} << false << false << false;
        QTest::addRow("titles and language")
            << QStringList{"title", "system.language"} << true << true << false;
        QTest::addRow("all of camera 3") << QStringList{"camera03"} << true << false << true;
    }
    void eachUnitKeepsItsOwn() {
        QFETCH(QStringList, keep);
        QFETCH(bool, keepsTitle3);
        QFETCH(bool, keepsLanguage);
        QFETCH(bool, keepsCamera3Position);
        std::vector<std::string> names;
        for (const QString& name : keep)
            names.push_back(name.toStdString());
        // An empty text means that every name is known.
        QVERIFY(SiteKeep::check(names).empty());

        // The configuration and the unit differ in each byte looked at below, so the value found
        // there tells which of the two it came from.
        ConfigImage configuration = defaults();
        configuration.SysData[sys::kLanguage] = 2;
        setTitle(configuration, 2, "FROM THE FILE");
        configuration.CamData[2][cam::kHTitlePosition] = 3; // the title's place
        ConfigImage unit = defaults();
        setTitle(unit, 2, "GATE");
        setTitle(unit, 3, "YARD");
        unit.SysData[sys::kTimeMinute] = 17;

        const ConfigImage made = SiteKeep::forUnit(configuration, unit, names);
        // The first letter is enough to tell the source: G of the unit's GATE or F of FROM THE
        // FILE.
        QCOMPARE(made.CamData[2][cam::kTitle], Byte(keepsTitle3 ? 'G' : 'F'));
        // Camera 4's title was changed in the unit only, so without a keep name it starts with the
        // C of the default title. Only names[0] is looked at, so a row that keeps this title must
        // name it first.
        QCOMPARE(made.CamData[3][cam::kTitle],
                 Byte(names[0] == "title" || names[0] == "camera04.title" ? 'Y' : 'C'));
        QCOMPARE(made.SysData[sys::kLanguage], Byte(keepsLanguage ? 0 : 2));
        // The title's place is a setting of its own: "title" and "camera03.title" leave it at the
        // configuration's 3, and only "camera03" keeps the unit's.
        QCOMPARE(made.CamData[2][cam::kHTitlePosition],
                 keepsCamera3Position ? unit.CamData[2][cam::kHTitlePosition] : Byte(3));
        // No row names the clock, yet the unit's minute stays in all of them.
        QCOMPARE(made.SysData[sys::kTimeMinute], Byte(17));
    }

    // What goes to a unit: only the frames that differ from its file where the file is proved to
    // be what it holds, every frame otherwise, nothing to a unit of another model or standard.
    void whatGoesToEachUnit() {
        ConfigImage configuration = defaults();
        configuration.SysData[sys::kLanguage] = 1;
        setTitle(configuration, 0, "CONF");
        ConfigImage unit = defaults();
        setTitle(unit, 0, "GATE");

        // The target is the configuration with the unit's own title GATE. Against what the unit
        // holds only the language is left to change, 0 to 1, so the system block is the one thing
        // to send and no camera frame goes.
        const UnitApply proven =
            SiteApply::plan(configuration, "conf.txt", unit, {"title"}, true, "338");
        QVERIFY(!proven.refused);
        QCOMPARE(proven.framesText().english(), std::string("system block"));
        QCOMPARE(proven.target.CamData[0][cam::kTitle], Byte('G'));
        // The same images, but the file is not proved to be what the unit holds, so the one
        // differing setting cannot shorten the plan.
        const UnitApply unknown =
            SiteApply::plan(configuration, "conf.txt", unit, {"title"}, false, "338");
        QCOMPARE(unknown.framesText().english(), std::string("the whole configuration"));
        QCOMPARE(unknown.plan.frames.size(),
                 ChangePlan::whole(unknown.target, "338").frames.size());
        // A unit given its own file as the configuration has nothing to change, and the plan is
        // empty without being a refusal.
        QVERIFY(SiteApply::plan(unit, "conf.txt", unit, {"title"}, true, "338").plan.empty());

        const UnitApply nine = SiteApply::plan(configuration, "conf.txt", defaults("9VK", false),
                                               {"title"}, true, "338");
        QVERIFY(nine.refused);
        QCOMPARE(nine.refusal.english(),
                 std::string("the unit is a QOR-9VK in PAL, conf.txt is for a QOR-16VK in NTSC"));
        QVERIFY(nine.plan.empty());
        // The model is the same here: a different video standard is enough to refuse.
        QVERIFY(SiteApply::plan(configuration, "conf.txt", defaults("16VK", false), {"title"}, true,
                                "338")
                    .refused);
    }

    void refusesNamesOfNoSetting() {
        // Each wrong name follows a right one, and the text must quote the wrong one.
        // "camera03.ti" shows that the beginning of a setting's name does not stand for it.
        for (const char* name : {"titel", "camera17", "system.lang", "camera03.ti"})
            QVERIFY2(
                SiteKeep::check({"title", name}).english().find(std::string("\"") + name + "\"") !=
                    std::string::npos,
                name);
    }
};

// Runs the tests with a QCoreApplication and no GUI. The class is declared in a source file, so
// its moc output has to be included below.
QTEST_GUILESS_MAIN(TestSiteCheck)
#include "tst_sitecheck.moc"
