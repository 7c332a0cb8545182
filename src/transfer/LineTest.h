#pragma once

#include "image/ModeSettings.h"
#include "link/SerialLink.h"
#include "transfer/LineTestReport.h"
#include "transfer/TransferObserver.h"

#include <string>

namespace qorzul {

// The line test of qorzul-cli test-line and of the program's "Test the Line": the unit at the
// mode's address is asked for its system block once, and what came is judged as a scan judges it.
class LineTest {
public:
    // The model and video standard the unit is expected to be, where they were given.
    struct Expected {
        std::string model; // "9VK" or "16VK"
        bool modelGiven = false;
        bool isNtsc = true;
        bool videoGiven = false;
    };

    // Asks over the open link and adds what came to the report; a failure of the port is a
    // finding too; false then. The whole reply wait is given to the first character, as a read
    // waits, so a unit that answers late is still found.
    static bool askUnit(SerialLink& link, ModeSettings& mode, const Expected& expected,
                        TransferObserver& observer, LineTestReport& report);

    // On Linux, what takes a serial adapter away from the program (another process holding it,
    // ModemManager, brltty, the device's group, a slow latency timer), added to the report. A
    // device server's port, or no device at all, has none of it; elsewhere nothing is checked.
    static void checkComputer(const std::string& device, LineTestReport& report);
};

} // namespace qorzul
