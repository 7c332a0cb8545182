#pragma once

#include "link/PortList.h"
#include "link/SerialPort.h"

#include <QSerialPort>

#include <optional>

namespace qorzul {

// The serial port object on a real device, through QSerialPort. Works without an event loop:
// writes wait until the byte has been handed to the device, and reads poll the device.
class QtSerialPort : public SerialPort {
public:
    // port (1..4, or 0 for a device opened by its name) only names the port in messages.
    explicit QtSerialPort(int port);

    Message open(const std::string& device, const LineSettings& settings) override;
    bool isOpen() const override;
    bool writeByte(std::uint8_t byte) override;
    Message errorString() const override;
    std::size_t bytesWaiting() override;
    Bytes takeAll() override;
    void discardInput() override;

    // Creates QtSerialPort objects for the link.
    static SerialPortFactory factory();

    // Why the last open failed, and the port facility's words for it; none after a success.
    const std::optional<OpenFailure>& lastFailure() const { return m_failure; }
    const std::string& lastFailureReason() const { return m_failureReason; }

private:
    bool applySettings(const LineSettings& settings);
    void pollInput();
    // Keeps the reason of a failed read or write (timeoutReason for a write that timed out, none
    // for a read that found nothing); closes the port when its device is gone.
    void noteFailure(const Message& timeoutReason);

    int m_port;
    QSerialPort m_serial;
    Message m_error;
    std::optional<OpenFailure> m_failure;
    std::string m_failureReason;
};

} // namespace qorzul
