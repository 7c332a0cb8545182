/*
 * Tests the write that sends just the blocks in which two images differ, by holding it against the
 * whole write on a fake line in virtual time. baseImage() gives the starting image, an edit
 * changes it, and lineFrames() cuts what each write put on the line into frames, which are then
 * compared byte for byte and pause for pause. The other tests follow the same images through the
 * plan of a write, what is remembered of a unit under its key, the reading of chosen blocks and
 * the wording of a verify. Each Rig has its own ports and clock, so the two writes compared both
 * start at time zero.
 */
#include "link/Timing.h"
#include "support/FakeLink.h"
#include "support/RecordingObserver.h"
#include "support/TransferChecks.h"
#include "support/VirtualClock.h"
#include "transfer/ChangePlan.h"
#include "transfer/ReadConfiguration.h"
#include "transfer/TransferDuration.h"
#include "transfer/UnitHolds.h"
#include "transfer/VerifyOutcome.h"
#include "transfer/WriteConfiguration.h"

#include <QTest>

#include <functional>

using namespace qorzul;
using namespace std::chrono_literals;

namespace {

// Bytes that differ by place, with 13s in a camera record, a table and the system block so the
// escapes and their pauses show.
ConfigImage baseImage() {
    ConfigImage image;
    // The values run from 0x20 to 0x79 (0x20 + 89), so this fill makes no 13, 254 or 2 by chance;
    // those stand only where the lines below put them.
    for (int c = 0; c < kCameraCount; ++c)
        for (int k = 0; k < kCameraRecordSize; ++k)
            image.CamData[c][k] = Byte(0x20 + (c * 7 + k) % 90);
    // Each record carries the pair 254, 2 at bytes 24 and 135, and the whole write still goes
    // through. The same pair at byte 30 makes it refuse, as theEscapeRefusalLooksAtTheFramesSent()
    // shows, so the place of the pair matters.
    for (auto& record : image.CamData) {
        record[24] = record[135] = 0xFE;
        record[25] = record[136] = 0x02;
    }
    for (int t = 0; t < kSeqTableCount; ++t)
        image.SeqTable[t].fill(Byte(t + 1));
    for (int t = 0; t < kDispTableCount; ++t)
        image.DispTable[t].fill(Byte(0x30 + t));
    image.SysData.fill(0x21);
    // Indexes count from 0: these are camera 3, display table 6 and the system block. The tests
    // change camera 3 and table 6 again, so that the frames sent hold a 13 to escape.
    image.CamData[2][40] = 13;
    image.DispTable[5][3] = 13;
    image.SysData[7] = 13;
    return image;
}

// One frame on the line: its bytes and each byte's moment counted from the frame's first byte.
struct LineFrame {
    Bytes bytes;
    // Counted from the frame's own start, so a frame that goes out earlier because others are left
    // out still equals its twin in the whole write.
    std::vector<long long> offsets;
    bool operator==(const LineFrame&) const = default;
};

// Splits a write's timeline into its frames: two carriage returns, a body without a bare 13,
// the terminator.
std::vector<LineFrame> lineFrames(const std::vector<FakeSerialPort::Written>& timeline) {
    std::vector<LineFrame> frames;
    std::size_t i = 0;
    // A frame has at least its three 13s, so one or two bytes left over at the end start no new
    // frame.
    while (i + 2 < timeline.size()) {
        LineFrame frame;
        const auto start = timeline[i].at;
        int terminators = 0;
        // Counts 13s until the third. For 13 13 A B 13 the count goes 1, 2, 2, 2, 3 and the loop
        // stops after the fifth byte, with i on the first byte of the next frame. This holds only
        // while a 13 inside a body is sent escaped; a bare one would end the frame early and shift
        // those after it.
        while (i < timeline.size() && terminators < 3) {
            terminators += timeline[i].byte == 13 ? 1 : 0;
            frame.bytes.push_back(timeline[i].byte);
            frame.offsets.push_back((timeline[i].at - start).count());
            ++i;
        }
        frames.push_back(frame);
    }
    return frames;
}

// Takes over FakeLink's constructors, so Rig("338") makes a link to a unit of that firmware
// revision, and adds the observer that the transfers report to.
struct Rig : FakeLink {
    using FakeLink::FakeLink;
    RecordingObserver observer;
};

using Edit = std::function<void(ConfigImage&)>;

} // namespace

