#include "image/FactoryDefaults.h"
#include "image/SystemLayout.h"
#include "link/SerialLink.h"
#include "link/Timing.h"
#include "support/FakeSerialPort.h"
#include "support/RecordingObserver.h"
#include "support/VirtualClock.h"
#include "transfer/CommandSet.h"
#include "transfer/SiteScan.h"

#include <QTest>

#include <cctype>
#include <map>
#include <optional>
#include <random>

using namespace qorzul;
using namespace std::chrono_literals;

namespace {

// A request and its address: two resync terminators, "=XYZ0D00" and the terminator, each with its
// 10 ms, and the 100 ms resync.
constexpr Clock::Duration kRequestTime = 210ms;
// An address where one unit answers: its system and its camera 1 request, each with the whole
// reply wait.
constexpr Clock::Duration kUnitTime = 2 * (kRequestTime + 2500ms);

// What the replies hold in positions 1 to 8: the request's header, eight fixed characters that
// are not it, or eight random ones.
enum class Start { Header, Fixed, Random };

const char* startName(Start start) {
    switch (start) {
    case Start::Header:
        return "header";
    case Start::Fixed:
        return "fixed start";
    case Start::Random:
        return "random start";
    }
    return "";
}

// A unit of the site: its model and video standard, and how it answers. Faults touch the system
// reply only, unless named.
struct SiteUnit {
    std::string model = "16VK";
    bool ntsc = true;
    Clock::Duration delay = 200ms; // from the request to its first character
    int extra = 20;                // characters past the last position each request reads
    std::optional<std::size_t> shortSystem{};    // only this many characters of the system reply
    bool garbageSystem = false;                  // random characters, half as many as the reply
    std::optional<Clock::Duration> lateSystem{}; // the system answer after this long
    std::optional<Clock::Duration> lateCamera{}; // the camera answers after this long
};

// A unit's whole system reply with the request's header in front, as the old units send it.
Bytes systemReply(const std::string& address, const std::string& model) {
    Bytes reply = BytesOf("=" + address + "0D00");
    const ConfigImage image = factoryDefaultsImage(model, true, clockFieldsFrom(2024, 3, 5, 23, 5));
    reply.insert(reply.end(), image.SysData.begin(), image.SysData.end());
    return reply;
}

// Something on the line that sends without being asked: random characters from the start, at the
// line's pace or as fast as a network or pseudo-terminal brings them.
enum class Flood { None, LineRate, Fast };

// The conditions of the line that every case is run under. An echo of what the program sends
// would be one more.
struct Line {
    Start start = Start::Header;
};

// Units on one line: each answers the requests of its own address at the line's pace, one
// character every character time, so that two units of one address mix their characters.
class Site {
public:
    std::multimap<std::string, SiteUnit> units;
    std::map<std::string, std::size_t> noise; // an address answered by this many random characters
    std::map<std::string, Bytes> odd;         // an address answered by these to every request
    Flood flood = Flood::None;
    Line line;
    std::function<void(const Bytes& body)> watch; // told each frame before the units take it

    void attach(FakeSerialPort& port) {
        port.onFrame([this, &port](const Bytes& body) {
            if (watch)
                watch(body);
            answer(port, body);
        });
        if (flood == Flood::None)
            return;
        // Longer than the scan of the first address and the wait for a quiet line take.
        const bool fast = flood == Flood::Fast;
        const Clock::Duration step = fast ? Clock::Duration(10ms) : Clock::Duration(kCharacterTime);
        for (Clock::Duration at{}; at < 12s; at += step)
            port.arrive(random(fast ? 100 : 1), at);
    }

private:
    Bytes random(std::size_t count) {
        Bytes bytes(count);
        for (Byte& b : bytes)
            b = Byte(m_engine() & 0xFF);
        return bytes;
    }

    Bytes replyStart(const std::string& address, const std::string& code) {
        switch (line.start) {
        case Start::Header:
            return BytesOf("=" + address + code);
        case Start::Fixed:
            return BytesOf("#QOR#ACK");
        case Start::Random:
            return random(8);
        }
        return {};
    }

