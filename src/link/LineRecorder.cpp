/*
 * Keeps a bounded history of the bytes sent and received and of the ports opened, and prints it in
 * order of time. Each direction has its own queue of pieces and its own byte budget, and the
 * openings have a third queue. One counter, m_order, stamps the pieces of all three, which lets
 * pieces() merge them for write(). Sent bytes arrive one at a time and grow the last sent piece
 * while m_frameOpen holds; input or an opening ends that piece.
 */
#include "link/LineRecorder.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace qorzul {

namespace {

constexpr std::uint8_t kTerminator = 13;
// The openings kept: a run opens a port a few times, not thousands.
constexpr std::size_t kKeptOpenings = 32;
// Bytes shown on one line of the trace.
constexpr std::size_t kBytesPerLine = 32;

const char* kindName(LineRecorder::Kind kind) {
    switch (kind) {
    case LineRecorder::Kind::Sent:
        return "sent";
    case LineRecorder::Kind::Received:
        return "received";
    case LineRecorder::Kind::Discarded:
        return "discarded";
    case LineRecorder::Kind::Opened:
        return "opened";
    }
    // Reached only by a value outside the enum; it gives every path a string to return.
    return "";
}

} // namespace

// The clock is held by reference and read for each new piece, so it must outlive the recorder.
LineRecorder::LineRecorder(const Clock& clock)
    : m_clock(clock)
    , m_start(clock.now()) {}

// Everything but Sent maps to the received direction, so Discarded bytes share its queue, budget
// and loss count.
LineRecorder::Direction& LineRecorder::directionOf(Kind kind) {
    return kind == Kind::Sent ? m_sent : m_received;
}

const LineRecorder::Direction& LineRecorder::directionOf(Kind kind) const {
    return kind == Kind::Sent ? m_sent : m_received;
}

void LineRecorder::sent(std::uint8_t byte) {
    if (!m_frameOpen || m_sent.pieces.empty()) {
        // Time and order are those of the first byte; bytes that join the piece later change
        // neither.
        m_sent.pieces.push_back({Kind::Sent, m_clock.now(), {}, {}, {}, m_order++});
        m_frameOpen = true;
        m_frameBody = false;
    }
    m_sent.pieces.back().bytes.push_back(byte);
    ++m_sent.kept;
    // The carriage returns before a frame's body belong to it; the one after the body ends it.
    if (byte != kTerminator)
        m_frameBody = true;
    else if (m_frameBody)
        m_frameOpen = false;
    trim(m_sent);
}

// An empty read is ignored before it can close the sent piece, so polling an idle line does not
// split a frame.
void LineRecorder::received(const Bytes& bytes, Kind kind) {
    if (bytes.empty())
        return;
    // What comes after a byte sent belongs after it.
    m_frameOpen = false;
    m_received.pieces.push_back({kind, m_clock.now(), bytes, {}, {}, m_order++});
    m_received.kept += bytes.size();
    trim(m_received);
}

void LineRecorder::opened(const std::string& device, const std::string& settings) {
    m_frameOpen = false;
    m_opened.push_back({Kind::Opened, m_clock.now(), {}, device, settings, m_order++});
    if (m_opened.size() > kKeptOpenings)
        m_opened.pop_front();
}

// Lets go of the oldest bytes until the budget holds, whole pieces first and then part of one.
// With 65540 bytes kept and a front piece of 3, that piece goes, and the next, if longer than one
// byte, loses its first byte, which leaves 65536.
void LineRecorder::trim(Direction& direction) {
    while (direction.kept > kKeptBytes) {
        Piece& oldest = direction.pieces.front();
        const std::size_t over = direction.kept - kKeptBytes;
        if (over >= oldest.bytes.size()) {
            direction.kept -= oldest.bytes.size();
            direction.lost += oldest.bytes.size();
            direction.pieces.pop_front();
            if (&direction == &m_sent && direction.pieces.empty())
                m_frameOpen = false;
        } else {
            // A piece cut here keeps its time and order, so its time is then that of a byte no
            // longer in it.
            oldest.bytes.erase(oldest.bytes.begin(),
                               oldest.bytes.begin() + static_cast<std::ptrdiff_t>(over));
            direction.kept -= over;
            direction.lost += over;
        }
    }
}

std::vector<LineRecorder::Piece> LineRecorder::pieces() const {
    std::vector<Piece> all;
    all.reserve(m_sent.pieces.size() + m_received.pieces.size() + m_opened.size());
    all.insert(all.end(), m_sent.pieces.begin(), m_sent.pieces.end());
    all.insert(all.end(), m_received.pieces.begin(), m_received.pieces.end());
    all.insert(all.end(), m_opened.begin(), m_opened.end());
    // The order numbers are unique, so the sort needs no rule for ties, even for pieces with the
    // same clock time.
    std::sort(all.begin(), all.end(),
              [](const Piece& a, const Piece& b) { return a.order < b.order; });
    return all;
}

Bytes LineRecorder::bytes(Kind kind) const {
    Bytes all;
    for (const Piece& piece : directionOf(kind).pieces)
        all.insert(all.end(), piece.bytes.begin(), piece.bytes.end());
    return all;
}

std::size_t LineRecorder::lost(Kind kind) const {
    return directionOf(kind).lost;
}

void LineRecorder::write(std::ostream& out) const {
    for (const Piece& piece : pieces()) {
        const double seconds = std::chrono::duration<double>(piece.at - m_start).count();
        char head[64];
        // The head takes 10 + 1 + 9 + 1 = 21 characters while the seconds fit in ten; the wrapped
        // lines below are indented by the same 21.
        std::snprintf(head, sizeof head, "%10.3f %-9s ", seconds, kindName(piece.kind));
        out << head;
        if (piece.kind == Kind::Opened) {
            out << piece.device << " at " << piece.settings << "\n";
            continue;
        }
        out << "(" << piece.bytes.size() << (piece.bytes.size() == 1 ? " byte):" : " bytes):");
        for (std::size_t i = 0; i < piece.bytes.size(); ++i) {
            if (i > 0 && i % kBytesPerLine == 0)
                out << "\n" << std::string(21, ' ');
            // Room for a space, two hex digits and the closing null.
            char digits[4];
            std::snprintf(digits, sizeof digits, " %02X", piece.bytes[i]);
            out << digits;
        }
        out << "\n";
    }
}

} // namespace qorzul
