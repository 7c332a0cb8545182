#include "files/SettingsFile.h"
#include "image/FactoryDefaults.h"
#include "image/SettingsCatalog.h"
#include "record/PrintedRecord.h"
#include "support/CliProcess.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace qorzul;

namespace {

// The settings the record draws as pictures, not as text.
const std::set<const CatalogEntry*> kDrawnOnly{&catalog::kMotionZone, &catalog::kActivityZone};

ConfigImage fixture() {
    return factoryDefaultsImage("16VK", true, clockFieldsFrom(2024, 3, 5, 23, 5));
}

// The names `show` prints for the first and the last copy of an entry's region; for the bytes no
// setting covers and the tables, the start of each name.
QStringList namesOf(const CatalogEntry& entry) {
    const QString name = QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size()));
    switch (entry.region) {
    case Region::Camera:
        return {"camera01." + name, "camera16." + name};
    case Region::AlarmTimer:
        return {"camera01.alarm-timer1." + name, "camera16.alarm-timer3." + name};
    case Region::SequenceTimer:
        return {"sequence-timer1." + name, "sequence-timer4." + name};
    case Region::FrameSwitcherTimer:
        return {"frame-switcher-timer1." + name, "frame-switcher-timer4." + name};
    case Region::System:
    case Region::Tables:
        break;
    }
    return {name};
}

// The first byte of the entry's first copy, and a bit of it the entry reads.
std::pair<Byte*, Byte> firstBit(ConfigImage& image, const CatalogEntry& entry) {
    if (entry.encoding == Encoding::Cameras)
        return {&image.SeqTable[0][0], 1};
    if (entry.encoding == Encoding::Layouts)
        return {&image.DispTable[0][0], 1};
    const int index = SettingsCatalog::byteIndexOf(entry);
    Byte* byte = entry.region == Region::Camera || entry.region == Region::AlarmTimer
                     ? &image.CamData[0][std::size_t(index)]
                     : &image.SysData[std::size_t(index)];
    const Byte mask = SettingsCatalog::maskOf(entry);
    return {byte, Byte(mask & -mask)};
}

QString recordText(const ConfigImage& image, const QString& pdf) {
    RecordHeader header;
    header.model = QStringLiteral("QOR-16VK");
    header.printed = QDateTime(QDate(2024, 3, 5), QTime(23, 5));
    const PrintedRecord report(image, header, PrintedRecord::pageSizeOf(PrintedRecord::Paper::A4));
    if (!report.writePdf(pdf.toStdString()).ok)
        return QStringLiteral("<no PDF>");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// A setting of the catalog that `show` or the record leaves out is one a person cannot check
// before a write or hand over on paper.
class TestCatalogShown : public QObject {
    Q_OBJECT

private slots:
    void everyEntryIsShownAndInTheJson() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("unit.txt"));
        QVERIFY(WriteSettingsFile(file.toStdString(), fixture()).ok);
        const test::CliResult show = test::runCli({QStringLiteral("show"), file});
        const test::CliResult json =
            test::runCli({QStringLiteral("show"), file, QStringLiteral("--json")});
        QCOMPARE(show.exitCode, 0);
        QCOMPARE(json.exitCode, 0);
        const QString shown = QString::fromUtf8(show.out);
        const QString object = QString::fromUtf8(json.out);
        for (const CatalogEntry* entry : SettingsCatalog::entries()) {
            for (const QString& name : namesOf(*entry)) {
                // A whole name ends at the colon; the tables and bytes go on with a number.
                const QString end = entry->region == Region::Tables ||
                                            entry->encoding == Encoding::Uncovered ||
                                            entry->encoding == Encoding::Zones
                                        ? QStringLiteral("[.0-9]")
                                        : QStringLiteral(":");
                const QRegularExpression line(QStringLiteral("(^|\\n)") +
                                              QRegularExpression::escape(name) + end);
                const QRegularExpression key(
                    QStringLiteral("\"") + QRegularExpression::escape(name) +
                    (end == QStringLiteral(":") ? QStringLiteral("\"") : end));
                QVERIFY2(shown.contains(line), qPrintable("show lacks " + name));
                QVERIFY2(object.contains(key), qPrintable("show --json lacks " + name));
            }
        }
    }

    // Each setting a page shows changes the record's text when its value changes; the settings
    // no page shows (spare bits, bytes no setting covers) have no caption and no row.
    void everyCaptionedEntryIsInTheRecord() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("record.pdf"));
        const ConfigImage base = fixture();
        const QString before = recordText(base, pdf);
        QVERIFY(before.contains(QStringLiteral("CAMERA-01")));
        for (const CatalogEntry* entry : SettingsCatalog::entries()) {
            const bool hasTable = entry->region == Region::Tables;
            if ((entry->caption.empty() && !hasTable) || kDrawnOnly.contains(entry))
                continue;
            ConfigImage changed = base;
            const auto [byte, bit] = firstBit(changed, *entry);
            *byte ^= bit;
            QVERIFY2(recordText(changed, pdf) != before,
                     qPrintable(QStringLiteral("the record does not show %1")
                                    .arg(QLatin1String(entry->name.data(),
                                                       qsizetype(entry->name.size())))));
        }
    }
};

QTEST_MAIN(TestCatalogShown)
#include "tst_catalogshown.moc"