// Lets a test table keep an Edit in a column. The macro specialises a Qt template, so it has to
// stand at global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(Edit)

class TestChangedFrames : public QObject {
    Q_OBJECT

private slots:
    // The changes-only write sends exactly the whole write's frames for the blocks that differ,
    // byte for byte and pause for pause, in the same order, and nothing else.
    void changedFramesAreTheWholeWritesFrames_data() {
        QTest::addColumn<QString>("revision");
        QTest::addColumn<Edit>("edit");
        // The names of the frames expected on the line, in sending order.
        QTest::addColumn<QStringList>("sent");
        // The cameras, counted from 1, that differ but that the revision does not take.
        QTest::addColumn<QStringList>("notWritten");
        const Edit title3 = [](ConfigImage& image) { image.CamData[2][4] = 'D'; };
        const Edit camera14 = [](ConfigImage& image) { image.CamData[13][10] = 'X'; };
        // These rows must come out the same for both revisions; the rows after the loop hold what
        // sets them apart.
        for (const QString revision : {"338", "337"}) {
            const QByteArray r = revision.toLatin1();
            QTest::newRow(r + ": camera 3 title (a record with a 13)")
                << revision << title3 << QStringList{"camera 3"} << QStringList{};
            // Both tables of a pair travel in one frame, so a change in either one sends both.
            // This row changes the first of the pair and the next row the second.
            QTest::newRow(r + ": display table 5 goes with 6")
                << revision << Edit([](ConfigImage& image) { image.DispTable[4][0] = 9; })
                << QStringList{"display tables 5 and 6"} << QStringList{};
            QTest::newRow(r + ": display table 6 goes with 5")
                << revision << Edit([](ConfigImage& image) { image.DispTable[5][15] = 9; })
                << QStringList{"display tables 5 and 6"} << QStringList{};
            QTest::newRow(r + ": the system block, sequence 2 and camera 16")
                << revision << Edit([](ConfigImage& image) {
                       // The edit goes from the system block back to the camera, while the
                       // expected names run camera, sequence, system block: the order is the
                       // write's own, not that of the changes.
                       image.SysData[100] = 13;
                       image.SeqTable[1][0] = 13;
                       image.CamData[15][137] = 1;
                   })
                << QStringList{"camera 16", "sequence 2", "system block"} << QStringList{};
            QTest::newRow(r + ": nothing differs")
                << revision << Edit([](ConfigImage&) {}) << QStringList{} << QStringList{};
        }
        // Camera 14 has index 13, the same value as the carriage return that ends a frame, so here
        // the index itself needs the escape and not just the data.
        QTest::newRow("338: camera index 13 with its escaped parameter")
            << "338" << camera14 << QStringList{"camera 14"} << QStringList{};
        QTest::newRow("337: camera index 13 is never written")
            << "337" << Edit([=](ConfigImage& image) {
                   // Camera 3 is changed as well, so the write has a frame to send while camera 14
                   // is left out and reported.
                   camera14(image);
                   title3(image);
               })
            << QStringList{"camera 3"} << QStringList{"14"};
    }
    void changedFramesAreTheWholeWritesFrames() {
        QFETCH(QString, revision);
        QFETCH(Edit, edit);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, notWritten);
        const ConfigImage base = baseImage();
        ConfigImage changed = base;
        edit(changed);
        const std::string fw = revision.toStdString();

        // The whole write of the changed image is the reference from which the expected frames are
        // taken.
        Rig whole(fw);
        QVERIFY(writeConfiguration(whole.link, whole.mode, changed, {}, whole.observer).ok);
        const std::vector<LineFrame> all = lineFrames(whole.ports[1].timeline());
        const std::vector<StoreFrame> everyFrame = storeFrames(changed, fw);
        // The line must show one frame for each store frame. The lookup below relies on it: all[i]
        // is what everyFrame[i] looked like on the line.
        QCOMPARE(all.size(), everyFrame.size());

        const std::vector<StoreFrame> frames = changedStoreFrames(base, changed, fw);
        // A fresh Rig, so that the timeline holds this write alone and its clock starts at zero
        // for the check of the duration.
        Rig changes(fw);
        QVERIFY(writeFrames(changes.link, changes.mode, changed, frames, {}, changes.observer).ok);
        const std::vector<LineFrame> line = lineFrames(changes.ports[1].timeline());

