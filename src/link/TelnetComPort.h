#pragma once

#include "link/LineSettings.h"
#include "text/Message.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qorzul {

// The Telnet side of a port behind a device server that speaks RFC 2217 (Telnet Com Port
// Control): what the program sends to set the line, how data bytes travel, and the server's
// stream taken apart into the unit's bytes and the server's Telnet commands. Pure bytes: the
// socket is the caller's.
class TelnetComPort {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr std::uint8_t kIac = 255;
    static constexpr std::uint8_t kDont = 254;
    static constexpr std::uint8_t kDo = 253;
    static constexpr std::uint8_t kWont = 252;
    static constexpr std::uint8_t kWill = 251;
    static constexpr std::uint8_t kSb = 250;
    static constexpr std::uint8_t kSe = 240;
    static constexpr std::uint8_t kBinary = 0;
    static constexpr std::uint8_t kSuppressGoAhead = 3;
    static constexpr std::uint8_t kComPortOption = 44;
    // Com Port Control commands of the client; the server answers each with its code + 100.
    static constexpr std::uint8_t kSetBaudRate = 1;
    static constexpr std::uint8_t kSetDataSize = 2;
    static constexpr std::uint8_t kSetParity = 3;
    static constexpr std::uint8_t kSetStopSize = 4;
    static constexpr std::uint8_t kSetControl = 5;
    static constexpr std::uint8_t kServerAnswer = 100;
    // SET-CONTROL value: no flow control, either way.
    static constexpr std::uint8_t kNoFlowControl = 1;
    // The longest subnegotiation taken. A Com Port Control command holds a few bytes and a
    // server's signature a line of text: a command that runs on past this is no server's, and
    // holding it would let a broken stream fill the memory.
    static constexpr std::size_t kLongestSubnegotiation = 1024;

    // The client's offer, sent once the connection stands: it will send Com Port Control
    // commands, and both directions carry 8-bit data untouched (binary), so a 13 travels alone.
    static Bytes opening();
    // The line settings as Com Port Control commands, in the order the option recommends:
    // speed, data bits, parity, stop bits, then no flow control.
    static Bytes settingsCommands(const LineSettings& settings);
    // One data byte as it travels: 255 doubled, every other value as itself.
    static Bytes dataByte(std::uint8_t byte);

    // Takes the next bytes from the server: the unit's bytes are appended to data, commands are
    // answered (see takeReplies) or noted. A command split between two pieces is completed by
    // the next. Once the stream is broken (see fault) nothing more is taken.
    void receive(const Bytes& bytes, Bytes& data);
    // The answers the client owes the server for the options it asked about, to be sent now. An
    // option is answered only when its state changes, and one the client does not do is refused
    // once, so a server that repeats its requests is never answered in a loop.
    Bytes takeReplies();
    // What broke the server's stream ("a Telnet subnegotiation that went on past 1024 bytes"),
    // empty while it is sound. The connection is of no more use once it is set.
    const Message& fault() const { return m_fault; }

    // Whether the server agreed to Com Port Control (DO), refused it (DONT), or has not said.
    std::optional<bool> comPortAgreed() const { return m_comPort; }
    // Forgets the server's answers to the line settings, before they are sent again.
    void forgetSettings() { m_answers.clear(); }
    // Whether the server has answered every command of settingsCommands.
    bool settingsAnswered() const;
    // What the server set that differs from what was asked ("it set 9600 baud where 1200 baud
    // was asked"), or an answer without its value ("it answered the parity with nothing"); empty
    // when every answer so far agrees.
    Message settingsDifference(const LineSettings& asked) const;

private:
    enum class State { Data, Iac, Option, Sub, SubIac };
    // An option of one side: off, asked for by the client, on, or off after the client refused
    // the server's request for it (a repeat of that request is not answered again).
    enum class Side { No, Asked, Yes, Refused };

    void option(std::uint8_t command, std::uint8_t code);
    void subnegotiation();
    void takeIntoSubnegotiation(std::uint8_t byte);
    void reply(std::uint8_t command, std::uint8_t code);

    State m_state = State::Data;
    std::uint8_t m_command = 0;
    Bytes m_sub;
    Bytes m_replies;
    // The client's options (WILL sent) and the server's (DO sent) as opening() asks for them.
    std::map<std::uint8_t, Side> m_ours{{kComPortOption, Side::Asked}, {kBinary, Side::Asked}};
    std::map<std::uint8_t, Side> m_theirs{{kBinary, Side::Asked}};
    std::optional<bool> m_comPort;
    std::map<std::uint8_t, Bytes> m_answers; // by the client command they answer
    Message m_fault;
};

} // namespace qorzul
