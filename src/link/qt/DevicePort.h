#pragma once

#include "link/SerialPort.h"

#include <memory>

namespace qorzul {

// The port object of the program and of qorzul-cli, chosen by the name the port is opened on: a
// serial device through QtSerialPort, or a unit behind a device server ("tcp://HOST:PORT",
// "rfc2217://HOST:PORT") through NetworkPort.
class DevicePort : public SerialPort {
public:
    // port (1..4, or 0 for a port opened by its name) only names the port in messages.
    explicit DevicePort(int port);
    ~DevicePort() override;

    Message open(const std::string& device, const LineSettings& settings) override;
    bool isOpen() const override;
    bool writeByte(std::uint8_t byte) override;
    Message errorString() const override;
    std::size_t bytesWaiting() override;
    Bytes takeAll() override;
    void discardInput() override;
    std::size_t droppedFromLastTake() const override;

    // Creates DevicePort objects for the link.
    static SerialPortFactory factory();

private:
    int m_port;
    bool m_network = false;
    std::unique_ptr<SerialPort> m_inner; // none before the first open
};

} // namespace qorzul
