#include "transfer/TransferMessages.h"

namespace qorzul {

std::string noPortOpenMessage(const std::string& what) {
    return "No serial port is open, so " + what + ". Pick the port that leads to the unit first.";
}

std::string portWriteFailedMessage(const std::string& reason, const std::string& advice) {
    return "The serial port stopped taking data (" + reason + "). " + advice;
}

} // namespace qorzul
