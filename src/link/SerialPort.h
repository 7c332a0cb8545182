#pragma once

#include "link/LineSettings.h"
#include "text/Message.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qorzul {

using Bytes = std::vector<std::uint8_t>;

// One serial port object. The link owns four of them (Com1..Com4) for its whole life, and one for
// each device opened by its name; each is driven only through these calls. Bytes travel raw,
// 0..255, with no translation either way.
class SerialPort {
public:
    virtual ~SerialPort() = default;

    // Opens the device with the settings; on a port that is already open, applies the settings
    // again and keeps it open. Returns the message for the user, empty on success.
    virtual Message open(const std::string& device, const LineSettings& settings) = 0;
    virtual bool isOpen() const = 0;
    // Writes one byte and hands it to the line before returning. False when the write failed
    // (for example the adapter was unplugged); errorString() then says why.
    virtual bool writeByte(std::uint8_t byte) = 0;
    virtual Message errorString() const = 0;
    // Received bytes that are waiting to be taken.
    virtual std::size_t bytesWaiting() = 0;
    // Takes every waiting byte, leaving the input empty.
    virtual Bytes takeAll() = 0;
    // Throws away every waiting byte.
    virtual void discardInput() = 0;
    // How many received bytes the last takeAll left out because the port holds only so many at
    // once (far more than any reply); zero for a port that keeps them all, as a serial port does.
    virtual std::size_t droppedFromLastTake() const { return 0; }
};

// Creates the port object for port number 1..4, or 0 for a port opened by its device name.
using SerialPortFactory = std::function<std::unique_ptr<SerialPort>(int port)>;

} // namespace qorzul
