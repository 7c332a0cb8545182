// qorzul-cli against device servers on 127.0.0.1 that misbehave: a Telnet subnegotiation that
// never ends, storms of option requests, endless no-operations, endless 255s or random bytes,
// during the setup, during a read and during a key, and line settings answered with nothing.
// Each run ends within its wait with a message, and the process stays small whatever the server
// sends. The figures of each run are printed.
#include "link/Timing.h"
#include "support/CliProcess.h"
#include "support/SocketFlood.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <random>
#include <thread>
#include <vector>

using namespace qorzul;
using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr std::uint8_t IAC = 255, SB = 250, SE = 240, DO = 253, WILL = 251, DONT = 254, WONT = 252,
                       NOP = 241, COM = 44, BIN = 0;

// The most memory a run may take, whatever the server sends. qorzul-cli with a network port open
// needs about 20 MiB.
constexpr long kMostPeakKiB = 64 * 1024;
// A net under a run that would grow without end: its address space is limited, so such a fault
// ends in an allocation failure instead of taking the machine's memory. A run needs about 75 MiB.
constexpr rlim_t kAddressSpace = rlim_t(512) << 20;
// Under the address sanitizer a program reserves terabytes of address space for its shadow and
// keeps freed memory in quarantine, so neither the net nor the bound means anything there; the
// sanitizer itself watches the memory.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kMemoryMeasured = false;
#else
constexpr bool kMemoryMeasured = true;
#endif
// Time allowed beyond a case's wait: the program's start, the paced bytes of the request before
// the wait, and a loaded machine.
constexpr std::chrono::milliseconds kMargin = 2500ms;
// A run still going this long after its wait is stopped and fails.
constexpr std::chrono::milliseconds kGiveUp = 30s;
// How often the run is looked at while it goes.
constexpr std::chrono::milliseconds kLookInterval = 5ms;

enum class When { Setup, Read, Key };
enum class Stream { EndlessSubnegotiation, OptionStorm, NoOperations, Ones, Random, EmptyAnswers };

Bytes repeated(const Bytes& bytes, std::size_t count) {
    Bytes out;
    for (std::size_t i = 0; i < count; ++i)
        out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

// The server's stream, piece by piece, without end.
std::function<Bytes()> piecesOf(Stream stream) {
    constexpr std::size_t kPiece = 65536;
    switch (stream) {
    case Stream::EndlessSubnegotiation:
        return [first = true]() mutable {
            Bytes piece(kPiece, 'x');
            if (first)
                piece.insert(piece.begin(), {IAC, SB, COM, 106});
            first = false;
            return piece;
        };
    case Stream::OptionStorm: {
        Bytes storm;
        for (std::uint8_t command : {DO, WILL, DONT, WONT})
            for (int option = 0; option < 256; ++option)
                storm.insert(storm.end(), {IAC, command, std::uint8_t(option)});
        return [piece = repeated(storm, kPiece / storm.size())] { return piece; };
    }
    case Stream::NoOperations:
        return [piece = repeated({IAC, NOP}, kPiece / 2)] { return piece; };
    case Stream::Ones:
        return [] { return Bytes(kPiece, 0xFF); };
    case Stream::Random:
        return [random = std::mt19937(2217)]() mutable {
            Bytes piece(kPiece);
            for (std::uint8_t& byte : piece)
                byte = std::uint8_t(random());
            return piece;
        };
    case Stream::EmptyAnswers:
        break;
    }
    return {}; // nothing after the answers
}

// A device server on 127.0.0.1 that serves one connection on a thread of its own: for a Telnet
// port it agrees and answers the settings (unless the stream starts at the setup), waits for the
// request's first carriage return when the stream comes during a read or a key, then sends the
// stream until the program closes its end, reading and letting go of whatever the program sends.
class UnrulyServer {
public:
    UnrulyServer(bool telnet, When when, Stream stream) {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(m_listener, 1);
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this, telnet, when, stream] { serve(telnet, when, stream); });
    }
    ~UnrulyServer() {
        m_stop = true;
        m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
        ::close(m_listener);
    }
    int port() const { return m_port; }

