/*
 * Stands between a serial port's user and the real port, copying the traffic to a LineRecorder
 * while handing back the inner port's results unchanged. The recorder is held by reference, so it
 * must outlive the wrapper and any factory that wrap returns.
 */
#include "link/RecordingPort.h"

#include <string>

namespace qorzul {

RecordingPort::RecordingPort(std::unique_ptr<SerialPort> port, LineRecorder& recorder)
    : m_port(std::move(port))
    , m_recorder(recorder) {}

SerialPortFactory RecordingPort::wrap(SerialPortFactory factory, LineRecorder& recorder) {
    // The factory is moved into the lambda, which thus owns it, while the recorder stays a
    // reference shared by all ports made here.
    return [factory = std::move(factory), &recorder](int port) -> std::unique_ptr<SerialPort> {
        return std::make_unique<RecordingPort>(factory(port), recorder);
    };
}

Message RecordingPort::open(const std::string& device, const LineSettings& settings) {
    Message failed = m_port->open(device, settings);
    // An empty message means success, so a failed open leaves no entry. Speed 9600, parity n, 8
    // data bits and 1 stop bit are recorded as "9600,n,8,1".
    if (failed.empty())
        m_recorder.opened(device, std::to_string(settings.speed) + "," + settings.parity + "," +
                                      std::to_string(settings.dataBits) + "," +
                                      std::to_string(settings.stopBits));
    return failed;
}

bool RecordingPort::isOpen() const {
    return m_port->isOpen();
}

bool RecordingPort::writeByte(std::uint8_t byte) {
    const bool written = m_port->writeByte(byte);
    // A byte whose write failed may or may not have left; it is shown, as the program sent it.
    m_recorder.sent(byte);
    return written;
}

Message RecordingPort::errorString() const {
    return m_port->errorString();
}

std::size_t RecordingPort::bytesWaiting() {
    return m_port->bytesWaiting();
}

Bytes RecordingPort::takeAll() {
    Bytes taken = m_port->takeAll();
    m_recorder.received(taken);
    return taken;
}

void RecordingPort::discardInput() {
    // The count is checked first so that discarding on a quiet line records nothing.
    if (m_port->bytesWaiting() > 0)
        m_recorder.received(m_port->takeAll(), LineRecorder::Kind::Discarded);
    m_port->discardInput();
}

std::size_t RecordingPort::droppedFromLastTake() const {
    return m_port->droppedFromLastTake();
}

} // namespace qorzul
