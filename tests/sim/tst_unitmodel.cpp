/*
 * Feeds a UnitModel the bytes a program puts on the line, then checks the tables it stored and the
 * events it returned. Input comes from frame, which builds one escaped frame by hand, or from
 * lineOfWrite, which records a whole write made through a SimRig; feed cuts such bytes into
 * pieces. The events from receive are sorted out by kind with only, and image shows what the unit
 * now holds. Images with different pattern numbers serve as the content before and after, so a
 * stored byte can be told from one left alone.
 */
#include "sim/SimOptions.h"
#include "sim/SimRig.h"
#include "sim/UnitModel.h"
#include "transfer/CommandSet.h"

#include <QTest>

#include <string>

using namespace qorzul;
using namespace std::chrono_literals;

namespace {

// Three characters, not three zero bytes: the address goes on the line as text. It matches the
// default address of lineOfWrite and the one replyTo sends to.
const std::array<Byte, 3> kUnit{'0', '0', '0'};

// One frame as the program's link puts it on the line: two carriage returns, then every body
// byte sent alone with 13 as the pair 0xFE 0x02, then the terminator.
Bytes frame(const std::string& address, const std::string& code, const Bytes& params = {},
            std::span<const Byte> data = {}) {
    Bytes line{13, 13};
    // A 13 inside the body would end the frame early, so it becomes a pair. A 254 is sent as it
    // is, which leaves a real 254 followed by a 2 looking just like an escaped 13.
    auto send = [&](Byte b) {
        if (b == 13) {
            line.push_back(0xFE);
            line.push_back(0x02);
        } else {
            line.push_back(b);
        }
    };
    send('=');
    for (char c : address + code)
        send(Byte(c));
    for (Byte b : params)
        send(b);
    for (Byte b : data)
        send(b);
    // The terminator bypasses send, because it has to stay a bare 13.
    line.push_back(13);
    return line;
}

void append(Bytes& to, const Bytes& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// The bytes the program's write puts on the line for the image.
Bytes lineOfWrite(const ConfigImage& image, const std::string& firmware = "338",
                  const std::string& address = "000") {
    // No unit is attached to this rig; only the bytes it wrote matter.
    SimRig program(nullptr, firmware);
    // The address is set before the write, since the frames carry it. The loop stops at the
    // shorter of the two lengths, so a short address leaves the remaining characters as they were.
    for (std::size_t i = 0; i < program.mode.UnitId.size() && i < address.size(); ++i)
        program.mode.UnitId[i] = std::uint8_t(address[i]);
    const TransferResult result = program.write(image);
    // A failed write gives an empty line, so the unit stores nothing and the caller's own checks
    // fail.
    return result ? program.ports[1].written() : Bytes();
}

// The unit keeps a half-received frame between calls, so a frame may be spread over several
// pieces. The chunk must be above zero, or the loop would not advance; the last piece is cut to
// what is left.
std::vector<UnitEvent> feed(UnitModel& unit, const Bytes& line, std::size_t chunk) {
    std::vector<UnitEvent> events;
    for (std::size_t at = 0; at < line.size(); at += chunk) {
        const auto piece = std::span(line).subspan(at, std::min(chunk, line.size() - at));
        for (UnitEvent& e : unit.receive(piece))
            events.push_back(std::move(e));
    }
    return events;
}

std::vector<UnitEvent> only(const std::vector<UnitEvent>& events, UnitEvent::Kind kind) {
    std::vector<UnitEvent> kept;
    for (const UnitEvent& e : events)
        if (e.kind == kind)
            kept.push_back(e);
    return kept;
}

// Sends to address 000, so the unit must have been built with it. No reply and more than one both
// come back as empty, which a caller notices by checking the size.
Bytes replyTo(UnitModel& unit, const std::string& code) {
    const auto replies = only(unit.receive(frame("000", code)), UnitEvent::Kind::Reply);
    if (replies.size() != 1)
        return {};
    return replies.front().bytes;
}

} // namespace

class TestUnitModel : public QObject {
    Q_OBJECT

private slots:
    // The program's write followed by the program's read gives back every byte a read carries,
    // whatever way the written bytes reach the unit: one at a time, in odd pieces, or at once.
    void writeThenReadGivesBackEveryByte_data() {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("chunk");
        QTest::newRow("338, byte by byte") << "338" << 1;
        QTest::newRow("338, pieces of 7") << "338" << 7;
        QTest::newRow("337, pieces of 64") << "337" << 64;
        // The chunk is far larger than the line, so feed makes a single call.
        QTest::newRow("338, all at once") << "338" << 100000;
    }
    void writeThenReadGivesBackEveryByte() {
        QFETCH(QString, firmware);
        QFETCH(int, chunk);
        const ConfigImage written = PatternedImage(1);
        // The unit starts from a different pattern than the one written, so bytes that were not
        // stored show up in the comparison.
        const ConfigImage before = PatternedImage(2);
        UnitModel unit(before, kUnit);

        const Bytes line = lineOfWrite(written, firmware.toStdString());
        const auto events = feed(unit, line, std::size_t(chunk));
        QVERIFY(only(events, UnitEvent::Kind::Reply).empty());
        // The counts differ by one because firmware 337 leaves out the frame for one camera.
        QCOMPARE(int(only(events, UnitEvent::Kind::Frame).size()), firmware == "338" ? 27 : 26);

        // A third pattern, unlike both others, so a byte the read failed to fill cannot pass as
        // correct.
        ConfigImage read = PatternedImage(3);
        SimRig program(&unit);
        const TransferResult result = program.read(read);
        QVERIFY2(result.ok, result.message.english().c_str());

        ConfigImage expected = written;
        if (firmware == "337")
            expected.CamData[13] = before.CamData[13]; // 337 never writes camera index 13
        QCOMPARE(ReadableDifferences(read, expected), QStringList());
        // What the unit holds saves to the file the program wrote, fixed pairs and all.
        QVERIFY(unit.image().sameTables(expected));
    }

