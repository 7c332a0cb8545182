/*
 * Builds each frame for the unit byte by byte on the serial link: resync, address, code, then any
 * parameters and data, and the terminator last. Requests go on to wait for a reply, while store
 * and key end with the terminator. The address lives in the shared ModeSettings, so one taken from
 * a source is also what later frames with the stored address send.
 */
#include "transfer/UnitCommand.h"

#include "link/Timing.h"
#include "transfer/CommandSet.h"

namespace qorzul {

namespace {

constexpr std::uint8_t kAddressMark = '=';

} // namespace

void UnitCommand::Resync() {
    m_link.SendTerminator();
    m_link.SendTerminator();
    m_link.pause(kResyncPause);
}

void UnitCommand::SendUnitAddress(const UnitAddressSource& shown) {
    if (shown)
        m_mode.UnitId = shown();
    sendStoredAddress();
}

void UnitCommand::SendUnitAddress() {
    sendStoredAddress();
}

void UnitCommand::sendStoredAddress() {
    m_link.SendByte(kAddressMark);
    for (std::uint8_t c : m_mode.UnitId)
        m_link.SendByte(c);
}

void UnitCommand::sendCode(std::string_view code) {
    for (char c : code)
        m_link.SendByte(static_cast<std::uint8_t>(c));
}

void UnitCommand::sendBytes(std::span<const std::uint8_t> bytes, Escape escape) {
    for (std::uint8_t byte : bytes) {
        // Only a 13 is split here; with Escape::SendByte it goes to the link whole, and the link
        // does the escaping.
        if (byte == SerialLink::kTerminator && escape == Escape::ExplicitPair) {
            m_link.SendByte(SerialLink::kEscapeLead);
            m_link.SendByte(SerialLink::kEscapedTerminator);
        } else {
            m_link.SendByte(byte);
        }
    }
}

bool UnitCommand::takeReply(ReplyWait wait, std::size_t wholeReply) {
    m_link.PrepareReceive();
    // wholeReply must be the real length with Quick: the default 0 is satisfied by no characters
    // at all, which would end the wait before the reply.
    if (wait == ReplyWait::Quick)
        m_link.pauseForReply(
            kReplyWait, [wholeReply](std::size_t characters) { return characters >= wholeReply; });
    else
        m_link.pause(kReplyWait);
    return m_link.ReadInput();
}

void UnitCommand::start(std::string_view code, const UnitAddressSource& shown) {
    Resync();
    SendUnitAddress(shown);
    sendCode(code);
}

bool UnitCommand::request(std::string_view code, const UnitAddressSource& shown, ReplyWait wait,
                          std::size_t wholeReply) {
    sendRequest(code, shown);
    return takeReply(wait, wholeReply);
}

void UnitCommand::sendRequest(std::string_view code, const UnitAddressSource& shown,
                              bool keepStale) {
    start(code, shown);
    // The unit answers only after the terminator, so nothing of the reply can be lost here.
    if (keepStale) {
        // Cleared first, so that when nothing is waiting the count below is 0 and no characters of
        // an earlier scan remain.
        m_staleInput.clear();
        m_link.PrepareReceive();
        if (m_link.ReadInput())
            m_staleInput = m_link.ReceiveBuffer();
        m_staleCharacters = m_staleInput.size();
    } else {
        m_staleCharacters = m_link.discardInput();
    }
    SendTerminator();
}

bool UnitCommand::requestIfPresent(std::string_view code, Clock::Duration presenceWait) {
    // The empty source leaves UnitId alone, so the scan asks the address already stored in the
    // mode.
    sendRequest(code, {}, true);
    m_link.PrepareReceive();
    // The wait is counted from the end of the terminator's pause.
    m_link.pause(Clock::Duration::zero());
    m_askedAt = m_link.clock().now();
    bool came = false;
    m_link.pauseForReply(presenceWait, [&came](std::size_t characters) {
        came = characters > 0;
        return came;
    });
    // Set even when nothing came; it then holds the time waited in vain, not an answer's start.
    m_answerStart = m_link.clock().now() - m_askedAt;
    if (!came)
        return false;
    // Waits only for what is left of the reply time: with 2.5 s in all and a first character after
    // 0.3 s, 2.2 s more.
    m_link.pause(kReplyWait - m_answerStart);
    return m_link.ReadInput();
}

void UnitCommand::store(std::string_view code, std::span<const std::uint8_t> parameters,
                        std::span<const std::uint8_t> data, Escape dataEscape,
                        const UnitAddressSource& shown) {
    start(code, shown);
    // Parameters go as explicit pairs whatever dataEscape says; the choice covers the data alone.
    sendBytes(parameters, Escape::ExplicitPair);
    sendBytes(data, dataEscape);
    SendTerminator();
}

void UnitCommand::key(std::uint8_t keyCode) {
    Resync();
    SendUnitAddress();
    sendCode(keyCommandCode(keyCode));
    SendTerminator();
}

} // namespace qorzul
