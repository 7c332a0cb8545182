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

std::string parityName(std::uint8_t code) {
    switch (code) {
    case 1:
        return "no parity";
    case 2:
        return "odd parity";
    case 3:
        return "even parity";
    case 4:
        return "mark parity";
    case 5:
        return "space parity";
    default:
        return "parity " + std::to_string(code);
    }
}

std::string stopName(std::uint8_t code) {
    return code == 3 ? std::string("1.5 stop bits")
                     : std::to_string(code) + (code == 1 ? " stop bit" : " stop bits");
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
                m_sub.push_back(byte);
            break;
        case State::SubIac:
            if (byte == kIac) {
                m_sub.push_back(kIac);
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

void TelnetComPort::reply(std::uint8_t command, std::uint8_t code) {
    m_replies.insert(m_replies.end(), {kIac, command, code});
}

void TelnetComPort::option(std::uint8_t command, std::uint8_t code) {
    const bool aboutOurs = command == kDo || command == kDont;
    const bool positive = command == kDo || command == kWill;
    Side& side = aboutOurs ? m_ours[code] : m_theirs[code];
    if (positive) {
        if (side == Side::No) {
            // Offered or asked by the server: taken or refused, answered once either way.
            const bool take = accepted(code, aboutOurs);
            reply(aboutOurs ? (take ? kWill : kWont) : (take ? kDo : kDont), code);
            side = take ? Side::Yes : Side::No;
        } else {
            side = Side::Yes; // the answer to our own request, or a repeat: nothing to say
        }
    } else {
        // A refusal of our request needs no answer; switching off an option that was on does.
        if (side == Side::Yes)
            reply(aboutOurs ? kWont : kDont, code);
        side = Side::No;
    }
    if (aboutOurs && code == kComPortOption)
        m_comPort = positive && side == Side::Yes;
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

std::string TelnetComPort::settingsDifference(const LineSettings& asked) const {
    std::string difference;
    const auto differs = [&difference](const std::string& set, const std::string& wanted) {
        if (set == wanted)
            return;
        if (!difference.empty())
            difference += ", ";
        difference += "it set " + set + " where " + wanted + " was asked";
    };
    const auto answer = [this](std::uint8_t code) -> const Bytes* {
        const auto found = m_answers.find(code);
        return found == m_answers.end() ? nullptr : &found->second;
    };
    if (const Bytes* speed = answer(kSetBaudRate))
        differs(std::to_string(speed->size() == 4 ? bigEndian(*speed) : 0) + " baud",
                std::to_string(asked.speed) + " baud");
    if (const Bytes* size = answer(kSetDataSize); size && size->size() == 1)
        differs(std::to_string((*size)[0]) + " data bits",
                std::to_string(asked.dataBits) + " data bits");
    if (const Bytes* parity = answer(kSetParity); parity && parity->size() == 1)
        differs(parityName((*parity)[0]), parityName(parityCode(asked.parity)));
    if (const Bytes* stop = answer(kSetStopSize); stop && stop->size() == 1)
        differs(stopName((*stop)[0]), stopName(std::uint8_t(asked.stopBits)));
    if (const Bytes* control = answer(kSetControl); control && control->size() == 1)
        differs((*control)[0] == kNoFlowControl ? "no flow control"
                                                : "flow control " + std::to_string((*control)[0]),
                "no flow control");
    return difference;
}

} // namespace qorzul