        QStringList names;
        std::vector<LineFrame> expected;
        // Finds each changed frame's twin in the whole write by kind and index. The expected
        // frames follow the order of the changed ones, and the comparison of the names with the
        // row's list pins that order.
        for (const StoreFrame& frame : frames) {
            names << QString::fromStdString(frame.name().english());
            for (std::size_t i = 0; i < everyFrame.size(); ++i)
                if (everyFrame[i].kind == frame.kind && everyFrame[i].index == frame.index)
                    expected.push_back(all[i]);
        }
        QCOMPARE(names, sent);
        QCOMPARE(line.size(), expected.size());
        for (std::size_t i = 0; i < line.size(); ++i) {
            QCOMPARE(line[i].bytes, expected[i].bytes);
            QCOMPARE(line[i].offsets, expected[i].offsets);
        }
        // Virtual time moves only by the pauses the write makes, so the time passed must equal the
        // forecast exactly, with no tolerance.
        QCOMPARE(changes.clock.elapsed().count(), TransferDuration::frames(frames).count());

        QStringList skipped;
        // The function gives indexes from 0; the rows name cameras from 1.
        for (int c : changedCamerasNotWritten(base, changed, fw))
            skipped << QString::number(c + 1);
        QCOMPARE(skipped, notWritten);
    }

    // A 254 and a 2 in a block that is not sent does not stop the write; in one that is, it does.
    void theEscapeRefusalLooksAtTheFramesSent() {
        ConfigImage base = baseImage();
        // Camera 6 holds the pair in both images, so it never counts as changed.
        base.CamData[5][30] = 254;
        base.CamData[5][31] = 2;
        ConfigImage changed = base;
        changed.CamData[2][4] = 'D';
        Rig rig("338");
        // The whole write includes camera 6 and must refuse; the changed frames below hold camera
        // 3 alone and must go through.
        QVERIFY(!writeConfiguration(rig.link, rig.mode, changed, {}, rig.observer).ok);
        const auto frames = changedStoreFrames(base, changed, "338");
        QVERIFY(writeFrames(rig.link, rig.mode, changed, frames, {}, rig.observer).ok);
        // Now the pair stands in a block that is sent. The message names the camera from 1 but the
        // bytes from 0.
        changed.CamData[2][50] = 254;
        changed.CamData[2][51] = 2;
        const TransferResult refused =
            writeFrames(rig.link, rig.mode, changed, changedStoreFrames(base, changed, "338"), {},
                        rig.observer);
        QVERIFY_FAILED_WITH(refused, "Camera 3 holds 254 and 2 at bytes 50 and 51");
    }

    // What a unit holds belongs to that unit: another port, address, model, video standard or
    // revision finds nothing. Another unit's knowledge forgets nothing of it; the same unit known
    // as another model, standard or revision replaces it, and forgetting a unit forgets that one.
    void whatTheUnitHoldsIsKeyed_data() {
        // Names the one part of the key that differs between the two units of a row.
        QTest::addColumn<QString>("change");
        for (const char* change : {"port", "address", "model", "video", "firmware"})
            QTest::newRow(change) << QString(change);
    }
    void whatTheUnitHoldsIsKeyed() {
        QFETCH(QString, change);
        ModeSettings mode;
        mode.UnitId = {'0', '0', '0'};
        mode.ModelCode = "16VK";
        mode.IsNtsc = true;
        mode.FirmwareRevision = "338";
        const UnitKey key = UnitKey::of(mode, "Com1");
        UnitHolds holds;
        // Before anything is set, a lookup finds nothing instead of handing out a default image.
        QVERIFY(!holds.image(key));
        holds.set(key, baseImage());
        QVERIFY(holds.image(key) && holds.image(key)->sameTables(baseImage()));

        std::string port = "Com1";
        if (change == "port")
            port = "Com2";
        else if (change == "address")
            mode.UnitId[2] = '1';
        else if (change == "model")
            mode.ModelCode = "9VK";
        else if (change == "video")
            mode.IsNtsc = false;
        else
            mode.FirmwareRevision = "337";
        // Differs from the first key in exactly one part, so a lookup that ignored this part would
        // find the first unit's image.
        const UnitKey other = UnitKey::of(mode, port);
        QVERIFY(!holds.image(other));
        // Port and address say which unit it is. Model, video standard and revision say what it is
        // known as, so a change in one of these still means the same unit.
        const bool anotherUnit = change == "port" || change == "address";
        ConfigImage otherImage = baseImage();
        // One byte sets this image apart, so a lookup that returned the first unit's image would
        // show.
        otherImage.CamData[4][4] = 'Q';
        holds.set(other, otherImage);
        QVERIFY(holds.image(other) && holds.image(other)->sameTables(otherImage));
        // For another port or address both images are kept. For the same unit under another model,
        // standard or revision, the new entry has pushed out the old one.
        QCOMPARE(holds.known(key), anotherUnit);
        if (anotherUnit)
            QVERIFY(holds.image(key)->sameTables(baseImage()));
        // Forgetting the second key must leave the first as it was: still known for another unit,
        // still gone for the same one.
        holds.forget(other);
        QVERIFY(!holds.known(other));
        QCOMPARE(holds.known(key), anotherUnit);
    }

    // After a changes-only write the unit holds what was sent; a camera the revision never
    // takes keeps what the unit was known to hold, so the next plan still names it and sends
    // nothing again. With nothing known before, the written image stands for the whole unit.
    void whatTheUnitHoldsAfterAChangesOnlyWrite_data() {
        QTest::addColumn<bool>("knownBefore");
        QTest::newRow("unit known before") << true;
        QTest::newRow("nothing known before") << false;
    }
    void whatTheUnitHoldsAfterAChangesOnlyWrite() {
        QFETCH(bool, knownBefore);
        ModeSettings mode;
        mode.FirmwareRevision = "337";
        const UnitKey key = UnitKey::of(mode, "Com1");
        const ConfigImage base = baseImage();
        ConfigImage changed = base;
        // Three kinds of change: a block that is sent, camera 14, which revision 337 does not
        // take, and a display table that brings its partner along.
        changed.CamData[2][4] = 'D';
        changed.CamData[13][10] = 'X';
        changed.DispTable[5][0] = 9;

        const ChangePlan plan = ChangePlan::between(base, changed, "337");
        QCOMPARE(plan.framesText().english(), std::string("camera 3 and display tables 5 and 6"));
        // The plan keeps indexes from 0, so camera 14 stands here as 13, while the texts below say
        // 14.
        QCOMPARE(plan.camerasNotWritten, std::vector<int>{13});
        // Said inside a line of outcomes, and as a sentence of its own.
        for (const auto& [place, said] :
             {std::pair{TextPlace::Inside, "camera 14 differs, but a unit with firmware 337 does "
                                           "not take its block"},
              std::pair{TextPlace::Start, "Camera 14 differs, but a unit with firmware 337 does "
                                          "not take its block"}}) {
            // The place decides just the first letter: small inside a line, a capital at the start
            // of a sentence.
            const std::vector<Message> texts = plan.notWrittenTexts("337", place);
            QCOMPARE(texts.size(), std::size_t(1));
            QCOMPARE(texts.front().english(), std::string(said));
        }
        QCOMPARE(plan.duration().count(), TransferDuration::frames(plan.frames).count());

        UnitHolds holds;
        if (knownBefore)
            holds.set(key, base);
        // Passes the whole changed image along with the blocks really sent, so that camera 14 is
        // not taken for written when an older image is known.
        holds.setWritten(key, changed, plan.blocks());
        const ChangePlan next = ChangePlan::between(*holds.image(key), changed, "337");
        // Empty means that no frame is left to send; it holds even when camera 14 still differs
        // and is named below.
        QVERIFY(next.empty());
        // With the base known, camera 14 kept its old bytes and still differs. With nothing known,
        // the changed image was taken as it is, so nothing differs.
        QCOMPARE(next.camerasNotWritten, knownBefore ? std::vector<int>{13} : std::vector<int>{});
        QVERIFY(holds.image(key)->CamData[2] == changed.CamData[2]);
    }

    // Without a base the plan is the whole write, frame for frame.
    void aPlanWithoutABaseIsTheWholeWrite() {
        const ConfigImage image = baseImage();
        for (const std::string revision : {"338", "337"}) {
            const ChangePlan plan = ChangePlan::whole(image, revision);
            const std::vector<StoreFrame> all = storeFrames(image, revision);
            QCOMPARE(plan.frames.size(), all.size());
            // Compares the data and the code of each pair in order, so a plan with the same frames
            // in another order fails too.
            for (std::size_t i = 0; i < all.size(); ++i)
                QVERIFY(plan.frames[i].data == all[i].data && plan.frames[i].code == all[i].code);
            // Empty for revision 337 as well: without a base there is no camera to name as
            // differing.
            QVERIFY(plan.camerasNotWritten.empty());
            QCOMPARE(plan.duration().count(), TransferDuration::write(image, revision).count());
        }
    }

    // A block read asks for the chosen blocks alone, in the read's order, and changes only them.
    void aBlockReadAsksOnlyForItsBlocks() {
        Rig rig("338");
        QStringList asked;
        // Plays the unit: takes the code that follows the first four bytes of the request, notes
        // it and answers at once with 0x55 bytes, in the length that belongs to the code.
        rig.ports[1].onFrame([&](const Bytes& body) {
            const std::string code(body.begin() + 4, body.end());
            asked << QString::fromStdString(code);
            const int length = code == "0F00" ? 248 : code == "0D00" ? 109 : 141;
            rig.ports[1].arrive(Bytes(std::size_t(length), 0x55));
        });
        UnitBlocks blocks;
        // Indexes count from 0, so these are cameras 3 and 10, as the texts below name them.
        blocks.cameras[2] = blocks.cameras[9] = true;
        blocks.system = true;
        ConfigImage image = baseImage();
        const TransferResult result =
            readBlocks(rig.link, rig.mode, image, {}, rig.observer, blocks, ReplyWait::Quick);
        QVERIFY(result.ok);
        QCOMPARE(asked, (QStringList{"0E02", "0E0A", "0D00"}));
        // The three blocks share the way from 10 to 100, 30 for each. No refresh point is reported
        // among them.
        QCOMPARE(rig.observer.events, (std::vector<std::string>{"10", "40", "70", "100"}));
        ConfigImage expected = baseImage();
        // Finds the blocks the read touched by comparing the image with an unread copy. A block
        // changed without being asked for would turn up in the text.
        const UnitBlocks read = UnitBlocks::differing(image, expected);
        QCOMPARE(read.text(TextPlace::Start).english(),
                 std::string("Cameras 3 and 10 and the system block"));
        QCOMPARE(read.text(TextPlace::Inside).english(),
                 std::string("cameras 3 and 10 and the system block"));
        QVERIFY(image.SeqTable == expected.SeqTable && image.DispTable == expected.DispTable);
        QCOMPARE(image.CamData[2][0], Byte(0x55));
        QCOMPARE(image.CamData[2][24], Byte(0xFE)); // a byte no reply carries stays
    }

    // What a verify says: nothing, or each setting by a name a person reads, titles without
    // their padding.
    void aVerifyNamesEachDifference() {
        // The last argument of compare() is the number of blocks checked; it appears only in the
        // sentence for a match.
        const ConfigImage written = baseImage();
        ConfigImage held = written;
        QCOMPARE(VerifyOutcome::compare(written, held, 3).text().english(),
                 std::string("The unit holds what was written (3 blocks checked)."));
        ConfigImage titled = written;
        // Both titles are padded with blanks to the same length, so the shorter one overwrites the
        // whole field and leaves no old letters behind.
        const std::string door = "DOOR                ", doors = "DOOR S              ";
        std::copy(door.begin(), door.end(), titled.CamData[2].begin() + 4);
        held = titled;
        std::copy(doors.begin(), doors.end(), held.CamData[2].begin() + 4);
        QCOMPARE(VerifyOutcome::compare(titled, held, 1).text().english(),
                 std::string("Camera 3 title: written DOOR, unit holds DOOR S"));
        // The caption is made from the setting's key: the number is split from "camera", the dot
        // and hyphens become blanks and the first letter a capital.
        QCOMPARE(VerifyOutcome::settingCaption("camera12.day-motion-trigger-level"),
                 std::string("Camera 12 day motion trigger level"));
        QCOMPARE(VerifyOutcome::settingCaption("system.video-mode"),
                 std::string("System video mode"));
    }
};

// Makes no application object: the tests run on a fake link and a virtual clock and need no event
// loop.
QTEST_APPLESS_MAIN(TestChangedFrames)
#include "tst_changedframes.moc"
