/*
 * Prints one prepared unit image to PDF, through PrintedRecord itself or through qorzul-cli
 * report, then reads the PDF back with the poppler tools to check its text, paper size and drawn
 * zone cells. The image comes from fixture(), so the values set there and the strings the tests
 * expect must change together. Tests that write files use a temporary folder of their own and need
 * nothing from one another. A tool that fails hands back its error as text, which then shows up in
 * the comparison that fails.
 */
#include "files/SettingsFile.h"
#include "image/CameraLayout.h"
#include "image/CameraTitle.h"
#include "image/DayCode.h"
#include "image/FactoryDefaults.h"
#include "image/SystemLayout.h"
#include "image/ZoneCells.h"
#include "record/PrintedRecord.h"
#include "support/CliProcess.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include <algorithm>

using namespace qorzul;

namespace {

// Camera 3's motion cell in row 5, column 10, and its activity cell in the bottom right corner.
constexpr int kCamera = 2;
// Cells count from 0, row by row with 24 to a row: row 5, column 10 is cell 130. The camera index
// counts from 0 as well, so 2 is camera 3.
constexpr int kMotionCell = 24 * 5 + 10;
// 287 is 24 * 11 + 23, the last column of row 11 when both count from 0.
constexpr int kActivityCell = 287;

// A marked cell is a cleared bit, not a set one. The byte depends on the cell alone and the bit on
// the grid too, so both grids share the zone bytes and the other bits must stay as they are.
void markCell(ConfigImage& image, int camera, ZoneGrid grid, int cell) {
    Byte& byte =
        image.CamData[std::size_t(camera)][std::size_t(cam::kZones + zoneByteOfCell(cell))];
    byte = Byte(byte & ~(1 << zoneBitOfCell(grid, cell)));
}

// A nine-camera PAL unit with a title, marked zones, an evening alarm timer on camera 2 and a
// weekend sequence timer.
ConfigImage fixture() {
    ConfigImage image = factoryDefaultsImage("9VK", false, clockFieldsFrom(2024, 3, 5, 23, 5));
    const TitleBytes title = encodeTitle(U"GATE NORTH");
    std::copy(title.begin(), title.end(), image.CamData[kCamera].begin() + cam::kTitle);
    markCell(image, kCamera, ZoneGrid::Motion, kMotionCell);
    markCell(image, kCamera, ZoneGrid::Activity, kActivityCell);

    // Cameras count from 0 here, so index 1 is camera 2.
    CameraRecord& second = image.CamData[1];
    const int base = cam::alarmTimerBase(2);
    // The stop time is earlier than the start time, so the timer runs past midnight; the record
    // prints it as 18:00-07:30.
    second[std::size_t(base + cam::kTimerStartHour)] = 18;
    second[std::size_t(base + cam::kTimerStartMinute)] = 0;
    second[std::size_t(base + cam::kTimerStopHour)] = 7;
    second[std::size_t(base + cam::kTimerStopMinute)] = 30;
    second[std::size_t(base + cam::kTimerDays)] = *DayCode::codeAt(9); // "M-F"
    // Clearing bit 3 turns this timer's printed DAY into NIGHT. The other bits keep their factory
    // values.
    second[cam::kAlarmTimerDayNight] = Byte(second[cam::kAlarmTimerDayNight] & ~(1 << 3));

    // The timer number counts from 1, unlike the camera index: 3 prints as "Timer 3". The offsets
    // below are relative to this timer's first byte.
    Byte* timer = &image.SysData[std::size_t(sys::timerBase(sys::kSequenceTimers, 3))];
    timer[sys::kTimerStartHour] = 8;
    timer[sys::kTimerStartMinute] = 15;
    timer[sys::kTimerStopHour] = 17;
    timer[sys::kTimerStopMinute] = 45;
    // A sequence timer keeps its on flag in the same byte as the day code. The untouched Timer 1
    // prints as off.
    timer[sys::kTimerDays] = Byte(*DayCode::codeAt(10) + DayCode::kOnFlag); // "SS", on
    timer[sys::kTimerMonitor] = sys::kMonitorB;
    timer[sys::kTimerSequence] = 2;
    return image;
}

// Gives the program's standard output. One that cannot start, runs longer than 60 seconds or exits
// with another code than 0 gives "<name failed: ...>" instead, so callers see the reason in their
// own failure message.
QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return "<" + program.toUtf8() + " failed: " + process.readAllStandardError() + ">";
    return process.readAllStandardOutput();
}

