#pragma once

#include "text/Message.h"

#include <optional>
#include <string>

namespace qorzul {

// A unit behind a serial device server, named as a port: "tcp://HOST:PORT" for a raw TCP
// connection whose bytes go to the serial line as they are (the line's speed and format are set
// on the server), "rfc2217://HOST:PORT" for Telnet with the Com Port Control option, where the
// program sets the line itself. HOST is a name, an IPv4 address or an IPv6 address in brackets.
struct NetworkAddress {
    enum class Kind { Raw, Rfc2217 };

    Kind kind = Kind::Raw;
    std::string host;
    int port = 0;

    // Whether text is meant as a network port: it starts with "tcp://" or "rfc2217://", in any
    // case. Such text is never a device path.
    static bool isNetworkName(const std::string& text);
    // Whether text is written as an address of any kind, "SCHEME://..." ("udp://h:1",
    // "ssh://h"): a network port, or one of a kind qorzul does not speak, never a device path.
    static bool hasScheme(const std::string& text);
    // The address in text, or none with the reason in error. A host holds no spaces, no control
    // characters and none of / \ @.
    static std::optional<NetworkAddress> parse(const std::string& text, Message& error);

    // "tcp://devserver.example:4001": the form parse reads back, and the port's name.
    std::string text() const;
    // "devserver.example:4001", for messages.
    std::string hostAndPort() const;
    // Names under .invalid never resolve: they are refused at once, without asking a name server.
    bool neverResolves() const;

    bool operator==(const NetworkAddress&) const = default;
};

// Why a connection to a device server failed or ended, as far as the user can act on it.
enum class NetworkFailure {
    HostNotFound,
    Refused,
    NoAnswer,        // the host did not answer the connection within the connect wait
    Closed,          // the server closed the connection
    Rfc2217Refused,  // the server does not do Com Port Control
    SettingsRefused, // the server answered with other line settings than asked
    Garbled,         // the server's Telnet stream broke off into what no server sends
    Other,
};

// The message for a "Warning" box or the command line when a network port did not open.
// detail: the server's answer for SettingsRefused, what it sent for Garbled, the socket's own
// words for Other.
Message networkOpenMessage(const NetworkAddress& address, NetworkFailure failure,
                           const Message& detail = {});

// Why a connection that was open is gone, for the transfer's message ("... stopped taking data
// (REASON)").
Message networkLostReason(const NetworkAddress& address, NetworkFailure failure,
                          const Message& detail = {});

} // namespace qorzul
