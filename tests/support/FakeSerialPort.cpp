/*
 * Plays the far side of a serial line on virtual time, without threads or timers. Each accepted
 * byte joins the timeline, and the 13 ending a nonempty frame hands its body to the handler, which
 * may script a reply. Scripted bytes and echoes wait in m_pending until a count, a take or a
 * discard finds their time reached and moves them to m_input.
 */
#include "support/FakeSerialPort.h"

#include <algorithm>
#include <utility>

namespace qorzul {

namespace {

constexpr std::uint8_t kTerminator = 13;

} // namespace

Message FakeSerialPort::open(const std::string& device, const LineSettings& settings) {
    m_device = device;
    if (!m_openError.empty())
        return m_openError;
    if (m_deviceFailures)
        if (const auto failure = m_deviceFailures->find(device); failure != m_deviceFailures->end())
            return failure->second;
    // Opening a port that is already open changes just the device and settings: the last reason
    // and the count stay.
    if (!m_open)
        m_writeError.clear();
    if (!m_open)
        ++m_openCount;
    m_open = true;
    m_settings = settings;
    return {};
}

void FakeSerialPort::failWritesAfter(std::size_t count, std::string message) {
    m_writeLimit = count;
    m_writeError = std::move(message);
}

void FakeSerialPort::unplug(std::string message) {
    m_open = false;
    m_writeError = std::move(message);
    m_input.clear();
}

bool FakeSerialPort::writeByte(std::uint8_t byte) {
    if (!m_open || (m_writeLimit && m_timeline.size() >= *m_writeLimit))
        return false;
    // The timeline's size is this byte's index, since it is added further down. With garbledAt 0
    // set after 5 bytes, the sixth comes back changed: 0x30 as 0x65.
    if (m_echoAfter)
        arrive(Bytes{std::uint8_t(m_timeline.size() == m_garbledEcho ? byte ^ 0x55 : byte)},
               *m_echoAfter);
    m_timeline.push_back({m_clock.now(), byte});
    if (byte != kTerminator) {
        m_frame.push_back(byte);
        return true;
    }
    // Emptied before the handler runs, so a handler that writes to this port begins a fresh frame.
    const Bytes body = std::exchange(m_frame, {});
    if (!body.empty() && m_onFrame)
        m_onFrame(body);
    return true;
}

void FakeSerialPort::arrive(const Bytes& bytes, Clock::Duration after) {
    m_pending.push_back({m_clock.now() + after, bytes});
}

void FakeSerialPort::arrive(const std::string& bytes, Clock::Duration after) {
    arrive(BytesOf(bytes), after);
}

void FakeSerialPort::deliverDue() {
    const auto now = m_clock.now();
    // Stable, like the sort below, so bytes due at the same moment keep their scripted order.
    auto due = std::stable_partition(m_pending.begin(), m_pending.end(),
                                     [now](const Arrival& a) { return a.at <= now; });
    // On the line in the order they came, whatever order they were scripted in.
    std::stable_sort(m_pending.begin(), due,
                     [](const Arrival& a, const Arrival& b) { return a.at < b.at; });
    for (auto it = m_pending.begin(); it != due; ++it)
        m_input.insert(m_input.end(), it->bytes.begin(), it->bytes.end());
    m_pending.erase(m_pending.begin(), due);
}

std::size_t FakeSerialPort::bytesWaiting() {
    deliverDue();
    return m_input.size();
}

Bytes FakeSerialPort::takeAll() {
    deliverDue();
    return std::exchange(m_input, {});
}

void FakeSerialPort::discardInput() {
    ++m_discardCount;
    // What is due by now is dropped too; later arrivals still come.
    deliverDue();
    m_input.clear();
}

Bytes FakeSerialPort::written() const {
    Bytes bytes;
    for (const Written& w : m_timeline)
        bytes.push_back(w.byte);
    return bytes;
}

SerialPortFactory FakePorts::factory() {
    return [this](int port) {
        auto object = std::make_unique<FakeSerialPort>(m_clock);
        object->failOpenOf(m_deviceFailures);
        // Port 0 stands for a device opened by name; at() throws for numbers outside 1 to 4.
        if (port == 0)
            m_named.push_back(object.get());
        else
            m_ports.at(port - 1) = object.get();
        return object;
    };
}

FakeSerialPort* FakePorts::named(const std::string& device) const {
    for (FakeSerialPort* port : m_named)
        if (port->device() == device)
            return port;
    return nullptr;
}

std::vector<Bytes> FrameBodies(const Bytes& written) {
    std::vector<Bytes> bodies(1);
    for (std::uint8_t byte : written) {
        if (byte == kTerminator) {
            // A 13 begins a new body only after a nonempty one: 13 13 A 13 13 B gives A and B.
            if (!bodies.back().empty())
                bodies.emplace_back();
        } else {
            bodies.back().push_back(byte);
        }
    }
    if (bodies.back().empty())
        bodies.pop_back();
    return bodies;
}

Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

} // namespace qorzul
