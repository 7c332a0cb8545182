#include "image/FactoryDefaults.h"
#include "link/Timing.h"
#include "support/FakeLink.h"
#include "support/PacedUnit.h"
#include "support/RecordingObserver.h"
#include "transfer/ChangePlan.h"
#include "transfer/ReadConfiguration.h"
#include "transfer/RemoteKeys.h"
#include "transfer/SiteScan.h"
#include "transfer/StoreFrames.h"
#include "transfer/WriteConfiguration.h"

#include <QTest>

using namespace qorzul;
using namespace std::chrono_literals;

namespace {

// What a unit holds: factory settings with a title of its own in each camera, so a reply read
// from the wrong position shows in every block.
ConfigImage unitImage() {
    ConfigImage image = factoryDefaultsImage("16VK", true, clockFieldsFrom(2024, 3, 5, 23, 5));
    for (int c = 0; c < kCameraCount; ++c)
        for (int k = 4; k < 24; ++k)
            image.CamData[std::size_t(c)][std::size_t(k)] = Byte('A' + (c + k) % 26);
    image.SeqTable[2][3] = 9;
    return image;
}

// A line with one unit at 000 answering at the line's pace; with echo, the adapter gives back every
// byte written one character time later (USB adapters add latency on top: `echoAfter`).
struct Line : FakeLink {
    PacedUnit unit;
    RecordingObserver observer;

    // Positions 1 to 8 of a reply: the request's own header, or other characters.
    bool header = true;

    explicit Line(std::optional<Clock::Duration> echoAfter,
                  std::optional<std::size_t> garbledAt = {}, bool withHeader = true)
        : header(withHeader) {
        unit.held = unitImage();
        if (echoAfter)
            ports[1].echoWrites(*echoAfter, garbledAt);
        // The unit answers only its own address, as a scan needs.
        ports[1].onFrame([this](const Bytes& body) {
            if (body.size() >= 4 && Bytes(body.begin(), body.begin() + 4) == BytesOf("=000"))
                unitAnswer(body);
        });
    }
    void unitAnswer(const Bytes& body) {
        Bytes reply = unitReplyFor(unit.held, body);
        if (reply.empty())
            return; // stores and keys get no answer
        if (header)
            std::copy(body.begin(), body.begin() + 8, reply.begin());
        else
            std::fill(reply.begin(), reply.begin() + 8, Byte('#'));
        Clock::Duration at = unit.delay;
        for (Byte b : reply) {
            ports[1].arrive(Bytes{b}, at);
            at += kCharacterTime;
        }
        for (int i = 0; i < unit.extra; ++i) {
            ports[1].arrive(Bytes{0xEE}, at);
            at += kCharacterTime;
        }
    }
};

// One run of a command over a line: what it reported, the image it read, what went out and when.
struct Run {
    TransferResult result;
    ConfigImage image;
    std::string scanned; // the scan's findings, one line each
    Bytes written;
    Clock::Duration took{};
};

using Command = std::function<void(Line&, Run&)>;

Run runOn(const Command& command, std::optional<Clock::Duration> echoAfter,
          std::optional<std::size_t> garbledAt = {}, bool header = true) {
    Line line(echoAfter, garbledAt, header);
    Run run;
    const auto start = line.clock.now();
    command(line, run);
    run.took = line.clock.now() - start;
    run.written = line.ports[1].written();
    return run;
}

ConfigImage changedTitle() {
    ConfigImage image = unitImage();
    image.CamData[4][6] = 'Z';
    return image;
}

} // namespace

Q_DECLARE_METATYPE(Command)

