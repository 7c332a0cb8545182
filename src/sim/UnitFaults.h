#pragma once

#include "sim/ReplyBlock.h"

#include <chrono>
#include <map>

namespace qorzul {

// The ways the virtual unit can misbehave, for tests and for training an installer. They change
// only what the unit sends back; every frame is still taken and stored.
struct UnitFaults {
    bool silent = false;                                  // answer no request at all
    std::map<ReplyBlock, int> shortReply;                 // send only the first N characters
    std::map<ReplyBlock, std::chrono::milliseconds> late; // answer after this long
};

} // namespace qorzul
