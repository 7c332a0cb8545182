#include "link/NetworkAddress.h"

#include "link/PortNames.h"
#include "link/Timing.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace qorzul {

namespace {

constexpr const char* kRawScheme = "tcp://";
constexpr const char* kRfc2217Scheme = "rfc2217://";

std::string lowerCase(std::string text) {
    // The cast matters: tolower is undefined for a negative char, which a byte above 0x7F can be.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool startsWith(const std::string& text, const std::string& start) {
    // compare() shortens the range to what the text holds, so a text shorter than the start is
    // simply unequal.
    return text.compare(0, start.size(), start) == 0;
}

bool endsWith(const std::string& text, const std::string& end) {
    // The size test must come first: without it the subtraction would wrap around and compare()
    // would throw.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool isControl(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7F;
}

// The address form is named in both messages whole, so each reads as one sentence.
Message notAnAddress(const std::string& text) {
    return Message(QORZUL_TEXT("NetworkAddress",
                               "%1 is not a network port: give tcp://HOST:PORT or "
                               "rfc2217://HOST:PORT with PORT 1..65535, for example "
                               "rfc2217://192.168.1.20:2217."),
                   {quotedText(text)});
}

} // namespace

bool NetworkAddress::isNetworkName(const std::string& text) {
    const std::string lower = lowerCase(text);
    return startsWith(lower, kRawScheme) || startsWith(lower, kRfc2217Scheme);
}

