// The port behind a device server against small scripted servers on 127.0.0.1: bytes cross
// unchanged both ways, the Telnet side sets the line and keeps its commands out of the data, and
// every way a connection can fail ends with its own message.
#include "link/SerialLink.h"
#include "link/SteadyClock.h"
#include "link/qt/DevicePort.h"
#include "link/qt/NetworkPort.h"
#include "support/PortInput.h"
#include "support/SocketFlood.h"
#include <QElapsedTimer>

#include <QTest>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <functional>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace qorzul;
using qorzul::test::allByteValues;
using qorzul::test::waitForInput;
using Bytes = std::vector<std::uint8_t>;

namespace {

using namespace std::chrono_literals;

constexpr std::uint8_t IAC = 255, SB = 250, SE = 240, DO = 253, WILL = 251, DONT = 254, WONT = 252,
                       NOP = 241, COM = 44, BIN = 0;

const LineSettings kLine{1200, 'n', 8, 1};
const NetworkPort::Waits kShortWaits{500ms, 500ms, 1000ms};

// A listening socket on 127.0.0.1 at a free port; backlog as given.
int listenOnLoopback(int backlog, int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(fd, backlog) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

// One connection served by a script on its own thread, as a device server would.
class ScriptedServer {
public:
    using Script = std::function<void(ScriptedServer&)>;

    // Serves `connections` connections one after the other, each with the script.
    explicit ScriptedServer(Script script, int connections = 1) {
        m_listener = listenOnLoopback(1, m_port);
        m_thread = std::thread([this, connections, script = std::move(script)] {
            for (int i = 0; i < connections; ++i) {
                pollfd ready{m_listener, POLLIN, 0};
                if (::poll(&ready, 1, 5000) <= 0)
                    return;
                m_fd = ::accept(m_listener, nullptr, nullptr);
                if (m_fd < 0)
                    return;
                ++served;
                script(*this);
                closeConnection();
            }
        });
    }
    ~ScriptedServer() {
        if (m_thread.joinable())
            m_thread.join();
        closeConnection();
        ::close(m_listener);
    }

    std::string address(const char* scheme) const {
        return std::string(scheme) + "127.0.0.1:" + std::to_string(m_port);
    }

    // Up to count bytes from the program, waiting at most two seconds.
    Bytes receive(std::size_t count) {
        const Bytes bytes = receiveFromSocket(m_fd, count, [] { return true; });
        received.insert(received.end(), bytes.begin(), bytes.end());
        return bytes;
    }
    void send(const Bytes& bytes) {
        [[maybe_unused]] auto sent = ::write(m_fd, bytes.data(), bytes.size());
    }
    // Sends the pieces `next` makes, without end, until the program closes its end (or after
    // 20 s); what the program sends meanwhile is read and let go.
    void flood(const std::function<Bytes()>& next) {
        QElapsedTimer timer;
        timer.start();
        floodSocket(m_fd, next, [&timer] { return timer.elapsed() < 20000; });
    }
    // The same piece again and again.
    void flood(const Bytes& piece) {
        flood([&piece] { return piece; });
    }
    // The Telnet server's side of opening and setting the line: agrees, answers each setting
    // with `answered` (as asked when empty).
    void agreeAndSet(const Bytes& answered = {}) {
        receive(9); // WILL COM-PORT, WILL BINARY, DO BINARY
        send({IAC, DO, COM, IAC, DO, BIN, IAC, WILL, BIN});
        const Bytes asked = receive(38);
        send(answered.empty() ? answersTo(asked) : answered);
    }
    // Each command of asked echoed back as the server's answer.
    static Bytes answersTo(const Bytes& asked) {
        Bytes answers = asked;
        for (std::size_t i = 3; i < answers.size(); ++i)
            if (answers[i - 3] == IAC && answers[i - 2] == SB && answers[i - 1] == COM)
                answers[i] = std::uint8_t(answers[i] + 100);
        return answers;
    }
    void closeConnection() {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    // Waits until the program has closed its end.
    void waitForClose() {
        std::uint8_t byte;
        pollfd ready{m_fd, POLLIN, 0};
        while (::poll(&ready, 1, 2000) > 0 && ::read(m_fd, &byte, 1) > 0) {
        }
    }

    Bytes received;
    std::atomic<int> served{0};

private:
    int m_listener = -1;
    int m_fd = -1;
    int m_port = 0;
    std::thread m_thread;
};

// count copies of bytes, one after the other.
Bytes repeated(const Bytes& bytes, std::size_t count) {
    Bytes out;
    for (std::size_t i = 0; i < count; ++i)
        out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

// Every Telnet command over every option, once.
Bytes optionStorm() {
    Bytes storm;
    for (std::uint8_t command : {DO, WILL, DONT, WONT})
        for (int option = 0; option < 256; ++option)
            storm.insert(storm.end(), {IAC, command, std::uint8_t(option)});
    return storm;
}

// A port number on 127.0.0.1 where nothing listens.
int closedPort() {
    int port = 0;
    const int fd = listenOnLoopback(1, port);
    ::close(fd);
    return port;
}

} // namespace

class TestNetworkPort : public QObject {
    Q_OBJECT

private slots:
    // Raw TCP: every value, 255 and 13 included, crosses alone and unchanged both ways.
    void rawCarriesEveryByteValue() {
        const Bytes values = allByteValues();
        ScriptedServer server([&values](ScriptedServer& s) {
            s.receive(values.size());
            s.send(values);
            s.waitForClose();
        });
        auto port = std::make_unique<NetworkPort>(kShortWaits);
        QCOMPARE(port->open(server.address("tcp://"), kLine), std::string());
        QVERIFY(port->isOpen());
        for (std::uint8_t v : values)
            QVERIFY(port->writeByte(v));
        QVERIFY(waitForInput(*port, values.size()));
        QCOMPARE(port->takeAll(), values);
        QCOMPARE(port->bytesWaiting(), std::size_t(0));
        port.reset(); // closes: the server sees the end
    }

    // RFC 2217: the line is set to 1200 8N1 without flow control; 255 travels doubled, 13
    // alone; the server's commands among the unit's bytes never reach the input.
    void rfc2217SetsTheLineAndKeepsCommandsOut() {
        const Bytes values = allByteValues();
        ScriptedServer server([&values](ScriptedServer& s) {
            s.agreeAndSet();
            s.receive(values.size() + 1);
            Bytes reply = {IAC, SB, COM, 107, 0x30, IAC, SE, 'R'};
            for (std::uint8_t v : values) {
                reply.push_back(v);
                if (v == IAC)
                    reply.push_back(IAC);
            }
            reply.insert(reply.end(), {IAC, 241, 13});
            s.send(reply);
            s.waitForClose();
        });
        auto port = std::make_unique<NetworkPort>(kShortWaits);
        QCOMPARE(port->open(server.address("rfc2217://"), kLine), std::string());
        for (std::uint8_t v : values)
            QVERIFY(port->writeByte(v));
        Bytes expected = values;
        expected.insert(expected.begin(), 'R');
        expected.push_back(13);
        QVERIFY(waitForInput(*port, expected.size()));
        QCOMPARE(port->takeAll(), expected);
        port.reset();

        Bytes sent = {IAC, 251, COM, IAC, 251, BIN, IAC, DO,   BIN,     //
                      IAC, SB,  COM, 1,   0,   0,   4,   0xB0, IAC, SE, //
                      IAC, SB,  COM, 2,   8,   IAC, SE,                 //
                      IAC, SB,  COM, 3,   1,   IAC, SE,                 //
                      IAC, SB,  COM, 4,   1,   IAC, SE,                 //
                      IAC, SB,  COM, 5,   1,   IAC, SE};
        for (std::uint8_t v : values) {
            sent.push_back(v);
            if (v == IAC)
                sent.push_back(IAC);
        }
        QCOMPARE(server.received, sent);
    }

    // Every way the connection fails at the start has its own message, within the waits whatever
    // the server keeps sending; the port stays closed.
    void openFailuresAreNamed_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("failure"); // -1: either of the Telnet failures
        QTest::addColumn<QString>("piece");
        QTest::addColumn<std::function<void(ScriptedServer&)>>("script");

        QTest::newRow("server without RFC 2217 says nothing")
            << "rfc2217://" << int(NetworkFailure::Rfc2217Refused)
            << "does not take line settings over RFC 2217"
            << std::function<void(ScriptedServer&)>([](ScriptedServer& s) { s.waitForClose(); });
        QTest::newRow("server refuses Com Port Control")
            << "rfc2217://" << int(NetworkFailure::Rfc2217Refused)
            << "does not take line settings over RFC 2217"
            << std::function<void(ScriptedServer&)>([](ScriptedServer& s) {
                   s.receive(9);
                   s.send({IAC, DONT, COM});
                   s.waitForClose();
               });
        QTest::newRow("server sets another speed")
            << "rfc2217://" << int(NetworkFailure::SettingsRefused)
            << "did not take the line settings: it set 9600 baud where 1200 baud was asked."
            << std::function<void(ScriptedServer&)>([](ScriptedServer& s) {
                   s.agreeAndSet({IAC, SB,  COM, 101, 0,   0,   0x25, 0x80, IAC, SE, //
                                  IAC, SB,  COM, 102, 8,   IAC, SE,   IAC,  SB,  COM,
                                  103, 1,   IAC, SE,  IAC, SB,  COM,  104,  1,   IAC,
                                  SE,  IAC, SB,  COM, 105, 1,   IAC,  SE});
                   s.waitForClose();
               });
        QTest::newRow("server answers line settings with nothing")
            << "rfc2217://" << int(NetworkFailure::SettingsRefused)
            << "did not take the line settings: it answered the data bits with nothing, it "
               "answered the parity with nothing, it answered the stop bits with nothing, it "
               "answered the flow control with nothing."
            << std::function<void(ScriptedServer&)>([](ScriptedServer& s) {
                   s.agreeAndSet({IAC, SB, COM, 101, 0,   0,  4,   0xB0, IAC, SE, //
                                  IAC, SB, COM, 102, IAC, SE, IAC, SB,   COM, 103, IAC, SE,
                                  IAC, SB, COM, 104, IAC, SE, IAC, SB,   COM, 105, IAC, SE});
                   s.waitForClose();
               });
        QTest::newRow("endless subnegotiation")
            << "rfc2217://" << int(NetworkFailure::Garbled)
            << "sent a Telnet subnegotiation that went on past 1024 bytes, which no RFC 2217 "
               "server sends, so the connection was closed. Check that 127.0.0.1:"
            << std::function<void(ScriptedServer&)>([](ScriptedServer& s) {
                   s.receive(9);
                   s.send({IAC, SB, COM, 100});
                   s.flood(Bytes(65536, 's'));
               });
        QTest::newRow("endless no-operations")
            << "rfc2217://" << int(NetworkFailure::Rfc2217Refused)
            << "does not take line settings over RFC 2217"
            << std::function<void(ScriptedServer&)>([](ScriptedServer& s) {
                   s.flood(repeated({IAC, NOP}, 32768));
               });
        QTest::newRow("no-operations after the agreement")
            << "rfc2217://" << int(NetworkFailure::SettingsRefused)
            << "did not take the line settings: it did not answer them within"
            << std::function<void(ScriptedServer&)>([](ScriptedServer& s) {
                   s.receive(9);
                   s.send({IAC, DO, COM, IAC, DO, BIN, IAC, WILL, BIN});
                   s.flood(repeated({IAC, NOP}, 32768));
               });
        QTest::newRow("endless 255s") << "rfc2217://" << int(NetworkFailure::Rfc2217Refused)
                                      << "does not take line settings over RFC 2217"
                                      << std::function<void(ScriptedServer&)>(
                                             [](ScriptedServer& s) { s.flood(Bytes(65536, IAC)); });
        QTest::newRow("option storm")
            << "rfc2217://" << -1 << "The device server at 127.0.0.1:"
            << std::function<void(ScriptedServer&)>(
                   [](ScriptedServer& s) { s.flood(repeated(optionStorm(), 16)); });
        QTest::newRow("server closes at once")
            << "tcp://" << int(NetworkFailure::Closed) << "closed the connection"
            << std::function<void(ScriptedServer&)>([](ScriptedServer& s) { s.closeConnection(); });
        QTest::newRow("Telnet server closes at once")
            << "rfc2217://" << int(NetworkFailure::Closed) << "closed the connection"
            << std::function<void(ScriptedServer&)>([](ScriptedServer& s) { s.closeConnection(); });
    }

    void openFailuresAreNamed() {
        QFETCH(QString, scheme);
        QFETCH(std::function<void(ScriptedServer&)>, script);
        ScriptedServer server(script);
        NetworkPort port(kShortWaits);
        QElapsedTimer timer;
        timer.start();
        // A raw server that closes at once is seen closed when the port is next looked at.
        std::string message = port.open(server.address(qPrintable(scheme)), kLine).english();
        // The agreement's wait and the settings' wait, each counted from its start, and a
        // margin for a loaded machine.
        const qint64 longest = 2 * kShortWaits.settings.count() + 1000;
        QVERIFY2(timer.elapsed() < longest, qPrintable(QString::number(timer.elapsed())));
        if (message.empty()) {
            QTest::qWait(100);
            port.bytesWaiting();
            QVERIFY(!port.isOpen());
            QVERIFY2(QString::fromStdString(port.errorString().english())
                         .endsWith("was lost: the device server closed it"),
                     port.errorString().english().c_str());
            return;
        }
        QFETCH(QString, piece);
        QVERIFY2(QString::fromStdString(message).contains(piece), message.c_str());
        QFETCH(int, failure);
        const auto failed = port.lastFailure().value_or(NetworkFailure::Other);
        if (failure >= 0)
            QCOMPARE(int(failed), failure);
        else
            QVERIFY2(failed == NetworkFailure::Rfc2217Refused ||
                         failed == NetworkFailure::SettingsRefused,
                     message.c_str());
        QVERIFY(!port.isOpen());
    }

    // A server that never stops sending: the port holds the unit's first 4096 bytes and counts
    // the rest as dropped, and the socket takes in no more than a bounded piece while the event
    // loop runs (as it does during the window's pauses). What is kept and what is dropped add up
    // to what was sent.
    void aFloodIsHeldToABoundAndCounted() {
        constexpr std::size_t kSent = 4 << 20;
        constexpr std::size_t kHeld = 4096;
        ScriptedServer server([](ScriptedServer& s) {
            s.send(Bytes(kSent, 'A'));
            s.waitForClose();
        });
        NetworkPort port(kShortWaits);
        QCOMPARE(port.open(server.address("tcp://"), kLine).english(), std::string());
        QTest::qWait(300);
        Bytes taken = port.takeAll();
        QCOMPARE(taken, Bytes(kHeld, 'A'));
        std::size_t accounted = taken.size() + port.droppedFromLastTake();
        QVERIFY2(accounted <= 3 * 65536, qPrintable(QString::number(accounted)));
        QElapsedTimer timer;
        timer.start();
        while (accounted < kSent && timer.elapsed() < 10000) {
            taken = port.takeAll();
            QVERIFY(taken.size() <= kHeld);
            QVERIFY(
                std::all_of(taken.begin(), taken.end(), [](std::uint8_t b) { return b == 'A'; }));
            accounted += taken.size() + port.droppedFromLastTake();
        }
        QCOMPARE(accounted, kSent);
    }

    // A Telnet command without its end in the middle of a transfer: the connection is ended, and
    // the reason is what the transfer says.
    void anEndlessCommandInUseEndsTheConnectionNamed() {
        ScriptedServer server([](ScriptedServer& s) {
            s.agreeAndSet();
            s.receive(1);
            s.send({IAC, SB, COM, 106});
            s.flood(Bytes(65536, 's'));
        });
        NetworkPort port(kShortWaits);
        QCOMPARE(port.open(server.address("rfc2217://"), kLine).english(), std::string());
        QVERIFY(port.writeByte('X'));
        QElapsedTimer timer;
        timer.start();
        while (port.isOpen() && timer.elapsed() < 2000)
            port.bytesWaiting();
        QVERIFY(!port.isOpen());
        QVERIFY(!port.writeByte('Y'));
        const QString reason = QString::fromStdString(port.errorString().english());
        QVERIFY2(reason.startsWith("the connection to 127.0.0.1:") &&
                     reason.endsWith(" was lost: the device server sent a Telnet subnegotiation "
                                     "that went on past 1024 bytes, so the connection was closed"),
                 qPrintable(reason));
    }

    // No server at all: refused, a name that never resolves, a host that does not answer.
    void connectionFailuresAreNamed() {
        NetworkPort port(kShortWaits);
        const std::string refused = "tcp://127.0.0.1:" + std::to_string(closedPort());
        QVERIFY2(QString::fromStdString(port.open(refused, kLine).english())
                     .contains("refused the connection"),
                 refused.c_str());
        QCOMPARE(port.lastFailure(), std::optional(NetworkFailure::Refused));

        QElapsedTimer timer;
        timer.start();
        const std::string unknown = port.open("rfc2217://unit.invalid:2217", kLine).english();
        QVERIFY2(QString::fromStdString(unknown).contains(
                     "The host \"unit.invalid\" of rfc2217://unit.invalid:2217 was not found"),
                 unknown.c_str());
        QVERIFY(timer.elapsed() < 1000); // refused at once, no name server asked

        // A listener whose one place in the queue is taken drops the next connection request,
        // as a host behind a firewall does.
        int port0 = 0;
        const int full = listenOnLoopback(0, port0);
        const int holder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(quint16(port0));
        QCOMPARE(::connect(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        const std::string silent =
            port.open("tcp://127.0.0.1:" + std::to_string(port0), kLine).english();
        ::close(holder);
        ::close(full);
        QVERIFY2(QString::fromStdString(silent).contains("No answer from 127.0.0.1:"),
                 silent.c_str());
        QCOMPARE(port.lastFailure(), std::optional(NetworkFailure::NoAnswer));
        QVERIFY(!port.isOpen());
    }

    // The server goes away in the middle of a transfer: the link stops with the reason, as when
    // an adapter is pulled out, and the next transfer connects again without a new pick.
    void connectionLostMidTransferAndRegained() {
        ModeSettings mode;
        SteadyClock clock;
        ScriptedServer server(
            [](ScriptedServer& s) {
                if (s.served == 1) {
                    s.receive(3);
                    return; // closed after three bytes
                }
                s.receive(2);
                s.send({'O', 'K'});
                s.waitForClose();
            },
            2);
        SerialLink link(
            mode, [](int) { return std::make_unique<NetworkPort>(kShortWaits); }, clock);
        QCOMPARE(link.openDevice(server.address("tcp://"), "1200").english(), std::string());
        for (int i = 0; i < 50 && !link.hasWriteError(); ++i)
            link.SendByte(std::uint8_t('A' + i % 26));
        QVERIFY(link.hasWriteError());
        const QString reason = QString::fromStdString(link.writeError());
        QVERIFY2(reason.startsWith("the connection to 127.0.0.1:") &&
                     reason.contains("was lost: the device server closed it"),
                 qPrintable(reason));

        QCOMPARE(link.startTransfer().english(), std::string());
        link.SendByte('X');
        link.SendByte('Y');
        QVERIFY(!link.hasWriteError());
        link.pause(200ms);
        QVERIFY(link.ReadInput());
        QCOMPARE(link.ReceiveBuffer(), (Bytes{'O', 'K'}));
        QCOMPARE(server.served.load(), 2);
    }

    // The programs' port object opens a network port on a device server's name.
    void devicePortCarriesBytesThroughANetworkPort() {
        ScriptedServer server([](ScriptedServer& s) {
            s.receive(3);
            s.send({'O', 'K', 255});
            s.waitForClose();
        });
        auto port = std::make_unique<DevicePort>(0);
        QCOMPARE(port->open(server.address("tcp://"), kLine), std::string());
        for (std::uint8_t byte : Bytes{'W', 'R', 13})
            QVERIFY(port->writeByte(byte));
        QVERIFY(waitForInput(*port, 3));
        QCOMPARE(port->takeAll(), (Bytes{'O', 'K', 255}));
        port.reset();
        QCOMPARE(server.received, (Bytes{'W', 'R', 13}));
    }
};

QTEST_GUILESS_MAIN(TestNetworkPort)
#include "tst_networkport.moc"
