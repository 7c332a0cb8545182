#pragma once

#include "link/SerialLink.h"

#include <string>
#include <vector>

namespace qorzul {

// Messages the transfers end with, shared by the read, the write and the remote keys.
// what: "nothing was read from the unit", "the key was not sent", ...
std::string noPortOpenMessage(const std::string& what);
// reason: the port's own description of the failed write.
std::string portWriteFailedMessage(const std::string& reason, const std::string& advice);
// Why the link stopped a transfer: the port stopped taking data, or the line gave back something
// else than was sent.
std::string lineFailedMessage(const SerialLink& link, const std::string& advice);
// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& items);

} // namespace qorzul
