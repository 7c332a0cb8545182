/*
 * Drives the whole program through its reads from and writes to the unit, over a fake port and a
 * virtual clock, and checks the image, the bytes sent, the boxes shown and the backups kept. In
 * the test names "upload" is the read from the unit and "download" the write to it, while the
 * actions are named the other way round: mnuDownload reads and mnuUpload writes. Each test makes
 * its own harness, scripts the answers and the unit's replies, then starts the transfer. The
 * transfer has ended when the call returns, so the checks follow at once. Entry 0 of the port list
 * is ports[1].
 */
#include "AppHarness.h"
#include "FakeUnit.h"

#include "image/FactoryDefaults.h"
#include "link/Timing.h"
#include "support/FullDevice.h"
#include "transfer/WriteConfiguration.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTranslator>

#include <optional>

using namespace qorzul;
using namespace std::chrono_literals;

namespace {

using Answer = Prompts::Answer;

// An image that differs from the program's starting one in camera, sequence, display and system
// data, so that a read which skips a part shows up in sameTables.
ConfigImage knownUnit() {
    ConfigImage unit = factoryDefaultsImage("16VK", false, clockFieldsFrom(2031, 7, 8, 9, 10));
    const std::string title = "DOOR";
    // Sixteen bytes of each camera, 26 to 131 in steps of 7, get a value that depends on both
    // camera and position, so swapped cameras or shifted bytes do not match. The values run from
    // 26 to 15 * 7 + 131 = 236: they fit a byte and are never 13 or 254, the values that matter to
    // escaping.
    for (int c = 0; c < kCameraCount; ++c)
        for (int k = 26; k < 134; k += 7)
            unit.CamData[std::size_t(c)][std::size_t(k)] = Byte(c * 7 + k);
    std::copy(title.begin(), title.end(), unit.CamData[5].begin() + 4);
    unit.SeqTable[2][3] = 9;
    unit.DispTable[6][0] = 16;
    unit.SysData[99] = 3;
    return unit;
}

// What the write sequence alone sends for the image, on a line of its own.
Bytes writtenAlone(ModeSettings mode, const ConfigImage& image) {
    // The mode is a copy and the clock and ports are new, so this second write cannot disturb the
    // program under test.
    VirtualClock clock;
    FakePorts ports(clock);
    SerialLink link(mode, ports.factory(), clock);
    TransferObserver quiet;
    // A failure gives no bytes, which cannot equal what a write that did send has left on the
    // port.
    if (!link.OpenPort(1, "1200").empty() || !writeConfiguration(link, mode, image, {}, quiet).ok)
        return {};
    return ports[1].written();
}

// A language that words the message of a write without a port, and its reason, its own way.
class PortlessLanguage : public QTranslator {
public:
    // QTranslator counts as empty until a catalog is loaded, and Qt reports an empty one as not
    // installed. This one has its wording in code, so it must say that it is not empty.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // Context and source text must both match to the letter, placeholder included. The
        // sentence and the reason that fills its %1 are looked up separately, each under its own
        // context.
        const QByteArray where(context), text(source);
        if (where == "TransferMessages" &&
            text == "No serial port is open, so %1. Pick the port that leads to the unit first.")
            return QStringLiteral("Kein Anschluss offen: %1. Erst den Anschluss wählen.");
        if (where == "WriteConfiguration" && text == "nothing was sent to the unit")
            return QStringLiteral("nichts ging an das Gerät");
        // A null string means no translation here, so Qt goes on to the source text and the rest
        // of the program stays in English.
        return {};
    }
};

} // namespace

class TestAppTransfers : public QObject {
    Q_OBJECT

private slots:
    void uploadBringsTheUnitsImageOntoEveryPage() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        const ConfigImage unit = knownUnit();
        // Answers each request as it goes out, from the known image. This has to be in place
        // before the action is triggered, because the read runs inside trigger().
        h.ports[1].onFrame([&](const Bytes& body) { h.ports[1].arrive(unitReplyFor(unit, body)); });
        h.prompts.answers.push_back(Answer::Yes);
        // Moves away from the first camera, so that finding index 0 after the read shows that the
        // page was set back.
        h.find<QComboBox>(QStringLiteral("CmbCam"))->setCurrentIndex(3);

