#include "link/TelnetComPort.h"

namespace qorzul {

namespace {

// RFC 2217 parity values.
std::uint8_t parityCode(char parity) {
    switch (parity) {
    case 'o':
        return 2;
    case 'e':
        return 3;
    default:
        return 1;
    }
}

Message parityName(std::uint8_t code) {
    switch (code) {
    case 1:
        return Message(QORZUL_TEXT("TelnetComPort", "no parity"));
    case 2:
        return Message(QORZUL_TEXT("TelnetComPort", "odd parity"));
    case 3:
        return Message(QORZUL_TEXT("TelnetComPort", "even parity"));
    case 4:
        return Message(QORZUL_TEXT("TelnetComPort", "mark parity"));
    case 5:
        return Message(QORZUL_TEXT("TelnetComPort", "space parity"));
    default:
        return Message(QORZUL_TEXT("TelnetComPort", "parity %1"), {std::to_string(code)});
    }
}

Message stopName(std::uint8_t code) {
    if (code == 3)
        return Message(QORZUL_TEXT("TelnetComPort", "1.5 stop bits"));
    if (code == 1)
        return Message(QORZUL_TEXT("TelnetComPort", "%1 stop bit"), {std::to_string(code)});
    return Message(QORZUL_TEXT("TelnetComPort", "%1 stop bits"), {std::to_string(code)});
}

std::uint32_t bigEndian(const TelnetComPort::Bytes& value) {
    std::uint32_t number = 0;
    for (std::uint8_t byte : value)
        number = number << 8 | byte;
    return number;
}

// The client's options it takes when the server offers or asks for them: 8-bit data both ways,
// no go-ahead, and Com Port Control. Everything else is refused.
bool accepted(std::uint8_t code, bool ours) {
    if (ours)
        return code == TelnetComPort::kBinary || code == TelnetComPort::kComPortOption;
    return code == TelnetComPort::kBinary || code == TelnetComPort::kSuppressGoAhead;
}

} // namespace

TelnetComPort::Bytes TelnetComPort::opening() {
    return {kIac, kWill, kComPortOption, kIac, kWill, kBinary, kIac, kDo, kBinary};
}

TelnetComPort::Bytes TelnetComPort::dataByte(std::uint8_t byte) {
    return byte == kIac ? Bytes{kIac, kIac} : Bytes{byte};
}

TelnetComPort::Bytes TelnetComPort::settingsCommands(const LineSettings& settings) {
    Bytes out;
    const auto command = [&out](std::uint8_t code, const Bytes& value) {
        out.insert(out.end(), {kIac, kSb, kComPortOption, code});
        for (std::uint8_t byte : value) {
            const Bytes travels = dataByte(byte); // a 255 inside a command is doubled too
            out.insert(out.end(), travels.begin(), travels.end());
        }
        out.insert(out.end(), {kIac, kSe});
    };
    const auto speed = static_cast<std::uint32_t>(settings.speed);
    command(kSetBaudRate, {std::uint8_t(speed >> 24), std::uint8_t(speed >> 16),
                           std::uint8_t(speed >> 8), std::uint8_t(speed)});
    command(kSetDataSize, {std::uint8_t(settings.dataBits)});
    command(kSetParity, {parityCode(settings.parity)});
    command(kSetStopSize, {std::uint8_t(settings.stopBits)});
    command(kSetControl, {kNoFlowControl});
    return out;
}

void TelnetComPort::receive(const Bytes& bytes, Bytes& data) {
    for (std::uint8_t byte : bytes) {
        if (!m_fault.empty())
            return;
        switch (m_state) {
        case State::Data:
            if (byte == kIac)
                m_state = State::Iac;
            else
                data.push_back(byte);
            break;
        case State::Iac:
            if (byte == kIac) {
                data.push_back(kIac); // a doubled 255 is one data byte
                m_state = State::Data;
            } else if (byte >= kWill && byte <= kDont) {
                m_command = byte;
                m_state = State::Option;
            } else if (byte == kSb) {
                m_sub.clear();
                m_state = State::Sub;
            } else {
                m_state = State::Data; // NOP, go-ahead and the like carry nothing for the unit
            }
            break;
        case State::Option:
            option(m_command, byte);
            m_state = State::Data;
            break;
        case State::Sub:
            if (byte == kIac)
                m_state = State::SubIac;
            else
                takeIntoSubnegotiation(byte);
            break;
        case State::SubIac:
            if (byte == kIac) {
                takeIntoSubnegotiation(kIac);
                m_state = State::Sub;
            } else {
                // SE ends the command; anything else is a server's mistake, ended here too so
                // that the unit's bytes after it are not swallowed.
                subnegotiation();
                m_state = byte == kSe ? State::Data : State::Iac;
                if (m_state == State::Iac)
                    receive({byte}, data);
            }
            break;
        }
    }
}

void TelnetComPort::takeIntoSubnegotiation(std::uint8_t byte) {
    if (m_sub.size() < kLongestSubnegotiation) {
        m_sub.push_back(byte);
        return;
    }
    m_fault =
        Message(QORZUL_TEXT("TelnetComPort", "a Telnet subnegotiation that went on past %1 bytes"),
                {std::to_string(kLongestSubnegotiation)});
    m_sub.clear();
    m_sub.shrink_to_fit();
}

void TelnetComPort::reply(std::uint8_t command, std::uint8_t code) {
    m_replies.insert(m_replies.end(), {kIac, command, code});
}

void TelnetComPort::option(std::uint8_t command, std::uint8_t code) {
    const bool aboutOurs = command == kDo || command == kDont;
    const bool positive = command == kDo || command == kWill;
    Side& side = aboutOurs ? m_ours[code] : m_theirs[code];
    // A request is answered only when it changes the option, so that two sides that each answer
    // the other never loop, and a server repeating itself is not answered again.
    if (positive) {
        if (side == Side::No) {
            // Offered or asked by the server: taken or refused, answered once either way.
            const bool take = accepted(code, aboutOurs);
            reply(aboutOurs ? (take ? kWill : kWont) : (take ? kDo : kDont), code);
            side = take ? Side::Yes : Side::Refused;
        } else if (side == Side::Asked) {
            side = Side::Yes; // the answer to our own request: nothing to say
        }
        // On already, or refused already: nothing changes, nothing is said.
    } else {
        // A refusal of our request needs no answer; switching off an option that was on does.
        if (side == Side::Yes)
            reply(aboutOurs ? kWont : kDont, code);
        if (side != Side::Refused)
            side = Side::No;
    }
    if (aboutOurs && code == kComPortOption)
        m_comPort = side == Side::Yes;
}

void TelnetComPort::subnegotiation() {
    if (m_sub.size() < 2 || m_sub[0] != kComPortOption)
        return;
    const std::uint8_t code = m_sub[1];
    if (code > kServerAnswer && code <= kServerAnswer + kSetControl)
        m_answers[std::uint8_t(code - kServerAnswer)] = Bytes(m_sub.begin() + 2, m_sub.end());
    // Signatures, line and modem state notices and flow control requests need nothing here.
}

TelnetComPort::Bytes TelnetComPort::takeReplies() {
    Bytes replies;
    replies.swap(m_replies);
    return replies;
}

bool TelnetComPort::settingsAnswered() const {
    for (std::uint8_t code = kSetBaudRate; code <= kSetControl; ++code)
        if (!m_answers.count(code))
            return false;
    return true;
}

Message TelnetComPort::settingsDifference(const LineSettings& asked) const {
    std::vector<Message> parts;
    const auto differs = [&parts](const Message& set, const Message& wanted) {
        if (set != wanted)
            parts.push_back(Message(QORZUL_TEXT("TelnetComPort", "it set %1 where %2 was asked"),
                                    {set, wanted}));
    };
    // The answer to one command, when it holds the value's size; an answer without its value is
    // a refusal and said as such.
    const auto answer = [this, &parts](std::uint8_t code, std::size_t size,
                                       const Message& what) -> const Bytes* {
        const auto found = m_answers.find(code);
        if (found == m_answers.end())
            return nullptr;
        const Bytes& value = found->second;
        if (value.size() == size)
            return &value;
        if (value.empty()) {
            parts.push_back(
                Message(QORZUL_TEXT("TelnetComPort", "it answered %1 with nothing"), {what}));
            return nullptr;
        }
        const std::string got = std::to_string(value.size());
        const std::string due = std::to_string(size);
        parts.push_back(
            Message(QORZUL_TEXT("TelnetComPort", "it answered %1 with %2 where %3"),
                    {what,
                     value.size() == 1 ? Message(QORZUL_TEXT("TelnetComPort", "%1 byte"), {got})
                                       : Message(QORZUL_TEXT("TelnetComPort", "%1 bytes"), {got}),
                     size == 1 ? Message(QORZUL_TEXT("TelnetComPort", "%1 is due"), {due})
                               : Message(QORZUL_TEXT("TelnetComPort", "%1 are due"), {due})}));
        return nullptr;
    };
    const auto baud = [](std::uint32_t speed) {
        return Message(QORZUL_TEXT("TelnetComPort", "%1 baud"), {std::to_string(speed)});
    };
    const auto dataBits = [](int bits) {
        return Message(QORZUL_TEXT("TelnetComPort", "%1 data bits"), {std::to_string(bits)});
    };
    const Message noFlowControl(QORZUL_TEXT("TelnetComPort", "no flow control"));
    if (const Bytes* speed =
            answer(kSetBaudRate, 4, Message(QORZUL_TEXT("TelnetComPort", "the speed"))))
        differs(baud(bigEndian(*speed)), baud(std::uint32_t(asked.speed)));
    if (const Bytes* size =
            answer(kSetDataSize, 1, Message(QORZUL_TEXT("TelnetComPort", "the data bits"))))
        differs(dataBits((*size)[0]), dataBits(asked.dataBits));
    if (const Bytes* parity =
            answer(kSetParity, 1, Message(QORZUL_TEXT("TelnetComPort", "the parity"))))
        differs(parityName((*parity)[0]), parityName(parityCode(asked.parity)));
    if (const Bytes* stop =
            answer(kSetStopSize, 1, Message(QORZUL_TEXT("TelnetComPort", "the stop bits"))))
        differs(stopName((*stop)[0]), stopName(std::uint8_t(asked.stopBits)));
    if (const Bytes* control =
            answer(kSetControl, 1, Message(QORZUL_TEXT("TelnetComPort", "the flow control"))))
        differs((*control)[0] == kNoFlowControl
                    ? noFlowControl
                    : Message(QORZUL_TEXT("TelnetComPort", "flow control %1"),
                              {std::to_string((*control)[0])}),
                noFlowControl);
    return Message::joined(std::move(parts), ", ");
}

} // namespace qorzul