// The -layout option keeps texts that stand side by side on the page in one line, which the
// expected strings rely on. The last "-" sends the text to standard output instead of a file.
QString pdfText(const QString& pdf) {
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), {"-layout", pdf, "-"}));
}

// One page of the PDF as an image at `dpi`.
QImage pageImage(const QString& pdf, int page, int dpi, const QString& stem) {
    // pdftoppm counts pages from 1. With -singlefile it adds no page number to the name, so the
    // picture is exactly stem.png, the name loaded below; if no picture was written, the image is
    // null.
    run(QStringLiteral("pdftoppm"),
        {"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page),
         "-singlefile", "-gray", "-png", pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

// Turns points, 72 to the inch, into pixels: at 100 dpi, 36 points become pixel 50. Only the pixel
// at the centre is read, so the lines around a cell do not count.
int grayAt(const QImage& image, const QRectF& pointsRect, int dpi) {
    const QPointF centre = pointsRect.center() * (dpi / 72.0);
    return qGray(image.pixel(centre.toPoint()));
}

} // namespace

// Qt Test runs initTestCase first and then the slots in order; a slot ending in _data supplies the
// rows for the test of the same name and is not a test itself.
class TestPrintedRecord : public QObject {
    Q_OBJECT

private slots:
    // A failure here stops the whole run, so a missing tool is reported once and not as missing
    // texts in each test. pdfinfo and pdftoppm come in the same package.
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils) is needed: run scripts/setup.sh");
    }

    // Rows shared by the tests that run once per paper. The sizes are worded as pdfinfo prints
    // them, in points: Letter is 8.5 by 11 inches, so 612 by 792.
    void paper_data() {
        QTest::addColumn<PrintedRecord::Paper>("paper");
        QTest::addColumn<QString>("size");
        QTest::addRow("A4") << PrintedRecord::Paper::A4 << QStringLiteral("595 x 842 pts (A4)");
        QTest::addRow("Letter") << PrintedRecord::Paper::Letter
                                << QStringLiteral("612 x 792 pts (letter)");
    }

    // The texts of every section are in the PDF, in the pages' own words.
    void textsOfEverySection_data() { paper_data(); }
    void textsOfEverySection() {
        QFETCH(PrintedRecord::Paper, paper);
        QFETCH(QString, size);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("record.pdf"));
        const ConfigImage image = fixture();
        // The header needs only the file's name: of this path, the record is expected to print
        // gate.txt.
        const PrintedRecord report(image, RecordHeader::forFile(image, "/site/gate.txt"),
                                   PrintedRecord::pageSizeOf(paper));
        const FileResult written = report.writePdf(pdf.toStdString());
        QVERIFY2(written.ok, written.message.english().c_str());

        const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}));
        QVERIFY2(info.contains(size), qPrintable(info));
        // The spaces are pdfinfo's own column padding and must match exactly.
        QVERIFY(info.contains(QStringLiteral("Pages:           %1").arg(report.pageCount())));

        const QString text = pdfText(pdf);
        // arg() replaces every %1 at once, so with 5 pages the second string becomes "Page 5 of
        // 5". The other strings mix fixture values with factory ones, such as the DAY timer that
        // runs from 00:00 to 23:59.
        const QStringList expected{
            QStringLiteral("Page 1 of %1").arg(report.pageCount()),
            QStringLiteral("Page %1 of %1").arg(report.pageCount()),
            "QOR-9VK",
            "PAL",
            "Firmware not known",
            "Settings: the file gate.txt",
            "GATE NORTH",
            "M-F 18:00-07:30, NIGHT",
            "D 00:00-23:59, DAY",
            "Timer 3: on, SS 08:15-17:45, Monitor B, Sequence 02",
            "Timer 1: off",
            "Print Log Every 24 Hour",
            "Motion Detect Zone",
            "Activity Zone",
            "9X page 1",
            "Saturation 320",
            "CAM-09",
        };
        for (const QString& piece : expected)
            QVERIFY2(text.contains(piece), qPrintable(piece + QStringLiteral(" missing")));
        // The nine-camera model has nine cameras, no second 9X page and no 16X screen.
        for (const char* absent : {"CAM-10", "9X page 2", "16X"})
            QVERIFY2(!text.contains(absent), qPrintable(QString(absent) + " printed"));
    }

    // The zone grids are pictures: a marked cell prints dark where the layout puts it, and its
    // neighbours in the same zone byte, and the other grid's cell, print light.
    void markedZoneCellsPrintDark_data() { paper_data(); }
    void markedZoneCellsPrintDark() {
        QFETCH(PrintedRecord::Paper, paper);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("record.pdf"));
        const ConfigImage image = fixture();
        const PrintedRecord report(image, RecordHeader::forFile(image, "gate.txt"),
                                   PrintedRecord::pageSizeOf(paper));
        QVERIFY(report.writePdf(pdf.toStdString()).ok);

        // zonePlace counts pages from 0 and gives the grid's rectangle in points, from which
        // cellRect works out a single cell.
        const PrintedRecord::ZonePlace motion = report.zonePlace(kCamera, ZoneGrid::Motion);
        const PrintedRecord::ZonePlace activity = report.zonePlace(kCamera, ZoneGrid::Activity);
        QVERIFY(motion.page >= 0);
        QCOMPARE(activity.page, motion.page);
        QVERIFY(activity.grid.right() < motion.grid.left()); // activity on the left, as the page

        constexpr int kDpi = 100;
        const QImage page = pageImage(pdf, motion.page + 1, kDpi, dir.filePath("page"));
        QVERIFY(!page.isNull());
        // Confirms the scale grayAt relies on: Letter gives 612 * 100 / 72 = 850 pixels, and A4
        // gives about 826.4, rounded up to 827.
        QCOMPARE(page.width(), qCeil(report.paperSize().width() * kDpi / 72.0));
        const auto shade = [&](const QRectF& grid, int cell) {
            return grayAt(page, PrintedRecord::cellRect(grid, cell), kDpi);
        };
        // Gray runs from 0 for black to 255 for white. A shade from 80 to 200 passes neither as
        // dark nor as light.
        QVERIFY2(shade(motion.grid, kMotionCell) < 80, "marked motion cell is not dark");
        QVERIFY2(shade(activity.grid, kActivityCell) < 80, "marked activity cell is not dark");
        // Cells 129 and 131 lie beside the mark and 154 right below it; 0 is the opposite corner,
        // and 287 is marked in the activity grid only.
        for (int light : {kMotionCell - 1, kMotionCell + 1, kMotionCell + 24, 0, kActivityCell})
            QVERIFY2(shade(motion.grid, light) > 200, qPrintable(QString::number(light)));
        QVERIFY2(shade(activity.grid, kMotionCell) > 200, "activity cell under the motion mark");

        // A camera with no marked cell prints an empty grid.
        const PrintedRecord::ZonePlace first = report.zonePlace(0, ZoneGrid::Motion);
        const QImage firstPage = pageImage(pdf, first.page + 1, kDpi, dir.filePath("first"));
        // The step of 13 shares no factor with the 24 columns, so the samples move across the grid
        // and not down one column: 0, 13 and 26 are columns 0, 13 and 2.
        for (int cell = 0; cell < kZoneCells; cell += 13)
            QVERIFY(grayAt(firstPage, PrintedRecord::cellRect(first.grid, cell), kDpi) > 200);
    }

    // Printing lays the record out for the printer's paper, upright, whatever the orientation
    // left in the printer.
    void printsOnThePrintersPaper() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        // Landscape is set on purpose: had the record kept it, pdfinfo would give 792 x 612 and
        // not the upright size expected below.
        printer.setPageOrientation(QPageLayout::Landscape);
        const ConfigImage image = fixture();
        RecordHeader header = RecordHeader::forFile(image, "gate.txt");
        header.title = QStringLiteral("Printed record");
        QVERIFY(PrintedRecord::print(image, header, printer));

        const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}));
        QVERIFY2(info.contains(QStringLiteral("612 x 792 pts")), qPrintable(info));
        const QString text = pdfText(pdf);
        QVERIFY(text.contains(QStringLiteral("Printed record")));
        QVERIFY(text.contains(QStringLiteral("M-F 18:00-07:30, NIGHT")));
    }

    // qorzul-cli report: a PDF from a settings file, on a machine without a display.
    void cliWritesRecordWithoutDisplay() {
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("gate.txt"));
        QVERIFY(WriteSettingsFile(settings.toStdString(), fixture()).ok);
        const QString pdf = dir.filePath(QStringLiteral("gate.pdf"));

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes too, or the tool could inherit a platform chosen for the test run
        // and not have to manage by itself. Only the child process gets this environment.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(environment);
        // QProcess starts the tool without a shell, so the title with its spaces and comma arrives
        // as one argument.
        process.start(
            test::toolPath(QStringLiteral("qorzul-cli")),
            {"report", settings, "-o", pdf, "--paper", "letter", "--title", "Gate house, site 4"});
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        QVERIFY(process.readAllStandardOutput().contains("gate.pdf"));

        QVERIFY(QString::fromUtf8(run("pdfinfo", {pdf})).contains("612 x 792 pts"));
        const QString text = pdfText(pdf);
        QVERIFY(text.contains(QStringLiteral("Gate house, site 4")));
        QVERIFY(text.contains(QStringLiteral("GATE NORTH")));
    }

    // Status 1 stands for a file that cannot be read or written, 2 for a command line that is
    // wrong. The words in capitals are replaced by real paths in the test, since the temporary
    // folder does not exist yet here.
    void cliRefusesBadInput_data() {
        QTest::addColumn<QStringList>("arguments"); // IN: settings file, OUT: output path
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addRow("value out of range")
            << QStringList{"report", "BAD", "-o", "OUT"} << 1 << "bad.txt:7: Line 7 holds \"300\"";
        QTest::addRow("missing file")
            << QStringList{"report", "NONE", "-o", "OUT"} << 1 << "No such file or directory";
        QTest::addRow("folder missing")
            << QStringList{"report", "IN", "-o", "DIR/no-such-folder/out.pdf"} << 1
            << "No such file or directory";
        QTest::addRow("output is a folder")
            << QStringList{"report", "IN", "-o", "DIR"} << 1 << "Cannot save";
        QTest::addRow("unknown paper") << QStringList{"report", "IN", "-o", "OUT", "--paper", "A5"}
                                       << 2 << "--paper takes a4 or letter, not \"A5\".";
        QTest::addRow("no output")
            << QStringList{"report", "IN"} << 2 << "The command report needs -o FILE.";
    }
    void cliRefusesBadInput() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("gate.txt"));
        QVERIFY(WriteSettingsFile(good.toStdString(), fixture()).ok);
        const QString text = QString::fromStdString(settingsText(fixture()));
        // Splitting and joining on the same CR LF leaves the rest of the file unchanged, so the
        // seventh line, index 6, is the only wrong one. A byte holds at most 255, so 300 is out of
        // range.
        QStringList lines = text.split(QStringLiteral("\r\n"));
        lines[6] = QStringLiteral(" 300 ");
        const QString bad = dir.filePath(QStringLiteral("bad.txt"));
        QFile badFile(bad);
        QVERIFY(badFile.open(QIODevice::WriteOnly));
        badFile.write(lines.join(QStringLiteral("\r\n")).toLatin1());
        badFile.close();
        // An earlier record at the output path stays as it was when no record can be made.
        const QString out = dir.filePath(QStringLiteral("out.pdf"));
        QFile earlier(out);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier record");
        earlier.close();

        // Whole words are matched first; whatever is left has DIR replaced inside it, as in
        // DIR/no-such-folder/out.pdf. Options without DIR pass through unchanged.
        for (QString& argument : arguments) {
            if (argument == "IN")
                argument = good;
            else if (argument == "BAD")
                argument = bad;
            else if (argument == "NONE")
                argument = dir.filePath(QStringLiteral("none.txt"));
            else if (argument == "OUT")
                argument = out;
            else
                argument.replace(QStringLiteral("DIR"), dir.path());
        }
        const test::CliResult result = test::runCli(arguments);
        QCOMPARE(result.exitCode, status);
        QVERIFY2(QString::fromUtf8(result.err).contains(message), result.err.constData());
        // The message names the program, whatever the platform printed before it.
        const QStringList said = QString::fromUtf8(result.err).split(QLatin1Char('\n'));
        // Takes the first line that holds the message, since other lines may come before it. The
        // check for the end must come before the line is used.
        const auto line = std::find_if(
            said.begin(), said.end(), [&message](const QString& l) { return l.contains(message); });
        QVERIFY2(line != said.end() && line->startsWith(QStringLiteral("qorzul-cli: ")),
                 result.err.constData());
        // Rows that name another output, or none, pass through this check as well: out.pdf must be
        // untouched there too.
        QFile after(out);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), QByteArray("earlier record"));
    }
};

// Supplies main() with the application object that drawing text and printing need. The moc file
// has to follow because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestPrintedRecord)
#include "tst_printedrecord.moc"
