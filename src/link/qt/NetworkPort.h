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

    std::string open(const std::string& device, const LineSettings& settings) override;
    bool isOpen() const override;
    bool writeByte(std::uint8_t byte) override;
    std::string errorString() const override;
    std::size_t bytesWaiting() override;
    Bytes takeAll() override;
    void discardInput() override;

    // Why the last open failed; none after a success.
    const std::optional<NetworkFailure>& lastFailure() const { return m_failure; }

private:
    static const std::chrono::milliseconds kDefaultConnect;
    static const std::chrono::milliseconds kDefaultSettings;
    static const std::chrono::milliseconds kDefaultWrite;

    std::string connectTo(const NetworkAddress& address);
    std::string setLine(const LineSettings& settings);
    std::string failOpen(NetworkFailure failure, const std::string& detail = {});
    // Waits until done() holds, the wait is over or the connection ends; false unless done.
    template <typename Done> bool waitUntil(std::chrono::milliseconds wait, Done done);
    bool send(const Bytes& bytes);
    // Moves what the server has sent into the input, the unit's bytes only; notes a connection
    // that has ended.
    void pollInput();
    void takeSocketBytes();
    void takeBuffered();
    void lose(NetworkFailure failure, const std::string& detail = {});

    Waits m_waits;
    QTcpSocket m_socket;
    std::optional<NetworkAddress> m_address;
    std::unique_ptr<TelnetComPort> m_telnet; // set on an rfc2217 port
    Bytes m_input;
    bool m_connected = false; // opened, and not known to be lost since
    std::string m_error;
    std::optional<NetworkFailure> m_failure;
};

} // namespace qorzul
