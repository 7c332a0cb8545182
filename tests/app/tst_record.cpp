/*
 * Drives the File menu's record commands through the running program and checks what comes out.
 * Each test builds its own AppHarness and main window, so no state passes from one to the next.
 * The export tests put the answer for the save dialog into the harness's prompts, trigger the menu
 * action by its object name, then read the PDF back as text or look at the boxes that were asked.
 * The preview test instead compares page counts with a record laid out directly from the same
 * image.
 */
#include "AppHarness.h"

#include "files/SettingsFile.h"
#include "image/FactoryDefaults.h"
#include "record/PrintedRecord.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTimer>

using namespace qorzul;

namespace {

// Runs the pdftotext tool, which must be on the path; "-" sends its text to standard output and
// -layout keeps the page's arrangement. If the tool cannot start, the result is an empty string,
// so a check that a text is absent means something only beside one that finds a text.
QString pdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestRecord : public QObject {
    Q_OBJECT

private slots:
    // The record's three commands stand after "Save &As", then "Recent &Files", before the
    // separator and "E&xit".
    void fileMenuOrder() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        QVERIFY(window);
        auto* file = window->findChild<QMenu*>(QStringLiteral("mnuFile"));
        QStringList names, captions;
        for (QAction* action : file->actions()) {
            names << action->objectName();
            // A separator is written down as "-", so its place in the order is compared along with
            // the captions.
            captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        QCOMPARE(names,
                 (QStringList{"mnuOpen", "mnuSave", "mnuSaveAs", "mnuPrint", "mnuPrintPreview",
                              "mnuExportPdf", "mnuRecent", "mnuFileLine", "mnuExit"}));
        QCOMPARE(captions,
                 (QStringList{"&Open", "&Save", "Save &As", "&Print...", "Print Pre&view...",
                              "&Export PDF...", "Recent &Files", "-", "E&xit"}));
    }

    // Export PDF writes the record of the image shown, with the mode dialog's unit, to the file
    // chosen; nothing else is asked.
    void exportWritesChosenFile() {
        AppHarness h;
        MainWindow* window = h.startWith(0, false, false, false); // QOR-9VK, PAL, Rev 3.37
        QVERIFY(window);
        h.find<QLineEdit>(QStringLiteral("txtEditTitle"))->setText(QStringLiteral("LOADING BAY"));

        const QString pdf = h.path(QStringLiteral("record.pdf"));
        // Set before the trigger, because the save dialog takes its answer from this list.
        h.prompts.saveNames = {pdf};
        window->findChild<QAction*>(QStringLiteral("mnuExportPdf"))->trigger();

        QCOMPARE(h.prompts.filters.back(), QStringLiteral("PDF Files(*.pdf);;All Files(*.*)"));
        QVERIFY(h.prompts.asked.empty());
        QVERIFY(QFile::exists(pdf));
        const QString text = pdfText(pdf);
        for (const char* piece :
             {"LOADING BAY", "QOR-9VK", "PAL", "Firmware Rev 3.37", "Unit address \"000\"",
              "Settings: the factory defaults, with changes not saved", "CAM-09"})
            QVERIFY2(text.contains(QString::fromLatin1(piece)), piece);
        // With CAM-09 found above, this bounds the cameras at nine for the QOR-9VK.
        QVERIFY(!text.contains(QStringLiteral("CAM-10")));
        // Exporting is not saving: the changes are still unsaved.
        QVERIFY(window->image().bDataChanged);
    }

    // After Open the record names the file; a name without an extension gets ".pdf".
    void exportNamesOpenedFile() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        const QString settings = h.path(QStringLiteral("north gate.txt"));
        // The file is written directly, not through the Save command, so this test depends only on
        // Open and the export.
        QVERIFY(WriteSettingsFile(
                    settings.toStdString(),
                    factoryDefaultsImage("16VK", true, clockFieldsFrom(2024, 3, 5, 23, 5)))
                    .ok);
        h.prompts.openNames = {settings};
        window->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();

        h.prompts.saveNames = {h.path(QStringLiteral("record"))};
        window->findChild<QAction*>(QStringLiteral("mnuExportPdf"))->trigger();
        const QString text = pdfText(h.path(QStringLiteral("record.pdf")));
        QVERIFY2(text.contains(QStringLiteral("Settings: the file north gate.txt")),
                 qPrintable(text.left(400)));
        QVERIFY(text.contains(QStringLiteral("CAM-16")));
    }