    static Bytes data(const SiteUnit& unit, const std::string& code) {
        const ConfigImage image =
            factoryDefaultsImage(unit.model, unit.ntsc, clockFieldsFrom(2024, 3, 5, 23, 5));
        if (code == kRequestSystemCode)
            return Bytes(image.SysData.begin(), image.SysData.end());
        // Camera 1's record as the unit sends it, its first fixed pair one character.
        const CameraRecord& record = image.CamData[0];
        Bytes bytes(record.begin(), record.begin() + 24);
        bytes.push_back(13);
        bytes.insert(bytes.end(), record.begin() + 26, record.begin() + 134);
        return bytes;
    }

    static void send(FakeSerialPort& port, const Bytes& reply, Clock::Duration at) {
        for (Byte b : reply) {
            port.arrive(Bytes{b}, at);
            at += kCharacterTime;
        }
    }

    void answer(FakeSerialPort& port, const Bytes& body) {
        const std::string address(body.begin() + 1, body.begin() + 4);
        const std::string code(body.begin() + 4, body.end());
        if (const auto n = noise.find(address); n != noise.end())
            return send(port, random(n->second), 200ms);
        if (const auto o = odd.find(address); o != odd.end())
            return send(port, o->second, 200ms);
        const bool system = code == kRequestSystemCode;
        const auto [first, last] = units.equal_range(address);
        for (auto it = first; it != last; ++it) {
            const SiteUnit& unit = it->second;
            Bytes reply = replyStart(address, code);
            const Bytes held = data(unit, code);
            reply.insert(reply.end(), held.begin(), held.end());
            reply.insert(reply.end(), std::size_t(unit.extra), 0);
            if (system && unit.garbageSystem)
                reply = random(reply.size() / 2);
            if (system && unit.shortSystem)
                reply.resize(*unit.shortSystem);
            Clock::Duration delay = unit.delay;
            if (system && unit.lateSystem)
                delay = *unit.lateSystem;
            if (!system && unit.lateCamera)
                delay = *unit.lateCamera;
            send(port, reply, delay);
        }
    }

    std::minstd_rand m_engine{7};
};

struct Fixture {
    ModeSettings mode;
    VirtualClock clock;
    FakePorts ports{clock};
    SerialLink link{mode, ports.factory(), clock, [](int) { return std::string("/dev/fake"); }};
    Site site;
    RecordingObserver observer;

