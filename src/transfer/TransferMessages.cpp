#include "transfer/TransferMessages.h"

namespace qorzul {

Message noPortOpenMessage(const Message& what) {
    return Message(QORZUL_TEXT("TransferMessages",
                               "No serial port is open, so %1. Pick the port that leads to the "
                               "unit first."),
                   {what});
}

Message portWriteFailedMessage(const Message& reason, const Message& advice) {
    return Message(QORZUL_TEXT("TransferMessages", "The serial port stopped taking data (%1). %2"),
                   {reason, advice});
}

Message lineFailedMessage(const SerialLink& link, const Message& advice) {
    if (!link.echoFault())
        return portWriteFailedMessage(link.writeErrorMessage(), advice);
    return Message(
        QORZUL_TEXT("TransferMessages",
                    "The line gives back what qorzul sends, and this time it gave back something "
                    "else (%1): another sender on the line, noise, or a unit answering while "
                    "qorzul was still sending. The transfer stopped and nothing of it was kept. "
                    "Check that nothing else is connected to the line. %2"),
        {link.writeErrorMessage(), advice});
}

Message listed(const std::vector<Message>& items) {
    if (items.empty())
        return {};
    // Built from the last item back: "a, " in front of "b and c".
    Message text = items.back();
    for (std::size_t i = items.size() - 1; i-- > 0;) {
        if (i + 2 == items.size())
            //: The last two items of a list: "camera 3 and sequence 2".
            text = Message(QORZUL_TEXT("TransferMessages", "%1 and %2"), {items[i], text});
        else
            //: An item of a list in front of the rest: "camera 1, camera 2 and camera 3".
            text = Message(QORZUL_TEXT("TransferMessages", "%1, %2"), {items[i], text});
    }
    return text;
}

} // namespace qorzul
