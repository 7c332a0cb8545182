#pragma once

#include "link/SerialPort.h"

#include <QSerialPort>

namespace qorzul {

// The serial port object on a real device, through QSerialPort. Works without an event loop:
// writes wait until the byte has been handed to the device, and reads poll the device.
class QtSerialPort : public SerialPort {
public:
    // port (1..4) only names the port in messages.
    explicit QtSerialPort(int port);

    std::string open(const std::string& device, const LineSettings& settings) override;
    bool isOpen() const override;
    bool writeByte(std::uint8_t byte) override;
    std::string errorString() const override;
    std::size_t bytesWaiting() override;
    Bytes takeAll() override;
    void discardInput() override;

    // Creates QtSerialPort objects for the link.
    static SerialPortFactory factory();

private:
    bool applySettings(const LineSettings& settings);
    void pollInput();
    // Keeps the reason of a failed read or write (timeoutReason for a write that timed out, none
    // for a read that found nothing); closes the port when its device is gone.
    void noteFailure(const std::string& timeoutReason);

    int m_port;
    QSerialPort m_serial;
    std::string m_error;
};

} // namespace qorzul
