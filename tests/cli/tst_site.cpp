#include "files/SettingsFile.h"
#include "image/CameraLayout.h"
#include "image/FactoryDefaults.h"
#include "image/SystemLayout.h"
#include "support/CliProcess.h"
#include "support/TitledImage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

using namespace qorzul;
using qorzul::test::runCli;

namespace {

// A quick read of one unit of the simulator takes about 6.5 s; three with a scan about 40 s.
constexpr int kSiteTimeoutMs = 120000;

using test::setTitle;

ConfigImage defaults(const char* model = "16VK", bool ntsc = true) {
    return test::fixedDefaults(model, ntsc);
}

ConfigImage titled(const char* model, bool ntsc, const char* title) {
    ConfigImage image = defaults(model, ntsc);
    setTitle(image, 0, title);
    return image;
}

QByteArray titleOf(const ConfigImage& image, int camera) {
    return QByteArray(reinterpret_cast<const char*>(&image.CamData[camera][cam::kTitle]),
                      cam::kTitleLength)
        .trimmed();
}

// The file's image with the clock set as `clockOf`'s: the unit's clock runs.
ConfigImage loadWithClock(const QString& path, const ConfigImage& clockOf) {
    const SettingsReadResult read = readSettingsFile(path.toStdString());
    ConfigImage image;
    if (!read.ok() || !ApplySettingsValues(read.values, image))
        qFatal("cannot read %s", qPrintable(path));
    for (int at :
         {sys::kTimeMinute, sys::kTimeHour, sys::kDayOfWeek, sys::kDay, sys::kMonth, sys::kYear})
        image.SysData[at] = clockOf.SysData[at];
    return image;
}

ConfigImage load(const QString& path) {
    return loadWithClock(path, defaults());
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSite : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString file(const QString& name) const { return m_dir.filePath(name); }

    QString writeText(const QString& name, const QByteArray& text) const {
        QFile f(file(name));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write fixture");
        f.write(text);
        return f.fileName();
    }
    QString writeImage(const QString& name, const ConfigImage& image) const {
        return writeText(name, QByteArray::fromStdString(settingsText(image)));
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // The automatic backups go to the user's data folder: here, one of the test's own.
        qputenv("XDG_DATA_HOME", file("data").toLocal8Bit());
    }

    // What is refused before any port is opened, and with which status.
    void refusedUpFront_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        QTest::addRow("site alone")
            << QStringList{"site"} << 2 << "The command site takes new, apply, check or report.";
        QTest::addRow("no such command")
            << QStringList{"site", "frob", "S"} << 2 << "Unknown command \"site frob\".";
        QTest::addRow("no folder") << QStringList{"site", "check"} << 2 << "FOLDER is missing";
        QTest::addRow("no file") << QStringList{"site", "apply", "S"} << 2 << "FILE is missing";
        QTest::addRow("new without a port")
            << QStringList{"site", "new", "S"} << 2 << "needs --port PORT";
        QTest::addRow("an option of another command")
            << QStringList{"site", "check", "S", "--keep", "title"} << 2
            << "The command site check takes no option --keep.";
        QTest::addRow("a malformed site file")
            << QStringList{"site", "check", "BROKEN"} << 2
            << "site.txt\" is not a site file (line 4): the video standard is NTSC or PAL, not "
               "\"SECAM\".";
        QTest::addRow("a site file is never replaced unasked")
            << QStringList{"site", "new", "BROKEN", "--port", "/dev/null"} << 1
            << "site.txt exists already; nothing was asked (--force replaces it).";
        QTest::addRow("a malformed site file, apply")
            << QStringList{"site", "apply", "BROKEN", "CONF"} << 1 << "(line 4)";
        QTest::addRow("a unit file that is not one")
            << QStringList{"site", "check", "BADUNIT"} << 2 << "unit-001.txt:1:";
    }
    void refusedUpFront() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        QVERIFY(QDir().mkpath(file("broken")));
        const QByteArray broken = "site = A\n[unit 001]\nmodel = QOR-16VK\nvideo = SECAM\n";
        writeText("broken/site.txt", broken);
        QVERIFY(QDir().mkpath(file("badunit")));
        writeText("badunit/site.txt",
                  "[unit 001]\nmodel = QOR-16VK\nvideo = NTSC\nfile = unit-001.txt\n");
        writeText("badunit/unit-001.txt", "not a settings file\n");
        arguments.replaceInStrings("BROKEN", file("broken"));
        arguments.replaceInStrings("BADUNIT", file("badunit"));
        arguments.replaceInStrings("CONF", writeImage("conf.txt", defaults()));
        const auto run = runCli(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(QString::fromUtf8(run.err).contains(says), run.err.constData());
        QCOMPARE(contentsOf(file("broken/site.txt")), broken);
    }

