#include "link/EchoFilter.h"

namespace qorzul {

namespace {

std::string byteText(std::uint8_t byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return std::string{kDigits[byte >> 4], kDigits[byte & 15]};
}

} // namespace

void EchoFilter::reset() {
    m_state = State::Unknown;
    m_owed.clear();
    m_held.clear();
    m_fault = {};
}

void EchoFilter::sent(std::uint8_t byte, Clock::TimePoint at) {
    if (m_state == State::Quiet)
        return;
    if (m_owed.size() >= kMostOwed) {
        // Nothing came back for a long while: whatever the line did, it does not echo now.
        m_owed.clear();
        m_held.clear();
        if (m_state == State::Unknown) {
            m_state = State::Quiet;
            return;
        }
        m_state = State::Unknown;
    }
    m_owed.push_back({byte, at});
}

void EchoFilter::giveBackHeld(Bytes& lineBytes) {
    lineBytes.insert(lineBytes.end(), m_held.begin(), m_held.end());
    m_held.clear();
}

bool EchoFilter::received(const Bytes& bytes, Clock::TimePoint now, Bytes& lineBytes) {
    // While unknown, an echo too late to be one is given up before these bytes are judged: they
    // came after it was due, and are the unit's. Once the line echoes, the echo always comes
    // before anything the unit sends after the frame, so what came is judged first.
    if (m_state == State::Unknown)
        expire(now, lineBytes);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint8_t byte = bytes[i];
        if (m_state == State::Quiet || m_owed.empty()) {
            lineBytes.push_back(byte);
            continue;
        }
        if (m_state == State::Unknown) {
            const std::size_t next = m_held.size();
            if (next < m_owed.size() && byte == m_owed[next].byte) {
                m_held.push_back(byte);
                if (m_held.size() >= kEchoProof) {
                    m_state = State::Echoes;
                    m_owed.erase(m_owed.begin(), m_owed.begin() + std::ptrdiff_t(m_held.size()));
                    m_held.clear();
                }
            } else {
                // Not the program's own bytes: the line does not echo, and all of it is the line's.
                m_state = State::Quiet;
                m_owed.clear();
                giveBackHeld(lineBytes);
                lineBytes.push_back(byte);
            }
            continue;
        }
        if (byte == m_owed.front().byte) {
            m_owed.pop_front();
            continue;
        }
        const auto late =
            std::chrono::duration_cast<std::chrono::milliseconds>(now - m_owed.front().at);
        m_fault =
            Message(QORZUL_TEXT("EchoFilter",
                                "the line gave back %1 where qorzul had sent %2 %3 ms before"),
                    {byteText(byte), byteText(m_owed.front().byte), std::to_string(late.count())});
        // Watched afresh from the next byte sent: the line may have changed.
        m_owed.clear();
        m_state = State::Unknown;
        lineBytes.insert(lineBytes.end(), bytes.begin() + std::ptrdiff_t(i), bytes.end());
        return false;
    }
    expire(now, lineBytes);
    return true;
}

void EchoFilter::expire(Clock::TimePoint now, Bytes& lineBytes) {
    if (m_owed.empty())
        return;
    if (m_state == State::Unknown) {
        // The echo of the next byte owed has not come in time: what matched was a coincidence.
        if (m_held.size() < m_owed.size() && now - m_owed[m_held.size()].at > kEchoWait) {
            m_state = State::Quiet;
            m_owed.clear();
            giveBackHeld(lineBytes);
        }
        return;
    }
    if (m_state == State::Echoes && now - m_owed.front().at > kEchoGiveUp) {
        m_owed.clear();
        m_state = State::Unknown;
    }
}

} // namespace qorzul
