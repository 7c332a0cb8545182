/*
 * Wraps a serial port so that its traffic is written as hex to a stream while calls pass through.
 * Sent bytes gather in m_sent until flushSent writes them as one line; takeAll then writes the
 * reply. The stream is held by reference, also in the factory that wrap returns, so it must
 * outlive both.
 */
#include "cli/TracingPort.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace qorzul {

namespace {

constexpr std::uint8_t kTerminator = 13;

std::string hex(const Bytes& bytes) {
    std::string text;
    text.reserve(bytes.size() * 3);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Room for a space, two digits and the closing null.
        char digits[4];
        std::snprintf(digits, sizeof digits, i == 0 ? "%02X" : " %02X", bytes[i]);
        text += digits;
    }
    return text;
}

} // namespace

TracingPort::TracingPort(std::unique_ptr<SerialPort> port, std::ostream& trace)
    : m_port(std::move(port))
    , m_trace(trace) {}

TracingPort::~TracingPort() {
    flushSent(); // a frame cut short by a failed write still shows
}

SerialPortFactory TracingPort::wrap(SerialPortFactory factory, std::ostream& trace) {
    return [factory = std::move(factory), &trace](int port) -> std::unique_ptr<SerialPort> {
        return std::make_unique<TracingPort>(factory(port), trace);
    };
}

Message TracingPort::open(const std::string& device, const LineSettings& settings) {
    return m_port->open(device, settings);
}

bool TracingPort::isOpen() const {
    return m_port->isOpen();
}

bool TracingPort::writeByte(std::uint8_t byte) {
    const bool written = m_port->writeByte(byte);
    m_sent.push_back(byte);
    // Leading carriage returns do not end a frame: 13 13 65 13 comes out as one line of four
    // bytes, at the last 13.
    const bool bodySeen =
        std::any_of(m_sent.begin(), m_sent.end(), [](std::uint8_t b) { return b != kTerminator; });
    // A failed write ends the line at once, with the refused byte included.
    if (!written || (byte == kTerminator && bodySeen))
        flushSent();
    return written;
}

void TracingPort::flushSent() {
    if (m_sent.empty())
        return;
    m_trace << "sent  (" << m_sent.size() << " bytes): " << hex(m_sent) << std::endl;
    m_sent.clear();
}

Message TracingPort::errorString() const {
    return m_port->errorString();
}

std::size_t TracingPort::bytesWaiting() {
    return m_port->bytesWaiting();
}

Bytes TracingPort::takeAll() {
    Bytes reply = m_port->takeAll();
    // Bytes still pending go first, so that the trace keeps the order of the exchange.
    flushSent();
    m_trace << "reply (" << reply.size() << " bytes): " << hex(reply) << std::endl;
    return reply;
}

void TracingPort::discardInput() {
    m_port->discardInput();
}

std::size_t TracingPort::droppedFromLastTake() const {
    return m_port->droppedFromLastTake();
}

} // namespace qorzul