class TestEchoLine : public QObject {
    Q_OBJECT

private slots:
    // Every command through a line that gives back what is sent does exactly what it does through
    // one that does not: the same result, the same image or findings, the same bytes at the same
    // moments.
    void anEchoingLineGivesTheSameResultInTheSameTime_data() {
        QTest::addColumn<Command>("command");
        QTest::addRow("read") << Command([](Line& l, Run& r) {
            r.result = readConfiguration(l.link, l.mode, r.image, {}, l.observer);
        });
        QTest::addRow("quick read") << Command([](Line& l, Run& r) {
            r.result = readConfiguration(l.link, l.mode, r.image, {}, l.observer, ReplyWait::Quick);
        });
        QTest::addRow("verify of two blocks") << Command([](Line& l, Run& r) {
            UnitBlocks blocks;
            blocks.cameras[4] = blocks.system = true;
            r.result =
                readBlocks(l.link, l.mode, r.image, {}, l.observer, blocks, ReplyWait::Quick);
        });
        QTest::addRow("write") << Command([](Line& l, Run& r) {
            r.result = writeConfiguration(l.link, l.mode, unitImage(), {}, l.observer);
        });
        QTest::addRow("write of the changes, then a read") << Command([](Line& l, Run& r) {
            const ConfigImage changed = changedTitle();
            r.result = writeFrames(l.link, l.mode, changed,
                                   changedStoreFrames(unitImage(), changed, "338"), {}, l.observer);
            if (r.result.ok)
                r.result = readConfiguration(l.link, l.mode, r.image, {}, l.observer);
        });
        QTest::addRow("keys, then a read") << Command([](Line& l, Run& r) {
            for (std::uint8_t key : {0x21, 0x0A, 0x3F})
                if (r.result = sendRemoteKey(l.link, l.mode, key); !r.result.ok)
                    return;
            r.result = readBlocks(l.link, l.mode, r.image, {}, l.observer, UnitBlocks::all());
        });
        QTest::addRow("scan") << Command([](Line& l, Run& r) {
            const ScanResult scan = SiteScan::scan(l.link, l.mode, SiteScan::numericRange(0, 3),
                                                   SiteScan::kPresenceWait, l.observer);
            r.result = scan.result;
            for (const ScanFinding& finding : scan.findings)
                r.scanned += finding.text.english() + "\n";
        });
    }
    void anEchoingLineGivesTheSameResultInTheSameTime() {
        QFETCH(Command, command);
        const Run plain = runOn(command, std::nullopt);
        QVERIFY2(plain.result.ok, plain.result.message.english().c_str());
        for (const bool header : {true, false}) {
            for (const std::optional<Clock::Duration> after :
                 {std::optional<Clock::Duration>(), std::optional<Clock::Duration>(kCharacterTime),
                  std::optional<Clock::Duration>(25ms)}) {
                const Run run = runOn(command, after, {}, header);
                const QByteArray row = QByteArray(header ? "header" : "other first characters") +
                                       (after ? ", echo" : "");
                QVERIFY2(run.result.ok,
                         (row + ": " + run.result.message.english().c_str()).constData());
                QCOMPARE(run.image.CamData, plain.image.CamData);
                QCOMPARE(run.image.SeqTable, plain.image.SeqTable);
                QCOMPARE(run.image.DispTable, plain.image.DispTable);
                QCOMPARE(run.image.SysData, plain.image.SysData);
                QCOMPARE(run.scanned, plain.scanned);
                QCOMPARE(run.written, plain.written);
                // An echo one character late costs nothing; a slower adapter's latency is waited
                // for at most once after the last frame of a write or key.
                if (!after || *after == kCharacterTime)
                    QCOMPARE(run.took, plain.took);
                QVERIFY2(run.took >= plain.took && run.took - plain.took <= plain.took / 100,
                         row.constData());
            }
        }
    }

    // The scan itself: exactly the one unit, and no empty address taken for a late or shared
    // answer because of the program's own bytes.
    void aScanThroughAnEchoingLineFindsTheUnitAlone() {
        const Run run = runOn(
            [](Line& l, Run& r) {
                const ScanResult scan = SiteScan::scan(l.link, l.mode, SiteScan::numericRange(0, 9),
                                                       SiteScan::kPresenceWait, l.observer);
                r.result = scan.result;
                for (const ScanFinding& finding : scan.findings)
                    r.scanned += finding.text.english() + "\n";
            },
            kCharacterTime);
        QVERIFY2(run.result.ok, run.result.message.english().c_str());
        QCOMPARE(QString::fromStdString(run.scanned).count('\n'), 1);
        QVERIFY2(run.scanned.starts_with("000  QOR-16VK"), run.scanned.c_str());
    }