private:
    void serve(bool telnet, When when, Stream stream) {
        pollfd waiting{m_listener, POLLIN, 0};
        if (::poll(&waiting, 1, 10000) <= 0)
            return;
        m_fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (m_fd < 0)
            return;
        if (telnet && (when != When::Setup || stream == Stream::EmptyAnswers)) {
            receive(9); // WILL COM-PORT, WILL BINARY, DO BINARY
            sendAll({IAC, DO, COM, IAC, DO, BIN, IAC, WILL, BIN});
            Bytes answers = receive(38); // the five settings, each answered as asked
            for (std::size_t i = 3; i < answers.size(); ++i)
                if (answers[i - 3] == IAC && answers[i - 2] == SB && answers[i - 1] == COM)
                    answers[i] = std::uint8_t(answers[i] + 100);
            if (stream == Stream::EmptyAnswers)
                // The speed as asked, the data bits, parity, stop bits and flow control with
                // nothing.
                answers = {IAC, SB,  COM, 101, 0,   0,  4,   0xB0, IAC, SE, IAC, SB,
                           COM, 102, IAC, SE,  IAC, SB, COM, 103,  IAC, SE, IAC, SB,
                           COM, 104, IAC, SE,  IAC, SB, COM, 105,  IAC, SE};
            sendAll(answers);
        }
        if (when != When::Setup)
            while (!m_stop) {
                const Bytes got = receive(1);
                if (got.empty() || got[0] == 13)
                    break;
            }
        flood(piecesOf(stream));
    }

    // Up to count bytes from the program, waiting at most two seconds.
    Bytes receive(std::size_t count) {
        return receiveFromSocket(m_fd, count, [this] { return !m_stop; });
    }
    void sendAll(const Bytes& bytes) {
        [[maybe_unused]] auto sent = ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    // The pieces next makes, until the program closes its end; none when next is empty.
    void flood(const std::function<Bytes()>& next) {
        floodSocket(m_fd, next, [this] { return !m_stop; });
    }

    int m_listener = -1;
    int m_fd = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

struct Run {
    int exitCode = -1; // -1: killed, or ended by a signal
    std::chrono::milliseconds took{0};
    long peakKiB = 0; // the process's largest resident size
    QByteArray err;
};

// The value of one "Name:   123 kB" line of /proc/PID/status, 0 when there is none.
long statusKiB(pid_t pid, const char* name) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(int(qstrlen(name))).trimmed().split(' ').value(0).toLong();
    return 0;
}

// qorzul-cli with arguments, its address space limited, its standard error kept. The peak is the
// larger of the last VmHWM seen while it ran and the ru_maxrss of its end, which also counts the
// test's own pages as the fork copied them: the figure is never less than the truth.
Run runMeasured(const QStringList& arguments, std::chrono::milliseconds giveUp,
                const QString& folder) {
    std::vector<QByteArray> args{test::toolPath(QStringLiteral("qorzul-cli")).toLocal8Bit()};
    for (const QString& argument : arguments)
        args.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : args)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const QByteArray errPath = (folder + QStringLiteral("/err")).toLocal8Bit();
    const int err = ::open(errPath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int none = ::open("/dev/null", O_RDWR | O_CLOEXEC);

    Run run;
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const rlimit limit{kAddressSpace, kAddressSpace};
        if (kMemoryMeasured)
            ::setrlimit(RLIMIT_AS, &limit);
        ::dup2(none, 0);
        ::dup2(none, 1);
        ::dup2(err, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(err);
    ::close(none);
    int status = 0;
    rusage usage{};
    long lastSeen = 0;
    for (;;) {
        if (::wait4(pid, &status, WNOHANG, &usage) == pid)
            break;
        if (timer.elapsed() > giveUp.count()) {
            ::kill(pid, SIGKILL);
            ::wait4(pid, &status, 0, &usage);
            status = -1;
            break;
        }
        lastSeen = std::max(lastSeen, statusKiB(pid, "VmHWM:"));
        std::this_thread::sleep_for(kLookInterval);
    }
    run.took = std::chrono::milliseconds(timer.elapsed());
    run.exitCode = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKiB = std::max(lastSeen, usage.ru_maxrss);
    QFile errFile(QString::fromLocal8Bit(errPath));
    if (errFile.open(QIODevice::ReadOnly))
        run.err = errFile.readAll();
    return run;
}

} // namespace

Q_DECLARE_METATYPE(When)
Q_DECLARE_METATYPE(Stream)

