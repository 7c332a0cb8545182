#include "link/qt/NetworkPort.h"

#include "link/Timing.h"

#include <QElapsedTimer>

namespace qorzul {

namespace {

// The most bytes taken from the socket in one look, and held by the socket between looks (the
// program's event loop reads into it during a pause). A server that never stops sending is taken
// in bounded pieces, so a look ends however fast the bytes come; the rest waits in the network.
constexpr qint64 kMostTakenAtOnce = 65536;

// The most of the unit's bytes held until they are taken. The longest reply is a few hundred
// characters, and a line at 1200 baud brings 120 a second: more is a server or a line that never
// stops, and what comes beyond this is dropped and counted.
constexpr std::size_t kMostInputHeld = 4096;

// Answers to the server's Telnet commands that may wait to leave. More means the server has
// stopped reading what it asks to be answered.
constexpr qint64 kMostRepliesUnsent = 65536;

NetworkFailure failureOf(QAbstractSocket::SocketError error) {
    switch (error) {
    case QAbstractSocket::HostNotFoundError:
        return NetworkFailure::HostNotFound;
    case QAbstractSocket::ConnectionRefusedError:
        return NetworkFailure::Refused;
    case QAbstractSocket::SocketTimeoutError:
        return NetworkFailure::NoAnswer;
    case QAbstractSocket::RemoteHostClosedError:
        return NetworkFailure::Closed;
    default:
        return NetworkFailure::Other;
    }
}

} // namespace

const std::chrono::milliseconds NetworkPort::kDefaultConnect = kNetworkConnectWait;
const std::chrono::milliseconds NetworkPort::kDefaultSettings = kNetworkSettingsWait;
const std::chrono::milliseconds NetworkPort::kDefaultWrite = kPortWriteTimeout;

NetworkPort::NetworkPort()
    : NetworkPort(Waits{}) {}

NetworkPort::NetworkPort(Waits waits)
    : m_waits(waits) {
    m_socket.setReadBufferSize(kMostTakenAtOnce);
}

NetworkPort::~NetworkPort() = default;

Message NetworkPort::open(const std::string& device, const LineSettings& settings) {
    m_failure.reset();
    Message error;
    const auto address = NetworkAddress::parse(device, error);
    if (!address) {
        m_failure = NetworkFailure::Other;
        return error;
    }
    const bool sameConnection = isOpen() && m_address == address;
    if (!sameConnection) {
        m_socket.abort();
        m_address = address;
        m_input.clear();
        m_dropped = 0;
        if (Message message = connectTo(*address); !message.empty())
            return message;
    }
    // Raw TCP leaves the line's settings to the server; Telnet sets them, again on a port that
    // is already open, as a serial port is set again.
    if (address->kind == NetworkAddress::Kind::Rfc2217)
        if (Message message = setLine(settings); !message.empty())
            return message;
    m_error = {};
    m_connected = true;
    return {};
}

Message NetworkPort::failOpen(NetworkFailure failure, const Message& detail) {
    m_failure = failure;
    m_connected = false;
    m_socket.abort();
    return networkOpenMessage(*m_address, failure, detail);
}

Message NetworkPort::failOpenAfterWait(NetworkFailure otherwise, const Message& detail) {
    if (m_ending)
        return failOpen(m_ending->failure, m_ending->detail);
    return failOpen(otherwise, detail);
}

Message NetworkPort::connectTo(const NetworkAddress& address) {
    m_telnet.reset();
    m_ending.reset();
    if (address.neverResolves())
        return failOpen(NetworkFailure::HostNotFound);
    m_socket.connectToHost(QString::fromStdString(address.host), quint16(address.port));
    if (!m_socket.waitForConnected(int(m_waits.connect.count()))) {
        const auto error = m_socket.error();
        return failOpen(failureOf(error), m_socket.errorString().toStdString());
    }
    // Each paced byte leaves in its own segment at once, not gathered with the next.
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    if (address.kind == NetworkAddress::Kind::Rfc2217) {
        m_telnet = std::make_unique<TelnetComPort>();
        if (!send(TelnetComPort::opening()))
            return failOpen(NetworkFailure::Closed);
        if (!waitUntil(m_waits.settings, [this] { return m_telnet->comPortAgreed().has_value(); }))
            return failOpenAfterWait(isOpen() ? NetworkFailure::Rfc2217Refused
                                              : NetworkFailure::Closed);
        if (!*m_telnet->comPortAgreed())
            return failOpen(NetworkFailure::Rfc2217Refused);
    }
    return {};
}

Message NetworkPort::setLine(const LineSettings& settings) {
    m_telnet->forgetSettings(); // the server answers every command again
    if (!send(TelnetComPort::settingsCommands(settings)))
        return failOpen(NetworkFailure::Closed);
    if (!waitUntil(m_waits.settings, [this] { return m_telnet->settingsAnswered(); })) {
        if (!isOpen())
            return failOpenAfterWait(NetworkFailure::Closed);
        return failOpen(
            NetworkFailure::SettingsRefused,
            Message(QORZUL_TEXT("NetworkPort", "it did not answer them within %1 seconds"),
                    {std::to_string(m_waits.settings.count() / 1000)}));
    }
    if (const Message difference = m_telnet->settingsDifference(settings); !difference.empty())
        return failOpen(NetworkFailure::SettingsRefused, difference);
    return {};
}

template <typename Done> bool NetworkPort::waitUntil(std::chrono::milliseconds wait, Done done) {
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        takeSocketBytes();
        if (done())
            return true;
        if (m_socket.state() != QAbstractSocket::ConnectedState)
            return false;
        const qint64 left = qint64(wait.count()) - timer.elapsed();
        if (left <= 0)
            return false;
        m_socket.waitForReadyRead(int(left));
    }
}

