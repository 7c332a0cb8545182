#pragma once

#include "image/ModeSettings.h"
#include "link/Clock.h"
#include "link/EchoFilter.h"
#include "link/SerialPort.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace qorzul {

// Maps a port number 1..4 to the device it opens.
using DeviceNameFunction = std::function<std::string(int port)>;

// The only code that touches the serial port: opens one of Com1..Com4 or a port by its device
// name, sends single bytes with the line's escaping and pacing, and takes whatever the unit has
// sent. It works on the link fields of ModeSettings (PortNumber, PortDevice, LinkOpen,
// LineSettings).
//
// Echo: an adapter that gives back every byte it sends (many two-wire RS-485 adapters do) is
// found out by itself on the first frame sent, and from then on the link takes exactly its own
// bytes out of what it receives, so nothing above it ever sees them (see EchoFilter).
//
// Pacing: every write is followed by kBytePause before the next write may leave. The link keeps
// the earliest moment the next byte may leave; each call sleeps only until that moment, so
// pauses never fall short and never add up drift.
class SerialLink {
public:
    static constexpr int kPortCount = 4;
    // The frame terminator, and the pair that carries a 13 inside a frame.
    static constexpr std::uint8_t kTerminator = 13;
    static constexpr std::uint8_t kEscapeLead = 0xFE;
    static constexpr std::uint8_t kEscapedTerminator = 0x02;

    // Creates the four port objects at once; they live as long as the link. Without a
    // deviceNames function, ports map to devices through comDeviceName.
    SerialLink(ModeSettings& mode, const SerialPortFactory& factory, Clock& clock,
               DeviceNameFunction deviceNames = {});

    // LineSettings becomes speed + ",n,8,1". For port 1..4 the port object gets the settings
    // and is opened unless it already is; on success it becomes the current port. Returns the
    // message for a "Warning" box, empty on success or for a port outside 1..4; on failure the
    // current port stays as it was.
    Message OpenPort(int port, const std::string& speed);
    // The same for a port picked by its device name (an adapter the system lists): its own port
    // object, created on the first pick and kept open like the others. On success it becomes the
    // current port with PortNumber 0. An empty device only sets LineSettings.
    Message openDevice(const std::string& device, const std::string& speed);

    // A 13 travels as 0xFE 0x02 with a pause between and a pause after; any other value as
    // itself. Always followed by kBytePause, port open or not.
    void SendByte(std::uint8_t value);
    // A bare 13 (the frame terminator), then kBytePause.
    void SendTerminator();
    // Makes the next ReadInput take every waiting byte; discards nothing.
    void PrepareReceive();
    // When a port is open and bytes are waiting, ReceiveBuffer becomes all of them and true is
    // returned; otherwise ReceiveBuffer keeps its earlier reply and false is returned. A port
    // that was lost meanwhile (the adapter pulled out) sets the port error below.
    bool ReadInput();
    const Bytes& ReceiveBuffer() const { return m_receiveBuffer; }
    // How many received bytes the port left out of ReceiveBuffer because it holds only so many
    // at once (a port behind a device server facing a flood); zero when it holds all that came.
    std::size_t droppedFromReceiveBuffer() const { return m_droppedFromReceive; }
    // Throws away bytes waiting at the current port, so that a reply is not read behind stale
    // bytes. Returns how many there were.
    std::size_t discardInput();

    // The quick form of the reply wait, counted like Pause from the end of the previous pause:
    // ends once complete(characters waiting) holds, and at the latest after `longest`, whatever
    // has come by then. The next byte may leave as soon as it ends. Takes nothing from the port.
    void pauseForReply(Clock::Duration longest, const std::function<bool(std::size_t)>& complete);

    // On a line that echoes, waits (at most EchoFilter::kEchoWait) until everything sent has come
    // back, so that the end of a write is checked and nothing of it is left at the port.
    void awaitEcho();

    // Moves the earliest moment of the next write on by length and sleeps until then: a pause
    // counted from the end of the previous pause. When the line has been quiet for longer, only
    // what is left is slept.
    void pause(Clock::Duration length);

    // Starts a transfer: clears the write error, and opens the current port again on its device
    // when it was lost (the adapter pulled out and plugged back in), so that the next transfer
    // works without picking the port again. Returns the message when the port cannot be opened.
    Message startTransfer();

    // The first failed write, the port lost, or an echo that differed from what was sent, since
    // the last clearWriteError or successful OpenPort. While it is set the link writes nothing more
    // and makes no pauses, so a transfer reaches its next check at once and stops.
    bool hasWriteError() const { return !m_writeError.empty(); }
    const Message& writeErrorMessage() const { return m_writeError; }
    // The same in English.
    std::string writeError() const { return m_writeError.english(); }
    void clearWriteError() {
        m_writeError = {};
        m_echoFault = false;
    }
    // Whether the error above is an echo that differed from what was sent (the line is at fault,
    // not the port).
    bool echoFault() const { return m_echoFault; }
    // Whether the current port's line gives back what is sent.
    bool lineEchoes() const { return m_echo.echoes(); }

    Clock& clock() { return m_clock; }

private:
    Message openOn(SerialPort& object, int port, const std::string& device);
    SerialPort* currentPort() const;
    bool canSend() const;
    void writePaced(std::uint8_t byte);
    void waitForTurn();
    void pauseWithoutPort();
    // Moves what the port holds through the echo filter into m_input.
    void takeFromLine();
    std::size_t waitingCount();
    void startLine();

    ModeSettings& m_mode;
    Clock& m_clock;
    const SerialPortFactory m_factory;
    DeviceNameFunction m_deviceNames;
    std::array<std::unique_ptr<SerialPort>, kPortCount> m_ports;
    std::map<std::string, std::unique_ptr<SerialPort>> m_namedPorts; // by device
    Bytes m_receiveBuffer;
    // What came from the line and is the line's own (no echo of the program's bytes), not yet
    // taken by ReadInput.
    Bytes m_input;
    EchoFilter m_echo;
    // Characters the port or the link dropped while m_input filled, and those of the last reply.
    std::size_t m_droppedFromInput = 0;
    std::size_t m_droppedFromReceive = 0;
    Message m_writeError;
    bool m_echoFault = false;
    // The earliest moment the next byte may leave.
    Clock::TimePoint m_nextSendAt{};
};

} // namespace qorzul
