/*
 * Forwards port calls to an inner port, which open() creates as a network or a serial one
 * according to the device name. Before the first open there is none, and the calls then answer
 * closed, zero or empty.
 */
#include "link/qt/DevicePort.h"

#include "link/NetworkAddress.h"
#include "link/qt/NetworkPort.h"
#include "link/qt/QtSerialPort.h"

namespace qorzul {

DevicePort::DevicePort(int port)
    : m_port(port) {}

DevicePort::~DevicePort() = default;

SerialPortFactory DevicePort::factory() {
    return [](int port) { return std::make_unique<DevicePort>(port); };
}

Message DevicePort::open(const std::string& device, const LineSettings& settings) {
    const bool network = NetworkAddress::isNetworkName(device);
    // A repeated open of the same kind keeps the inner port, so NetworkPort can set the line again
    // over the connection it already has. A change of kind destroys the old port before the new
    // one is made.
    if (!m_inner || network != m_network) {
        m_inner.reset();
        if (network)
            m_inner = std::make_unique<NetworkPort>();
        else
            m_inner = std::make_unique<QtSerialPort>(m_port);
        m_network = network;
    }
    return m_inner->open(device, settings);
}

bool DevicePort::isOpen() const {
    return m_inner && m_inner->isOpen();
}

bool DevicePort::writeByte(std::uint8_t byte) {
    return m_inner && m_inner->writeByte(byte);
}

Message DevicePort::errorString() const {
    return m_inner ? m_inner->errorString() : Message();
}

std::size_t DevicePort::bytesWaiting() {
    return m_inner ? m_inner->bytesWaiting() : 0;
}

Bytes DevicePort::takeAll() {
    return m_inner ? m_inner->takeAll() : Bytes();
}

void DevicePort::discardInput() {
    if (m_inner)
        m_inner->discardInput();
}

std::size_t DevicePort::droppedFromLastTake() const {
    return m_inner ? m_inner->droppedFromLastTake() : 0;
}

} // namespace qorzul
