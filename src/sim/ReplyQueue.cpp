/*
 * Holds replies in the order they were pushed and releases them from the front once their time has
 * come.
 */
#include "sim/ReplyQueue.h"

namespace qorzul {

void ReplyQueue::push(TimePoint now, std::chrono::milliseconds delay, std::vector<Byte> bytes,
                      std::string text, std::chrono::milliseconds pauseBefore) {
    m_replies.push_back({now + delay, std::move(bytes), std::move(text), pauseBefore});
}

std::optional<ReplyQueue::TimePoint> ReplyQueue::nextDue() const {
    if (m_replies.empty())
        return std::nullopt;
    return m_replies.front().due;
}

std::vector<ReplyQueue::Reply> ReplyQueue::takeDue(TimePoint now) {
    std::vector<Reply> due;
    // Only the front is tested: with replies due at 300 and then 50, nothing leaves at 50 and both
    // leave at 300.
    while (!m_replies.empty() && m_replies.front().due <= now) {
        due.push_back(std::move(m_replies.front()));
        m_replies.pop_front();
    }
    return due;
}

} // namespace qorzul
