#pragma once

#include "link/LineRecorder.h"

#include <string>

namespace qorzul {

// The text file a user sends with a request for help: what went over the line lately, after the
// facts about the program, the system and the port. Nothing else of the user's is in it.
class LineTrace {
public:
    struct Facts {
        std::string program;  // "qorzul 1.4.0", "qorzul-cli 1.4.0"
        std::string system;   // "Ubuntu 24.04 LTS (Linux 6.8.0, x86_64)"
        std::string port;     // "Com1", "ttyUSB0", "tcp://server:4001"
        std::string device;   // "/dev/ttyS0"; empty when no port was opened
        std::string usbId;    // "0403:6001"; empty where there is none
        std::string settings; // "1200,n,8,1"
    };

    static std::string text(const LineRecorder& recorder, const Facts& facts);
};

} // namespace qorzul
