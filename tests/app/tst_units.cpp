// The "Units on the Line" window against a site on the fake port: units of the simulator's own
// model, each answering its own address, two of them sharing one, all on the virtual clock.

#include "AppHarness.h"

#include "app/CompareWindow.h"
#include "app/UnitTransfers.h"
#include "files/SettingsFile.h"
#include "files/SiteChecks.h"
#include "files/SiteFile.h"
#include "image/FactoryDefaults.h"
#include "sim/UnitModel.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTranslator>

#include <map>

using namespace qorzul;
using namespace std::chrono_literals;

namespace {

ConfigImage unitImage(const std::string& model, bool ntsc, char letter) {
    ConfigImage image = factoryDefaultsImage(model, ntsc, clockFieldsFrom(2024, 3, 5, 23, 5));
    // A title and a sequence step of its own, so that no unit's settings pass for another's.
    image.CamData[2][4] = Byte(letter);
    image.SeqTable[1][3] = Byte(letter - 'A' + 1);
    return image;
}

// Units on one line, the simulator's model of a unit each: a unit takes every frame and answers
// those of its own address 200 ms after them, with 20 characters more than are read. A unit
// switched off takes and answers nothing.
class Site {
public:
    // Every unit's replies hold `start` in positions 1 to 8.
    explicit Site(ReplyStart start = ReplyStart::Header) {
        UnitFaults faults;
        faults.replyStart = start;
        add("001", unitImage("16VK", true, 'P'), faults);
        add("002", unitImage("9VK", false, 'Q'), faults);
        add("003", unitImage("16VK", true, 'R'), faults);
        add("005", unitImage("16VK", true, 'S'), faults);
        add("005", unitImage("16VK", true, 'T'), faults);
    }

    void attach(FakeSerialPort& port) {
        port.onFrame([this, &port](const Bytes& body) {
            if (onFrame && body.size() >= 4)
                onFrame(std::string(body.begin() + 1, body.begin() + 4));
            for (Unit& unit : m_units) {
                if (unit.off)
                    continue;
                std::vector<UnitEvent> events = unit.model->receive(body);
                for (UnitEvent& e : unit.model->receive(std::span(&kCarriageReturn, 1)))
                    events.push_back(std::move(e));
                for (const UnitEvent& e : events)
                    if (e.kind == UnitEvent::Kind::Reply)
                        port.arrive(e.bytes, e.delay);
            }
        });
    }
    // The one unit at the address.
    const ConfigImage& holds(const std::string& address) const {
        return unit(address).model->image();
    }
    void switchOff(const std::string& address) { unit(address).off = true; }
    const ConfigImage& first(const std::string& address) const { return m_first.at(address); }

    // Told the address of each frame before the units take it.
    std::function<void(const std::string& address)> onFrame;

    void add(const std::string& address, const ConfigImage& image, const UnitFaults& faults) {
        auto model = std::make_unique<UnitModel>(
            image, std::array<Byte, 3>{Byte(address[0]), Byte(address[1]), Byte(address[2])},
            faults, UnitAnswering{200ms, 20, 0ms});
        model->receive(std::span(&kCarriageReturn, 1));
        m_units.push_back({address, std::move(model)});
        m_first.emplace(address, image);
    }

private:
    static constexpr Byte kCarriageReturn = 13;
    struct Unit {
        std::string address;
        std::unique_ptr<UnitModel> model;
        bool off = false;
    };
    Unit& unit(const std::string& address) {
        return *std::find_if(m_units.begin(), m_units.end(),
                             [&](const Unit& u) { return u.address == address; });
    }
    const Unit& unit(const std::string& address) const {
        return const_cast<Site*>(this)->unit(address);
    }

    std::vector<Unit> m_units;
    std::map<std::string, ConfigImage> m_first;
};

// The program on Com1 with the site on its line (Mode dialog: QOR-16VK, NTSC), the window open
// and a scan of 000..009 done.
struct UnitsFixture {
    AppHarness h;
    Site site;
    MainWindow* window = nullptr;
    QWidget* units = nullptr;

    explicit UnitsFixture(bool scanned = true, ReplyStart start = ReplyStart::Header,
                          bool echo = false, bool rev338 = true)
        : site(start) {
        window = h.startWith(0, true, true, rev338);
        if (echo) // an RS-485 adapter that hears what it sends
            h.ports[1].echoWrites(kCharacterTime);
        site.attach(h.ports[1]);
        window->findChild<QAction*>(QStringLiteral("mnuUnits"))->trigger();
        units = window->findChild<QWidget*>(QStringLiteral("frmUnits"));
        if (scanned)
            scan(0, 9);
    }
    void scan(int from, int to) const {
        spin("udnScanFrom")->setValue(from);
        spin("udnScanTo")->setValue(to);
        click("cmdScan");
    }