    // A port that does not open leaves every unit unread: exit 3, and the line, the record and
    // the metrics say so.
    void aPortThatDoesNotOpen() {
        QVERIFY(QDir().mkpath(file("noport")));
        writeText("noport/site.txt", "port = /dev/ttyQORZULNONE\n[unit 001]\nname = Gate\n"
                                     "model = QOR-16VK\nvideo = NTSC\nfile = unit-001.txt\n");
        writeImage("noport/unit-001.txt", defaults());
        const QString metrics = file("noport.prom");
        const auto run = runCli({"site", "check", file("noport"), "--metrics", metrics});
        QCOMPARE(run.exitCode, 3);
        QVERIFY2(run.out.startsWith("unit 001 (Gate): not read: the port did not open ("),
                 run.out.constData());
        QVERIFY2(run.err.contains("There is no serial port /dev/ttyQORZULNONE."),
                 run.err.constData());
        QVERIFY(contentsOf(metrics).contains(
            "qorzul_site_unit_reachable{site=\"\",address=\"001\",name=\"Gate\"} 0\n"));
        QVERIFY(QString::fromUtf8(contentsOf(file("noport/last-check.txt")))
                    .contains(QRegularExpression(" not-read [0-9a-f]{16}\n")));
    }

    // Two units answering at one address are named as such, not as a unit that differs: the
    // read fails, and the address asked as a scan asks it shows both answers.
    void aSharedAddress() {
        QProcess sim;
        const auto stopSim = qScopeGuard([&sim] { test::stopProcess(sim); });
        const QString device = test::startSim(sim, {"--unit", "004", "--unit", "004"});
        QVERIFY(device.startsWith("/dev/"));
        QVERIFY(QDir().mkpath(file("twins")));
        writeText("twins/site.txt", "[unit 004]\nname = Twins\nmodel = QOR-16VK\nvideo = NTSC\n"
                                    "file = unit-004.txt\n");
        writeImage("twins/unit-004.txt", defaults());
        const auto run = runCli({"site", "check", file("twins"), "--port", device, "--json"});
        QCOMPARE(run.exitCode, 3);
        const QJsonObject unit = QJsonDocument::fromJson(run.out).object()["units"][0].toObject();
        QCOMPARE(unit["outcome"].toString(), QString("shared-address"));
        QCOMPARE(unit["reachable"].toBool(), false);
    }

