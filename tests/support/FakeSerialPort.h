#pragma once

#include "link/Clock.h"
#include "link/SerialPort.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qorzul {

// A serial port for tests. It records every byte written with the virtual time it left (the
// timeline), can be told to fail to open or to fail writes, and lets bytes "arrive" from the
// unit, either at once, after a delay, or from a handler that answers each complete frame.
//
//     VirtualClock clock;
//     FakePorts ports(clock);
//     SerialLink link(mode, ports.factory(), clock);
//     link.OpenPort(1, "1200");
//     ports[1].onFrame([&](const Bytes& body) { ports[1].arrive(replyFor(body)); });
class FakeSerialPort : public SerialPort {
public:
    struct Written {
        Clock::TimePoint at;
        std::uint8_t byte;
    };
    // Called with the bytes of a frame between the previous 13 and the terminating 13, as they
    // were written (escapes not undone), when that terminator is written.
    using FrameHandler = std::function<void(const Bytes& body)>;

    explicit FakeSerialPort(const Clock& clock)
        : m_clock(clock) {}

    Message open(const std::string& device, const LineSettings& settings) override;
    bool isOpen() const override { return m_open; }
    bool writeByte(std::uint8_t byte) override;
    Message errorString() const override { return m_writeError; }
    std::size_t bytesWaiting() override;
    Bytes takeAll() override;
    void discardInput() override;

    // Scripting.
    void failOpen(std::string message) { m_openError = std::move(message); }
    // Opening a device named in failures fails with its message (a port that went away).
    void failOpenOf(const std::map<std::string, std::string>& failures) {
        m_deviceFailures = &failures;
    }
    // Writes fail from the (count + 1)th byte on, with the message as the port's reason.
    void failWritesAfter(std::size_t count, std::string message);
    // The device goes away, as an adapter pulled out: the port closes itself, with the message
    // as its reason; a later open succeeds again (the adapter plugged back in).
    void unplug(std::string message);
    // Bytes the unit sends; they become waiting after the delay (virtual time).
    void arrive(const Bytes& bytes, Clock::Duration after = {});
    void arrive(const std::string& bytes, Clock::Duration after = {});
    void onFrame(FrameHandler handler) { m_onFrame = std::move(handler); }
    // The line gives back every byte written, `after` later (an adapter that echoes). With
    // garbledAt, the echo of that byte (counted from 0 from now on) comes back changed, as when
    // another sender talks at the same moment.
    void echoWrites(Clock::Duration after, std::optional<std::size_t> garbledAt = {}) {
        m_echoAfter = after;
        m_garbledEcho = garbledAt ? std::optional(m_timeline.size() + *garbledAt) : std::nullopt;
    }

    // What happened.
    const std::vector<Written>& timeline() const { return m_timeline; }
    Bytes written() const;
    int openCount() const { return m_openCount; }
    const std::string& device() const { return m_device; }
    const std::optional<LineSettings>& settings() const { return m_settings; }
    int discardCount() const { return m_discardCount; }

private:
    struct Arrival {
        Clock::TimePoint at;
        Bytes bytes;
    };
    void deliverDue();

    const Clock& m_clock;
    bool m_open = false;
    int m_openCount = 0;
    int m_discardCount = 0;
    std::string m_device;
    std::optional<LineSettings> m_settings;
    std::string m_openError;
    const std::map<std::string, std::string>* m_deviceFailures = nullptr;
    std::optional<std::size_t> m_writeLimit;
    std::string m_writeError;
    std::vector<Written> m_timeline;
    Bytes m_frame;
    FrameHandler m_onFrame;
    std::optional<Clock::Duration> m_echoAfter;
    std::optional<std::size_t> m_garbledEcho; // in the timeline
    std::vector<Arrival> m_pending;
    Bytes m_input;
};

// The four fake port objects of one link, indexed 1..4 like the ports, the objects the link makes
// for devices opened by name, and the factory that hands them to the link. The link owns the
// objects and FakePorts only points at them: use it while the link lives.
class FakePorts {
public:
    explicit FakePorts(const Clock& clock)
        : m_clock(clock) {}
    SerialPortFactory factory();
    FakeSerialPort& operator[](int port) { return *m_ports.at(port - 1); }
    // The object last asked to open the device by its name; null when none was.
    FakeSerialPort* named(const std::string& device) const;
    std::size_t namedCount() const { return m_named.size(); }
    // Opening the device by its name fails with the message from now on.
    void failOpenOf(const std::string& device, std::string message) {
        m_deviceFailures[device] = std::move(message);
    }

private:
    const Clock& m_clock;
    std::array<FakeSerialPort*, 4> m_ports{};
    std::vector<FakeSerialPort*> m_named;
    std::map<std::string, std::string> m_deviceFailures;
};

// Splits the bytes written into frame bodies: the runs between 13s, empty runs dropped.
std::vector<Bytes> FrameBodies(const Bytes& written);

// The bytes of a text, for comparing frames: BytesOf("=0000E05").
Bytes BytesOf(const std::string& text);

} // namespace qorzul
