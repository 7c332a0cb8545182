#pragma once

#include "sim/ReplyBlock.h"

#include <chrono>
#include <map>
#include <optional>
#include <set>

namespace qorzul {

// The ways the virtual unit can misbehave, for tests and for training an installer. Up to a
// hang-up they change only what the unit sends back; every frame is still taken and stored.
struct UnitFaults {
    bool silent = false;                                  // answer no request at all
    std::map<ReplyBlock, int> shortReply;                 // send only the first N characters
    std::map<ReplyBlock, std::chrono::milliseconds> late; // answer after this long
    std::set<ReplyBlock> garbage; // half as many random characters instead of the reply
    bool flood = false;           // send random bytes without end, as fast as the line takes them
    std::optional<long long> hangupAfter; // take this many bytes, then close the line and end
};

} // namespace qorzul
