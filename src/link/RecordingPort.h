#pragma once

#include "link/LineRecorder.h"
#include "link/SerialPort.h"

#include <memory>

namespace qorzul {

// A serial port that tells a LineRecorder every byte written and taken, and otherwise passes
// every call to the port it wraps. Input thrown away is taken first, so that it is recorded too.
class RecordingPort : public SerialPort {
public:
    RecordingPort(std::unique_ptr<SerialPort> port, LineRecorder& recorder);

    Message open(const std::string& device, const LineSettings& settings) override;
    bool isOpen() const override;
    bool writeByte(std::uint8_t byte) override;
    Message errorString() const override;
    std::size_t bytesWaiting() override;
    Bytes takeAll() override;
    void discardInput() override;
    std::size_t droppedFromLastTake() const override;

    // Every port the factory makes, recorded.
    static SerialPortFactory wrap(SerialPortFactory factory, LineRecorder& recorder);

private:
    std::unique_ptr<SerialPort> m_port;
    LineRecorder& m_recorder;
};

} // namespace qorzul
