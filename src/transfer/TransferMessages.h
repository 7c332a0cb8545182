#pragma once

#include "link/SerialLink.h"
#include "text/Message.h"

#include <vector>

namespace qorzul {

// Messages the transfers end with, shared by the read, the write and the remote keys.
// what: "nothing was read from the unit", "the key was not sent", ...
Message noPortOpenMessage(const Message& what);
// reason: the port's own description of the failed write; advice: a sentence of what to do.
Message portWriteFailedMessage(const Message& reason, const Message& advice);
// Why the link stopped a transfer: the port stopped taking data, or the line gave back something
// else than was sent.
Message lineFailedMessage(const SerialLink& link, const Message& advice);
// "a", "a and b", "a, b and c".
Message listed(const std::vector<Message>& items);

} // namespace qorzul