bool NetworkPort::send(const Bytes& bytes) {
    if (m_socket.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) !=
        qint64(bytes.size()))
        return false;
    return drainTo(0);
}

bool NetworkPort::drainTo(qint64 most) {
    m_socket.flush();
    QElapsedTimer timer;
    timer.start();
    // A byte not taken at once means the send buffer is full: the server has stopped reading.
    while (m_socket.bytesToWrite() > most && m_socket.state() == QAbstractSocket::ConnectedState) {
        const qint64 left = qint64(m_waits.write.count()) - timer.elapsed();
        if (left <= 0 || !m_socket.waitForBytesWritten(int(left)))
            break;
    }
    return m_socket.bytesToWrite() <= most && m_socket.state() == QAbstractSocket::ConnectedState;
}

void NetworkPort::sendReplies(const Bytes& replies) {
    // Answers leave as the server reads them, without holding up the look that found them; a
    // server that asks without reading the answers is not kept waiting on forever.
    m_socket.write(reinterpret_cast<const char*>(replies.data()), qint64(replies.size()));
    if (!drainTo(kMostRepliesUnsent) && isOpen())
        endConnection(
            NetworkFailure::Other,
            Message(QORZUL_TEXT("NetworkPort", "the device server kept sending Telnet commands but "
                                               "took none of the answers for %1 second"),
                    {std::to_string(m_waits.write.count() / 1000)}));
}

void NetworkPort::hold(const Bytes& data) {
    const std::size_t room = kMostInputHeld - std::min(kMostInputHeld, m_input.size());
    const std::size_t kept = std::min(room, data.size());
    m_input.insert(m_input.end(), data.begin(), data.begin() + std::ptrdiff_t(kept));
    m_dropped += data.size() - kept;
}

qint64 NetworkPort::takeBuffered() {
    if (!m_socket.isOpen() || m_socket.bytesAvailable() <= 0)
        return 0;
    const QByteArray bytes = m_socket.readAll();
    const Bytes received(bytes.begin(), bytes.end());
    if (!m_telnet) {
        hold(received);
        return bytes.size();
    }
    Bytes data;
    m_telnet->receive(received, data);
    hold(data);
    if (!m_telnet->fault().empty()) {
        endConnection(NetworkFailure::Garbled, m_telnet->fault());
        return bytes.size();
    }
    if (const Bytes replies = m_telnet->takeReplies(); !replies.empty() && isOpen())
        sendReplies(replies);
    return bytes.size();
}

void NetworkPort::takeSocketBytes() {
    // Without an event loop nothing moves received bytes into the socket's buffer; a zero wait
    // does it for whatever the network holds now, up to a bounded piece: a server that never
    // stops sending does not keep the look going. What came just before the server closed the
    // connection is taken too.
    qint64 taken = takeBuffered();
    while (taken < kMostTakenAtOnce && isOpen() && m_socket.waitForReadyRead(0))
        taken += takeBuffered();
    takeBuffered();
}

void NetworkPort::pollInput() {
    if (!m_address)
        return;
    takeSocketBytes();
    // The program's event loop (the window repainting during a pause) may have seen the end
    // before this look.
    if (m_connected && !isOpen()) {
        if (m_ending)
            lose(m_ending->failure, m_ending->detail);
        else
            lose(failureOf(m_socket.error()), m_socket.errorString().toStdString());
    }
}

void NetworkPort::endConnection(NetworkFailure failure, const Message& detail) {
    m_ending = Ending{failure, detail};
    m_socket.abort();
}

void NetworkPort::lose(NetworkFailure failure, const Message& detail) {
    m_connected = false;
    m_error = networkLostReason(*m_address, failure, detail);
    m_socket.abort();
}

bool NetworkPort::isOpen() const {
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

bool NetworkPort::writeByte(std::uint8_t byte) {
    // A server that has gone is seen here before the byte is given to it.
    pollInput();
    if (!isOpen())
        return false;
    const Bytes bytes = m_telnet ? TelnetComPort::dataByte(byte) : Bytes{byte};
    if (!send(bytes)) {
        if (isOpen())
            lose(NetworkFailure::NoAnswer);
        else
            lose(failureOf(m_socket.error()), m_socket.errorString().toStdString());
        return false;
    }
    // The unit answers only after a frame's terminator: bytes piling up while the program sends
    // are no reply, and make room for what comes after them.
    if (m_input.size() >= kMostInputHeld) {
        m_input.clear();
        m_dropped = 0;
    }
    return true;
}

Message NetworkPort::errorString() const {
    return m_error;
}

std::size_t NetworkPort::bytesWaiting() {
    pollInput();
    return m_input.size();
}

Bytes NetworkPort::takeAll() {
    pollInput();
    Bytes taken;
    taken.swap(m_input);
    m_lastDropped = m_dropped;
    m_dropped = 0;
    return taken;
}

void NetworkPort::discardInput() {
    pollInput();
    m_input.clear();
    m_dropped = 0;
}

} // namespace qorzul
