#pragma once

#include "link/Clock.h"
#include "link/SerialPort.h"
#include "text/Message.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>

namespace qorzul {

// Takes the program's own bytes out of what the line gives back.
//
// Many two-wire RS-485 adapters keep their receiver on while they send, so every byte the program
// writes comes back to it about one character later. The filter finds that out by itself: the
// unit answers only after a frame's terminator, so the line's first characters arriving while a
// frame is still going out, and equal to its first bytes, can only be the program's own. From then
// on every byte written must come back, in order, before anything else; what comes when no echo
// is owed is the unit's.
//
// An echo that differs from what was sent (another sender on the line, noise, or a unit answering
// while the program still sends) is a fault: the bytes around it cannot be told apart.
class EchoFilter {
public:
    enum class State {
        Unknown, // nothing seen yet: every byte written is watched for
        Echoes,  // the line gives back what is sent
        Quiet,   // the line gives back nothing of what is sent
    };

    // The echo of the first few bytes sent comes well within this on any adapter, even one behind
    // a device server; a line that gave none of them back by then does not echo. The unit itself
    // answers no sooner than this after a frame, so its reply is never mistaken for a late echo.
    static constexpr std::chrono::milliseconds kEchoWait{250};
    // Three bytes (two resync terminators and the address mark) come back as sent before the line
    // is taken as one that echoes: no unit's answer starts with them while a frame goes out.
    static constexpr std::size_t kEchoProof = 3;
    // Once the line echoes, an echo owed for longer than this is not coming: the adapter stopped
    // giving back what it sends, and the filter watches again.
    static constexpr std::chrono::milliseconds kEchoGiveUp{2500};
    // More bytes written without an echo than any frame holds: an echo this far behind is lost.
    static constexpr std::size_t kMostOwed = 4096;

    State state() const { return m_state; }
    bool echoes() const { return m_state == State::Echoes; }
    // Whether echo is still owed for something written, so that input must go through received()
    // before the port's buffer may be cleared.
    bool owed() const { return !m_owed.empty(); }

    // Forgets everything: a port opened again may lead to another adapter.
    void reset();
    // A byte has left for the line at `at`.
    void sent(std::uint8_t byte, Clock::TimePoint at);
    // Bytes that came from the line, in order, by `now`: the line's own bytes are appended to
    // lineBytes. Returns false on an echo that differs from what was sent (fault() then says how).
    bool received(const Bytes& bytes, Clock::TimePoint now, Bytes& lineBytes);
    // Lets time pass: an echo that did not come in time is no longer waited for.
    void expire(Clock::TimePoint now, Bytes& lineBytes);

    // What differed, for the user; empty while nothing has.
    const Message& fault() const { return m_fault; }

private:
    struct Owed {
        std::uint8_t byte;
        Clock::TimePoint at;
    };
    void giveBackHeld(Bytes& lineBytes);

    State m_state = State::Unknown;
    std::deque<Owed> m_owed;
    // While unknown: bytes that matched the first bytes owed so far, held back until the match is
    // proven (then dropped) or broken (then they are the line's).
    Bytes m_held;
    Message m_fault;
};

} // namespace qorzul