        window->findChild<QAction*>(QStringLiteral("mnuDownload"))->trigger();

        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
        QCOMPARE(h.prompts.asked[0].title, QStringLiteral("Download"));
        QCOMPARE(h.prompts.asked[0].text, QStringLiteral("Do you use QOR-16VK"));
        // Every byte a read carries came over; bytes 24, 25 and 134..137 are the unit's own.
        QVERIFY(window->image().sameTables(unit));
        QVERIFY(!h.find<QProgressBar>(QStringLiteral("Pbr"))->isVisible());
        QVERIFY(window->CurrentFileName().isEmpty());
        QCOMPARE(h.find<QComboBox>(QStringLiteral("CmbCam"))->currentIndex(), 0);
        QCOMPARE(h.find<QLineEdit>(QStringLiteral("txtSeqNo"))->text(), QStringLiteral("01"));
        QCOMPARE(h.find<QLineEdit>(QStringLiteral("txtHAlarmPosition"))->text(),
                 QStringLiteral("03"));
        // The harness started the program as NTSC, so this value can only have come with the
        // unit's image.
        QCOMPARE(h.find<QComboBox>(QStringLiteral("cmbFormat"))->currentIndex(), 1); // PAL
        // The image read is kept as a backup.
        QCOMPARE(QDir(h.backups.folder()).entryList(QDir::Files).size(), 1);
    }

    // An adapter that gives back what it sends changes nothing the user sees: "&Upload" brings the
    // unit's image, "&Download" sends what it sends on a line that does not echo, and no box
    // comes up but the model question.
    void uploadAndDownloadThroughALineThatEchoes() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        const ConfigImage unit = knownUnit();
        h.ports[1].echoWrites(kCharacterTime);
        // The reply comes 200 ms after the request instead of at once, as the line has the
        // request's echo to deliver too.
        h.ports[1].onFrame(
            [&](const Bytes& body) { h.ports[1].arrive(unitReplyFor(unit, body), 200ms); });
        h.prompts.answers.push_back(Answer::Yes);
        window->findChild<QAction*>(QStringLiteral("mnuDownload"))->trigger();
        QVERIFY(window->image().sameTables(unit));

        // The port keeps all that was ever written, the read's requests included, so the write is
        // compared from this position on.
        const std::size_t before = h.ports[1].written().size();
        window->image().SetCamData('X', 2, 4);
        window->findChild<QAction*>(QStringLiteral("mnuUpload"))->trigger();
        // Still one: the model question of the read. The write added no box.
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
        QVERIFY(!h.find<QProgressBar>(QStringLiteral("Pbr"))->isVisible());

        const Bytes written = h.ports[1].written();
        QCOMPARE(Bytes(written.begin() + std::ptrdiff_t(before), written.end()),
                 writtenAlone(h.app.mode(), window->image()));
    }

    // While "&Upload" or "&Download" runs, the bar in the status bar says which block goes over
    // the line and about how long the rest takes; the window keeps its size and the pages their
    // room, during the transfer, after it and in the next run.
    void theBarNamesTheBlockAndTakesNoRoom() {
        AppHarness h;
        FakeUnit unit;
        MainWindow* window = h.startWith(0);
        window->show();
        // Sizes are taken only once the window is on the screen, when its layout has been done.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QWidget* tabs = h.find<QTabWidget>(QStringLiteral("SSTab1"));
        const QSize windowSize = window->size();
        const QSize pagesSize = tabs->size();
        QStringList shown; // the text beside the bar as each frame goes out
        bool moved = false;
        // Runs in the middle of the transfer, the only time the bar can be seen, since it is
        // hidden again when trigger() returns. A QVERIFY that fails here leaves only this lambda,
        // and the frame then gets no answer.
        h.ports[1].onFrame([&](const Bytes& body) {
            QVERIFY(h.find<QProgressBar>(QStringLiteral("Pbr"))->isVisible());
            shown << h.find<QLabel>(QStringLiteral("lblProgress"))->text();
            // Adds up over all frames, so a change of size that is undone before the end still
            // counts.
            moved = moved || window->size() != windowSize || tabs->size() != pagesSize;
            h.ports[1].arrive(unit.answer(body));
        });

        h.prompts.answers.push_back(Answer::Yes);
        window->findChild<QAction*>(QStringLiteral("mnuDownload"))->trigger();
        QCOMPARE(shown.size(), 18);
        // Each request waits 2.71 s: 49 s in all.
        QCOMPARE(shown[0], QStringLiteral("Reading camera 1 - about 49 s left"));
        // The time left is rounded up. After five of the 18 requests, 13 * 2.71 = 35.23 s remain,
        // shown as 36; before the last two, 5.42 s is shown as 6.
        QCOMPARE(shown[5], QStringLiteral("Reading camera 6 - about 36 s left"));
        QCOMPARE(shown[16],
                 QStringLiteral("Reading the sequence and display tables - about 6 s left"));
        QCOMPARE(shown[17], QStringLiteral("Reading the system settings - about 3 s left"));
        QVERIFY(!h.find<QProgressBar>(QStringLiteral("Pbr"))->isVisible());

        shown.clear();
        window->findChild<QAction*>(QStringLiteral("mnuUpload"))->trigger();
        QCOMPARE(shown.size(), 27); // sixteen cameras, ten table frames, the system block
        // Only the start of the text is checked for the first camera and the first table frame;
        // the seconds are left open.
        QVERIFY2(shown[0].startsWith(QStringLiteral("Writing camera 1 - about ")),
                 qPrintable(shown[0]));
        QVERIFY2(shown[16].startsWith(QStringLiteral("Writing sequence 1 - about ")),
                 qPrintable(shown[16]));
        QCOMPARE(shown[26], QStringLiteral("Writing the system block - about 2 s left"));
        QVERIFY(!h.find<QProgressBar>(QStringLiteral("Pbr"))->isVisible());

        QVERIFY(!moved);
        QCOMPARE(window->size(), windowSize);
        QCOMPARE(tabs->size(), pagesSize);
        // Stores the window's place in the remembered options, which the next run reads from the
        // same folder.
        window->keepWindowPlaces();
        const std::unique_ptr<Application> next = h.nextRun();
        QCOMPARE(AppHarness::startRun(*next, 0)->size(), windowSize);
    }

    // A disk that is full for the backups says so once and stops neither the read nor the write.
    void backupsOnAFullDiskNeverStopATransfer_data() {
        QTest::addColumn<bool>("realFileSystem");
        QTest::newRow("stand-in write call") << false;
#ifndef _WIN32
        // Offered only where the SmallFileSystem below is compiled in.
        QTest::newRow("a full tmpfs") << true;
#endif
    }
    void backupsOnAFullDiskNeverStopATransfer() {
        QFETCH(bool, realFileSystem);
        AppHarness h;
        MainWindow* window = h.startWith(0);
        const ConfigImage unit = knownUnit();
        h.ports[1].onFrame([&](const Bytes& body) { h.ports[1].arrive(unitReplyFor(unit, body)); });
        // Stays empty in the tmpfs row, so that there the error comes from the file system itself.
        std::optional<test::FullDevice> standIn;
#ifndef _WIN32
        // Declared after the harness and so destroyed before it, ahead of the removal of the
        // temporary folder that holds the mount point.
        test::SmallFileSystem small;
        if (realFileSystem) {
            // The folder must exist before anything can be mounted on it.
            QVERIFY(QDir().mkpath(h.backups.folder()));
            // A machine that does not allow the mount skips this row instead of failing it; the
            // other row still runs.
            if (const QString why = small.mount(h.backups.folder()); !why.isEmpty())
                QSKIP(qPrintable("only the stand-in write call fills the disk here: " + why));
            QVERIFY(small.fill());
        }
#endif
        if (!realFileSystem)
            standIn.emplace(0);

        h.prompts.answers.push_back(Answer::Yes);
        window->readFromUnit();
        QVERIFY(window->image().sameTables(unit));
        const std::size_t asked = h.prompts.asked.size();
        QCOMPARE(asked, std::size_t(2)); // the model question, then the backup's warning
        QCOMPARE(h.prompts.asked[1].title, QStringLiteral("Warning"));
        // The warning has to give both the system's reason and the folder, so that the user knows
        // which disk to clear.
        QVERIFY2(h.prompts.asked[1].text.contains(QStringLiteral("No space left on device")) &&
                     h.prompts.asked[1].text.contains(h.backups.folder()),
                 qPrintable(h.prompts.asked[1].text));

        // The read's requests are already on the port and are taken off the count below.
        const std::size_t afterRead = h.ports[1].written().size();
        window->writeToUnit();
        QVERIFY(h.ports[1].written().size() - afterRead > 2800); // the whole write went out
        QCOMPARE(h.prompts.asked.size(), asked);                 // said once
        // No backup, and no half-written file left behind.
        QCOMPARE(QDir(h.backups.folder())
                     .entryList({QStringLiteral("*_unit-*"), QStringLiteral(".qorzul-*")},
                                QDir::Files | QDir::Hidden),
                 QStringList());
    }

    void uploadAnsweredNoReadsSixteenCamerasAsTheNineCameraModel() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        const ConfigImage unit = knownUnit();
        h.ports[1].onFrame([&](const Bytes& body) { h.ports[1].arrive(unitReplyFor(unit, body)); });
        h.prompts.answers.push_back(Answer::No);
        window->readFromUnit();
        QCOMPARE(h.app.mode().ModelCode, std::string("9VK"));
        // The answer No changes the model code but not how much is read: the list still has 16
        // entries, and the image matches the unit's as a whole.
        QCOMPARE(h.find<QComboBox>(QStringLiteral("cmbSeqCam(15)"))->count(), 16);
        QVERIFY(window->image().sameTables(unit));
    }

    void silentUnitIsNamedAndTheFileNameKept() {
        AppHarness h;
        // No reply is set up for the port, so the first request, for camera 1, goes unanswered.
        MainWindow* window = h.startWith(0);
        const QString name = h.path(QStringLiteral("unit.txt"));
        h.prompts.saveNames.push_back(name);
        window->SaveSettingsFileAs();
        // A full copy, to show that a failed read leaves the image as it was and not partly
        // filled.
        const ConfigImage before = window->image();
        h.prompts.answers.push_back(Answer::Yes);
        window->readFromUnit();
        QCOMPARE(h.prompts.asked.size(), std::size_t(2));
        QCOMPARE(h.prompts.asked[1].title, QStringLiteral("Warning"));
        QVERIFY2(h.prompts.asked[1].text.contains(QStringLiteral("camera 1")),
                 qPrintable(h.prompts.asked[1].text));
        QVERIFY(window->image().sameTables(before));
        QCOMPARE(window->CurrentFileName(), name);
        QVERIFY(!h.find<QProgressBar>(QStringLiteral("Pbr"))->isVisible());
    }

    void unsavedChangesAreSavedFirstAndAFailedSaveStopsTheRead() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        window->image().SetSysData(42, 14);
        h.prompts.answers.push_back(Answer::Yes);
        // The folder does not exist, so the dialog gives a name but the save to it fails.
        h.prompts.saveNames.push_back(h.path(QStringLiteral("no/such/folder/unit.txt")));
        window->readFromUnit();
        QCOMPARE(h.prompts.saveDialogs, 1);
        QVERIFY(h.ports[1].written().empty()); // nothing was asked of the unit
        QCOMPARE(window->image().SysData[14], Byte(42));

        // A cancelled save does not stop it.
        h.prompts.answers.push_back(Answer::Yes);
        // The list of save names is used up, so this dialog returns an empty name, which stands
        // for Cancel. Unlike a failed save, that lets the read go on.
        window->readFromUnit();
        QCOMPARE(h.prompts.saveDialogs, 2);
        QVERIFY(!h.ports[1].written().empty());
    }

    // Both revisions are run because the list of store frames is built from the firmware revision.
    void downloadSendsWhatTheWriteSequenceSends_data() {
        QTest::addColumn<bool>("rev338");
        QTest::newRow("3.38") << true;
        QTest::newRow("3.37") << false;
    }
    void downloadSendsWhatTheWriteSequenceSends() {
        QFETCH(bool, rev338);
        AppHarness h;
        MainWindow* window = h.startWith(0, true, true, rev338);
        window->image().SetCamData(13, 2, 40); // a 13 to escape
        // Cleared by hand so that the check after the write can tell whether the write itself
        // marks the image as changed.
        window->image().bDataChanged = false;
        window->findChild<QAction*>(QStringLiteral("mnuUpload"))->trigger();
        QVERIFY(h.prompts.asked.empty());
        QVERIFY(!window->image().bDataChanged);
        QVERIFY(!h.find<QProgressBar>(QStringLiteral("Pbr"))->isVisible());

        // Nothing was read in this run, so everything on the port belongs to the write and can be
        // compared from the first byte.
        QCOMPARE(h.ports[1].written(), writtenAlone(h.app.mode(), window->image()));
        QCOMPARE(QDir(h.backups.folder()).entryList(QDir::Files).size(), 1);
    }

    // A trigger level of 766 is stored as 254, 2, which the unit would take for one 13.
    void downloadOfBytesTheUnitWouldMisreadWarnsAndSendsNothing() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        h.prompts.asked.clear();
        // 766 is 2 * 256 + 254 and is stored low byte first: 254 at byte 31, 2 at byte 32.
        h.find<QSpinBox>(QStringLiteral("udnDayMotionTrigger"))->setValue(766);
        // Makes sure the spin box has reached the image; without the pair in it the write would
        // not be refused.
        QCOMPARE(window->image().CamData[0][31], Byte(254));
        window->findChild<QAction*>(QStringLiteral("mnuUpload"))->trigger();
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
        QCOMPARE(h.prompts.asked[0].title, QStringLiteral("Warning"));
        QVERIFY2(h.prompts.asked[0].text.startsWith(
                     QStringLiteral("Camera 1 holds 254 and 2 at bytes 31 and 32 (day motion "
                                    "trigger level 766)")),
                 qPrintable(h.prompts.asked[0].text));
        QVERIFY(h.ports[1].written().empty());
        QVERIFY(!h.find<QProgressBar>(QStringLiteral("Pbr"))->isVisible());
    }

    void downloadWithoutPortSaysSo() {
        AppHarness h;
        // Set before startWith, because the port is opened when the Mode dialog is accepted.
        h.ports[1].failOpen("gone");
        MainWindow* window = h.startWith(0);
        // Drops whatever was shown while starting, so that only the write's own box is counted.
        h.prompts.asked.clear();
        window->writeToUnit();
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
        QVERIFY(h.prompts.asked[0].text.contains(QStringLiteral("No serial port is open")));
    }

    // In another language the box words the whole sentence, its reason too, as that language does.
    void aTransfersMessageIsShownInTheProgramsLanguage() {
        PortlessLanguage language;
        QCoreApplication::installTranslator(&language);
        AppHarness h;
        h.ports[1].failOpen("gone");
        MainWindow* window = h.startWith(0);
        h.prompts.asked.clear();
        window->writeToUnit();
        // Taken out before the checks, as a QCOMPARE that fails returns at once and would skip a
        // removal placed after it.
        QCoreApplication::removeTranslator(&language);
        QCOMPARE(h.prompts.asked.size(), std::size_t(1));
        QCOMPARE(h.prompts.asked[0].text,
                 QStringLiteral("Kein Anschluss offen: nichts ging an das Gerät. Erst den "
                                "Anschluss wählen."));
    }

    void remoteKeyCarriesTheAddressChosenOnTheSystemPage() {
        AppHarness h;
        MainWindow* window = h.startWith(0);
        auto* uid1 = h.find<QComboBox>(QStringLiteral("cmbUID1"));
        // Chosen on the page only, with nothing written to the unit: the keys must take the
        // address shown at the moment they are pressed.
        uid1->setCurrentIndex(uid1->findText(QStringLiteral("A")));
        window->findChild<QAction*>(QStringLiteral("mnuRemote"))->trigger();
        window->remoteKeyboard()->findChild<QPushButton*>(QStringLiteral("cmdCam10"))->click();
        window->remoteKeyboard()->findChild<QPushButton*>(QStringLiteral("cmdMonB"))->click();
        const std::vector<Bytes> frames = FrameBodies(h.ports[1].written());
        QCOMPARE(frames.size(), std::size_t(2));
        // The A after the equals sign is the address picked above, and the closing 0A is ten in
        // hexadecimal, for the camera 10 button.
        QCOMPARE(frames[0], BytesOf("=A00000A"));
        QCOMPARE(frames[1], BytesOf("=A000021"));
        // Neither choosing the address nor sending keys counts as a change to be saved.
        QVERIFY(!window->image().bDataChanged);
    }
};

// Makes the QApplication that the windows need. The .moc file is included below because the class
// with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestAppTransfers)
#include "tst_apptransfers.moc"