    // The fault switches as the program's read meets them, from the command line on, whatever
    // the replies hold in positions 1 to 8.
    void theReadMeetsEachFault_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message"); // empty: the read succeeds
        const QString noReply = "No reply from the unit for ";
        const std::vector<std::pair<const char*, std::pair<QStringList, QString>>> faults{
            {"no fault", {{}, ""}},
            {"silent", {{"--silent"}, noReply + "camera 1."}},
            {"camera 6 short",
             {{"--short-reply", "camera:6:140"}, "for camera 6 was too short (140 of 141"}},
            {"camera 6 late, in time", {{"--late", "camera:6:2400"}, ""}},
            {"camera 6 too late", {{"--late", "camera:6:2600"}, noReply + "camera 6."}},
            {"no tables", {{"--short-reply", "tables:0"}, noReply + "the sequence and display"}},
            {"system too late", {{"--late", "system:4000"}, noReply + "the system settings."}},
            // Garbage is half the block's reply in random characters.
            {"camera 6 garbage",
             {{"--garbage", "camera:6"}, "for camera 6 was too short (70 of 141"}},
            {"tables garbage",
             {{"--garbage", "tables"},
              "for the sequence and display tables was too short (124 of 248"}},
            {"system garbage",
             {{"--garbage", "system"}, "for the system settings was too short (54 of 109"}},
            {"another address", {{"--unit-id", "001"}, noReply + "camera 1."}},
        };
        // Crosses the 11 faults with the 3 reply starts, 33 rows in all. The outcome is the same
        // for the three starts, which shows that the read does not depend on positions 1 to 8.
        for (const char* start : {"header", "fixed", "random"})
            for (const auto& [name, fault] : faults)
                QTest::addRow("%s, reply start %s", name, start)
                    << fault.first + QStringList{"--reply-start", start} << fault.second;
    }
    void theReadMeetsEachFault() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        SimOptions options;
        std::string error;
        QVERIFY2(parseSimArguments(args, options, error), error.c_str());