bool NetworkAddress::hasScheme(const std::string& text) {
    const auto end = text.find("://");
    if (end == std::string::npos || end == 0 || !std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    for (std::size_t i = 1; i < end; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

std::optional<NetworkAddress> NetworkAddress::parse(const std::string& text, Message& error) {
    // The lower-case copy serves only to match the scheme. The rest is cut from the original text,
    // so the host keeps its case; the offsets agree because lowering changes no lengths.
    const std::string lower = lowerCase(text);
    NetworkAddress address;
    std::string rest;
    if (startsWith(lower, kRawScheme)) {
        rest = text.substr(std::string(kRawScheme).size());
    } else if (startsWith(lower, kRfc2217Scheme)) {
        address.kind = Kind::Rfc2217;
        rest = text.substr(std::string(kRfc2217Scheme).size());
    } else if (hasScheme(text)) {
        error = Message(QORZUL_TEXT("NetworkAddress",
                                    "%1 is not a network port qorzul speaks. It speaks two kinds, "
                                    "raw TCP and Telnet with Com Port Control: give "
                                    "tcp://HOST:PORT or rfc2217://HOST:PORT with PORT 1..65535, "
                                    "for example rfc2217://192.168.1.20:2217."),
                        {quotedText(text)});
        return std::nullopt;
    } else {
        error = notAnAddress(text);
        return std::nullopt;
    }
    // Only one slash is taken off; a second one stays in the port text and fails the number check.
    if (!rest.empty() && rest.back() == '/')
        rest.pop_back(); // "tcp://host:4001/" as a browser writes it
    std::string portText;
    // An IPv6 host needs brackets to set its colons apart from the one before the port:
    // "[::1]:4001" has its bracket closed at 4, which gives host "::1" and port text "4001".
    // Without "]:" the host stays empty and is refused below.
    if (startsWith(rest, "[")) {
        const auto close = rest.find(']');
        if (close != std::string::npos && close + 1 < rest.size() && rest[close + 1] == ':') {
            address.host = rest.substr(1, close - 1);
            portText = rest.substr(close + 2);
        }
    } else if (const auto colon = rest.rfind(':'); colon != std::string::npos) {
        // The split is at the last colon, so "::1:4001" gives the host "::1", which the check
        // below refuses for its colon without brackets.
        address.host = rest.substr(0, colon);
        portText = rest.substr(colon + 1);
    }
    // Spaces, slashes, "@" and control characters are refused, so a path or a user name before the
    // host is not taken as part of its name.
    const bool hostValid = !address.host.empty() &&
                           address.host.find_first_of(" /\\@") == std::string::npos &&
                           std::none_of(address.host.begin(), address.host.end(), isControl) &&
                           (startsWith(rest, "[") || address.host.find(':') == std::string::npos);
    int port = 0;
    const char* end = portText.data() + portText.size();
    // An overflowing number is reported through ec, and trailing characters show as last != end.
    // Leading zeros pass: "02217" is port 2217.
    const auto [last, ec] = std::from_chars(portText.data(), end, port);
    if (!hostValid || portText.empty() || ec != std::errc() || last != end || port < 1 ||
        port > 65535) {
        error = notAnAddress(text);
        return std::nullopt;
    }
    address.port = port;
    return address;
}

std::string NetworkAddress::hostAndPort() const {
    // Only an IPv6 host holds a colon after parse(), so the brackets are put back on that sign
    // alone, and parse() can read the result again.
    const bool ipv6 = host.find(':') != std::string::npos;
    return (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

std::string NetworkAddress::text() const {
    return (kind == Kind::Raw ? kRawScheme : kRfc2217Scheme) + hostAndPort();
}

bool NetworkAddress::neverResolves() const {
    // The top-level name "invalid" is reserved never to exist in DNS. The dot in the endings keeps
    // a name such as "notinvalid" from matching, and the last form allows for the closing dot of a
    // fully qualified name.
    const std::string lower = lowerCase(host);
    return lower == "invalid" || endsWith(lower, ".invalid") || endsWith(lower, ".invalid.");
}

// The detail appears only for SettingsRefused, Garbled and Other; for the remaining failures it is
// ignored, and the text itself names the likely causes.
Message networkOpenMessage(const NetworkAddress& address, NetworkFailure failure,
                           const Message& detail) {
    const std::string server = address.hostAndPort();
    switch (failure) {
    case NetworkFailure::HostNotFound:
        return Message(QORZUL_TEXT("NetworkAddress",
                                   "The host \"%1\" of %2 was not found. Check the name, or give "
                                   "the device server's IP address."),
                       {address.host, address.text()});
    case NetworkFailure::Refused:
        return Message(QORZUL_TEXT("NetworkAddress",
                                   "The device server at %1 refused the connection. Check the "
                                   "port number, and that the server (ser2net or the device "
                                   "server's TCP server mode) is running and listens on that "
                                   "port."),
                       {server});
    case NetworkFailure::NoAnswer:
        // The wait is divided as whole numbers, so a part of a second would be dropped from the
        // text.
        return Message(QORZUL_TEXT("NetworkAddress",
                                   "No answer from %1 within %2 seconds. Check that the device "
                                   "server is on and reachable from this computer; a firewall "
                                   "may drop the connection."),
                       {server, std::to_string(kNetworkConnectWait.count() / 1000)});
    case NetworkFailure::Closed:
        return Message(QORZUL_TEXT("NetworkAddress",
                                   "The device server at %1 closed the connection. Another "
                                   "program may hold the unit's port there, or the server takes "
                                   "one connection at a time."),
                       {server});
    case NetworkFailure::Rfc2217Refused:
        return Message(QORZUL_TEXT("NetworkAddress",
                                   "The device server at %1 does not take line settings over "
                                   "RFC 2217 (Telnet Com Port Control). Turn RFC 2217 on there, "
                                   "or give the port as tcp://%1 and set the line to 1200 baud "
                                   "8N1 on the server."),
                       {server});
    case NetworkFailure::SettingsRefused:
        return Message(QORZUL_TEXT("NetworkAddress",
                                   "The device server at %1 did not take the line settings: %2. "
                                   "The unit needs 1200 baud, 8 data bits, no parity, 1 stop bit "
                                   "and no flow control."),
                       {server, detail});
    case NetworkFailure::Garbled:
        // The detail is the object of "sent", so it has to read as a noun phrase there.
        return Message(QORZUL_TEXT("NetworkAddress",
                                   "The device server at %1 sent %2, which no RFC 2217 server "
                                   "sends, so the connection was closed. Check that %1 is the "
                                   "server's RFC 2217 port; a raw TCP port is given as "
                                   "tcp://%1."),
                       {server, detail});
    case NetworkFailure::Other:
        break;
    }
    // The general text for Other, and for a value that has no case above; here the detail is the
    // only cause the user sees.
    return Message(QORZUL_TEXT("NetworkAddress", "The connection to %1 failed: %2."),
                   {server, detail});
}

// These texts start in lower case and have no full stop, because they are reasons to be set into a
// longer message. The same failure can mean something else than at opening: NoAnswer here is about
// data the server did not take in time, measured by kPortWriteTimeout.
Message networkLostReason(const NetworkAddress& address, NetworkFailure failure,
                          const Message& detail) {
    const std::string server = address.hostAndPort();
    switch (failure) {
    case NetworkFailure::Closed:
        return Message(QORZUL_TEXT("NetworkAddress",
                                   "the connection to %1 was lost: the device server closed it"),
                       {server});
    case NetworkFailure::NoAnswer:
        return Message(QORZUL_TEXT("NetworkAddress", "the connection to %1 was lost: the device "
                                                     "server took no data for %2 second"),
                       {server, std::to_string(kPortWriteTimeout.count() / 1000)});
    case NetworkFailure::Garbled:
        return Message(QORZUL_TEXT("NetworkAddress",
                                   "the connection to %1 was lost: the device server sent %2, so "
                                   "the connection was closed"),
                       {server, detail});
    default:
        // Failures without wording of their own end here, so the caller's detail must carry the
        // cause; an empty one would leave nothing after the colon.
        return Message(QORZUL_TEXT("NetworkAddress", "the connection to %1 was lost: %2"),
                       {server, detail});
    }
}

} // namespace qorzul