    template <typename T> T* control(const char* name) const {
        T* found = units->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QSpinBox* spin(const char* name) const { return control<QSpinBox>(name); }
    QTableWidget* table() const { return control<QTableWidget>("tblUnits"); }
    void click(const char* name) const { control<QPushButton>(name)->click(); }
    QString status() const { return control<QLabel>("lblUnitsStatus")->text(); }

    int row(const QString& address) const {
        for (int r = 0; r < table()->rowCount(); ++r)
            if (table()->item(r, 0)->text() == address)
                return r;
        return -1;
    }
    QString cellText(const QString& address, int column) const {
        const QTableWidgetItem* item = table()->item(row(address), column);
        return item ? item->text() : QString();
    }
    QString result(const QString& address) const { return cellText(address, 4); }
    // Checks exactly the units given.
    void choose(const QStringList& addresses) const {
        for (int r = 0; r < table()->rowCount(); ++r) {
            QTableWidgetItem* item = table()->item(r, 0);
            if (item->flags() & Qt::ItemIsUserCheckable)
                item->setCheckState(addresses.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
        }
    }
    void setTitleLetter(char letter) { window->image().SetCamData(Byte(letter), 2, 5); }
};

QString fileIn(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name);
}

ConfigImage imageOfFile(const QString& path) {
    const SettingsReadResult read = readSettingsFile(path.toStdString());
    ConfigImage image;
    if (!read.ok())
        qFatal("%s", read.message.english().c_str());
    ApplySettingsValues(read.values, image);
    return image;
}

// A site's folder of units 001 ("Gate") and 003 ("Dock"), each file what the unit holds, on the
// port given; 001 was last checked and held its file.
void makeSiteFolder(const QString& folder, const Site& site, const std::string& port) {
    SiteFile file;
    file.name = "North";
    file.port = port;
    file.units = {{"001", "Gate", "16VK", true, "unit-001.txt"},
                  {"003", "Dock", "16VK", true, "unit-003.txt"}};
    if (!writeSiteFile(folder.toStdString(), file, false).ok)
        qFatal("no site file");
    SiteChecks checks;
    for (const std::string address : {"001", "003"})
        if (!WriteSettingsFile(
                 (folder + "/unit-" + QString::fromStdString(address) + ".txt").toStdString(),
                 site.first(address))
                 .ok)
            qFatal("no unit file");
    checks.units["001"] = {"2026-12-01T02:00:00Z", "holds",
                           SiteChecks::fingerprintOf(site.first("001"))};
    if (!checks.write(folder.toStdString()).ok)
        qFatal("no record of checks");
}

// A language that brackets every text the program has marked, for as long as it is installed:
// a text shown in it is "[...]", a value put into one is not.
class BracketLanguage : public QTranslator {
public:
    BracketLanguage() { QCoreApplication::installTranslator(this); }
    ~BracketLanguage() override { QCoreApplication::removeTranslator(this); }
    QString translate(const char*, const char* source, const char*, int) const override {
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }
    bool isEmpty() const override { return false; }
};

// A language that words a unit not read back after its write, and why, its own way.
class SilentUnitLanguage : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QByteArray where(context), text(source);
        if (where == "SiteTransfers" && text == "written, but not read back: %1")
            return QStringLiteral("geschrieben, nicht zurückgelesen: %1");
        if (where == "ReadConfiguration" && text.startsWith("No reply from the unit for %1."))
            return QStringLiteral("Keine Antwort für %1.");
        if (where == "ReadConfiguration" && text == "camera %1")
            return QStringLiteral("Kamera %1");
        return {};
    }
};

} // namespace

class TestUnits : public QObject {
    Q_OBJECT

private slots:
    // After the existing items, a separator and "Units on the &Line..." (and the line test after
    // it); chosen twice, one window.
    void theMenuItemOpensOneWindow() {
        UnitsFixture f(false);
        QStringList names;
        for (QAction* action : f.window->findChild<QMenu*>(QStringLiteral("mnuComm"))->actions())
            names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
        QCOMPARE(names.mid(names.size() - 4),
                 (QStringList{"mnuVerifyAfterDownload", "-", "mnuUnits", "mnuTestLine"}));
        QCOMPARE(f.window->findChild<QAction*>(QStringLiteral("mnuUnits"))->text(),
                 QStringLiteral("Units on the &Line..."));
        f.window->findChild<QAction*>(QStringLiteral("mnuUnits"))->trigger();
        QCOMPARE(f.window->findChildren<QWidget*>(QStringLiteral("frmUnits")).size(), 1);
        QVERIFY(f.units->isVisible());
        // Every control is named for the tests and for a screen reader.
        for (const char* name :
             {"udnScanFrom", "udnScanTo", "udnScanWait", "cmdScan", "prgUnits", "lblTimeLeft",
              "tblUnits", "lblUnitsStatus", "cmdUseUnit", "cmdReadEach", "cmdWriteEach", "cmdStop",
              "cmdClose", "cmdOpenSite", "cmdSaveSite", "cmdCheckEach", "lblSitePort"})
            QVERIFY2(!f.control<QWidget>(name)->accessibleName().isEmpty(), name);
        // Nothing to do to units before a scan found some or a site was opened; nothing to stop.
        for (const char* name : {"cmdUseUnit", "cmdReadEach", "cmdWriteEach", "cmdStop",
                                 "cmdSaveSite", "cmdCheckEach"})
            QVERIFY2(!f.control<QPushButton>(name)->isEnabled(), name);
    }

