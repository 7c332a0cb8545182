#include "files/SettingsFile.h"
#include "image/CameraLayout.h"
#include "image/CameraTitle.h"
#include "image/FactoryDefaults.h"
#include "record/PrintedRecord.h"
#include "record/SiteRecord.h"
#include "support/CliProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>

using namespace qorzul;

namespace {

// A language that marks every text it is asked for: «text». A word of the record left unmarked
// was never looked up, so no language could change it.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        return QStringLiteral("«") + QString::fromUtf8(source) + QStringLiteral("»");
    }
    bool isEmpty() const override { return false; }
};

// A nine-camera PAL unit with a title on camera 3; every other title is the factory's.
ConfigImage fixture() {
    ConfigImage image = factoryDefaultsImage("9VK", false, clockFieldsFrom(2024, 3, 5, 23, 5));
    const TitleBytes title = encodeTitle(U"GATE NORTH");
    std::copy(title.begin(), title.end(), image.CamData[2].begin() + cam::kTitle);
    return image;
}

QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return "<" + program.toUtf8() + " failed: " + process.readAllStandardError() + ">";
    return process.readAllStandardOutput();
}

// The PDF's text in the order it was drawn, so that each drawn text stays in one piece.
QString drawnText(const QByteArray& pdf) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("record.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return QStringLiteral("<no PDF>");
    file.close();
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), {"-raw", file.fileName(), "-"}));
}

// What is left of the text once every marked text (innermost first) is taken out: the values. A
// table cell too long for its column is cut short with an ellipsis, its closing mark with it.
QString unmarkedPart(QString text) {
    static const QRegularExpression cutShort(QStringLiteral("«[^«»]*…"));
    static const QRegularExpression innermost(QStringLiteral("«[^«»]*»"));
    text.remove(cutShort);
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(innermost);
    }
    return text;
}

// The lines of the unmarked part that still hold words once the data the image and the site give
// (titles, the site's model names) are left out.
QStringList unmarkedWords(const QString& text) {
    static const QRegularExpression data(
        QStringLiteral("GATE NORTH|CAMERA-\\d\\d|QOR-(9|16)VK|Gate|Yard"));
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    QStringList found;
    for (const QString& line : unmarkedPart(text).split(QLatin1Char('\n')))
        if (QString(line).remove(data).contains(letter))
            found << line;
    return found;
}

} // namespace

// The printed record speaks the program's language; qorzul-cli, which loads none, prints it in
// English whatever the system's language is.
class TestRecordLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils) is needed: run scripts/setup.sh");
    }

    void everyWordFollowsTheLanguage_data() {
        QTest::addColumn<bool>("site");
        QTest::addRow("a unit's record") << false;
        QTest::addRow("a site's record") << true;
    }
    void everyWordFollowsTheLanguage() {
        QFETCH(bool, site);
        MarkingTranslator marking;
        QVERIFY(QCoreApplication::installTranslator(&marking));
        const ConfigImage image = fixture();
        const QPageSize a4 = PrintedRecord::pageSizeOf(PrintedRecord::Paper::A4);
        QByteArray pdf;
        if (site) {
            const SiteUnit gate{"001", "Gate", "9VK", false, "unit-001.txt"};
            const SiteUnit yard{"002", "Yard", "9VK", false, "unit-002.txt"};
            SiteChecks checks;
            checks.units["001"] = {"2024-03-05 23:05", "holds its file"};
            const SiteRecord record(SiteFile{"North", "/dev/ttyUSB0", {"title"}, {gate, yard}},
                                    {{gate, image}, {yard, image}}, checks, a4,
                                    QDateTime(QDate(2024, 3, 5), QTime(23, 5)));
            pdf = record.pdf();
        } else {
            const PrintedRecord record(image, RecordHeader::forFile(image, "/site/gate.txt"), a4);
            pdf = record.pdf();
        }
        QCoreApplication::removeTranslator(&marking);

        const QString text = drawnText(pdf);
        // The check's outcome is the site's record of checks as it was kept: a value.
        const QStringList unmarked =
            unmarkedWords(QString(text).remove(QStringLiteral("holds its file")));
        QVERIFY2(unmarked.isEmpty(), qPrintable("unmarked: " + unmarked.join(" | ")));
        // The words themselves are there, marked: the headings, the settings' captions and
        // items, the header's.
        for (const char* word : {"«System»", "«Cameras»", "«Timers»", "«Zones»", "«PAL»",
                                 "«Alarm Display»", "«Motion Detect Zone»",
                                 "«D» 00:00-23:59, «DAY»", "«on»", "«not known»", "«the file "})
            QVERIFY2(text.contains(QString::fromUtf8(word)),
                     qPrintable(QString::fromUtf8(word) + " missing"));
        if (site)
            for (const char* word : {"«Last checked (UTC)»", "«never", "«Site record: North»",
                                     "«Configuration record: Gate»"})
                QVERIFY2(text.contains(QString::fromUtf8(word)),
                         qPrintable(QString::fromUtf8(word) + " missing"));
    }

    // A settings file's record from qorzul-cli is the program's English record, word for word,
    // even where the system's language is another.
    void cliPrintsEnglishInAnyLanguage() {
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("gate.txt"));
        const ConfigImage image = fixture();
        QVERIFY(WriteSettingsFile(settings.toStdString(), image).ok);
        const QString pdf = dir.filePath(QStringLiteral("gate.pdf"));

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            environment.insert(QString::fromLatin1(name), QStringLiteral("de_DE.UTF-8"));
        process.setProcessEnvironment(environment);
        process.start(test::toolPath(QStringLiteral("qorzul-cli")),
                      {"report", settings, "-o", pdf, "--title", "Gate house"});
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        QFile printed(pdf);
        QVERIFY(printed.open(QIODevice::ReadOnly));

        RecordHeader header = RecordHeader::forFile(image, settings);
        header.title = QStringLiteral("Gate house");
        const PrintedRecord english(image, header,
                                    PrintedRecord::pageSizeOf(PrintedRecord::Paper::A4));
        // The minute of printing is the one thing that may differ.
        static const QRegularExpression printedAt(QStringLiteral("Printed \\S+ \\S+"));
        const QString fromCli = drawnText(printed.readAll()).remove(printedAt);
        QVERIFY(fromCli.contains(QStringLiteral("Page 1 of")));
        QCOMPARE(fromCli, drawnText(english.pdf()).remove(printedAt));
    }
};

QTEST_MAIN(TestRecordLanguage)
#include "tst_recordlanguage.moc"