    Fixture() {
        mode.UnitId = {'Q', 'Q', 'Q'};
        link.OpenPort(1, "1200");
    }
    // The site is attached here; a test that scans itself attaches it first.
    ScanResult scan(const std::vector<UnitAddress>& addresses,
                    Clock::Duration wait = SiteScan::kPresenceWait) {
        site.attach(ports[1]);
        return SiteScan::scan(link, mode, addresses, wait, observer);
    }
};

UnitAddress address(const std::string& text) {
    return *SiteScan::parseAddress(text);
}

std::vector<UnitAddress> addresses(std::initializer_list<const char*> texts) {
    std::vector<UnitAddress> all;
    for (const char* text : texts)
        all.push_back(address(text));
    return all;
}

// "001 Unit 16VK NTSC", "000 Unit 16VK NTSC late", "007 Shared": what a finding says, in the
// order the findings were made.
QStringList summary(const ScanResult& result) {
    QStringList lines;
    for (const ScanFinding& f : result.findings) {
        QString line = QString::fromStdString(f.addressText());
        switch (f.kind) {
        case ScanFinding::Kind::Unit:
            line += " Unit " + QString::fromStdString(f.model) + (f.isNtsc ? " NTSC" : " PAL") +
                    (f.answersLate ? " late" : "");
            break;
        case ScanFinding::Kind::Shared:
            line += " Shared";
            break;
        case ScanFinding::Kind::Short:
            line += " Short";
            break;
        case ScanFinding::Kind::Noise:
            line += " Noise";
            break;
        case ScanFinding::Kind::Flood:
            line += " Flood";
            break;
        case ScanFinding::Kind::Late:
            line += " Late";
            break;
        }
        lines << line;
    }
    return lines;
}

// The frames the scan sent, "=0010D00" as "0010D00".
QStringList framesOf(const FakeSerialPort& port) {
    QStringList frames;
    for (const Bytes& body : FrameBodies(port.written()))
        frames << QString::fromLatin1(reinterpret_cast<const char*>(body.data()) + 1,
                                      qsizetype(body.size()) - 1);
    return frames;
}

// One case of the line's table: the site, what is asked, and what the scan must show.
struct SiteCase {
    const char* name;
    std::multimap<std::string, SiteUnit> units;
    std::map<std::string, std::size_t> noise;
    std::map<std::string, Bytes> odd;
    Flood flood = Flood::None;
    std::vector<UnitAddress> asked;
    QStringList found;                  // the findings, in order
    std::optional<QStringList> without; // where they differ without the header
    QString said;                       // what the first finding that is no unit says, in part
    // On a line that echoes: a unit answers while the next address is being asked.
    bool talksOverTheNextRequest = false;
};

const std::vector<SiteCase>& siteCases() {
    const auto tenAnd = [](const char* more) {
        std::vector<UnitAddress> all = SiteScan::numericRange(0, 9);
        all.push_back(address(more));
        return all;
    };
    Bytes noModel = systemReply("003", "16VK");
    noModel[8 + sys::kModel] = 0;
    Bytes twoReplies = systemReply("003", "16VK");
    twoReplies.push_back(0);
    const Bytes second = systemReply("003", "16VK");
    twoReplies.insert(twoReplies.end(), second.begin(), second.end());
    static const std::vector<SiteCase> cases{
        {"three units and two at one address",
         {{"001", {}},
          {"004", {"9VK", false}},
          {"007", {}},
          {"007", {"9VK", true, 300ms, 5}},
          {"A07", {"16VK", false}}},
         {},
         {},
         Flood::None,
         tenAnd("A07"),
         {"001 Unit 16VK NTSC", "004 Unit 9VK PAL", "007 Shared", "A07 Unit 16VK PAL"},
         {},
         "two units may share address 007 (its camera 1 reply held 64 characters more"},
        {"two units of one address with the same settings",
         {{"005", {}}, {"005", {}}},
         {},
         {},
         Flood::None,
         addresses({"004", "005", "006"}),
         {"005 Shared"},
         {},
         "two units may share address 005"},
        {"one unit at 003 of 000 to 099",
         {{"003", {}}},
         {},
         {},
         Flood::None,
         SiteScan::numericRange(0, 99),
         {"003 Unit 16VK NTSC"},
         {},
         {}},
        {"a short system reply",
         {{"000", {.shortSystem = 50}}},
         {},
         {},
         Flood::None,
         addresses({"000", "001"}),
         {"000 Short"},
         {},
         "the answer from 000 was too short: 50 of the 109 characters of its system reply"},
        {"random characters at another line speed, half a reply",
         {{"000", {.garbageSystem = true}}},
         {},
         {},
         Flood::None,
         addresses({"000", "001"}),
         {"000 Short"},
         {},
         "the answer from 000 was too short: 64 of the 109"},
        {"random characters, as many as a reply",
         {},
         {{"000", 129}},
         {},
         Flood::None,
         addresses({"000", "001"}),
         {"000 Noise"},
         {},
         "the answer from 000 holds characters no unit at 1200 baud sends"},
        {"a unit after random characters",
         {{"002", {}}},
         {{"001", 200}},
         {},
         Flood::None,
         addresses({"000", "001", "002"}),
         {"001 Noise", "002 Unit 16VK NTSC"},
         {},
         "the answer from 001 holds characters no unit at 1200 baud sends"},
        {"another address's system reply to every request",
         {},
         {},
         {{"003", systemReply("013", "16VK")}},
         Flood::None,
         addresses({"002", "003", "004"}),
         {"003 Short"},
         {},
         "the answer from 003 was too short: 109 of the 141 characters of its camera 1 reply"},
        {"a system reply naming no model to every request",
         {},
         {},
         {{"003", noModel}},
         Flood::None,
         addresses({"002", "003", "004"}),
         {"003 Noise"},
         {},
         "its model byte is 0x00, which no model has"},
        {"two system replies with a character between to every request",
         {},
         {},
         {{"003", twoReplies}},
         Flood::None,
         addresses({"002", "003", "004"}),
         {"003 Noise"},
         {},
         "its camera 1 reply held 78 characters past the last position read and its system reply "
         "110"},
        {"a line that never stops, at the line's speed",
         {{"000", {}}},
         {},
         {},
         Flood::LineRate,
         addresses({"000", "001", "002"}),
         {"000 Flood"},
         {},
         "something keeps sending on the line at 000"},
        {"a line that never stops, faster than the line",
         {{"000", {}}},
         {},
         {},
         Flood::Fast,
         addresses({"000", "001", "002"}),
         {"000 Flood"},
         {},
         "something keeps sending on the line at 000"},
        {"a unit that answers its system request after 1000 ms",
         {{"000", {.lateSystem = 1000ms}}},
         {},
         {},
         Flood::None,
         SiteScan::numericRange(0, 9),
         {"000 Unit 16VK NTSC late"},
         {},
         {},
         true},
        {"a unit that answers late at the last address asked",
         {{"009", {.lateSystem = 1000ms}}},
         {},
         {},
         Flood::None,
         SiteScan::numericRange(0, 9),
         {"009 Unit 16VK NTSC late"},
         {},
         {}},
        {"a unit that answers its camera request after 1000 ms",
         {{"004", {.lateCamera = 1000ms}}},
         {},
         {},
         Flood::None,
         SiteScan::numericRange(0, 9),
         {"004 Unit 16VK NTSC late"},
         {},
         {}},
        {"a late unit whose answer runs into the next unit's",
         {{"000", {.lateSystem = 800ms}}, {"001", {"9VK", false}}},
         {},
         {},
         Flood::None,
         SiteScan::numericRange(0, 4),
         {"001 Unit 9VK PAL", "000 Unit 16VK NTSC late"},
         {},
         {}},
        {"a unit that answers later than a read waits",
         {{"000", {.lateSystem = 3000ms}}},
         {},
         {},
         Flood::None,
         SiteScan::numericRange(0, 9),
         {"000 Late"},
         QStringList{"001 Late"},
         "came after its wait"},
    };
    return cases;
}

} // namespace

