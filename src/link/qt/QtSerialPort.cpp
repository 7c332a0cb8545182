#include "link/qt/QtSerialPort.h"

#include "link/PortNames.h"
#include "link/Timing.h"

#include <QFileInfo>

namespace qorzul {

namespace {

// The most received bytes held at once. Far more than any reply, so that a line that never stops
// sending is taken in bounded pieces and never keeps a read waiting for its end.
constexpr qint64 kMostWaiting = 65536;

QSerialPort::Parity parityOf(char parity) {
    switch (parity) {
    case 'e':
        return QSerialPort::EvenParity;
    case 'o':
        return QSerialPort::OddParity;
    default:
        return QSerialPort::NoParity;
    }
}

OpenFailure failureOf(QSerialPort::SerialPortError error, const std::string& device) {
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return OpenFailure::NotFound;
    case QSerialPort::PermissionError: {
#ifdef Q_OS_WIN
        Q_UNUSED(device)
        return OpenFailure::Busy; // Windows denies access to a port another program holds
#else
        // The port facility reports a device held by another program (a lock or an exclusive
        // open) as a permission error too; a device this user may read and write is busy.
        const QFileInfo file(QString::fromStdString(device));
        return file.isReadable() && file.isWritable() ? OpenFailure::Busy : OpenFailure::Permission;
#endif
    }
    default:
        return OpenFailure::Other;
    }
}

} // namespace

QtSerialPort::QtSerialPort(int port)
    : m_port(port) {}

SerialPortFactory QtSerialPort::factory() {
    return [](int port) { return std::make_unique<QtSerialPort>(port); };
}

bool QtSerialPort::applySettings(const LineSettings& settings) {
    return m_serial.setBaudRate(settings.speed) && m_serial.setParity(parityOf(settings.parity)) &&
           m_serial.setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits)) &&
           m_serial.setStopBits(settings.stopBits == 2 ? QSerialPort::TwoStop
                                                       : QSerialPort::OneStop) &&
           m_serial.setFlowControl(QSerialPort::NoFlowControl);
}

Message QtSerialPort::open(const std::string& device, const LineSettings& settings) {
    m_failure.reset();
    m_failureReason.clear();
    if (m_serial.isOpen()) {
        if (applySettings(settings))
            return {};
        m_failure = OpenFailure::Other;
        m_failureReason = m_serial.errorString().toStdString();
        return openFailureMessage(m_port, device, *m_failure, m_failureReason);
    }
    m_serial.setPortName(QString::fromStdString(device));
    applySettings(settings); // stored now, applied by open()
    if (!m_serial.open(QIODevice::ReadWrite)) {
        m_failure = failureOf(m_serial.error(), device);
        m_failureReason = m_serial.errorString().toStdString();
        m_serial.clearError();
        return openFailureMessage(m_port, device, *m_failure, m_failureReason);
    }
    m_error = {};
    return {};
}

bool QtSerialPort::isOpen() const {
    return m_serial.isOpen();
}

bool QtSerialPort::writeByte(std::uint8_t byte) {
    if (!m_serial.isOpen()) // closed by an earlier failure, whose reason m_error keeps
        return false;
    const char data = static_cast<char>(byte);
    const bool written = m_serial.write(&data, 1) == 1 &&
                         m_serial.waitForBytesWritten(int(kPortWriteTimeout.count()));
    // Waiting for the write also takes in what arrives meanwhile. The unit answers only after a
    // frame's terminator, so bytes piling up while the program sends are no reply: a line that
    // never stops sending is kept from filling the memory here.
    if (m_serial.bytesAvailable() > kMostWaiting)
        m_serial.readAll();
    if (!written)
        noteFailure(Message(
            QORZUL_TEXT("QtSerialPort", "the serial port did not send the byte within a second")));
    return written;
}

void QtSerialPort::noteFailure(const Message& timeoutReason) {
    const auto error = m_serial.error();
    const std::string description = m_serial.errorString().toStdString();
    m_serial.clearError();
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError) {
        if (!timeoutReason.empty())
            m_error = timeoutReason;
        return;
    }
    // Any other failure means the device is no longer usable (an adapter pulled out gives an I/O
    // error). Closed, so that the next transfer opens the device again.
    m_error = Message(
        QORZUL_TEXT("QtSerialPort", "the device went away, as when the adapter is pulled out: %1"),
        {description});
    m_serial.close();
}

Message QtSerialPort::errorString() const {
    return m_error;
}

void QtSerialPort::pollInput() {
    // Without an event loop nothing moves received bytes into the port's buffer; a zero wait
    // does it for whatever the device holds now.
    while (m_serial.isOpen() && m_serial.bytesAvailable() < kMostWaiting &&
           m_serial.waitForReadyRead(0)) {
    }
    if (m_serial.error() != QSerialPort::NoError)
        noteFailure({});
}

std::size_t QtSerialPort::bytesWaiting() {
    pollInput();
    return static_cast<std::size_t>(m_serial.bytesAvailable());
}

Bytes QtSerialPort::takeAll() {
    pollInput();
    if (!m_serial.isOpen())
        return {};
    const QByteArray data = m_serial.readAll();
    return Bytes(data.begin(), data.end());
}

void QtSerialPort::discardInput() {
    pollInput();
    if (!m_serial.isOpen())
        return;
    m_serial.readAll();
    m_serial.clear(QSerialPort::Input);
}

} // namespace qorzul
