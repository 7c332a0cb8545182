#pragma once

#include "text/Message.h"

#include <utility>

namespace qorzul {

// The outcome of a transfer: success, or a failure with a message for the user.
struct TransferResult {
    bool ok = true;
    Message message;
    // The unit did not answer a request at all: nothing came within the reply wait.
    bool unanswered = false;

    static TransferResult success() { return {}; }
    static TransferResult failure(Message message) { return {false, std::move(message)}; }
    static TransferResult noReply(Message message) { return {false, std::move(message), true}; }
    explicit operator bool() const { return ok; }
};

} // namespace qorzul