class TestUnrulyServer : public QObject {
    Q_OBJECT

private slots:
    void runsEndOnTimeAndStaySmall_data() {
        QTest::addColumn<bool>("telnet");
        QTest::addColumn<When>("when");
        QTest::addColumn<Stream>("stream");
        QTest::addColumn<int>("exitCode");
        // Any of these in the message; none: nothing is said.
        QTest::addColumn<QStringList>("said");
        // How long the run may wait for the server, before the margin.
        QTest::addColumn<int>("waitMs");

        const int setup = int(2 * kNetworkSettingsWait.count()); // the agreement, the settings
        const int reply = int(kReplyWait.count());
        const QString noRfc2217 = QStringLiteral("does not take line settings over RFC 2217");
        const QString noSettings = QStringLiteral("did not take the line settings");
        const QString endless = QStringLiteral(
            "sent a Telnet subnegotiation that went on past 1024 bytes, which no RFC 2217 server "
            "sends, so the connection was closed.");
        const QString lost = QStringLiteral(
            "was lost: the device server sent a Telnet subnegotiation that went on past 1024 "
            "bytes, so the connection was closed)");
        const QString flooded =
            QStringLiteral("characters, of which the port kept the first 4096 and dropped the "
                           "rest, where its reply holds");
        const QString noReply = QStringLiteral("No reply from the unit for");

        QTest::newRow("setup: endless subnegotiation")
            << true << When::Setup << Stream::EndlessSubnegotiation << 1 << QStringList{endless}
            << setup;
        QTest::newRow("setup: option storm") << true << When::Setup << Stream::OptionStorm << 1
                                             << QStringList{noRfc2217, noSettings} << setup;
        QTest::newRow("setup: no-operations")
            << true << When::Setup << Stream::NoOperations << 1 << QStringList{noRfc2217} << setup;
        QTest::newRow("setup: 255s")
            << true << When::Setup << Stream::Ones << 1 << QStringList{noRfc2217} << setup;
        QTest::newRow("setup: random bytes")
            << true << When::Setup << Stream::Random << 1
            << QStringList{noRfc2217, noSettings, endless} << setup;
        QTest::newRow("setup: settings answered with nothing")
            << true << When::Setup << Stream::EmptyAnswers << 1
            << QStringList{"did not take the line settings: it answered the data bits with "
                           "nothing, it answered the parity with nothing, it answered the stop "
                           "bits with nothing, it answered the flow control with nothing."}
            << setup;
        QTest::newRow("read: endless subnegotiation")
            << true << When::Read << Stream::EndlessSubnegotiation << 1 << QStringList{lost}
            << reply;
        QTest::newRow("read: option storm")
            << true << When::Read << Stream::OptionStorm << 1 << QStringList{noReply} << reply;
        QTest::newRow("read: no-operations")
            << true << When::Read << Stream::NoOperations << 1 << QStringList{noReply} << reply;
        QTest::newRow("read: 255s")
            << true << When::Read << Stream::Ones << 1 << QStringList{flooded} << reply;
        QTest::newRow("read: random bytes")
            << true << When::Read << Stream::Random << 1 << QStringList{flooded, lost} << reply;
        QTest::newRow("raw read: 255s")
            << false << When::Read << Stream::Ones << 1 << QStringList{flooded} << reply;
        QTest::newRow("raw read: random bytes")
            << false << When::Read << Stream::Random << 1 << QStringList{flooded} << reply;
        QTest::newRow("key: endless subnegotiation")
            << true << When::Key << Stream::EndlessSubnegotiation << 1 << QStringList{lost} << 0;
        QTest::newRow("key: option storm")
            << true << When::Key << Stream::OptionStorm << 0 << QStringList{} << 0;
        QTest::newRow("key: no-operations")
            << true << When::Key << Stream::NoOperations << 0 << QStringList{} << 0;
        QTest::newRow("key: 255s") << true << When::Key << Stream::Ones << 0 << QStringList{} << 0;
    }

    void runsEndOnTimeAndStaySmall() {
        QFETCH(bool, telnet);
        QFETCH(When, when);
        QFETCH(Stream, stream);
        QFETCH(QStringList, said);
        QFETCH(int, waitMs);
        QTemporaryDir folder;
        UnrulyServer server(telnet, when, stream);
        const QString port = QStringLiteral("%1://127.0.0.1:%2")
                                 .arg(telnet ? QStringLiteral("rfc2217") : QStringLiteral("tcp"))
                                 .arg(server.port());
        const QStringList arguments =
            when == When::Key
                ? QStringList{"key", "--port", port, "10"}
                : QStringList{"read", "--port", port, "-o", folder.filePath(QStringLiteral("x"))};
        const auto wait = std::chrono::milliseconds(waitMs);
        const Run run = runMeasured(arguments, wait + kGiveUp, folder.path());
        qInfo("%s: %.2f s, peak %.1f MiB", QTest::currentDataTag(),
              std::chrono::duration<double>(run.took).count(), double(run.peakKiB) / 1024);

        const QString err = QString::fromUtf8(run.err);
        QTEST(run.exitCode, "exitCode");
        if (said.isEmpty())
            QVERIFY2(run.err.isEmpty(), run.err.constData());
        else
            QVERIFY2(std::any_of(said.begin(), said.end(),
                                 [&err](const QString& piece) { return err.contains(piece); }),
                     run.err.constData());
        QVERIFY2(run.took <= wait + kMargin, qPrintable(QString::number(run.took.count())));
        if (kMemoryMeasured)
            QVERIFY2(run.peakKiB < kMostPeakKiB, qPrintable(QString::number(run.peakKiB)));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("x"))));
    }
};

QTEST_GUILESS_MAIN(TestUnrulyServer)
#include "tst_unrulyserver.moc"