    // Another sender talks while the program sends: the echo of one byte comes back changed, and
    // the transfer stops at once with a message that says so, never blaming the unit.
    void anEchoThatDiffersStopsTheTransfer_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("blamesNot");
        QTest::addRow("read") << Command([](Line& l, Run& r) {
            r.result = readConfiguration(l.link, l.mode, r.image, {}, l.observer);
        }) << "came from the unit";
        QTest::addRow("write") << Command([](Line& l, Run& r) {
            r.result = writeConfiguration(l.link, l.mode, unitImage(), {}, l.observer);
        }) << "stopped taking data";
        QTest::addRow("key") << Command([](Line& l, Run& r) {
            r.result = sendRemoteKey(l.link, l.mode, 0x21);
        }) << "stopped taking data";
        QTest::addRow("scan") << Command([](Line& l, Run& r) {
            r.result = SiteScan::scan(l.link, l.mode, SiteScan::numericRange(0, 3),
                                      SiteScan::kPresenceWait, l.observer)
                           .result;
        }) << "share";
    }
    void anEchoThatDiffersStopsTheTransfer() {
        QFETCH(Command, command);
        QFETCH(QString, blamesNot);
        for (const std::size_t garbled : {5, 10}) { // inside the first frame, and its terminator
            const Run run = runOn(command, kCharacterTime, garbled);
            QVERIFY(!run.result.ok);
            const QString message = QString::fromStdString(run.result.message.english());
            QVERIFY2(message.contains("gave back something else"), qPrintable(message));
            QVERIFY2(message.contains("another sender on the line"), qPrintable(message));
            QVERIFY2(!message.contains(blamesNot), qPrintable(message));
            // Nothing more went out after the first frame.
            QVERIFY2(run.written.size() <= 11, qPrintable(QString::number(run.written.size())));
        }
    }

    // After a fault the line is watched afresh: the next read through the same line works.
    void theNextTransferAfterAnEchoFaultWorks() {
        Line line(kCharacterTime, 4);
        // The bytes a read leaves alone are as the unit holds them; every title is to be read.
        ConfigImage image = unitImage();
        for (CameraRecord& record : image.CamData)
            std::fill(record.begin() + 4, record.begin() + 24, Byte(' '));
        QVERIFY(!sendRemoteKey(line.link, line.mode, 0x21).ok);
        const TransferResult again =
            readConfiguration(line.link, line.mode, image, {}, line.observer, ReplyWait::Quick);
        QVERIFY2(again.ok, again.message.english().c_str());
        QCOMPARE(image.CamData, unitImage().CamData);
        QVERIFY(line.link.lineEchoes());
    }

    // A line that does not echo is not taken for one, whatever the unit's reply starts with: a
    // reply that starts with the request's own header, or with two carriage returns.
    void aReplyLikeTheRequestIsNotTakenForAnEcho_data() {
        QTest::addColumn<QByteArray>("start");
        QTest::addRow("the request's header") << QByteArray("=0000D00");
        QTest::addRow("two carriage returns") << QByteArray("\r\r=000 OK");
        QTest::addRow("eight blanks") << QByteArray("        ");
    }
    void aReplyLikeTheRequestIsNotTakenForAnEcho() {
        QFETCH(QByteArray, start);
        Line line(std::nullopt);
        const ConfigImage held = unitImage();
        line.ports[1].onFrame([&](const Bytes& body) {
            Bytes reply(start.begin(), start.begin() + 8);
            const Bytes data = unitReplyFor(held, body);
            reply.insert(reply.end(), data.begin() + 8, data.end());
            line.ports[1].arrive(reply, 200ms);
        });
        ConfigImage image;
        UnitBlocks blocks;
        blocks.system = true;
        const TransferResult result =
            readBlocks(line.link, line.mode, image, {}, line.observer, blocks);
        QVERIFY2(result.ok, result.message.english().c_str());
        QCOMPARE(image.SysData, held.SysData);
        QVERIFY(!line.link.lineEchoes());
    }
};

QTEST_GUILESS_MAIN(TestEchoLine)
#include "tst_echoline.moc"