    // The scan lists exactly the three units, each with its model, standard and answer time, the
    // model and standard that are not the Mode dialog's marked as such, and the address two
    // units share as shared, not as a unit; whatever the replies hold in positions 1 to 8.
    void theScanListsTheSite_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("echo");
        QTest::addRow("header") << int(ReplyStart::Header) << false;
        QTest::addRow("fixed start") << int(ReplyStart::Fixed) << false;
        QTest::addRow("random start") << int(ReplyStart::Random) << false;
        QTest::addRow("header, echoing line") << int(ReplyStart::Header) << true;
        QTest::addRow("random start, echoing line") << int(ReplyStart::Random) << true;
    }
    void theScanListsTheSite() {
        QFETCH(int, start);
        QFETCH(bool, echo);
        UnitsFixture f(true, ReplyStart(start), echo);
        QTableWidget* table = f.table();
        QCOMPARE(table->rowCount(), 4);
        QStringList rows;
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 3; ++c)
                cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
            rows << cells.join(" | ");
        }
        QCOMPARE(rows[0], QStringLiteral("001 | QOR-16VK | NTSC"));
        QCOMPARE(rows[1],
                 QStringLiteral("002 | QOR-9VK (Mode dialog: QOR-16VK) | PAL (Mode dialog: NTSC)"));
        QCOMPARE(rows[2], QStringLiteral("003 | QOR-16VK | NTSC"));
        // The units answer 200 ms after the frame's last character arrives: their first
        // character comes within the wait.
        for (int r = 0; r < 3; ++r) {
            const QString answer = table->item(r, 3)->text();
            QVERIFY2(answer.endsWith(" ms") && answer.chopped(3).toInt() > 150 &&
                         answer.chopped(3).toInt() <= 210,
                     qPrintable(answer));
        }
        QVERIFY2(rows[3].startsWith("005 | two units may share address 005"), qPrintable(rows[3]));
        QVERIFY(table->item(1, 1)->font().bold());
        QVERIFY(!table->item(0, 1)->font().bold());
        // The three units are chosen; the shared address cannot be.
        for (int r = 0; r < 3; ++r)
            QCOMPARE(table->item(r, 0)->checkState(), Qt::Checked);
        QVERIFY(!(table->item(3, 0)->flags() & Qt::ItemIsUserCheckable));
        QVERIFY2(f.status().startsWith("3 units found at 10 addresses. Two units may share "
                                       "address 005"),
                 qPrintable(f.status()));
        QCOMPARE(f.control<QProgressBar>("prgUnits")->value(), 100);
        // The scan left the address of the main window's commands alone.
        QCOMPARE(f.h.app.mode().UnitId, (UnitAddress{'0', '0', '0'}));
    }

    // What the line did instead of one unit's answer takes the address's row, in words; a unit
    // found only when asked again with the whole reply wait is listed as a unit that answers
    // late. Every reply starts with eight fixed characters, not the request's header.
    void theTableNamesWhatTheLineDid() {
        UnitsFixture f(false);
        UnitFaults garbage;
        garbage.replyStart = ReplyStart::Fixed;
        garbage.garbage.insert(ReplyBlock::systemBlock());
        UnitFaults late;
        late.replyStart = ReplyStart::Fixed;
        late.late[ReplyBlock::systemBlock()] = 1000ms;
        f.site.add("007", unitImage("16VK", true, 'U'), garbage);
        f.site.add("008", unitImage("9VK", true, 'V'), late);
        f.scan(6, 9);

        QTableWidget* table = f.table();
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(f.cellText("007", 1),
                 QStringLiteral("the answer from 007 was too short: 64 of the 109 characters of "
                                "its system reply came (a loose contact, or a unit set to another "
                                "line speed, or noise on the line)"));
        QVERIFY(!(table->item(f.row("007"), 0)->flags() & Qt::ItemIsUserCheckable));
        QCOMPARE(f.cellText("008", 1), QStringLiteral("QOR-9VK (Mode dialog: QOR-16VK)"));
        const QString answer = f.cellText("008", 3);
        QVERIFY2(answer.startsWith("99") && answer.endsWith(" ms, late"), qPrintable(answer));
        QCOMPARE(table->item(f.row("008"), 0)->checkState(), Qt::Checked);
        QCOMPARE(f.status(), QStringLiteral("1 unit found at 4 addresses. The line is at fault "
                                            "at address 007: see the table."));
    }

    // The range and the wait come back in the next run of the program.
    void theRangeAndWaitAreRemembered() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        window->findChild<QAction*>(QStringLiteral("mnuUnits"))->trigger();
        auto* units = window->findChild<QWidget*>(QStringLiteral("frmUnits"));
        units->findChild<QSpinBox*>(QStringLiteral("udnScanFrom"))->setValue(20);
        units->findChild<QSpinBox*>(QStringLiteral("udnScanTo"))->setValue(22);
        units->findChild<QSpinBox*>(QStringLiteral("udnScanWait"))->setValue(1200);
        units->findChild<QPushButton*>(QStringLiteral("cmdScan"))->click();

        std::unique_ptr<Application> next = h.nextRun();
        MainWindow* again = AppHarness::startRun(*next, 0);
        again->findChild<QAction*>(QStringLiteral("mnuUnits"))->trigger();
        auto* shown = again->findChild<QWidget*>(QStringLiteral("frmUnits"));
        QCOMPARE(shown->findChild<QSpinBox*>(QStringLiteral("udnScanFrom"))->text(),
                 QStringLiteral("020"));
        QCOMPARE(shown->findChild<QSpinBox*>(QStringLiteral("udnScanTo"))->value(), 22);
        QCOMPARE(shown->findChild<QSpinBox*>(QStringLiteral("udnScanWait"))->value(), 1200);
    }

    // A first address after the last is refused before anything is sent.
    void aRangeBackwardsIsRefused() {
        UnitsFixture f(false);
        f.spin("udnScanFrom")->setValue(9);
        f.spin("udnScanTo")->setValue(3);
        f.click("cmdScan");
        QCOMPARE(f.h.prompts.asked.back().text,
                 QStringLiteral("The first address 009 comes after the last 003; nothing was "
                                "sent."));
        QVERIFY(f.h.ports[1].written().empty());
    }

    // "Use This Unit" chooses the address in the System page's three lists, and the next
    // "&Upload" reads that unit.
    void useThisUnitSetsTheAddressLists() {
        UnitsFixture f;
        f.table()->setCurrentCell(f.row("003"), 1);
        f.click("cmdUseUnit");
        QStringList shown;
        for (const char* name : {"cmbUID1", "cmbUID2", "cmbUID3"})
            shown << f.window->findChild<QComboBox*>(QString::fromLatin1(name))->currentText();
        QCOMPARE(shown, (QStringList{"0", "0", "3"}));
        QCOMPARE(f.h.app.mode().UnitId, (UnitAddress{'0', '0', '3'}));
        f.h.prompts.answers.push_back(Prompts::Answer::Yes);
        f.window->findChild<QAction*>(QStringLiteral("mnuDownload"))->trigger();
        QVERIFY(f.window->image().sameTables(f.site.first("003")));
    }

    // Each unit chosen into its own file, named as qorzul-cli names it, equal to the unit's
    // settings; nothing else in the folder; a backup of each, named by its address.
    void readEachFillsAFolder() {
        UnitsFixture f;
        QTemporaryDir folder;
        f.h.prompts.folderNames.push_back(folder.path());
        f.click("cmdReadEach");
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"unit-001.txt", "unit-002.txt", "unit-003.txt"}));
        for (const QString address : {"001", "002", "003"}) {
            QVERIFY2(imageOfFile(fileIn(folder.path(), "unit-" + address + ".txt"))
                         .sameTables(f.site.first(address.toStdString())),
                     qPrintable(address));
            QVERIFY2(f.result(address).startsWith("read into unit-" + address + ".txt, "),
                     qPrintable(f.result(address)));
            QCOMPARE(QDir(f.h.backups.folder())
                         .entryList({"*_unit-" + address + "_upload.txt"}, QDir::Files)
                         .size(),
                     1);
        }
        QCOMPARE(f.status(), QStringLiteral("3 of 3 units read."));
        // The reads took the line's time, with no wall time.
        QVERIFY(f.h.clock.elapsed() > 3 * 48s);
    }

    // The folder's files are written through no link that leads out of it: that unit's file is
    // refused, the file the link names is untouched, and the result says where the configuration
    // read is kept. A link inside the folder is followed; the other units are read as ever.
    void readEachWritesThroughNoLinkOutOfTheFolder() {
        UnitsFixture f;
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString outside = fileIn(elsewhere.path(), "precious.txt");
        QFile precious(outside);
        QVERIFY(precious.open(QIODevice::WriteOnly));
        precious.write("precious\n");
        precious.close();
        QVERIFY(QFile::link(outside, fileIn(folder.path(), "unit-001.txt")));
        QVERIFY(QFile::link("inside.txt", fileIn(folder.path(), "unit-003.txt")));
        f.h.prompts.folderNames.push_back(folder.path());
        f.click("cmdReadEach");

        const QString refused = f.result("001");
        QVERIFY2(refused.startsWith(QStringLiteral("read, but Cannot save \"%1\": it is a "
                                                   "symbolic link to \"%2\", outside the folder; "
                                                   "it was left as it is. The configuration read "
                                                   "is kept in the backups: %3/")
                                        .arg(fileIn(folder.path(), "unit-001.txt"), outside,
                                             f.h.backups.folder())),
                 qPrintable(refused));
        QVERIFY(precious.open(QIODevice::ReadOnly));
        QCOMPARE(precious.readAll(), QByteArray("precious\n"));
        QCOMPARE(QFileInfo(fileIn(folder.path(), "unit-001.txt")).symLinkTarget(), outside);
        QVERIFY(imageOfFile(fileIn(folder.path(), "inside.txt")).sameTables(f.site.first("003")));
        QVERIFY2(f.result("002").startsWith("read into unit-002.txt"), qPrintable(f.result("002")));
        QCOMPARE(f.status(), QStringLiteral("2 of 3 units read. One failed: see its result."));
    }

    // A backup that cannot be kept stops no unit: it is said once, after the job.
    void aBackupThatCannotBeKeptIsSaidOnce() {
        UnitsFixture f;
        QFile blocking(f.h.backups.folder()); // a file where the folder should be
        QVERIFY(blocking.open(QIODevice::WriteOnly));
        blocking.close();
        QTemporaryDir folder;
        f.h.prompts.folderNames.push_back(folder.path());
        f.h.prompts.asked.clear();
        f.click("cmdReadEach");
        QCOMPARE(f.status(), QStringLiteral("3 of 3 units read."));
        QCOMPARE(f.h.prompts.asked.size(), std::size_t(1));
        QVERIFY2(f.h.prompts.asked[0].text.startsWith("No backup of the configuration could be "
                                                      "kept in " +
                                                      f.h.backups.folder()),
                 qPrintable(f.h.prompts.asked[0].text));
    }

    // "Write to Each" with Verify After Download: the unit that went silent after the scan is
    // named in its result, the others are written and read back; each holds exactly the
    // configuration afterwards, the silent one what it held before.
    void writeToEachNamesTheSilentUnit() {
        UnitsFixture f;
        f.window->findChild<QAction*>(QStringLiteral("mnuVerifyAfterDownload"))->setChecked(true);
        f.setTitleLetter('Z');
        f.choose({"001", "003"});
        f.site.switchOff("003");
        f.click("cmdWriteEach");
        QVERIFY2(f.result("001").startsWith("written and verified, "), qPrintable(f.result("001")));
        QVERIFY2(f.result("003").startsWith("written, but not read back: No reply from the unit"),
                 qPrintable(f.result("003")));
        QVERIFY(f.site.holds("001").sameTables(f.window->image()));
        QVERIFY(f.site.holds("003").sameTables(f.site.first("003")));
        QVERIFY(f.site.holds("002").sameTables(f.site.first("002")));
        QVERIFY2(f.status().startsWith("1 of 2 units written. One failed"), qPrintable(f.status()));
        // What was about to be written is kept for each unit.
        for (const QString address : {"001", "003"})
            QCOMPARE(QDir(f.h.backups.folder())
                         .entryList({"*_unit-" + address + "_download.txt"}, QDir::Files)
                         .size(),
                     1);
    }

    // In another language a unit's outcome reads as that language words it, down to the block
    // named in the reason.
    void aUnitsOutcomeIsShownInTheProgramsLanguage() {
        SilentUnitLanguage language;
        QCoreApplication::installTranslator(&language);
        UnitsFixture f;
        f.window->findChild<QAction*>(QStringLiteral("mnuVerifyAfterDownload"))->setChecked(true);
        f.choose({"003"});
        f.site.switchOff("003");
        f.click("cmdWriteEach");
        QCoreApplication::removeTranslator(&language);
        QVERIFY2(f.result("003").startsWith(
                     "geschrieben, nicht zurückgelesen: Keine Antwort für Kamera 1., "),
                 qPrintable(f.result("003")));
    }

    // Firmware 337 never takes camera 14's block: the unit's line says so in the words the main
    // window and qorzul-cli use.
    // A camera the firmware does not take is named, whether or not anything else was sent.
    void writeToEachSaysWhichCameraTheFirmwareDoesNotTake_data() {
        QTest::addColumn<bool>("otherChange");
        QTest::addColumn<QString>("result");
        QTest::newRow("with camera 1 changed")
            << true << "; camera 14 differs, but a unit with firmware 337 does not take its block";
        QTest::newRow("camera 14 alone")
            << false
            << "nothing was sent; camera 14 differs, but a unit with firmware 337 does not take "
               "its block";
    }
    void writeToEachSaysWhichCameraTheFirmwareDoesNotTake() {
        QFETCH(bool, otherChange);
        QFETCH(QString, result);
        UnitsFixture f(true, ReplyStart::Header, false, false);
        f.choose({"001"});
        QTemporaryDir folder;
        f.h.prompts.folderNames.push_back(folder.path());
        f.click("cmdReadEach"); // what the unit holds is known: only what differs is written
        f.h.prompts.openNames.push_back(fileIn(folder.path(), "unit-001.txt"));
        f.window->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
        if (otherChange)
            f.window->image().SetCamData(Byte('Y'), 0, 5);
        f.window->image().SetCamData(Byte('Z'), 13, 5);
        f.click("cmdWriteEach");
        QVERIFY2(f.result("001").contains(result), qPrintable(f.result("001")));
        QVERIFY2(otherChange || f.result("001").startsWith(result), qPrintable(f.result("001")));
    }

    // Where this run knows what a unit holds (read here), only what differs is written: the same
    // bytes in the unit as the whole write, in a fraction of its time.
    void writeToEachSendsOnlyChangesToAUnitKnown() {
        std::map<bool, ConfigImage> held;
        std::map<bool, QString> results;
        for (const bool known : {false, true}) {
            UnitsFixture f;
            f.window->findChild<QAction*>(QStringLiteral("mnuVerifyAfterDownload"))
                ->setChecked(true);
            f.choose({"001"});
            QTemporaryDir folder;
            if (known) {
                f.h.prompts.folderNames.push_back(folder.path());
                f.click("cmdReadEach");
            }
            // The configuration is unit 001's with one title letter changed.
            f.h.prompts.openNames.push_back(fileIn(folder.path(), "unit-001.txt"));
            if (!known)
                QVERIFY(WriteSettingsFile(fileIn(folder.path(), "unit-001.txt").toStdString(),
                                          f.site.first("001"))
                            .ok);
            f.window->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
            f.setTitleLetter('Z');
            f.click("cmdWriteEach");
            held[known] = f.site.holds("001");
            results[known] = f.result("001");
            QVERIFY(held[known].sameTables(f.window->image()));
        }
        QVERIFY(held[true].sameTables(held[false]));
        QVERIFY2(results[false].startsWith("written and verified, ") &&
                     results[false].endsWith(" s") && !results[false].contains('.'),
                 qPrintable(results[false])); // the whole write: 31 s and more
        QVERIFY2(results[true].startsWith("written and verified, ") && results[true].contains('.'),
                 qPrintable(results[true])); // one camera frame and its read-back: under 10 s
    }

    // A unit read with "&Upload" in the main window is known to "Write to Each", also after "Use
    // This Unit" chose another address: only what differs goes to it, and the whole configuration
    // to the unit nothing is known of.
    void writeToEachKnowsTheUnitTheMainWindowRead() {
        UnitsFixture f(false);
        f.site.add("000", unitImage("16VK", true, 'O'), {});
        f.h.prompts.answers.push_back(Prompts::Answer::Yes);
        f.window->findChild<QAction*>(QStringLiteral("mnuDownload"))->trigger();
        QVERIFY(f.window->image().sameTables(f.site.first("000")));
        f.scan(0, 9);
        f.table()->setCurrentCell(f.row("003"), 1);
        f.click("cmdUseUnit");
        QCOMPARE(f.h.app.mode().UnitId, (UnitAddress{'0', '0', '3'}));
        f.setTitleLetter('Z');
        f.choose({"000", "003"});
        std::map<std::string, int> framesTo;
        f.site.onFrame = [&](const std::string& address) { ++framesTo[address]; };
        f.click("cmdWriteEach");
        QCOMPARE(framesTo["000"], 1); // camera 3's block
        QVERIFY2(framesTo["003"] > 20, qPrintable(QString::number(framesTo["003"])));
        for (const std::string address : {"000", "003"})
            QVERIFY2(f.site.holds(address).sameTables(f.window->image()), address.c_str());
        // One frame takes seconds, the whole write more than half a minute.
        QVERIFY2(f.result("000").startsWith("written, ") && f.result("000").contains('.'),
                 qPrintable(f.result("000")));
        QVERIFY2(f.result("003").startsWith("written, ") && !f.result("003").contains('.'),
                 qPrintable(f.result("003")));
        QVERIFY2(f.status().startsWith("2 of 2 units written."), qPrintable(f.status()));
    }

    // A second "Write to Each" sends nothing to a unit that already holds the configuration, and
    // the status line says so rather than counting it as written.
    void writeToEachSaysWhichUnitsHeldItAlready_data() {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QString>("said");
        QTest::newRow("one unit, held") << QStringList{"001"} << QStringList{"001"}
                                        << "The unit already held this configuration; nothing "
                                           "was sent.";
        QTest::newRow("every unit held") << QStringList{"001", "003"} << QStringList{"001", "003"}
                                         << "2 units already held this configuration; nothing "
                                            "was sent.";
        QTest::newRow("a mix") << QStringList{"001"} << QStringList{"001", "003"}
                               << "1 of 2 units written; 1 already held it.";
    }
    void writeToEachSaysWhichUnitsHeldItAlready() {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QString, said);
        UnitsFixture f;
        f.setTitleLetter('Z');
        f.choose(first);
        f.click("cmdWriteEach");
        f.choose(second);
        std::map<std::string, int> framesTo;
        f.site.onFrame = [&](const std::string& address) { ++framesTo[address]; };
        f.click("cmdWriteEach");
        for (const QString& address : second) {
            const bool held = first.contains(address);
            QCOMPARE(framesTo.count(address.toStdString()) == 0, held);
            QVERIFY(f.site.holds(address.toStdString()).sameTables(f.window->image()));
            if (held)
                QCOMPARE(f.result(address),
                         QStringLiteral("holds the configuration already; nothing was sent"));
        }
        QVERIFY2(f.status().startsWith(said), qPrintable(f.status()));
        // Nothing was stored where nothing was sent, so there is nothing to confirm.
        QCOMPARE(f.status().contains("A unit confirms nothing it stores"), first != second);
    }

    // "Stop" during the second unit's read: that read runs to its end, the third unit is not
    // done and says so.
    void stopEndsTheJobBetweenUnits() {
        UnitsFixture f;
        QTemporaryDir folder;
        f.h.prompts.folderNames.push_back(folder.path());
        auto* stop = f.control<QPushButton>("cmdStop");
        bool clicked = false;
        f.site.onFrame = [&](const std::string& address) {
            if (address == "002" && !clicked) {
                clicked = true;
                QVERIFY(stop->isEnabled());
                // Input elsewhere is dropped while the job runs: a click on the System page
                // changes nothing.
                QTest::mouseClick(f.window->findChild<QCheckBox*>(QStringLiteral("chkPrnLog")),
                                  Qt::LeftButton);
                QTest::mouseClick(stop, Qt::LeftButton);
            }
        };
        f.click("cmdReadEach");
        QVERIFY(clicked);
        QVERIFY2(f.result("001").startsWith("read into unit-001.txt"), qPrintable(f.result("001")));
        QVERIFY2(f.result("002").startsWith("read into unit-002.txt"), qPrintable(f.result("002")));
        QCOMPARE(f.result("003"), QStringLiteral("not done: the job was stopped before this unit"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 (QStringList{"unit-001.txt", "unit-002.txt"}));
        QVERIFY(imageOfFile(fileIn(folder.path(), "unit-002.txt")).sameTables(f.site.first("002")));
        QCOMPARE(f.status(), QStringLiteral("2 of 3 units read. Stopped: one unit was not done."));
        QVERIFY(!f.window->image().bDataChanged);
        QVERIFY(!stop->isEnabled());
    }

    // A unit of the other model than the configuration's is refused and sent nothing; the others
    // are written.
    void aUnitOfTheOtherModelIsRefused() {
        UnitsFixture f;
        f.setTitleLetter('Z');
        const std::size_t framesBefore = f.h.ports[1].written().size();
        std::vector<std::string> framesTo;
        f.site.onFrame = [&](const std::string& address) { framesTo.push_back(address); };
        f.click("cmdWriteEach");
        QVERIFY(f.h.ports[1].written().size() > framesBefore);
        QVERIFY(std::find(framesTo.begin(), framesTo.end(), "002") == framesTo.end());
        QCOMPARE(f.result("002"), QStringLiteral("refused: this is the QOR-9VK and the "
                                                 "configuration is for the QOR-16VK; nothing "
                                                 "was sent"));
        QVERIFY(f.site.holds("002").sameTables(f.site.first("002")));
        for (const std::string address : {"001", "003"}) {
            QVERIFY2(f.result(QString::fromStdString(address)).startsWith("written, "),
                     address.c_str());
            QVERIFY(f.site.holds(address).sameTables(f.window->image()));
        }
        QVERIFY2(f.status().contains("A unit confirms nothing it stores"), qPrintable(f.status()));
    }

    // An opened site shows its units, their names and when each was last checked; its port is
    // said beside the Mode dialog's, which the jobs keep.
    void openSiteShowsNamesAndLastChecks() {
        UnitsFixture f(false);
        QTemporaryDir folder;
        makeSiteFolder(folder.path(), f.site, "/dev/ttyUSB7");
        f.h.prompts.folderNames.push_back(folder.path());
        f.click("cmdOpenSite");
        QCOMPARE(f.table()->rowCount(), 2);
        QCOMPARE(f.cellText("001", 5), QStringLiteral("Gate"));
        QCOMPARE(f.cellText("003", 5), QStringLiteral("Dock"));
        QCOMPARE(f.cellText("001", 6), QStringLiteral("2026-12-01T02:00:00Z, holds"));
        QCOMPARE(f.cellText("003", 6), QStringLiteral("never"));
        QCOMPARE(f.control<QLabel>("lblSitePort")->text(),
                 QStringLiteral("Site port: /dev/ttyUSB7; the Mode dialog's port is Com1, and the "
                                "jobs use it."));
        // A check no longer proves what the unit holds once its file was edited.
        ConfigImage edited = f.site.first("001");
        edited.CamData[2][4] = Byte('Z');
        QVERIFY(WriteSettingsFile((folder.path() + "/unit-001.txt").toStdString(), edited).ok);
        f.h.prompts.folderNames.push_back(folder.path());
        f.click("cmdOpenSite");
        QCOMPARE(f.cellText("001", 6),
                 QStringLiteral("2026-12-01T02:00:00Z, holds (its file has changed since)"));
    }

    // A name typed in the table is saved; a site file already there is replaced only when the
    // user says so; the folder saved to opens again as it was saved, unit files and all.
    void saveSiteAndReopen() {
        UnitsFixture f(false);
        QTemporaryDir from;
        QTemporaryDir to;
        makeSiteFolder(from.path(), f.site, "Com1");
        f.h.prompts.folderNames.push_back(from.path());
        f.click("cmdOpenSite");
        f.table()->item(f.row("003"), 5)->setText("Loading dock");
        f.h.prompts.folderNames.push_back(to.path());
        f.click("cmdSaveSite");
        const SiteFileRead saved = readSiteFile(to.path().toStdString());
        QVERIFY2(saved.ok(), saved.message.english().c_str());
        QCOMPARE(saved.site.units.size(), std::size_t(2));
        QCOMPARE(saved.site.units[1].name, std::string("Loading dock"));
        QVERIFY(imageOfFile(fileIn(to.path(), "unit-003.txt")).sameTables(f.site.first("003")));

        // Over the first folder's site file: refused, then allowed.
        f.h.prompts.folderNames.push_back(from.path());
        f.h.prompts.answers.push_back(Prompts::Answer::No);
        f.click("cmdSaveSite");
        QCOMPARE(readSiteFile(from.path().toStdString()).site.units[1].name, std::string("Dock"));
        f.h.prompts.folderNames.push_back(from.path());
        f.h.prompts.answers.push_back(Prompts::Answer::Yes);
        f.click("cmdSaveSite");
        QCOMPARE(readSiteFile(from.path().toStdString()).site.units[1].name,
                 std::string("Loading dock"));

        f.h.prompts.folderNames.push_back(to.path());
        f.click("cmdOpenSite");
        QCOMPARE(f.cellText("003", 5), QStringLiteral("Loading dock"));
        QCOMPARE(f.cellText("001", 5), QStringLiteral("Gate"));
    }

    // Check Each: a unit that holds its file says so, a unit whose file was changed says which
    // setting differs and goes to the backups; last-check.txt and the table say when.
    void checkEachNamesTheSettingThatDiffers() {
        UnitsFixture f(false);
        QTemporaryDir folder;
        makeSiteFolder(folder.path(), f.site, "Com1");
        ConfigImage edited = f.site.first("003");
        edited.CamData[2][4] = Byte('Z');
        QVERIFY(WriteSettingsFile((folder.path() + "/unit-003.txt").toStdString(), edited).ok);
        f.h.prompts.folderNames.push_back(folder.path());
        f.click("cmdOpenSite");
        f.click("cmdCheckEach");
        QVERIFY2(f.result("001").startsWith("holds"), qPrintable(f.result("001")));
        QVERIFY2(f.result("003").startsWith("differs in 1 setting: Camera 3 Title"),
                 qPrintable(f.result("003")));
        QCOMPARE(f.status(),
                 QStringLiteral("2 of 2 checked: 1 hold their settings file, 1 differ, 0 could "
                                "not be read."));
        const SiteChecks checks = SiteChecks::read(folder.path().toStdString());
        QCOMPARE(checks.units.at("003").outcome, std::string("differs"));
        QCOMPARE(checks.units.at("001").outcome, std::string("holds"));
        QVERIFY(checks.units.at("001").time != "2026-12-01T02:00:00Z");
        QVERIFY(f.cellText("003", 6).endsWith(", differs"));
        QCOMPARE(
            QDir(f.h.backups.folder()).entryList({"*_unit-003_upload.txt"}, QDir::Files).size(), 1);
        QCOMPARE(
            QDir(f.h.backups.folder()).entryList({"*_unit-001_upload.txt"}, QDir::Files).size(), 0);
    }

    // In another language the table words each check's outcome in it, while last-check.txt keeps
    // the words it is read by: a site checked in one language opens in any other.
    void checksAreKeptInTheFilesWordsWhateverTheLanguage() {
        UnitsFixture f(false);
        QTemporaryDir folder;
        makeSiteFolder(folder.path(), f.site, "Com1");
        ConfigImage edited = f.site.first("003");
        edited.CamData[2][4] = Byte('Z');
        QVERIFY(WriteSettingsFile((folder.path() + "/unit-003.txt").toStdString(), edited).ok);
        const BracketLanguage language;
        f.h.prompts.folderNames.push_back(folder.path());
        f.click("cmdOpenSite");
        QCOMPARE(f.cellText("001", 6), QStringLiteral("[2026-12-01T02:00:00Z, [holds]]"));
        QCOMPARE(f.cellText("003", 6), QStringLiteral("[never]"));
        f.click("cmdCheckEach");
        const SiteChecks checks = SiteChecks::read(folder.path().toStdString());
        QCOMPARE(checks.units.at("001").outcome, std::string("holds"));
        QCOMPARE(checks.units.at("003").outcome, std::string("differs"));
        QVERIFY2(f.cellText("003", 6).endsWith(", [differs]]"), qPrintable(f.cellText("003", 6)));
        // Its file edited since, unit 001's check proves nothing more, in this language too.
        edited = f.site.first("001");
        edited.CamData[2][4] = Byte('Z');
        QVERIFY(WriteSettingsFile((folder.path() + "/unit-001.txt").toStdString(), edited).ok);
        f.h.prompts.folderNames.push_back(folder.path());
        f.click("cmdOpenSite");
        QVERIFY2(f.cellText("001", 6).endsWith(", [holds] (its file has changed since)]"),
                 qPrintable(f.cellText("001", 6)));
    }

    // Compare on a unit's row: its settings file becomes the configuration being edited, the unit
    // the one commands go to, and the compare window lists what the unit holds that the file does
    // not; a unit this run has not read is read first.
    void compareShowsTheUnitAgainstItsFile_data() {
        QTest::addColumn<bool>("checkedFirst");
        QTest::newRow("read by Check Each") << true;
        QTest::newRow("not read yet") << false;
    }
    void compareShowsTheUnitAgainstItsFile() {
        QFETCH(bool, checkedFirst);
        UnitsFixture f(false);
        QTemporaryDir folder;
        makeSiteFolder(folder.path(), f.site, "Com1");
        ConfigImage edited = f.site.first("003");
        edited.CamData[2][4] = Byte('Z');
        QVERIFY(WriteSettingsFile((folder.path() + "/unit-003.txt").toStdString(), edited).ok);
        f.h.prompts.folderNames.push_back(folder.path());
        f.click("cmdOpenSite");
        if (checkedFirst)
            f.click("cmdCheckEach");
        std::vector<std::string> asked;
        f.site.onFrame = [&asked](const std::string& address) { asked.push_back(address); };
        f.table()->setCurrentCell(f.row("003"), 0);
        f.click("cmdCompareUnit");
        auto* compare = f.window->findChild<CompareWindow*>(QStringLiteral("frmCompare"));
        QVERIFY(compare);
        QCOMPARE(compare->rows().size(), std::size_t(1));
        QCOMPARE(compare->rows()[0].fullName, std::string("Camera 3 Title"));
        QVERIFY(f.window->image().sameTables(edited));
        QVERIFY2(f.window->windowTitle().contains("unit-003.txt"),
                 qPrintable(f.window->windowTitle()));
        // Only a unit not read in this run is asked, and only unit 003.
        QCOMPARE(asked.empty(), checkedFirst);
        for (const std::string& address : asked)
            QCOMPARE(address, std::string("003"));
    }

    // Apply to Each: each unit keeps its own titles and takes the rest of the file; a unit a check
    // proved sends only the frames that differ, one never proved the whole configuration; a unit
    // read back to hold it has its file updated and its check kept, a silent one neither.
    void applyToEachKeepsTitlesAndUpdatesFilesAfterVerify_data() {
        QTest::addColumn<bool>("silent003");
        QTest::newRow("every unit answers") << false;
        QTest::newRow("unit 003 silent") << true;
    }
    void applyToEachKeepsTitlesAndUpdatesFilesAfterVerify() {
        QFETCH(bool, silent003);
        UnitsFixture f(false);
        QTemporaryDir folder;
        makeSiteFolder(folder.path(), f.site, "Com1");
        f.h.prompts.folderNames.push_back(folder.path());
        f.click("cmdOpenSite");
        QCOMPARE(f.control<QLineEdit>("txtSiteKeep")->text(), QStringLiteral("title"));
        ConfigImage configuration = f.site.first("001");
        configuration.CamData[2][4] = Byte('X');
        configuration.SeqTable[1][3] = Byte(9);
        QTemporaryDir elsewhere;
        const QString source = fileIn(elsewhere.path(), "applied.txt");
        QVERIFY(WriteSettingsFile(source.toStdString(), configuration).ok);
        if (silent003)
            f.site.switchOff("003");
        f.h.prompts.openNames.push_back(source);
        f.click("cmdApplyEach");

        for (const std::string address : {"001", "003"}) {
            const QString shown = QString::fromStdString(address);
            const bool silent = silent003 && address == "003";
            const ConfigImage file = imageOfFile(fileIn(folder.path(), "unit-" + shown + ".txt"));
            if (silent) {
                // Its frames go out unanswered; the read-back finds no unit.
                QVERIFY2(f.result(shown).startsWith("written, but not read back: No reply"),
                         qPrintable(f.result(shown)));
                QVERIFY(file.sameTables(f.site.first(address)));
                QVERIFY(!SiteChecks::read(folder.path().toStdString()).units.count(address));
                continue;
            }
            const ConfigImage& held = f.site.holds(address);
            QCOMPARE(held.SeqTable[1][3], Byte(9));
            QCOMPARE(held.CamData[2][4], f.site.first(address).CamData[2][4]);
            QVERIFY2(file.sameTables(held), qPrintable(shown));
            QVERIFY2(f.result(shown).startsWith("written and verified ("),
                     qPrintable(f.result(shown)));
            QCOMPARE(f.result(shown).contains("the whole configuration"), address == "003");
            QCOMPARE(SiteChecks::read(folder.path().toStdString()).units.at(address).outcome,
                     std::string("holds"));
        }
    }

    // Export PDF: the site's record, its units and each unit's settings file, in one file.
    void exportPdfWritesTheSiteRecord() {
        UnitsFixture f(false);
        QTemporaryDir folder;
        makeSiteFolder(folder.path(), f.site, "Com1");
        f.h.prompts.folderNames.push_back(folder.path());
        f.click("cmdOpenSite");
        QTemporaryDir out;
        f.h.prompts.saveNames.push_back(fileIn(out.path(), "north"));
        f.click("cmdExportSitePdf");
        QFile pdf(fileIn(out.path(), "north.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY2(f.status().startsWith("Exported the record of the site's 2 units ("),
                 qPrintable(f.status()));
    }

    // Sites opened or saved are offered again, newest first; one gone is taken off the list.
    void recentSitesAreRemembered() {
        UnitsFixture f(false);
        QTemporaryDir first;
        QTemporaryDir second;
        makeSiteFolder(first.path(), f.site, "Com1");
        f.h.prompts.folderNames.push_back(first.path());
        f.click("cmdOpenSite");
        f.table()->item(f.row("001"), 5)->setText("Front gate");
        f.h.prompts.folderNames.push_back(second.path());
        f.click("cmdSaveSite");
        auto* menu = f.control<QMenu>("mnuRecentSites");
        // The menu's items as it shows them now (those it took off are deleted later).
        const auto item = [&](int i) {
            const QList<QAction*> actions = menu->actions();
            QAction* shown = i < actions.size() ? actions[i] : nullptr;
            if (shown)
                [&] {
                    QCOMPARE(shown->objectName(), QStringLiteral("mnuRecentSite(%1)").arg(i));
                }();
            return shown;
        };
        QVERIFY(item(0) && item(1) && !item(2));
        QCOMPARE(item(0)->statusTip() + "/" + item(0)->text().mid(3),
                 QDir::toNativeSeparators(QFileInfo(second.path()).absoluteFilePath()));
        item(1)->trigger();
        QCOMPARE(f.cellText("001", 5), QStringLiteral("Gate"));
        // Opened again, the first site is the newest.
        QCOMPARE(item(1)->text().mid(3), QFileInfo(second.path()).fileName());
        QVERIFY(QDir(second.path()).removeRecursively());
        item(1)->trigger();
        QVERIFY(!f.h.prompts.asked.empty());
        QVERIFY(f.h.prompts.asked.back().text.contains("taken off the recent sites"));
        QVERIFY(!item(1));
        QCOMPARE(f.cellText("001", 5), QStringLiteral("Gate"));
    }
};

QTEST_MAIN(TestUnits)
#include "tst_units.moc"
