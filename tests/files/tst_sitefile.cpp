/*
 * Checks that a site file and the record of checks kept beside it survive reading and writing. One
 * sample text goes through parseSiteText into a SiteFile and out again through text(), while a
 * table of malformed texts pins the line and the reason given with a refusal. The folder tests
 * repeat this on disk, where a write has to come before the read that judges it. The last tests
 * write SiteChecks, read them back and ask what a record still proves about an image. The tests
 * share only the constant sample text; each folder is a temporary one of its own.
 */
#include "files/SiteChecks.h"
#include "files/SiteFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qorzul;

namespace {

// The second unit holds the harder spellings: a blank inside the address, a comment within the
// section, and model and video standard in lower case.
const char* const kSite = "# The warehouse\n"
                          "site = Warehouse north\n"
                          "port = tcp://10.0.0.7:4001\n"
                          "keep = title, system.language\n"
                          "\n"
                          "[unit 001]\n"
                          "name = Gate\n"
                          "model = QOR-16VK\n"
                          "video = NTSC\n"
                          "file = unit-001.txt\n"
                          "\n"
                          "[unit A 7]\n"
                          "# the bay by the ramp\n"
                          "name = Loading bay\n"
                          "model = qor-9vk\n"
                          "video = pal\n"
                          "file = bay.txt\n";

// A file that can't be opened gives "(none)" rather than empty bytes, so a missing file can't pass
// for an empty one in a comparison.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

} // namespace

class TestSiteFile : public QObject {
    Q_OBJECT

private slots:
    // What a person writes is read as meant, and the file written from it reads back the same.
    void readsAndWritesBack() {
        // The QVERIFY2 that follows has to come first: the fields are worth comparing only once
        // the read is known to be good, and on failure it prints the reader's reason.
        const SiteFileRead read = parseSiteText(kSite);
        QVERIFY2(read.ok(), read.message.english().c_str());
        const SiteFile& site = read.site;
        QCOMPARE(site.name, std::string("Warehouse north"));
        QCOMPARE(site.port, std::string("tcp://10.0.0.7:4001"));
        QCOMPARE(site.keep, (std::vector<std::string>{"title", "system.language"}));
        QCOMPARE(site.units.size(), std::size_t(2));
        QCOMPARE(site.units[1].address, std::string("A 7"));
        QCOMPARE(site.units[1].name, std::string("Loading bay"));
        // The model is kept in upper case without its prefix: "qor-9vk" is stored as "9VK", and
        // text() puts "QOR-" back when it writes.
        QCOMPARE(site.units[1].model, std::string("9VK"));
        QVERIFY(!site.units[1].isNtsc);
        QCOMPARE(site.units[1].file, std::string("bay.txt"));

        const std::string text = site.text();
        QVERIFY(text.find("model = QOR-9VK\nvideo = PAL\n") != std::string::npos);
        // No blank at a line's end, where an empty name would leave one.
        SiteFile unnamed = site;
        unnamed.units[0].name.clear();
        QVERIFY(unnamed.text().find("name =\n") != std::string::npos);
        QVERIFY(unnamed.text().find(" \n") == std::string::npos);
        const SiteFileRead again = parseSiteText(text);
        QVERIFY2(again.ok(), again.message.english().c_str());
        // Comparing the two texts covers whatever text() writes, in one step, including the
        // comments and spellings that the first reading already normalised away.
        QCOMPARE(again.site.text(), text);
        // A site without a keep line keeps the camera titles.
        QCOMPARE(
            parseSiteText("[unit 001]\nmodel = QOR-16VK\nvideo = NTSC\nfile = a.txt\n").site.keep,
            std::vector<std::string>{"title"});
    }

