#pragma once

#include <string>
#include <utility>

namespace qorzul {

// The outcome of a transfer: success, or a failure with a message for the user.
struct TransferResult {
    bool ok = true;
    std::string message;

    static TransferResult success() { return {}; }
    static TransferResult failure(std::string message) { return {false, std::move(message)}; }
    explicit operator bool() const { return ok; }
};

} // namespace qorzul