Q_DECLARE_METATYPE(Bytes)

class TestSiteScan : public QObject {
    Q_OBJECT

private slots:
    // Every case of the site under each kind of reply start: exactly the units on the line, a
    // shared address as such, and a fault of the line named at the address it came from; never
    // another result told as a unit.
    void eachCaseOfTheLine_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("echo");
        for (bool echo : {false, true})
            for (Start start : {Start::Header, Start::Fixed, Start::Random})
                for (std::size_t i = 0; i < siteCases().size(); ++i)
                    QTest::addRow("%s, %s%s", siteCases()[i].name, startName(start),
                                  echo ? ", echoing line" : "")
                        << int(i) << int(start) << echo;
    }
    void eachCaseOfTheLine() {
        QFETCH(int, index);
        QFETCH(int, start);
        QFETCH(bool, echo);
        const SiteCase& c = siteCases()[std::size_t(index)];
        Fixture f;
        if (echo)
            f.ports[1].echoWrites(kCharacterTime);
        f.site.units = c.units;
        f.site.noise = c.noise;
        f.site.odd = c.odd;
        f.site.flood = c.flood;
        f.site.line.start = Start(start);

        const ScanResult result = f.scan(c.asked);

        QCOMPARE(!result.result.ok, echo && c.talksOverTheNextRequest);
        if (!result.result.ok) {
            // A unit that answers after the presence wait talks while the next address goes out,
            // and the echo shows it: the scan says so, and the longest wait finds the unit.
            QVERIFY2(QString::fromStdString(result.result.message.english())
                         .contains("a unit answering while qorzul was still sending"),
                     result.result.message.english().c_str());
            QVERIFY2(QString::fromStdString(result.result.message.english())
                         .contains("a wait of 2500 ms"),
                     result.result.message.english().c_str());
            Fixture again;
            again.ports[1].echoWrites(kCharacterTime);
            again.site.units = c.units;
            again.site.line.start = Start(start);
            const ScanResult longer = again.scan(c.asked, kReplyWait);
            QVERIFY2(longer.result.ok, longer.result.message.english().c_str());
            QCOMPARE(summary(longer).filter(" Unit ").size(), c.units.size());
            return;
        }
        QVERIFY2(result.result.ok, result.result.message.english().c_str());
        const QStringList expected =
            Start(start) != Start::Header && c.without ? *c.without : c.found;
        QCOMPARE(summary(result), expected);
        if (!c.said.isEmpty()) {
            const auto fault = std::find_if(result.findings.begin(), result.findings.end(),
                                            [](const ScanFinding& s) { return s.isFault(); });
            QVERIFY(fault != result.findings.end());
            QVERIFY2(QString::fromStdString(fault->text.english()).contains(c.said),
                     fault->text.english().c_str());
        }
        // The line test tells each fault as a sentence of its own: the scan's line with a capital
        // and a full stop.
        for (const ScanFinding& finding : result.findings) {
            if (!finding.isFault())
                continue;
            std::string sentence = finding.text.english();
            sentence[0] = char(std::toupper(static_cast<unsigned char>(sentence[0])));
            QCOMPARE(finding.sentence.english(), sentence + ".");
        }
        QCOMPARE(result.flooded, c.flood != Flood::None);
        QCOMPARE(result.asked, c.flood != Flood::None ? 1 : int(c.asked.size()));
        QCOMPARE(f.mode.UnitId, (UnitAddress{'Q', 'Q', 'Q'}));
    }

    // A scan of a site that holds nothing odd asks each address once for its system block and each
    // that answers once more for camera 1's, takes each answer whole, gives an empty address only
    // the presence wait, and tells how soon each unit answered.
    void asksEachAddressOnceAndEachUnitTwice_data() {
        QTest::addColumn<int>("start");
        for (Start start : {Start::Header, Start::Fixed, Start::Random})
            QTest::addRow("%s", startName(start)) << int(start);
    }
    void asksEachAddressOnceAndEachUnitTwice() {
        QFETCH(int, start);
        Fixture f;
        f.site.line.start = Start(start);
        f.site.units = {{"001", {}}, {"004", {"9VK", false}}, {"007", {}}, {"007", {}}};
        const std::vector<UnitAddress> asked = SiteScan::numericRange(0, 9);
        const ScanResult result = f.scan(asked);

        QCOMPARE(summary(result),
                 (QStringList{"001 Unit 16VK NTSC", "004 Unit 9VK PAL", "007 Shared"}));
        QCOMPARE(result.units(), 2);
        QCOMPARE(result.faults(), 1);
        QCOMPARE(framesOf(f.ports[1]),
                 (QStringList{"0000D00", "0010D00", "0010E00", "0020D00", "0030D00", "0040D00",
                              "0040E00", "0050D00", "0060D00", "0070D00", "0070E00", "0080D00",
                              "0090D00"}));
        // After the last address, the rest of its reply wait: a late answer may still come.
        QCOMPARE(f.clock.elapsed(),
                 Clock::Duration(7 * (kRequestTime + SiteScan::kPresenceWait) + 3 * kUnitTime +
                                 (2500ms - SiteScan::kPresenceWait)));
        QCOMPARE(SiteScan::duration(10, SiteScan::kPresenceWait) +
                     3 * SiteScan::unitExtra(SiteScan::kPresenceWait),
                 f.clock.elapsed());
        QCOMPARE(SiteScan::unitDuration(), Clock::Duration(kUnitTime));
        // The first character came 190 ms after the terminator's pause; it is seen within one
        // character time.
        QVERIFY(result.findings[0].answerStart >= 190ms);
        QVERIFY(result.findings[0].answerStart < 190ms + 8334us);
        QCOMPARE(f.observer.events.back(), std::string("100"));
    }

    // A late answer placed costs the addresses asked again with the whole wait, and nothing of it
    // is taken for the address it ran into: the address after it is asked again on a quiet line.
    void aLateAnswerIsPlacedByAskingAgain_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("frames");
        // The first answer came in 002's request: with the header it names 000, without it 000 and
        // 001 were asked within the reply wait before it.
        QTest::addRow("header") << int(Start::Header)
                                << QStringList{"0000D00", "0010D00", "0020D00", "0000D00",
                                               "0000E00", "0020D00", "0030D00"};
        QTest::addRow("random start")
            << int(Start::Random) << QStringList{"0000D00", "0010D00", "0020D00", "0000D00",
                                                 "0000E00", "0010D00", "0020D00", "0030D00"};
    }
    void aLateAnswerIsPlacedByAskingAgain() {
        QFETCH(int, start);
        QFETCH(QStringList, frames);
        Fixture f;
        f.site.line.start = Start(start);
        f.site.units = {{"000", {.lateSystem = 1000ms}}};
        const ScanResult result = f.scan(SiteScan::numericRange(0, 3));
        QCOMPARE(summary(result), QStringList{"000 Unit 16VK NTSC late"});
        // The unit's 1000 ms run from its terminator, the answer's from the end of its pause.
        const QString said = QString::fromStdString(result.findings[0].text.english());
        QVERIFY2(said.startsWith("000  QOR-16VK  NTSC  answered after 991 ms, later than the "
                                 "scan's wait of 350 ms: found when asked again"),
                 qPrintable(said));
        QCOMPARE(framesOf(f.ports[1]), frames);
    }

    // A unit that starts its answers only after the presence wait is found when asked again with
    // the whole reply wait, and said to answer late; a wait long enough finds it at once.
    void aLongerWaitFindsALateUnitAtOnce_data() {
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("frames");
        // Its answer comes in 004's wait, and no camera answer follows it there: 003 and 004
        // are asked again.
        QTest::addRow("default wait")
            << 350 << QStringList{"003 Unit 16VK NTSC late"}
            << QStringList{"0030D00", "0040D00", "0040E00", "0030D00", "0030E00", "0040D00"};
        QTest::addRow("a longer wait") << 700 << QStringList{"003 Unit 16VK NTSC"}
                                       << QStringList{"0030D00", "0030E00", "0040D00"};
    }
    void aLongerWaitFindsALateUnitAtOnce() {
        QFETCH(int, waitMs);
        QFETCH(QStringList, found);
        QFETCH(QStringList, frames);
        Fixture f;
        f.site.line.start = Start::Random;
        f.site.units = {{"003", {.delay = 600ms}}};
        const ScanResult result =
            f.scan(addresses({"003", "004"}), std::chrono::milliseconds(waitMs));
        QCOMPARE(summary(result), found);
        QCOMPARE(framesOf(f.ports[1]), frames);
    }

    // A stop asked for while an address is asked ends the scan after that address: its answers
    // are taken whole and listed, no later address is asked.
    void aStopEndsTheScanBetweenAddresses() {
        Fixture f;
        f.site.units = {{"001", {}}, {"002", {"9VK", false}}};
        bool stop = false;
        f.site.watch = [&](const Bytes& body) { stop = stop || body == BytesOf("=0010D00"); };
        f.site.attach(f.ports[1]);
        const ScanResult result =
            SiteScan::scan(f.link, f.mode, SiteScan::numericRange(0, 9), SiteScan::kPresenceWait,
                           f.observer, {}, [&] { return stop; });
        QVERIFY(result.result.ok);
        QVERIFY(result.stopped);
        QCOMPARE(result.asked, 2);
        QCOMPARE(summary(result), QStringList{"001 Unit 16VK NTSC"});
        QCOMPARE(framesOf(f.ports[1]), (QStringList{"0000D00", "0010D00", "0010E00"}));
        QCOMPARE(f.mode.UnitId, (UnitAddress{'Q', 'Q', 'Q'}));
    }

    void addressesOfTheLists_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addRow("digits") << "007" << true;
        QTest::addRow("every kind of character") << "a/," << true;
        QTest::addRow("space") << "A 7" << true;
        QTest::addRow("too short") << "07" << false;
        QTest::addRow("too long") << "0007" << false;
        QTest::addRow("not in the lists") << "0#7" << false;
    }
    void addressesOfTheLists() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(SiteScan::parseAddress(text.toStdString()).has_value(), valid);
    }

    void rangesRunOverDigits() {
        const auto range = SiteScan::numericRange(98, 101);
        QCOMPARE(range.size(), std::size_t(4));
        QCOMPARE(range.front(), address("098"));
        QCOMPARE(range.back(), address("101"));
        QCOMPARE(SiteScan::numericRange(0, 99).size(), std::size_t(100));
        // A hundred empty addresses at the default wait: about a minute, with the rest of the
        // reply wait after the last.
        QCOMPARE(SiteScan::duration(100, SiteScan::kPresenceWait), Clock::Duration(56s + 2150ms));
        QCOMPARE(SiteScan::duration(0, SiteScan::kPresenceWait), Clock::Duration(0s));
        QCOMPARE(SiteScan::duration(2, 2500ms), Clock::Duration(2 * 2710ms));
    }

    void noPortNoScan() {
        Fixture f;
        f.mode.LinkOpen = false;
        const ScanResult result = f.scan(addresses({"001"}));
        QVERIFY(!result.result.ok);
        QVERIFY(f.ports[1].written().empty());
    }
};

QTEST_GUILESS_MAIN(TestSiteScan)
#include "tst_sitescan.moc"