    // "Print Pre&view..." shows every page of the record of the image shown.
    void previewShowsTheRecord() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        // Stays -1 when no preview is found, which matches neither page count below and fails the
        // test.
        int shownPages = -1;
        QTimer look;
        int looks = 0;
        // The preview is modal and holds up trigger() until it closes, so the timer must be
        // running beforehand to look at it from inside the dialog's own event loop.
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            // Looks every 20 ms and gives up at the 500th look, after about 10 seconds.
            if (!dialog && ++looks < 500)
                return;
            look.stop();
            if (dialog) {
                if (auto* preview = dialog->findChild<QPrintPreviewWidget*>())
                    shownPages = preview->pageCount();
                // Closes the dialog even when it holds no preview widget; otherwise trigger()
                // would not return.
                dialog->reject();
            }
        });
        look.start(20);
        window->findChild<QAction*>(QStringLiteral("mnuPrintPreview"))->trigger();
        QVERIFY(h.prompts.asked.empty());
        const RecordHeader header = RecordHeader::forUnit(h.app.mode());
        const int onA4 = PrintedRecord(window->image(), header,
                                       PrintedRecord::pageSizeOf(PrintedRecord::Paper::A4))
                             .pageCount();
        const int onLetter = PrintedRecord(window->image(), header,
                                           PrintedRecord::pageSizeOf(PrintedRecord::Paper::Letter))
                                 .pageCount();
        // The test does not choose the preview's paper, so the count for either A4 or Letter is
        // accepted. More than one page on A4 is required, so that a preview of the first page
        // alone cannot pass.
        QVERIFY2(onA4 > 1 && (shownPages == onA4 || shownPages == onLetter),
                 qPrintable(QStringLiteral("%1 pages shown").arg(shownPages)));
    }

    // A cancelled dialog writes nothing and says nothing; a path that cannot be written gives a
    // "Warning" with the system's reason.
    void exportFailures_data() {
        QTest::addColumn<QString>("chosen"); // DIR: the test's folder
        QTest::addColumn<QString>("reason"); // empty: no box
        QTest::addRow("cancelled") << QString() << QString();
        QTest::addRow("no such folder") << QStringLiteral("DIR/missing/record.pdf")
                                        << QStringLiteral("No such file or directory");
        QTest::addRow("a folder") << QStringLiteral("DIR/taken.pdf")
                                  << QStringLiteral("Cannot save");
    }
    void exportFailures() {
        QFETCH(QString, chosen);
        QFETCH(QString, reason);
        AppHarness h;
        MainWindow* window = h.startWith(0);
        // Puts a folder where the "a folder" row wants its file, so the path exists but cannot be
        // written as a file.
        QVERIFY(QDir(h.dir.path()).mkdir(QStringLiteral("taken.pdf")));
        // An empty name stands for a cancelled dialog and stays empty here;
        // "DIR/missing/record.pdf" becomes that path under the test's folder.
        h.prompts.saveNames = {QString(chosen).replace(QStringLiteral("DIR"), h.dir.path())};
        window->findChild<QAction*>(QStringLiteral("mnuExportPdf"))->trigger();
        if (reason.isEmpty()) {
            QVERIFY(h.prompts.asked.empty());
        } else {
            QCOMPARE(h.prompts.asked.size(), std::size_t(1));
            QCOMPARE(h.prompts.asked[0].title, QStringLiteral("Warning"));
            QVERIFY2(h.prompts.asked[0].text.contains(reason), qPrintable(h.prompts.asked[0].text));
        }
        // Holds for each row: a failed export must not create the folder that was missing.
        QVERIFY(!QFile::exists(h.path(QStringLiteral("missing"))));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(TestRecord)
#include "tst_record.moc"
