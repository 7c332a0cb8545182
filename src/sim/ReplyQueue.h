#pragma once

#include "image/ConfigImage.h"

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace qorzul {

// Replies waiting for their moment. The unit answers in the order it was asked: a reply due
// sooner still waits for one queued ahead of it.
class ReplyQueue {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    struct Reply {
        TimePoint due;
        std::vector<Byte> bytes;
        std::string text;
        std::chrono::milliseconds pauseBefore{0}; // the silence before it on the line
    };

    void push(TimePoint now, std::chrono::milliseconds delay, std::vector<Byte> bytes,
              std::string text, std::chrono::milliseconds pauseBefore = {});
    std::optional<TimePoint> nextDue() const;
    // The replies that may leave at now, in order, taken off the queue.
    std::vector<Reply> takeDue(TimePoint now);

private:
    std::deque<Reply> m_replies;
};

} // namespace qorzul
