#pragma once

#include "link/NetworkAddress.h"
#include "link/SerialPort.h"
#include "link/TelnetComPort.h"

#include <QTcpSocket>

#include <chrono>
#include <memory>
#include <optional>

namespace qorzul {

// The port object of a unit behind a serial device server, opened on "tcp://HOST:PORT" (raw TCP)
// or "rfc2217://HOST:PORT" (Telnet Com Port Control, where the line settings are set from here and
// checked against the server's answers). Works without an event loop, as QtSerialPort does: a
// write waits until its bytes are on their way, and reads look at the socket when asked. The
// socket sends each byte at once (no Nagle delay), so the link's pacing reaches the server; the
// network may still bunch bytes on their way.
//
// Whatever a server sends, the port stays within bounds: a look at the socket takes a bounded
// piece, a wait ends on time however many bytes keep coming, the unit's bytes are held up to a
// bound (the rest dropped and counted), and a server that breaks the Telnet stream, or stops
// reading the answers it asks for, has its connection ended with the reason.
class NetworkPort : public SerialPort {
public:
    // How long the port waits for the connection, for the server's answers to the line settings
    // and for a write to be taken. Tests shorten them.
    struct Waits {
        std::chrono::milliseconds connect = kDefaultConnect;
        std::chrono::milliseconds settings = kDefaultSettings;
        std::chrono::milliseconds write = kDefaultWrite;
    };

    NetworkPort();
    explicit NetworkPort(Waits waits);
    ~NetworkPort() override;

    Message open(const std::string& device, const LineSettings& settings) override;
    bool isOpen() const override;
    bool writeByte(std::uint8_t byte) override;
    Message errorString() const override;
    std::size_t bytesWaiting() override;
    Bytes takeAll() override;
    void discardInput() override;
    std::size_t droppedFromLastTake() const override { return m_lastDropped; }

    // Why the last open failed; none after a success.
    const std::optional<NetworkFailure>& lastFailure() const { return m_failure; }

private:
    static const std::chrono::milliseconds kDefaultConnect;
    static const std::chrono::milliseconds kDefaultSettings;
    static const std::chrono::milliseconds kDefaultWrite;

    // Why this side ended the connection: what the server did.
    struct Ending {
        NetworkFailure failure = NetworkFailure::Other;
        Message detail;
    };

    Message connectTo(const NetworkAddress& address);
    Message setLine(const LineSettings& settings);
    Message failOpen(NetworkFailure failure, const Message& detail = {});
    // failOpen after a wait that did not end as hoped: with the reason this side ended the
    // connection for, if it did, else with `otherwise`.
    Message failOpenAfterWait(NetworkFailure otherwise, const Message& detail = {});
    // Waits until done() holds, the wait is over or the connection ends; false unless done. The
    // wait is counted from its start, whatever keeps arriving meanwhile.
    template <typename Done> bool waitUntil(std::chrono::milliseconds wait, Done done);
    bool send(const Bytes& bytes);
    // Waits, at most the write wait, until no more than `most` bytes wait to leave.
    bool drainTo(qint64 most);
    void sendReplies(const Bytes& replies);
    // Moves what the server has sent into the input, the unit's bytes only; notes a connection
    // that has ended.
    void pollInput();
    void takeSocketBytes();
    // Takes what the socket holds now; returns how many bytes that was.
    qint64 takeBuffered();
    // Adds the unit's bytes to the input, up to its bound; the rest is counted as dropped.
    void hold(const Bytes& data);
    void endConnection(NetworkFailure failure, const Message& detail);
    void lose(NetworkFailure failure, const Message& detail = {});

    Waits m_waits;
    QTcpSocket m_socket;
    std::optional<NetworkAddress> m_address;
    std::unique_ptr<TelnetComPort> m_telnet; // set on an rfc2217 port
    Bytes m_input;
    std::size_t m_dropped = 0;     // left out of the input since it was last taken
    std::size_t m_lastDropped = 0; // left out of what the last takeAll returned
    std::optional<Ending> m_ending;
    bool m_connected = false; // opened, and not known to be lost since
    Message m_error;
    std::optional<NetworkFailure> m_failure;
};

} // namespace qorzul
