#pragma once

#include "link/Clock.h"
#include "link/SerialPort.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <string>
#include <vector>

namespace qorzul {

// What went over the line lately, kept in memory so that it can be saved and sent with a request
// for help: the bytes sent and the bytes received, each piece with the time it went or came, and
// the opening of each port. Only the last kKeptBytes of each direction are kept, whatever ran;
// older bytes are let go from the front, and counted.
class LineRecorder {
public:
    static constexpr std::size_t kKeptBytes = 64 * 1024;

    enum class Kind {
        Sent,      // bytes written to the port
        Received,  // bytes taken from the port
        Discarded, // bytes that came and were thrown away unread (stale input before a request)
        Opened,    // a port was opened: its device and settings, no bytes
    };
    struct Piece {
        Kind kind = Kind::Sent;
        Clock::TimePoint at; // when its first byte went or was taken
        Bytes bytes;
        std::string device;   // Opened only
        std::string settings; // Opened only: "1200,n,8,1"
        std::uint64_t order = 0;
    };

    explicit LineRecorder(const Clock& clock);

    // A byte written. Bytes sent join one piece up to the carriage return that ends a frame (the
    // bare carriage returns that start a frame belong to it), or until something is received.
    void sent(std::uint8_t byte);
    void received(const Bytes& bytes, Kind kind = Kind::Received);
    void opened(const std::string& device, const std::string& settings);

    // Every piece kept, in the order they happened.
    std::vector<Piece> pieces() const;
    // All bytes kept of one direction (Received counts Discarded too), in order.
    Bytes bytes(Kind kind) const;
    // How many bytes of a direction were let go to keep within kKeptBytes.
    std::size_t lost(Kind kind) const;
    // The time the recorder was made: the pieces' times are counted from it.
    Clock::TimePoint start() const { return m_start; }

    // Each piece as a line, "  12.345 sent      (14 bytes): 0D 0D 3D ...", long pieces wrapped.
    void write(std::ostream& out) const;

private:
    struct Direction {
        std::deque<Piece> pieces;
        std::size_t kept = 0;
        std::size_t lost = 0;
    };
    Direction& directionOf(Kind kind);
    const Direction& directionOf(Kind kind) const;
    void trim(Direction& direction);
    void endFrame();

    const Clock& m_clock;
    Clock::TimePoint m_start;
    Direction m_sent;
    Direction m_received;
    std::deque<Piece> m_opened;
    bool m_frameOpen = false; // the last sent piece takes the next byte sent
    bool m_frameBody = false; // it holds a byte other than a carriage return
    std::uint64_t m_order = 0;
};

} // namespace qorzul
