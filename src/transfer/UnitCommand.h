#pragma once

#include "image/ModeSettings.h"
#include "link/SerialLink.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace qorzul {

// The character codes of the three unit-address characters.
using UnitAddress = std::array<std::uint8_t, 3>;
// Supplies the unit address as shown to the user at this moment (the GUI's three address lists).
using UnitAddressSource = std::function<UnitAddress()>;

// How the data bytes of a frame carry a 13: through SendByte (0xFE 0x02 with 20 ms after) or as
// the explicit pair SendByte(0xFE), SendByte(0x02) (10 ms after). The bytes on the line are the
// same; the unit's firmware was built against these exact pauses.
enum class Escape { SendByte, ExplicitPair };

// How long a request waits for its reply: the full kReplyWait, or until a given number of
// characters has come (never longer than kReplyWait). A read with ReplyWait::Quick learns that
// number from its first reply, which it takes with the full wait.
enum class ReplyWait { Standard, Quick };

// One exchange with the unit: two bare carriage returns and a pause to resynchronise, "=" and
// the unit address, a four-character command code, parameters, data and a carriage return.
// There is no length field, checksum or acknowledgement.
class UnitCommand {
public:
    UnitCommand(SerialLink& link, ModeSettings& mode)
        : m_link(link)
        , m_mode(mode) {}

    // Two terminators, then kResyncPause: the unit drops any half frame.
    void Resync();
    // Main-window form: UnitId becomes the address shown now, then "=" and UnitId are sent.
    // An empty source leaves UnitId as it is.
    void SendUnitAddress(const UnitAddressSource& shown);
    // Stored form: "=" and UnitId as it is.
    void SendUnitAddress();
    void sendCode(std::string_view code);
    void sendBytes(std::span<const std::uint8_t> bytes, Escape escape);
    void SendTerminator() { m_link.SendTerminator(); }
    // Directly after the terminator: lets the unit answer for kReplyWait and takes the reply
    // into the link's ReceiveBuffer. False when nothing arrived (the buffer keeps its old reply).
    // With ReplyWait::Quick the wait ends early once wholeReply characters are waiting.
    bool takeReply(ReplyWait wait = ReplyWait::Standard, std::size_t wholeReply = 0);

    // Resync, the main-window address and the code: the start of every transfer frame.
    void start(std::string_view code, const UnitAddressSource& shown);
    // A whole request: frame sent, reply taken (see takeReply). Whatever waits at the port when
    // the request is complete is stale (a late answer to an earlier frame) and is thrown away
    // just before the terminator, so the reply is never read behind it; staleCharacters() then
    // says how many characters that was.
    bool request(std::string_view code, const UnitAddressSource& shown,
                 ReplyWait wait = ReplyWait::Standard, std::size_t wholeReply = 0);
    std::size_t staleCharacters() const { return m_staleCharacters; }
    // A request of a scan, with the stored address: the reply counts only when its first
    // character comes within presenceWait; the rest of kReplyWait then takes it whole, so that
    // no part of it is left on the line for the next request. False when nothing came in time
    // (the characters that come later are stale for the next request). answerStart() then says
    // how long after the terminator the first character came, askedAt() when the terminator's
    // pause ended, and staleInput() holds the stale characters themselves.
    bool requestIfPresent(std::string_view code, Clock::Duration presenceWait);
    Clock::Duration answerStart() const { return m_answerStart; }
    Clock::TimePoint askedAt() const { return m_askedAt; }
    const Bytes& staleInput() const { return m_staleInput; }
    // A whole store frame: parameters as explicit pairs, data with the escape given.
    void store(std::string_view code, std::span<const std::uint8_t> parameters,
               std::span<const std::uint8_t> data, Escape dataEscape,
               const UnitAddressSource& shown);
    // A key press, with the stored address.
    void key(std::uint8_t keyCode);

    SerialLink& link() { return m_link; }

private:
    void sendStoredAddress();
    // The request's frame, stale input taken away just before its terminator: thrown away, or
    // kept in staleInput().
    void sendRequest(std::string_view code, const UnitAddressSource& shown, bool keepStale = false);

    SerialLink& m_link;
    ModeSettings& m_mode;
    std::size_t m_staleCharacters = 0;
    Clock::Duration m_answerStart{};
    Clock::TimePoint m_askedAt{};
    Bytes m_staleInput;
};

} // namespace qorzul