    // A malformed site file is refused with the line at fault and a message that says why.
    void refusesWithItsLine_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("says");
        const QByteArray unit = "[unit 001]\nmodel = QOR-16VK\nvideo = NTSC\nfile = a.txt\n";
        QTest::addRow("no key") << QByteArray("site = A\nport /dev/ttyS0\n") + unit << 2
                                << "neither \"key = value\"";
        QTest::addRow("unknown site key")
            << QByteArray("colour = red\n") + unit << 1 << "the site has no key \"colour\"";
        QTest::addRow("unknown unit key") << unit + "speed = 1200\n"
                                          << 5 << "a unit has no key \"speed\"";
        QTest::addRow("key twice") << unit + "file = b.txt\n" << 5 << "file is given twice";
        QTest::addRow("site key twice")
            << QByteArray("port = a\n# x\nport = b\n") + unit << 3 << "port is given twice";
        QTest::addRow("model") << QByteArray("[unit 001]\nmodel = QOR-12VK\n") << 2
                               << "QOR-16VK or QOR-9VK";
        QTest::addRow("video") << QByteArray("[unit 001]\nmodel = QOR-9VK\nvideo = SECAM\n") << 3
                               << "NTSC or PAL";
        QTest::addRow("file elsewhere")
            << QByteArray("[unit 001]\nmodel = QOR-9VK\nfile = ../x.txt\n") << 3
            << "a name in the site's folder";
        QTest::addRow("section") << QByteArray("[unit 01]\n") << 1 << "no unit's section";
        QTest::addRow("address character")
            << QByteArray("[unit 0#1]\n") << 1 << "no unit's section";
        QTest::addRow("unit twice") << unit + "\n[unit 001]\n" << 6 << "has a section already";
        QTest::addRow("unit without file")
            << QByteArray("# a\n[unit 001]\nmodel = QOR-16VK\nvideo = NTSC\n[unit 002]\n") << 2
            << "unit 001 has no file";
        QTest::addRow("same file")
            << unit + "[unit 002]\nmodel = QOR-16VK\nvideo = NTSC\nfile = a.txt\n"
            << 5 << "name the same file, a.txt";
        QTest::addRow("no unit") << QByteArray("site = A\n") << 0 << "names no unit";
    }
    void refusesWithItsLine() {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QFETCH(QString, says);
        const SiteFileRead read = parseSiteText(text.toStdString());
        QVERIFY(!read.ok());
        QCOMPARE(read.line, line);
        // Only a fragment of the English message is compared, so the wording around it may change
        // without breaking the rows.
        QVERIFY2(QString::fromStdString(read.message.english()).contains(says),
                 read.message.english().c_str());
    }

    // The file in a folder: refused with its name and line, written whole, and never replaced
    // without force.
    void folderFile() {
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        const QString path = dir.filePath("site.txt");
        // The folder is still empty, so this read covers a missing site file; it has to run before
        // the first write.
        QVERIFY(!readSiteFile(folder).ok());

        const SiteFile site = parseSiteText(kSite).site;
        QVERIFY(writeSiteFile(folder, site, false).ok);
        QCOMPARE(readAll(path), QByteArray::fromStdString(site.text()));
        SiteFile other = site;
        other.name = "Other";
        const FileResult refused = writeSiteFile(folder, other, false);
        QVERIFY(!refused.ok);
        QVERIFY2(refused.message.english().find("exists already") != std::string::npos,
                 refused.message.english().c_str());
        // A refused write must leave the old file byte for byte as it was, so the content is
        // compared as well as the result.
        QCOMPARE(readAll(path), QByteArray::fromStdString(site.text()));
        QVERIFY(writeSiteFile(folder, other, true).ok);
        QCOMPARE(readSiteFile(folder).site.name, std::string("Other"));

        QFile broken(path);
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("site = A\n\n[unit 001]\nmodel = QOR-16VK\nvideo = NTSK\n");
        // Closing flushes the buffered bytes; without it readSiteFile could still see an empty or
        // partial file.
        broken.close();
        const SiteFileRead read = readSiteFile(folder);
        QVERIFY(!read.ok());
        QCOMPARE(read.line, 5);
        QVERIFY2(read.message.english().find(
                     "site.txt\" is not a site file (line 5): the video standard") !=
                     std::string::npos,
                 read.message.english().c_str());
    }

    // When each unit was last checked, kept beside the site file; an address may hold a blank.
    void checksRecord() {
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        // A folder without a record reads as no units checked, not as an error.
        QVERIFY(SiteChecks::read(folder).units.empty());
        SiteChecks checks;
        checks.units["001"] = {"2026-12-18T02:00:00Z", "holds"};
        checks.units["A 7"] = {"2026-12-18T02:00:06Z", "no-reply"};
        QVERIFY(checks.write(folder).ok);
        const SiteChecks read = SiteChecks::read(folder);
        QCOMPARE(read.units.size(), std::size_t(2));
        // The blank in "A 7" is the hard case: a reader that ended the address at the first blank
        // would file this record under "A".
        QCOMPARE(read.units.at("A 7").outcome, std::string("no-reply"));
        QCOMPARE(read.units.at("001").time, std::string("2026-12-18T02:00:00Z"));
    }

    // A check proves what a unit holds only while the unit's file is the one checked: an edit
    // by hand afterwards, a unit that did not hold its file, or a record without a fingerprint
    // make the next apply write the whole configuration.
    void checkProvesOnlyTheFileChecked() {
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        ConfigImage checked;
        checked.SysData[20] = 3;
        // Copied after SysData is set, so the two images differ only by the SetCamData call below.
        ConfigImage edited = checked;
        edited.SetCamData(Byte('Q'), 2, 4);
        SiteChecks checks;
        // Units 001 and 002 carry the same fingerprint and differ in outcome, which shows that a
        // matching fingerprint proves nothing unless the outcome is "holds".
        checks.units["001"] = {"2026-12-18T02:00:00Z", "holds", SiteChecks::fingerprintOf(checked)};
        checks.units["002"] = {"2026-12-18T02:00:03Z", "differs",
                               SiteChecks::fingerprintOf(checked)};
        QVERIFY(checks.write(folder).ok);
        // fromUtf8 reads up to a terminating null, so kFileName must stay null-terminated.
        QFile file(dir.filePath(QString::fromUtf8(SiteChecks::kFileName.data())));
        QVERIFY(file.open(QIODevice::Append));
        // Added by hand after write(), in append mode so that the two written records stay: a
        // record with an outcome but no fingerprint.
        file.write("003 2026-12-18T02:00:06Z holds\n");
        file.close();

        const SiteChecks read = SiteChecks::read(folder);
        QVERIFY(read.proves("001", checked));
        QVERIFY(!read.proves("001", edited));
        QVERIFY(!read.proves("002", checked));
        QVERIFY(!read.proves("003", checked));
        // Unit 004 has no record at all, and asking about it must answer false.
        QVERIFY(!read.proves("004", checked));
        // Shows that the line for 003 was read, so proves() refused it for its missing fingerprint
        // and not because the line was dropped.
        QCOMPARE(read.units.at("003").outcome, std::string("holds"));
    }
};

QTEST_GUILESS_MAIN(TestSiteFile)
#include "tst_sitefile.moc"
