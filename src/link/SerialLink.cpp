#include "link/SerialLink.h"

#include "link/PortNames.h"
#include "link/Timing.h"

#include <algorithm>
#include <utility>

namespace qorzul {

namespace {

// Far more than any reply and its trailing characters: a line that never stops sending is kept
// from filling the memory, and its replies are still plainly too long.
constexpr std::size_t kMostInput = 65536;

Message settingsNotValid(const std::string& settings) {
    return Message(QORZUL_TEXT("SerialLink", "The line settings \"%1\" are not valid."),
                   {settings});
}

} // namespace

SerialLink::SerialLink(ModeSettings& mode, const SerialPortFactory& factory, Clock& clock,
                       DeviceNameFunction deviceNames)
    : m_mode(mode)
    , m_clock(clock)
    , m_factory(factory)
    , m_deviceNames(deviceNames ? std::move(deviceNames) : DeviceNameFunction(comDeviceName)) {
    for (int i = 0; i < kPortCount; ++i)
        m_ports[i] = factory(i + 1);
}

Message SerialLink::OpenPort(int port, const std::string& speed) {
    m_mode.LineSettings = speed + ",n,8,1";
    if (port < 1 || port > kPortCount)
        return {};
    return openOn(*m_ports[port - 1], port, m_deviceNames(port));
}

Message SerialLink::openDevice(const std::string& device, const std::string& speed) {
    m_mode.LineSettings = speed + ",n,8,1";
    if (device.empty())
        return {};
    std::unique_ptr<SerialPort>& object = m_namedPorts[device];
    if (!object)
        object = m_factory(0);
    return openOn(*object, 0, device);
}

Message SerialLink::openOn(SerialPort& object, int port, const std::string& device) {
    const auto settings = LineSettings::parse(m_mode.LineSettings);
    if (!settings)
        return settingsNotValid(m_mode.LineSettings);
    Message error = object.open(device, *settings);
    if (!error.empty())
        return error;
    if (!object.isOpen())
        return Message(QORZUL_TEXT("SerialLink", "The serial port %1 did not open."), {device});
    m_mode.PortNumber = static_cast<std::uint8_t>(port);
    m_mode.PortDevice = device;
    m_mode.LinkOpen = true;
    clearWriteError();
    startLine();
    return {};
}

void SerialLink::startLine() {
    // Another port, or the same one opened again, may lead to another adapter.
    m_echo.reset();
    m_input.clear();
}

void SerialLink::takeFromLine() {
    SerialPort* port = currentPort();
    if (!port)
        return;
    const Clock::TimePoint now = m_clock.now();
    if (port->bytesWaiting() > 0) {
        const Bytes taken = port->takeAll();
        m_droppedFromInput += port->droppedFromLastTake();
        if (!m_echo.received(taken, now, m_input) && m_writeError.empty()) {
            m_writeError = m_echo.fault();
            m_echoFault = true;
        }
    }
    m_echo.expire(now, m_input);
    if (m_input.size() > kMostInput) {
        // The first characters are kept, as a port that holds no more keeps them.
        m_droppedFromInput += m_input.size() - kMostInput;
        m_input.resize(kMostInput);
    }
}

std::size_t SerialLink::waitingCount() {
    takeFromLine();
    return m_input.size();
}

SerialPort* SerialLink::currentPort() const {
    if (!m_mode.LinkOpen)
        return nullptr;
    if (m_mode.PortNumber >= 1 && m_mode.PortNumber <= kPortCount)
        return m_ports[m_mode.PortNumber - 1].get();
    const auto named = m_namedPorts.find(m_mode.PortDevice);
    return named == m_namedPorts.end() ? nullptr : named->second.get();
}

bool SerialLink::canSend() const {
    return currentPort() != nullptr;
}

void SerialLink::waitForTurn() {
    m_clock.sleepUntil(m_nextSendAt);
}

void SerialLink::writePaced(std::uint8_t byte) {
    waitForTurn();
    // While the line may echo, what came before this byte is judged before its own echo can come.
    if (m_echo.state() != EchoFilter::State::Quiet) {
        takeFromLine();
        if (hasWriteError())
            return;
    }
    // The pause is counted from the moment the byte leaves for the port: handing it over takes
    // a little time, and counting from after that would add it to every byte of a transfer.
    const Clock::TimePoint leaves = m_clock.now();
    if (!currentPort()->writeByte(byte)) {
        m_writeError = currentPort()->errorString();
        if (m_writeError.empty())
            m_writeError =
                Message(QORZUL_TEXT("SerialLink", "The serial port did not take the byte."));
        return;
    }
    m_echo.sent(byte, leaves);
    m_nextSendAt = leaves + kBytePause;
}

void SerialLink::pause(Clock::Duration length) {
    if (hasWriteError())
        return;
    // Counted from the end of the previous pause, not from the moment this sleep starts, so the
    // lateness of one wake-up is not added to the next pause.
    m_nextSendAt += length;
    m_clock.sleepUntil(m_nextSendAt);
}

void SerialLink::pauseForReply(Clock::Duration longest,
                               const std::function<bool(std::size_t)>& complete) {
    if (hasWriteError())
        return;
    SerialPort* port = currentPort();
    const Clock::TimePoint deadline = m_nextSendAt + longest;
    m_clock.sleepUntil(m_nextSendAt);
    for (Clock::TimePoint now = m_clock.now(); now < deadline; now = m_clock.now()) {
        if (complete(port ? waitingCount() : 0)) {
            m_nextSendAt = now;
            return;
        }
        // Looked at every character time, so the last character is never seen much later than
        // it came.
        m_clock.sleepUntil(std::min(now + Clock::Duration(kCharacterTime), deadline));
    }
    m_nextSendAt = deadline;
}

void SerialLink::awaitEcho() {
    if (hasWriteError() || !m_echo.echoes() || !m_echo.owed())
        return;
    pauseForReply(EchoFilter::kEchoWait, [this](std::size_t) { return !m_echo.owed(); });
}

void SerialLink::pauseWithoutPort() {
    // Nothing was written, so the pause starts now when the line has been quiet for longer.
    m_nextSendAt = std::max(m_nextSendAt, m_clock.now());
    pause(kBytePause);
}

void SerialLink::SendByte(std::uint8_t value) {
    if (hasWriteError())
        return;
    if (!canSend()) {
        pauseWithoutPort();
        return;
    }
    if (value == kTerminator) {
        writePaced(kEscapeLead);
        if (hasWriteError())
            return;
        writePaced(kEscapedTerminator);
        if (hasWriteError())
            return;
        pause(kBytePause); // the escape's own pause, on top of the byte pause
    } else {
        writePaced(value);
        if (hasWriteError())
            return;
    }
    waitForTurn();
}

void SerialLink::SendTerminator() {
    if (hasWriteError())
        return;
    if (!canSend()) {
        pauseWithoutPort();
        return;
    }
    writePaced(kTerminator);
    if (hasWriteError())
        return;
    waitForTurn();
}

void SerialLink::PrepareReceive() {
    // The port objects always hand over every waiting byte, so there is nothing to set here.
}

bool SerialLink::ReadInput() {
    SerialPort* port = currentPort();
    if (!port)
        return false;
    takeFromLine();
    if (!port->isOpen()) {
        // The port closed itself on a failure: the line is gone, not merely quiet.
        m_writeError = port->errorString();
        if (m_writeError.empty())
            m_writeError = Message(QORZUL_TEXT("SerialLink", "the line went away"));
        return false;
    }
    if (m_input.empty())
        return false;
    m_receiveBuffer = std::exchange(m_input, {});
    m_droppedFromReceive = std::exchange(m_droppedFromInput, 0);
    return true;
}

Message SerialLink::startTransfer() {
    clearWriteError();
    SerialPort* port = currentPort();
    if (!port)
        return {};
    // A port whose device went away while the line was idle finds out when it is looked at, and
    // closes itself.
    port->bytesWaiting();
    if (port->isOpen())
        return {};
    const auto settings = LineSettings::parse(m_mode.LineSettings);
    if (!settings)
        return settingsNotValid(m_mode.LineSettings);
    // The device it was opened on: a Com port's, or the one a port picked by its name stands for.
    Message error = port->open(m_mode.PortDevice, *settings);
    if (error.empty())
        startLine();
    return error;
}

std::size_t SerialLink::discardInput() {
    SerialPort* port = currentPort();
    if (!port)
        return 0;
    takeFromLine();
    const std::size_t waiting = m_input.size();
    m_input.clear();
    m_droppedFromInput = 0;
    // An echo still owed must come through the filter; otherwise the port may be cleared of what
    // came since.
    if (!m_echo.owed())
        port->discardInput();
    return waiting;
}

} // namespace qorzul
