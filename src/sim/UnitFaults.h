#pragma once

#include "sim/ReplyBlock.h"

#include <chrono>
#include <map>
#include <optional>
#include <set>

namespace qorzul {

// What a reply holds in positions 1 to 8, which the program never reads: the request's own header
// ("=", the address, the code), eight fixed characters that are not that header, or eight random
// characters, new for every reply. Units are not known to agree on what goes there.
enum class ReplyStart { Header, Fixed, Random };

// The ways the virtual unit can differ from the plain one, for tests and for training an
// installer. Up to a hang-up they change only what the unit sends back; every frame is still
// taken and stored.
struct UnitFaults {
    bool silent = false;                                  // answer no request at all
    std::map<ReplyBlock, int> shortReply;                 // send only the first N characters
    std::map<ReplyBlock, std::chrono::milliseconds> late; // answer after this long
    std::set<ReplyBlock> garbage; // half as many random characters instead of the reply
    bool flood = false;           // send random bytes without end, as fast as the line takes them
    std::optional<long long> hangupAfter;       // take this many bytes, then close the line and end
    ReplyStart replyStart = ReplyStart::Header; // positions 1 to 8 of every reply
};

} // namespace qorzul
