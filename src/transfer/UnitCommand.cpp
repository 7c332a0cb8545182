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
    m_link.Pause(kResyncPause);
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

void UnitCommand::SendCode(std::string_view code) {
    for (char c : code)
        m_link.SendByte(static_cast<std::uint8_t>(c));
}

void UnitCommand::SendBytes(std::span<const std::uint8_t> bytes, Escape escape) {
    for (std::uint8_t byte : bytes) {
        if (byte == SerialLink::kTerminator && escape == Escape::ExplicitPair) {
            m_link.SendByte(SerialLink::kEscapeLead);
            m_link.SendByte(SerialLink::kEscapedTerminator);
        } else {
            m_link.SendByte(byte);
        }
    }
}

bool UnitCommand::TakeReply(ReplyWait wait, int highestPosition) {
    m_link.PrepareReceive();
    if (wait == ReplyWait::Quick)
        m_link.PauseForReply(kReplyWait, [highestPosition](std::size_t characters) {
            return ReplyHoldsEveryPosition(characters, highestPosition);
        });
    else
        m_link.Pause(kReplyWait);
    return m_link.ReadInput();
}

void UnitCommand::Start(std::string_view code, const UnitAddressSource& shown) {
    Resync();
    SendUnitAddress(shown);
    SendCode(code);
}

bool UnitCommand::Request(std::string_view code, const UnitAddressSource& shown, ReplyWait wait,
                          int highestPosition) {
    Start(code, shown);
    // The unit answers only after the terminator, so nothing of the reply can be lost here.
    m_link.DiscardInput();
    SendTerminator();
    return TakeReply(wait, highestPosition);
}

void UnitCommand::Store(std::string_view code, std::span<const std::uint8_t> parameters,
                        std::span<const std::uint8_t> data, Escape dataEscape,
                        const UnitAddressSource& shown) {
    Start(code, shown);
    SendBytes(parameters, Escape::ExplicitPair);
    SendBytes(data, dataEscape);
    SendTerminator();
}

void UnitCommand::Key(std::uint8_t keyCode) {
    Resync();
    SendUnitAddress();
    SendCode(KeyCommandCode(keyCode));
    SendTerminator();
}

} // namespace qorzul
