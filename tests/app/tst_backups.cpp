/*
 * Checks the backups kept around transfers, first on a Backups object alone and then through the
 * main window. The first test fills a temporary folder past its limit, saves one image and reads
 * the newest file back. The second makes the folder impossible to create and writes to the unit
 * twice.
 */
#include "AppHarness.h"

#include "files/SettingsFile.h"

#include <QAction>
#include <QDir>
#include <QFile>

using namespace qorzul;

class TestBackups : public QObject {
    Q_OBJECT

private slots:
    void keepsTheNewestAndReadsBackAsTheImage() {
        QTemporaryDir dir;
        Backups backups(dir.filePath(QStringLiteral("backups")));
        QVERIFY(QDir().mkpath(backups.folder()));
        // Older backups of earlier days, named as the program names them.
        for (int i = 0; i < Backups::kKeep + 5; ++i) {
            // The zero-padded index makes name order the same as age order.
            QFile old(QDir(backups.folder())
                          .filePath(QStringLiteral("2020-01-01_0000%1-000_unit-000_upload.txt")
                                        .arg(i, 3, 10, QLatin1Char('0'))));
            QVERIFY(old.open(QIODevice::WriteOnly));
        }
        ConfigImage image;
        // A value unlike a fresh image's, so the comparison at the end fails if nothing is read
        // back.
        image.SysData[14] = 7;
        const QDateTime when(QDate(2026, 12, 16), QTime(10, 15, 0));
        QVERIFY(
            backups.save(image, Backups::Direction::Download, QStringLiteral("A/ "), when).empty());

        const QStringList names = QDir(backups.folder()).entryList(QDir::Files, QDir::Name);
        // kKeep + 5 old files and the new one make kKeep + 6, so six had to go.
        QCOMPARE(names.size(), Backups::kKeep);
        // The slash and the space of "A/ " each become an underscore; the third one separates the
        // direction.
        QCOMPARE(names.last(), QStringLiteral("2026-12-16_101500-000_unit-A___download.txt"));
        QVERIFY(!names.contains(QStringLiteral("2020-01-01_0000000-000_unit-000_upload.txt")));
        const SettingsReadResult read =
            readSettingsFile(QDir(backups.folder()).filePath(names.last()).toStdString());
        QVERIFY(read.ok());
        ConfigImage back;
        ApplySettingsValues(read.values, back);
        QVERIFY(back.sameTables(image));
    }

    void aBackupThatFailsIsShownOnceAndTheWriteGoesOn() {
        AppHarness h;
        // A file where the backup folder should be: no backup can be kept.
        QFile blocker(h.backups.folder());
        // Only the parent is made, leaving the folder's own name free for the file.
        QVERIFY(QDir().mkpath(QFileInfo(h.backups.folder()).path()));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        MainWindow* window = h.startWith(0);
        window->writeToUnit();
        const std::size_t sent = h.ports[1].written().size();
        QVERIFY(sent > 2800);
        window->writeToUnit();
        // The count runs on over both writes, so double means the second sent as many bytes as the
        // first.
        QCOMPARE(h.ports[1].written().size(), 2 * sent);
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
        QVERIFY(h.prompts.asked[0].text.contains(h.backups.folder()));
    }
};

QTEST_MAIN(TestBackups)
#include "tst_backups.moc"
