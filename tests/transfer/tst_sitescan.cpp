#include "image/FactoryDefaults.h"
#include "link/SerialLink.h"
#include "support/FakeSerialPort.h"
#include "support/RecordingObserver.h"
#include "support/VirtualClock.h"
#include "transfer/SiteScan.h"

#include <QTest>

#include <map>

using namespace qorzul;
using namespace std::chrono_literals;

namespace {

// A request and its address: two resync terminators, "=XYZ0D00" and the terminator, each with its
// 10 ms, and the 100 ms resync.
constexpr Clock::Duration kRequestTime = 210ms;

// A unit of the site: its model and video standard, and how soon it answers.
struct SiteUnit {
    std::string model;
    bool ntsc = true;
    Clock::Duration delay = 200ms;
};

Bytes systemReply(const std::string& address, const SiteUnit& unit) {
    Bytes reply = BytesOf("=" + address + "0D00");
    const ConfigImage image =
        factoryDefaultsImage(unit.model, unit.ntsc, clockFieldsFrom(2024, 3, 5, 23, 5));
    reply.insert(reply.end(), image.SysData.begin(), image.SysData.end());
    return reply;
}

// Two replies sent at once, their characters taken by turns as the line mixes them.
Bytes interleaved(const Bytes& a, const Bytes& b) {
    Bytes mixed;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i < a.size())
            mixed.push_back(a[i]);
        if (i < b.size())
            mixed.push_back(b[i]);
    }
    return mixed;
}

// Units on one line: each answers the system request of its own address; two at one address both
// answer, one behind the other or mixed.
struct Site {
    std::multimap<std::string, SiteUnit> units;
    bool mixed = false;
    std::map<std::string, Bytes> odd; // an address that answers with these characters instead