    // A site of three units, one of them a QOR-9VK in PAL, kept over time: made from a scan,
    // one configuration applied to all with each keeping its titles, checked after a unit was
    // changed and after a unit went silent.
    void aSiteKeptOverTime() {
        const QString port = file("port");
        const QString gate = writeImage("gate.txt", titled("16VK", true, "GATE"));
        const QString bay = writeImage("bay.txt", titled("16VK", true, "BAY"));
        const QString yard = writeImage("yard.txt", titled("9VK", false, "YARD"));
        QProcess sim;
        const auto stopSim = qScopeGuard([&sim] { test::stopProcess(sim); });
        QVERIFY(test::startSim(sim, {"--link", port, "--unit", "001=" + gate, "--unit",
                                     "002=" + bay, "--unit", "003=" + yard})
                    .startsWith("/dev/"));
        const QString site = file("site");

        // site new: each unit's file holds what the unit holds, and the site file names them.
        auto run =
            runCli({"site", "new", site, "--port", port, "--units", "001,002,003,004", "--quick"},
                   kSiteTimeoutMs);
        QVERIFY2(run.exitCode == 0, run.out + run.err);
        QVERIFY2(run.out.contains("Wrote the site of 3 units to " + site.toUtf8() + "/site.txt"),
                 run.out.constData());
        const QList<QPair<QString, QString>> units{{"001", gate}, {"002", bay}, {"003", yard}};
        for (const auto& [address, held] : units) {
            QCOMPARE(settingsText(load(site + "/unit-" + address + ".txt")),
                     settingsText(load(held)));
        }
        QByteArray siteText = contentsOf(site + "/site.txt");
        QVERIFY2(siteText.contains("port = " + port.toUtf8() + "\n"), siteText.constData());
        QVERIFY2(siteText.contains("[unit 003]\nname =\nmodel = QOR-9VK\nvideo = PAL\n"
                                   "file = unit-003.txt\n"),
                 siteText.constData());
        // The installer names the units.
        siteText.replace("[unit 001]\nname =", "[unit 001]\nname = Gate")
            .replace("[unit 002]\nname =", "[unit 002]\nname = Loading bay")
            .replace("[unit 003]\nname =", "[unit 003]\nname = Yard");
        writeText("site/site.txt", siteText);

        // site apply: the configuration's language goes to each QOR-16VK, each keeping its
        // title; the site knew what each holds, so only the system block goes, and each unit's
        // file follows once the unit was read back. The QOR-9VK is refused.
        ConfigImage configuration = titled("16VK", true, "CONF");
        configuration.SysData[sys::kLanguage] = 1;
        const QString conf = writeImage("french.txt", configuration);
        const QByteArray yardBefore = contentsOf(site + "/unit-003.txt");
        run = runCli({"site", "apply", site, conf, "--dry-run"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.contains("unit 001 (Gate): 1 frame (system block), "),
                 run.out.constData());
        QVERIFY2(run.out.endsWith("Nothing was sent.\n"), run.out.constData());
        run = runCli({"site", "apply", site, conf}, kSiteTimeoutMs);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.contains("unit 001 (Gate): written and verified (system block)"),
                 run.out.constData());
        QVERIFY2(run.out.contains("unit 002 (Loading bay): written and verified (system block)"),
                 run.out.constData());
        QVERIFY2(run.out.contains("unit 003 (Yard): refused: the unit is a QOR-9VK in PAL, " +
                                  conf.toUtf8() + " is for a QOR-16VK in NTSC; nothing was sent"),
                 run.out.constData());
        for (const auto& [address, title] :
             QList<QPair<QString, QByteArray>>{{"001", "GATE"}, {"002", "BAY"}}) {
            const ConfigImage now = load(site + "/unit-" + address + ".txt");
            QCOMPARE(now.SysData[sys::kLanguage], Byte(1));
            QCOMPARE(titleOf(now, 0), title);
        }
        QCOMPARE(contentsOf(site + "/unit-003.txt"), yardBefore);

        // site check: every unit holds what its file says, the units' clocks having run.
        const QString metrics = file("qorzul.prom");
        run = runCli({"site", "check", site, "--metrics", metrics}, kSiteTimeoutMs);
        QVERIFY2(run.exitCode == 0, run.out + run.err);
        QVERIFY2(run.out.startsWith("unit 001 (Gate): holds its configuration ("),
                 run.out.constData());
        QVERIFY2(run.out.contains("unit 003 (Yard): holds its configuration ("),
                 run.out.constData());
        QVERIFY2(contentsOf(metrics).contains(
                     "qorzul_site_unit_holds{site=\"\",address=\"002\",name=\"Loading bay\"} 1\n"),
                 contentsOf(metrics).constData());
        // Each line ends with the fingerprint of the unit's file as it was checked.
        QVERIFY(QString::fromUtf8(contentsOf(site + "/last-check.txt"))
                    .contains(QRegularExpression(" holds [0-9a-f]{16}\n003 ")));

        // The site's record: the list of units with their last check, then each unit's record
        // with its name in the header.
        const QString pdf = file("site.pdf");
        run = runCli({"site", "report", site, "-o", pdf});
        QVERIFY2(run.exitCode == 0, run.out + run.err);
        const auto pdfText = [&pdf](int page) {
            QProcess text;
            text.start("pdftotext", {"-layout", "-f", QString::number(page), "-l",
                                     QString::number(page), pdf, "-"});
            text.waitForFinished();
            return QString::fromUtf8(text.readAllStandardOutput()).simplified();
        };
        const QString list = pdfText(1);
        QVERIFY2(list.contains(QRegularExpression(
                     "002 Loading bay QOR-16VK NTSC \\d{4}-\\d\\d-\\d\\dT[\\d:]+Z holds")),
                 qPrintable(list));
        QVERIFY2(list.contains(QRegularExpression("003 Yard QOR-9VK PAL \\S+ holds")),
                 qPrintable(list));
        const QString firstUnit = pdfText(2);
        QVERIFY2(firstUnit.startsWith("Configuration record: Gate Page 1 of "),
                 qPrintable(firstUnit));
        QVERIFY2(firstUnit.contains("Unit address \"001\""), qPrintable(firstUnit));

        // A unit changed behind the site's back: the check names the setting, exits 1 and keeps
        // what the unit holds in the backups.
        ConfigImage door = load(site + "/unit-002.txt");
        setTitle(door, 2, "DOOR");
        run = runCli({"write", "--port", port, "--unit-id", "002", "--changed-from",
                      site + "/unit-002.txt", writeImage("door.txt", door)});
        QVERIFY2(run.exitCode == 0, run.out + run.err);
        run = runCli({"site", "check", site}, kSiteTimeoutMs);
        QCOMPARE(run.exitCode, 1);
        const QByteArray differs =
            "unit 002 (Loading bay): differs in 1 setting: Camera 3 Title: CAMERA-03 / DOOR (";
        QVERIFY2(run.out.contains(differs), run.out.constData());
        const QStringList kept = QDir(file("data/qorzul/backups"))
                                     .entryList({"*_unit-002_upload.txt"}, QDir::Files, QDir::Name);
        QVERIFY(!kept.isEmpty());
        QCOMPARE(titleOf(load(file("data/qorzul/backups/") + kept.last()), 2), QByteArray("DOOR"));

        // The same for monitoring: JSON, and a metrics file that a collector reading it at any
        // moment finds whole, the old one or the new.
        QProcess check;
        check.start(test::toolPath("qorzul-cli"),
                    {"site", "check", site, "--json", "--metrics", metrics});
        int looks = 0;
        while (!check.waitForFinished(2)) {
            const QByteArray now = contentsOf(metrics);
            QVERIFY2(now.startsWith("# HELP qorzul_site_unit_holds ") &&
                         now.contains("\nqorzul_site_check_timestamp_seconds{site=\"\"} ") &&
                         now.endsWith("\n"),
                     now.constData());
            ++looks;
        }
        QVERIFY(looks > 100);
        QCOMPARE(check.exitCode(), 1);
        QJsonParseError error;
        const QJsonObject json =
            QJsonDocument::fromJson(check.readAllStandardOutput(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(json["status"].toInt(), 1);
        QCOMPARE(json["totals"]["differs"].toInt(), 1);
        QCOMPARE(json["totals"]["holds"].toInt(), 2);
        QCOMPARE(json["totals"]["unreachable"].toInt(), 0);
        const QJsonObject bayUnit = json["units"][1].toObject();
        QCOMPARE(bayUnit["address"].toString(), QString("002"));
        QCOMPARE(bayUnit["name"].toString(), QString("Loading bay"));
        QCOMPARE(bayUnit["outcome"].toString(), QString("differs"));
        QVERIFY(differs.startsWith(
            "unit 002 (Loading bay): " + bayUnit["text"].toString().toUtf8() + " ("));
        const QJsonObject setting = bayUnit["differences"][0].toObject();
        QCOMPARE(setting["setting"].toString(), QString("Camera 3 Title"));
        QCOMPARE(setting["name"].toString(), QString("camera03.title"));
        QCOMPARE(setting["file"].toString().trimmed(), QString("CAMERA-03"));
        QCOMPARE(setting["unit"].toString().trimmed(), QString("DOOR"));
        QVERIFY(bayUnit["seconds"].toDouble() > 0);
        QVERIFY(contentsOf(metrics).contains(
            "qorzul_site_unit_outcome{site=\"\",address=\"002\",name=\"Loading bay\","
            "outcome=\"differs\"} 1\n"));

        // What the changed unit holds is no longer known: the whole configuration would go.
        run = runCli({"site", "apply", site, conf, "--dry-run"});
        QVERIFY2(run.out.contains("unit 001 (Gate): holds it already; nothing would go\n"),
                 run.out.constData());
        QVERIFY2(run.out.contains(
                     "unit 002 (Loading bay): 27 frames (the whole configuration: no check proved "
                     "what it holds)"),
                 run.out.constData());

        // A unit gone silent: the check exits 3 whatever the others hold, and a write that
        // cannot be read back leaves the unit's file as it was.
        test::stopProcess(sim);
        QVERIFY(
            test::startSim(sim, {"--link", port, "--unit", "001=" + gate, "--unit", "003=" + yard})
                .startsWith("/dev/"));
        run = runCli({"site", "check", site, "--metrics", metrics}, kSiteTimeoutMs);
        QCOMPARE(run.exitCode, 3);
        QVERIFY2(run.out.contains("unit 002 (Loading bay): no reply ("), run.out.constData());
        QVERIFY(contentsOf(metrics).contains(
            "qorzul_site_unit_reachable{site=\"\",address=\"002\",name=\"Loading bay\"} 0\n"));
        const QByteArray bayBefore = contentsOf(site + "/unit-002.txt");
        configuration.SysData[sys::kLanguage] = 2;
        run = runCli({"site", "apply", site, writeImage("german.txt", configuration)},
                     kSiteTimeoutMs);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.contains("unit 002 (Loading bay): written, but not read back: No reply"),
                 run.out.constData());
        QCOMPARE(contentsOf(site + "/unit-002.txt"), bayBefore);
    }
};

QTEST_GUILESS_MAIN(TestSite)
#include "tst_site.moc"
