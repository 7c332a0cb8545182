#include "transfer/TransferMessages.h"

namespace qorzul {

std::string noPortOpenMessage(const std::string& what) {
    return "No serial port is open, so " + what + ". Pick the port that leads to the unit first.";
}

std::string portWriteFailedMessage(const std::string& reason, const std::string& advice) {
    return "The serial port stopped taking data (" + reason + "). " + advice;
}

std::string lineFailedMessage(const SerialLink& link, const std::string& advice) {
    if (!link.echoFault())
        return portWriteFailedMessage(link.writeError(), advice);
    return "The line gives back what qorzul sends, and this time it gave back something else (" +
           link.writeError() +
           "): another sender on the line, noise, or a unit answering while qorzul was still "
           "sending. The transfer stopped and nothing of it was kept. Check that nothing else is "
           "connected to the line. " +
           advice;
}

std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

} // namespace qorzul