    void answer(FakeSerialPort& port, const Bytes& body) {
        const std::string address(body.begin() + 1, body.begin() + 4);
        if (auto o = odd.find(address); o != odd.end())
            return port.arrive(o->second, 200ms);
        const auto [first, last] = units.equal_range(address);
        Bytes all;
        Clock::Duration delay{};
        for (auto it = first; it != last; ++it) {
            const Bytes reply = systemReply(address, it->second);
            all = mixed ? interleaved(all, reply)
                        : (all.insert(all.end(), reply.begin(), reply.end()), all);
            delay = it->second.delay;
        }
        if (!all.empty())
            port.arrive(all, delay);
    }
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
        ports[1].onFrame([this](const Bytes& body) { site.answer(ports[1], body); });
    }
    ScanResult scan(const std::vector<UnitAddress>& addresses,
                    Clock::Duration wait = SiteScan::kPresenceWait) {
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

// "001 Unit 16VK NTSC", "007 Shared": what a finding says, for comparing lists.
QStringList summary(const ScanResult& result) {
    QStringList lines;
    for (const ScanFinding& f : result.findings) {
        QString line = QString::fromStdString(f.addressText());
        switch (f.kind) {
        case ScanFinding::Kind::Unit:
            line += " Unit " + QString::fromStdString(f.model) + (f.isNtsc ? " NTSC" : " PAL");
            break;
        case ScanFinding::Kind::Shared:
            line += " Shared";
            break;
        case ScanFinding::Kind::Late:
            line += " Late";
            break;
        }
        lines << line;
    }
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(Bytes)

class TestSiteScan : public QObject {
    Q_OBJECT

private slots:
    // Three units and two more sharing one address: the scan lists the three with their models
    // and the shared address, asks each address once with the system request, takes each reply
    // whole (the full 2.5 s) and gives an empty address only the presence wait.
    void findsTheUnitsOfASite_data() {
        QTest::addColumn<bool>("mixed");
        QTest::addRow("shared answers one behind the other") << false;
        QTest::addRow("shared answers mixed on the line") << true;
    }
    void findsTheUnitsOfASite() {
        QFETCH(bool, mixed);
        Fixture f;
        f.site.mixed = mixed;
        f.site.units = {{"001", {"16VK", true}},
                        {"004", {"9VK", false}},
                        {"007", {"16VK", true}},
                        {"007", {"9VK", true}},
                        {"A07", {"16VK", false}}};
        std::vector<UnitAddress> asked = SiteScan::numericRange(0, 9);
        asked.push_back(address("A07"));

        const ScanResult result = f.scan(asked);

        QVERIFY2(result.result.ok, result.result.message.c_str());
        QCOMPARE(summary(result), (QStringList{"001 Unit 16VK NTSC", "004 Unit 9VK PAL",
                                               "007 Shared", "A07 Unit 16VK PAL"}));
        QVERIFY(QString::fromStdString(result.findings[2].text)
                    .startsWith("two units may share address 007"));
        QCOMPARE(result.asked, 11);
        std::vector<Bytes> frames;
        for (const UnitAddress& a : asked) {
            // Appended, not "=" + string: GCC 12 at -O3 misjudges that as overlapping.
            std::string frame(1, '=');
            frame.append(a.begin(), a.end());
            frame.append("0D00");
            frames.push_back(BytesOf(frame));
        }
        QVERIFY(FrameBodies(f.ports[1].written()) == frames);
        QCOMPARE(f.clock.elapsed(), Clock::Duration(7 * (kRequestTime + SiteScan::kPresenceWait) +
                                                    4 * (kRequestTime + 2500ms)));
        // The first character came 190 ms after the terminator's pause; it is seen within one
        // character time.
        QVERIFY(result.findings[0].answerStart >= 190ms);
        QVERIFY(result.findings[0].answerStart < 190ms + 8334us);
        QCOMPARE(f.observer.events.back(), std::string("100"));
        QCOMPARE(f.mode.UnitId, (UnitAddress{'Q', 'Q', 'Q'}));
    }

    // A stop asked for while an address is asked ends the scan after that address: its answer is
    // taken whole and listed, no later address is asked.
    void aStopEndsTheScanBetweenAddresses() {
        Fixture f;
        f.site.units = {{"001", {"16VK", true}}, {"002", {"9VK", false}}};
        bool stop = false;
        f.ports[1].onFrame([&](const Bytes& body) {
            stop = stop || body == BytesOf("=0010D00");
            f.site.answer(f.ports[1], body);
        });
        const ScanResult result =
            SiteScan::scan(f.link, f.mode, SiteScan::numericRange(0, 9), SiteScan::kPresenceWait,
                           f.observer, {}, [&] { return stop; });
        QVERIFY(result.result.ok);
        QVERIFY(result.stopped);
        QCOMPARE(result.asked, 2);
        QCOMPARE(summary(result), QStringList{"001 Unit 16VK NTSC"});
        QCOMPARE(FrameBodies(f.ports[1].written()).size(), std::size_t(2));
        QCOMPARE(f.mode.UnitId, (UnitAddress{'Q', 'Q', 'Q'}));
    }

    // An answer no single unit sends is never listed as a unit.
    void garbledAnswersAreNoUnit_data() {
        QTest::addColumn<Bytes>("answer");
        const Bytes whole = systemReply("003", {"16VK"});
        Bytes noModel = whole;
        noModel[8 + 83] = 0;
        Bytes longer = whole;
        longer.push_back(0);
        longer.insert(longer.end(), whole.begin(), whole.end());
        QTest::addRow("half of the characters") << Bytes(whole.begin(), whole.begin() + 54);
        QTest::addRow("another address's header") << systemReply("013", {"16VK"});
        QTest::addRow("no model") << noModel;
        QTest::addRow("two replies with characters between") << longer;
    }
    void garbledAnswersAreNoUnit() {
        QFETCH(Bytes, answer);
        Fixture f;
        f.site.odd["003"] = answer;
        const ScanResult result = f.scan(addresses({"002", "003", "004"}));
        QCOMPARE(summary(result), QStringList{"003 Shared"});
    }

    // A unit that starts its answer after the wait is not listed, but its characters, found
    // waiting when the next address is asked, are named; a longer wait finds it.
    void lateUnitsNeedALongerWait_data() {
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<QStringList>("found");
        QTest::addRow("default wait") << 350 << QStringList{"003 Late"};
        QTest::addRow("a longer wait") << 700 << QStringList{"003 Unit 16VK NTSC"};
    }
    void lateUnitsNeedALongerWait() {
        QFETCH(int, waitMs);
        QFETCH(QStringList, found);
        Fixture f;
        f.site.units = {{"003", {"16VK", true, 600ms}}};
        const ScanResult result =
            f.scan(addresses({"003", "004"}), std::chrono::milliseconds(waitMs));
        QCOMPARE(summary(result), found);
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
        // A hundred empty addresses at the default wait: about a minute.
        QCOMPARE(SiteScan::duration(100, SiteScan::kPresenceWait), Clock::Duration(56s));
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
