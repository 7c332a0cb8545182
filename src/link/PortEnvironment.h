#pragma once

#include "text/Message.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qorzul {

// What commonly takes a serial adapter away from a program on Linux, found by reading /proc,
// /sys and /dev under a root folder ("/" on a real system, a made-up tree in tests). Nothing is
// changed and no root is needed: what this user cannot read (another user's open files) is
// passed over in silence.
class PortEnvironment {
public:
    struct Finding {
        enum class Kind {
            DeviceHeld,   // another process has the device open
            ModemManager, // ModemManager runs and is not told to leave the adapter alone
            Brltty,       // brltty runs, or holds a USB serial adapter's interface
            NotInGroup,   // the device is open to its group only, and this user is not in it
            LatencyTimer, // a USB adapter that holds what it receives for longer than 16 ms
        };
        Kind kind = Kind::DeviceHeld;
        Message text;   // what was found, in plain words
        Message remedy; // one line: what to do about it

        static Finding of(Kind kind, Message text, Message remedy);

        // The kind as a script reads it: "device-held", "modemmanager", ...
        std::string kindName() const;
    };

    // Who runs the checks: the user id and every group the user is in. current() is this process.
    struct User {
        unsigned uid = 0;
        std::vector<unsigned> groups;
        static User current();
    };

    explicit PortEnvironment(std::filesystem::path root = "/");

    // The checks for a device such as "/dev/ttyUSB0" or a link to one ("/dev/serial/by-id/...").
    // A USB adapter's checks (ModemManager, brltty, the latency timer) apply to a device that
    // sysfs shows on USB, or to one that is not there at all (brltty may have taken it). A
    // device that sysfs shows no hardware for (a pseudo-terminal) is not checked.
    std::vector<Finding> check(const std::string& device, const User& user = User::current()) const;

    // The USB vendor:product ("0403:6001") of the adapter behind a device such as
    // "/dev/ttyUSB0", as sysfs shows it; none for a device on no USB adapter or not there.
    std::optional<std::string> usbId(const std::string& device) const;

    // An adapter's latency timer above this holds the characters of a reply back for longer
    // than a unit's pause between them.
    static constexpr std::chrono::milliseconds kLongestLatency{16};

private:
    // A path of the system inside the root.
    std::filesystem::path under(const std::string& systemPath) const;
    // The device's name in /dev ("ttyUSB0"), links followed; none when it is not there.
    std::optional<std::string> deviceName(const std::string& device) const;
    bool onUsb(const std::string& name) const;

    struct Process {
        int pid = 0;
        std::string name;
    };
    std::vector<Process> processes() const;

    void findHolders(const std::string& name, const std::vector<Process>& running,
                     std::vector<Finding>& found) const;
    void findModemManager(const std::string& name, const std::vector<Process>& running,
                          std::vector<Finding>& found) const;
    void findBrltty(const std::vector<Process>& running, std::vector<Finding>& found) const;
    void findGroup(const std::string& name, const User& user, std::vector<Finding>& found) const;
    void findLatency(const std::string& name, std::vector<Finding>& found) const;

    std::filesystem::path m_root;
};

} // namespace qorzul
