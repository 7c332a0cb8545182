#pragma once

#include "link/SerialPort.h"

#include <iosfwd>
#include <memory>

namespace qorzul {

// A serial port that writes, in hex, each frame sent and each reply taken to a stream, and
// otherwise passes every call to the port it wraps. A frame ends with the carriage return that
// follows its body; the two bare carriage returns that start a frame belong to it.
class TracingPort : public SerialPort {
public:
    TracingPort(std::unique_ptr<SerialPort> port, std::ostream& trace);
    ~TracingPort() override;

    Message open(const std::string& device, const LineSettings& settings) override;
    bool isOpen() const override;
    bool writeByte(std::uint8_t byte) override;
    Message errorString() const override;
    std::size_t bytesWaiting() override;
    Bytes takeAll() override;
    void discardInput() override;
    std::size_t droppedFromLastTake() const override;

    static SerialPortFactory wrap(SerialPortFactory factory, std::ostream& trace);

private:
    void flushSent();

    std::unique_ptr<SerialPort> m_port;
    std::ostream& m_trace;
    Bytes m_sent; // the frame so far
};

} // namespace qorzul