        UnitModel unit(PatternedImage(20), options.unitId, options.faults);
        SimRig program(&unit);
        // Another pattern than the unit's, so matching data after a good read can only have come
        // from the replies.
        ConfigImage read = PatternedImage(21);
        const TransferResult result = program.read(read);
        QCOMPARE(result.ok, message.isEmpty());
        QVERIFY2(QString::fromStdString(result.message.english()).contains(message),
                 result.message.english().c_str());
        if (result.ok)
            QCOMPARE(ReadableDifferences(read, PatternedImage(20)), QStringList());
    }

    // Every reply holds the block's data from position 9 on; positions 1 to 8 hold the request's
    // header, eight fixed characters that are not it, or eight random ones new for each reply.
    void repliesAreLaidOutForTheReader_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("start");
        const std::pair<const char*, ReplyStart> starts[] = {{"header", ReplyStart::Header},
                                                             {"fixed", ReplyStart::Fixed},
                                                             {"random", ReplyStart::Random}};
        for (const auto& [name, start] : starts) {
            QTest::addRow("camera index 0, %s", name) << "0E00" << 141 << int(start);
            // Camera codes skip 09: index 8 is 08, index 9 is 0A, and from there the code is the
            // index plus one in hexadecimal, up to 10 for index 15.
            QTest::addRow("camera index 9 is 0A, %s", name) << "0E0A" << 141 << int(start);
            QTest::addRow("camera index 15 is 10, %s", name) << "0E10" << 141 << int(start);
            QTest::addRow("tables, %s", name) << "0F00" << 248 << int(start);
            QTest::addRow("system, %s", name) << "0D00" << 109 << int(start);
        }
    }
    void repliesAreLaidOutForTheReader() {
        QFETCH(QString, code);
        QFETCH(int, length);
        QFETCH(int, start);
        const ConfigImage image = PatternedImage(4);
        UnitFaults faults;
        faults.replyStart = ReplyStart(start);
        UnitModel unit(image, kUnit, faults);
        const Bytes reply = replyTo(unit, code.toStdString());
        // The length is checked first because the lines below read fixed positions of the reply.
        QCOMPARE(int(reply.size()), length);
        const std::string header = "=000" + code.toStdString();
        const std::string first(reply.begin(), reply.begin() + 8);
        switch (ReplyStart(start)) {
        case ReplyStart::Header:
            QCOMPARE(first, header);
            break;
        case ReplyStart::Fixed: {
            QCOMPARE(first, std::string(UnitModel::kFixedReplyStart));
            // A second request to the same unit shows that the fixed characters do not change from
            // reply to reply.
            const Bytes again = replyTo(unit, code.toStdString());
            QCOMPARE(std::string(again.begin(), again.begin() + 8), first);
            break;
        }
        case ReplyStart::Random: {
            QVERIFY(first != header);
            const Bytes again = replyTo(unit, code.toStdString());
            QVERIFY(std::string(again.begin(), again.begin() + 8) != first);
            // Only the first eight positions are drawn anew; the data behind them repeats exactly.
            QVERIFY(std::equal(reply.begin() + 8, reply.end(), again.begin() + 8));
            break;
        }
        }
        // A unit without faults gives the reference: whatever fills the first eight positions, the
        // data from index 8 on is the same.
        UnitModel plain(image, kUnit);
        const Bytes sound = replyTo(plain, code.toStdString());
        QVERIFY(std::equal(reply.begin() + 8, reply.end(), sound.begin() + 8));
        if (code == "0E0A") {
            QCOMPARE(reply[8], image.CamData[9][0]);
            QCOMPARE(reply[32], Byte(13)); // the fixed pair as the unit holds it
            // The record keeps a pair at 24 and 25 where the unit holds one 13, so the reply runs
            // one byte behind from there. Index 140 is 132 bytes past the start of the data, yet
            // shows record byte 133.
            QCOMPARE(reply[140], image.CamData[9][133]);
        }
        if (code == "0F00") {
            // Positions 73..136 are the unit's tables 4..7, which the program never writes.
            QCOMPARE(reply[72], unit.unitTable(4)[0]);
            // A table of zeros could not be told from bytes that were never filled in.
            QVERIFY(unit.unitTable(4)[0] != 0);
            QCOMPARE(reply[136], image.DispTable[0][0]);
        }
    }

    // Only what follows a bare carriage return is a frame; noise before, between and inside
    // the resync changes nothing.
    void framesStartAfterABareCarriageReturn_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("answered");
        QTest::newRow("nothing before") << QByteArray() << true;
        // The length is given because the text holds a zero byte, where a plain C string would
        // end.
        QTest::newRow("noise before") << QByteArray("\xFF\x00xyz=000", 8) << true;
        QTest::newRow("extra carriage returns") << QByteArray("\r\r\r\r") << true;
        QTest::newRow("half a frame before") << QByteArray("=000352") << true;
    }
    void framesStartAfterABareCarriageReturn() {
        QFETCH(QByteArray, before);
        QFETCH(bool, answered);
        UnitModel unit(PatternedImage(5), kUnit);
        Bytes line(before.begin(), before.end());
        append(line, frame("000", "0D00"));
        // Fed one byte at a time, so the noise and the frame reach the unit through separate
        // calls.
        const auto replies = only(feed(unit, line, 1), UnitEvent::Kind::Reply);
        QCOMPARE(replies.size() == 1, answered);
        QCOMPARE(unit.image().SysData, PatternedImage(5).SysData);
    }

    void noFrameWithoutACarriageReturnFirst() {
        UnitModel unit(PatternedImage(5), kUnit);
        // Complete except for its leading carriage return; the same bytes are sent twice, and only
        // what the unit remembers from the first time makes the second a frame.
        const std::string bare = "=0000D00\r";
        QVERIFY(
            only(unit.receive(Bytes(bare.begin(), bare.end())), UnitEvent::Kind::Reply).empty());
        // The carriage return that ended the noise starts the next frame.
        QCOMPARE(only(unit.receive(Bytes(bare.begin(), bare.end())), UnitEvent::Kind::Reply).size(),
                 std::size_t(1));
    }

    void theEscapeIsUndone() {
        UnitModel unit(PatternedImage(6), kUnit);
        // The bytes 254, 254, 13, 2 travel as 254, 254, 254, 2, 2. Only a 254 directly before a 2
        // may be joined with it, so the first two have to come out unchanged. The final 254 stands
        // right before the terminator and must not swallow it.
        const Bytes table{13, 254, 254, 13, 2, 0, 13, 13, 254, 1, 2, 3, 4, 5, 6, 254};
        // Parameter 9 is DispTable[1]: the display tables start at table 8, in the same order as
        // in the tables reply.
        unit.receive(frame("000", "3510", {0x04, 9}, table));
        QCOMPARE(Bytes(unit.image().DispTable[1].begin(), unit.image().DispTable[1].end()), table);

        // Camera index 13 travels as the parameter 0xFE 0x02.
        CameraRecord record = PatternedImage(7).CamData[0];
        record[4] = 13;
        // Byte 23 stands directly before the fixed pair at 24 and 25, so a 254 here tests that the
        // unit does not join it with what follows.
        record[23] = 254;
        unit.receive(frame("000", "3500", {0x01, 13}, record));
        QCOMPARE(unit.image().CamData[13], record);
    }

    void answersOnlyItsOwnAddress_data() {
        QTest::addColumn<QString>("unitId");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("answered");
        QTest::newRow("000 to 000") << "000"
                                    << "000" << true;
        QTest::newRow("001 to 000") << "000"
                                    << "001" << false;
        QTest::newRow("A/z to A/z") << "A/z"
                                    << "A/z" << true;
        // Addresses are compared with case: a and A are different units.
        QTest::newRow("a/z to A/z") << "A/z"
                                    << "a/z" << false;
    }
    void answersOnlyItsOwnAddress() {
        QFETCH(QString, unitId);
        QFETCH(QString, address);
        QFETCH(bool, answered);
        const std::string id = unitId.toStdString();
        UnitModel unit(PatternedImage(8), {Byte(id[0]), Byte(id[1]), Byte(id[2])});
        const ConfigImage written = PatternedImage(9);
        const auto events = unit.receive(lineOfWrite(written, "338", address.toStdString()));
        // Both directions are checked: the right address stores the whole write, and a wrong one
        // leaves the old content whole, not half replaced.
        QCOMPARE(unit.image().sameTables(written), answered);
        QCOMPARE(unit.image().sameTables(PatternedImage(8)), !answered);
        const auto replies =
            only(unit.receive(frame(address.toStdString(), "0D00")), UnitEvent::Kind::Reply);
        QCOMPARE(replies.size() == 1, answered);
        // The reply opens with the unit's own address, so the reader can tell which unit spoke.
        if (answered)
            QCOMPARE(std::string(replies[0].bytes.begin(), replies[0].bytes.begin() + 4), "=" + id);
    }

    // A frame whose length after undoing the escape is not what its block holds is not stored:
    // a byte 254 followed by a 2 leaves the program as 0xFE 0x02, which the unit reads as a 13.
    void storeRefusesWhatTheLineBlurs_data() {
        QTest::addColumn<int>("which"); // 0 camera trigger 766, 1 camera pair missing,
                                        // 2 table, 3 system
        QTest::newRow("camera with a trigger level of 766") << 0;
        QTest::newRow("camera without its fixed pair") << 1;
        QTest::newRow("table with 254, 2") << 2;
        QTest::newRow("system block with 254, 2") << 3;
    }
    void storeRefusesWhatTheLineBlurs() {
        QFETCH(int, which);
        const ConfigImage before = PatternedImage(10);
        UnitModel unit(before, kUnit);
        CameraRecord record = PatternedImage(11).CamData[2];
        Bytes line;
        if (which == 0) {
            // 254 and 2, low byte first, are 254 + 2 * 256 = 766. On the line they shrink to a
            // single 13, which leaves the record one byte short.
            record[31] = 254;
            record[32] = 2;
            line = frame("000", "3500", {0x01, 2}, record);
        } else if (which == 1) {
            // The opposite case: with zeros in place of the pair nothing is joined, so the record
            // arrives one byte too long.
            record[24] = record[25] = 0;
            line = frame("000", "3500", {0x01, 2}, record);
        } else if (which == 2) {
            // Sixteen bytes go out and fifteen are left once 254, 2 has become 13.
            const Bytes table{1, 254, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
            line = frame("000", "3510", {0x04, 0}, table);
        } else {
            Bytes system(kSysDataSize, 7);
            system[40] = 254;
            system[41] = 2;
            line = frame("000", "3558", {0x02, 0x00}, system);
        }
        const auto logs = only(unit.receive(line), UnitEvent::Kind::Log);
        // One refusal makes one log entry, and the old content stays as it was, with no part of
        // the frame stored.
        QCOMPARE(logs.size(), std::size_t(1));
        QVERIFY2(logs[0].text.find("not stored") != std::string::npos, logs[0].text.c_str());
        QVERIFY(unit.image().sameTables(before));
    }

    // The last two characters of the code are the key number in hexadecimal. A number that belongs
    // to no key is still logged, with a note in place of the name.
    void keyPressesAreLogged_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("logged");
        QTest::newRow("camera 10") << "000A"
                                   << "key 0x0A \"10\"";
        QTest::newRow("Mov B") << "0021"
                               << "key 0x21 \"Mov B\"";
        QTest::newRow("Print Log") << "00FD"
                                   << "key 0xFD \"Print Log\"";
        QTest::newRow("no such key") << "0037"
                                     << "key 0x37 (no key of the keyboard)";
    }
    void keyPressesAreLogged() {
        QFETCH(QString, code);
        QFETCH(QString, logged);
        UnitModel unit(PatternedImage(12), kUnit);
        const auto events = unit.receive(frame("000", code.toStdString()));
        const auto logs = only(events, UnitEvent::Kind::Log);
        QCOMPARE(logs.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(logs[0].text), logged);
        // A key press asks for nothing back, so it must not produce a reply.
        QVERIFY(only(events, UnitEvent::Kind::Reply).empty());
    }

    // These lines open with a single carriage return, which is enough to start a frame; the two
    // that frame sends are not required.
    void oddFramesAreIgnored_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("camera code 09") << QByteArray("\r=0000E09\r");
        QTest::newRow("request with a tail") << QByteArray("\r=0000D00x\r");
        QTest::newRow("unknown command") << QByteArray("\r=0007777\r");
        QTest::newRow("no address") << QByteArray("\r0D00\r");
        // Tables are numbered 0 to 14, the 15 that a tables reply carries, so 15 is one too many.
        QTest::newRow("table 15") << QByteArray("\r=0003510\x04\x0F" + QByteArray(16, 'a') + "\r");
        // The 32 bytes fill two tables. Table 14 exists but the second would be 15, so the start
        // alone being valid is not enough.
        QTest::newRow("3520 past the last table")
            << QByteArray("\r=0003520\x04\x0E" + QByteArray(32, 'a') + "\r");
        // A write carries the plain camera index, 0 to 15, so 0x10 is out of range here, although
        // a read request uses 10 for index 15.
        QTest::newRow("camera 16")
            << QByteArray("\r=0003500\x01\x10" + QByteArray(136, 'a') + "\r");
        QTest::newRow("camera kind wrong")
            << QByteArray("\r=0003500\x04\x01" + QByteArray(136, 'a') + "\r");
    }
    void oddFramesAreIgnored() {
        QFETCH(QByteArray, line);
        const ConfigImage before = PatternedImage(13);
        UnitModel unit(before, kUnit);
        const auto events = unit.receive(Bytes(line.begin(), line.end()));
        QVERIFY(only(events, UnitEvent::Kind::Reply).empty());
        // An odd frame is not dropped in silence: it leaves one log entry, while the tables stay
        // unchanged.
        QCOMPARE(only(events, UnitEvent::Kind::Log).size(), std::size_t(1));
        QVERIFY(unit.image().sameTables(before));
    }

    void anOverlongRunIsDroppedAndTheNextFrameTaken() {
        UnitModel unit(PatternedImage(14), kUnit);
        // One carriage return opens a frame that then runs on for three times the greatest length
        // without an end.
        Bytes line(1 + 3 * UnitModel::kMaxFrameLength, 'x');
        line.front() = 13;
        // The carriage returns in front of this frame end the overlong run and start afresh, so
        // the request is answered as usual.
        append(line, frame("000", "0D00"));
        QCOMPARE(only(feed(unit, line, 100), UnitEvent::Kind::Reply).size(), std::size_t(1));
    }

    void faultsChangeOnlyTheAnswers_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("length"); // -1: no reply
        QTest::addColumn<int>("delay");
        // Camera 6 also has a short reply of 20 set below, but silence wins and there is no reply
        // at all.
        QTest::newRow("silent") << "0E05" << true << -1 << 0;
        QTest::newRow("short camera 6") << "0E05" << false << 20 << 0;
        QTest::newRow("other camera whole") << "0E06" << false << 141 << 0;
        // A reply cut to 0 is still a reply event, one without bytes; -1 stands for no event.
        QTest::newRow("short tables, none at all") << "0F00" << false << 0 << 0;
        QTest::newRow("late system") << "0D00" << false << 109 << 3000;
    }
    void faultsChangeOnlyTheAnswers() {
        QFETCH(QString, code);
        QFETCH(bool, silent);
        QFETCH(int, length);
        QFETCH(int, delay);
        UnitFaults faults;
        faults.silent = silent;
        faults.shortReply[ReplyBlock::cameraBlock(5)] = 20;
        faults.shortReply[ReplyBlock::tablesBlock()] = 0;
        faults.late[ReplyBlock::systemBlock()] = std::chrono::milliseconds(3000);
        const ConfigImage image = PatternedImage(15);
        UnitModel faulty(image, kUnit, faults);
        UnitModel sound(image, kUnit);

        const auto replies =
            only(faulty.receive(frame("000", code.toStdString())), UnitEvent::Kind::Reply);
        QCOMPARE(replies.empty(), length < 0);
        if (length >= 0) {
            QCOMPARE(int(replies[0].bytes.size()), length);
            const Bytes whole = replyTo(sound, code.toStdString());
            // A cut reply is the beginning of the sound one, so the characters that do arrive are
            // correct.
            QCOMPARE(replies[0].bytes, Bytes(whole.begin(), whole.begin() + length));
            QCOMPARE(replies[0].delay.count(), delay);
        }
        // Stores still work under every fault.
        const ConfigImage written = PatternedImage(16);
        // The write uses firmware 338, which leaves no camera out, so the unit must end up with
        // the whole image.
        faulty.receive(lineOfWrite(written));
        QVERIFY(faulty.image().sameTables(written));
    }

    // A unit answering at the line's pace: the reply is the sound one with the extra characters
    // behind it, after the answer delay, unless a late fault names the block.
    void answeringAddsDelayAndExtraCharacters_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("delay");
        QTest::newRow("camera, 20 more") << "0E0A" << 20 << 200;
        QTest::newRow("tables, 1 more") << "0F00" << 1 << 200;
        // The late fault takes the place of the answer delay and is not added to it: 3000 ms, not
        // 3200.
        QTest::newRow("system late, none more") << "0D00" << 0 << 3000;
    }
    void answeringAddsDelayAndExtraCharacters() {
        QFETCH(QString, code);
        QFETCH(int, extra);
        QFETCH(int, delay);
        UnitFaults faults;
        faults.late[ReplyBlock::systemBlock()] = std::chrono::milliseconds(3000);
        const ConfigImage image = PatternedImage(17);
        UnitModel answering(image, kUnit, faults, {std::chrono::milliseconds(200), extra});
        UnitModel sound(image, kUnit);
        const auto replies =
            only(answering.receive(frame("000", code.toStdString())), UnitEvent::Kind::Reply);
        // No pause is given to the unit, so the extra characters belong to the same reply instead
        // of following as a second one.
        QCOMPARE(replies.size(), std::size_t(1));
        Bytes expected = replyTo(sound, code.toStdString());
        expected.insert(expected.end(), std::size_t(extra), UnitModel::kExtraFill);
        QCOMPARE(replies[0].bytes, expected);
        QCOMPARE(replies[0].delay.count(), delay);
    }

    // With a silence before the trailing characters they follow as a reply of their own, with
    // the same delay and the silence before them; the reply before them ends at the last
    // position read. A short reply that stops before them, and garbage, have none.
    void trailingCharactersAfterASilence_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("length"); // of the first reply
        QTest::addColumn<int>("trailer");
        QTest::newRow("camera") << "0E0A" << 141 << 20;
        QTest::newRow("tables") << "0F00" << 248 << 20;
        // The cut counts the trailing characters too: the full reply is 109 + 20 = 129, and a
        // limit of 114 leaves 109 and then 5.
        QTest::newRow("system cut inside the trailing characters") << "0D00" << 109 << 5;
        QTest::newRow("camera 1 cut before them") << "0E00" << 100 << 0;
        // Garbage is half of the reply with its trailing characters: (141 + 20) / 2 = 80, rounded
        // down.
        QTest::newRow("garbage for camera 2") << "0E01" << 80 << 0;
    }
    void trailingCharactersAfterASilence() {
        QFETCH(QString, code);
        QFETCH(int, length);
        QFETCH(int, trailer);
        UnitFaults faults;
        faults.shortReply[ReplyBlock::systemBlock()] = 114;
        faults.shortReply[ReplyBlock::cameraBlock(0)] = 100;
        faults.garbage.insert(ReplyBlock::cameraBlock(1));
        const ConfigImage image = PatternedImage(18);
        UnitModel answering(image, kUnit, faults, {200ms, 20, 150ms});
        const auto replies =
            only(answering.receive(frame("000", code.toStdString())), UnitEvent::Kind::Reply);
        QCOMPARE(replies.size(), std::size_t(trailer > 0 ? 2 : 1));
        QCOMPARE(int(replies[0].bytes.size()), length);
        QCOMPARE(replies[0].delay, 200ms);
        // The silence belongs to the trailing characters alone; the first reply must start right
        // after its delay.
        QCOMPARE(replies[0].pauseBefore, 0ms);
        // The garbage row is left out, since random characters have nothing to be compared with.
        if (code != "0E01") {
            UnitModel sound(image, kUnit);
            const Bytes whole = replyTo(sound, code.toStdString());
            QCOMPARE(replies[0].bytes, Bytes(whole.begin(), whole.begin() + length));
        }
        if (trailer == 0)
            return;
        QCOMPARE(replies[1].bytes, Bytes(std::size_t(trailer), UnitModel::kExtraFill));
        // The delay is the same as for the first reply, so the gap between the two comes from
        // pauseBefore alone.
        QCOMPARE(replies[1].delay, 200ms);
        QCOMPARE(replies[1].pauseBefore, 150ms);
        // The first reply's text already announces the trailing part, with the count left after
        // any cut.
        QVERIFY2(replies[0].text.find("the last " + std::to_string(trailer) +
                                      " after a silence of 150 ms") != std::string::npos,
                 replies[0].text.c_str());
    }
};

// As the tests need no event loop, this main makes no application object.
QTEST_APPLESS_MAIN(TestUnitModel)
#include "tst_unitmodel.moc"
