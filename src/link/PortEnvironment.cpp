#include "link/PortEnvironment.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

#ifdef __linux__
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qorzul {

namespace fs = std::filesystem;

namespace {

// The first line of a small file of /proc or /sys; empty when it cannot be read.
std::string firstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

bool isNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

// A name that came from the system, shown as it is where it is plain.
std::string plain(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20)
            c = '?';
    return text;
}

} // namespace

std::string PortEnvironment::Finding::kindName() const {
    switch (kind) {
    case Kind::DeviceHeld:
        return "device-held";
    case Kind::ModemManager:
        return "modemmanager";
    case Kind::Brltty:
        return "brltty";
    case Kind::NotInGroup:
        return "not-in-group";
    case Kind::LatencyTimer:
        return "latency-timer";
    }
    return {};
}

PortEnvironment::Finding PortEnvironment::Finding::of(Kind kind, Message text, Message remedy) {
    return {kind, std::move(text), std::move(remedy)};
}

PortEnvironment::User PortEnvironment::User::current() {
    User user;
#ifdef __linux__
    user.uid = ::geteuid();
    user.groups.push_back(::getegid());
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> groups(std::size_t(count), 0);
        const int got = ::getgroups(count, groups.data());
        for (int i = 0; i < got; ++i)
            user.groups.push_back(groups[std::size_t(i)]);
    }
#endif
    return user;
}

PortEnvironment::PortEnvironment(fs::path root)
    : m_root(std::move(root)) {}

fs::path PortEnvironment::under(const std::string& systemPath) const {
    return m_root / fs::path(systemPath).relative_path();
}

std::optional<std::string> PortEnvironment::deviceName(const std::string& device) const {
    std::error_code ec;
    const fs::path inside = fs::canonical(under(device), ec);
    if (ec)
        return std::nullopt;
    const fs::path dev = fs::canonical(under("/dev"), ec);
    if (ec)
        return std::nullopt;
    const fs::path relative = inside.lexically_relative(dev);
    if (relative.empty() || *relative.begin() == "..")
        return std::nullopt;
    return relative.generic_string();
}

bool PortEnvironment::onUsb(const std::string& name) const {
    if (name.starts_with("ttyUSB") || name.starts_with("ttyACM"))
        return true;
    std::error_code ec;
    const fs::path device = fs::canonical(under("/sys/class/tty/" + name + "/device"), ec);
    if (ec)
        return false;
    for (const fs::path& part : device)
        if (part.string().starts_with("usb"))
            return true;
    return false;
}

std::optional<std::string> PortEnvironment::usbId(const std::string& device) const {
    const std::optional<std::string> name = deviceName(device);
    if (!name)
        return std::nullopt;
    std::error_code ec;
    // The tty's device is a USB interface (or below one); the USB device that holds it is the
    // first folder above with a vendor and a product.
    fs::path at = fs::canonical(under("/sys/class/tty/" + *name + "/device"), ec);
    if (ec)
        return std::nullopt;
    const fs::path sys = fs::canonical(under("/sys"), ec);
    for (; !ec && at != sys && at.has_relative_path(); at = at.parent_path()) {
        const std::string vendor = plain(firstLine(at / "idVendor"));
        const std::string product = plain(firstLine(at / "idProduct"));
        if (!vendor.empty() && !product.empty())
            return vendor + ":" + product;
    }
    return std::nullopt;
}

std::vector<PortEnvironment::Process> PortEnvironment::processes() const {
    std::vector<Process> running;
    std::error_code ec;
    for (fs::directory_iterator it(under("/proc"), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string pid = it->path().filename().string();
        if (!isNumber(pid))
            continue;
        running.push_back({std::stoi(pid), plain(firstLine(it->path() / "comm"))});
    }
    std::sort(running.begin(), running.end(),
              [](const Process& a, const Process& b) { return a.pid < b.pid; });
    return running;
}

std::vector<PortEnvironment::Finding> PortEnvironment::check(const std::string& device,
                                                             const User& user) const {
    std::vector<Finding> found;
    const std::optional<std::string> name = deviceName(device);
    // A terminal that is no serial port (a pseudo-terminal) has nothing of an adapter to check.
    std::error_code ec;
    if (name && !fs::exists(under("/sys/class/tty/" + *name + "/device"), ec))
        return found;
    const std::vector<Process> running = processes();
    if (name)
        findHolders(*name, running, found);
    if (!name || onUsb(*name)) {
        if (name)
            findModemManager(*name, running, found);
        findBrltty(running, found);
    }
    if (name) {
        findGroup(*name, user, found);
        findLatency(*name, found);
    }
    return found;
}

// Every open file of a process is a link in /proc/PID/fd to what it opened. This process's own
// are not counted: it may hold the port itself.
void PortEnvironment::findHolders(const std::string& name, const std::vector<Process>& running,
                                  std::vector<Finding>& found) const {
    const fs::path target = fs::path("/dev") / name;
#ifdef __linux__
    const int self = int(::getpid());
#else
    const int self = -1;
#endif
    for (const Process& process : running) {
        if (process.pid == self)
            continue;
        std::error_code ec;
        const fs::path fds = under("/proc/" + std::to_string(process.pid) + "/fd");
        for (fs::directory_iterator it(fds, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code linkError;
            if (fs::read_symlink(it->path(), linkError) != target)
                continue;
            const std::string pid = std::to_string(process.pid);
            found.push_back(Finding::of(
                Finding::Kind::DeviceHeld,
                Message(QORZUL_TEXT("PortEnvironment", "%1 (PID %2) has %3 open"),
                        {process.name, pid, target.string()}),
                Message(QORZUL_TEXT("PortEnvironment",
                                    "end it or close the port in it, then try again (kill %1)"),
                        {pid})));
            break;
        }
    }
}

// ModemManager opens new serial adapters and sends them modem commands, unless udev marks the
// adapter with ID_MM_DEVICE_IGNORE. Where the udev record cannot be read the adapter is taken as
// not marked.
void PortEnvironment::findModemManager(const std::string& name, const std::vector<Process>& running,
                                       std::vector<Finding>& found) const {
    const bool runs = std::any_of(running.begin(), running.end(),
                                  [](const Process& p) { return p.name == "ModemManager"; });
    if (!runs)
        return;
    const std::string numbers = firstLine(under("/sys/class/tty/" + name + "/dev"));
    if (!numbers.empty()) {
        std::ifstream record(under("/run/udev/data/c" + numbers));
        for (std::string line; std::getline(record, line);)
            if (line == "E:ID_MM_DEVICE_IGNORE=1")
                return;
    }
    found.push_back(Finding::of(
        Finding::Kind::ModemManager,
        Message(QORZUL_TEXT("PortEnvironment",
                            "ModemManager is running and is not told to leave /dev/%1 alone: it "
                            "may open the adapter and send it modem commands"),
                {name}),
        Message(QORZUL_TEXT("PortEnvironment",
                            "stop it (sudo systemctl stop ModemManager), or give the adapter "
                            "ENV{ID_MM_DEVICE_IGNORE}=\"1\" in a udev rule"))));
}

// brltty, a braille display service, takes USB serial adapters whose chips braille displays
// also use: the adapter's interface is then bound to it and its ttyUSB device goes away.
void PortEnvironment::findBrltty(const std::vector<Process>& running,
                                 std::vector<Finding>& found) const {
    const auto brltty = std::find_if(running.begin(), running.end(),
                                     [](const Process& p) { return p.name == "brltty"; });
    // brltty takes an adapter through usbfs: the kernel then shows the interface bound to the
    // driver "usbfs" (lsusb -t says Driver=usbfs), and the adapter's ttyUSB device is gone. Any
    // program may hold an interface so; with brltty running it is most likely brltty.
    std::vector<std::string> held;
    std::error_code ec;
    for (fs::directory_iterator it(under("/sys/bus/usb/devices"), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code linkError;
        const fs::path driver = fs::read_symlink(it->path() / "driver", linkError);
        if (!linkError && (driver.filename() == "brltty" ||
                           (driver.filename() == "usbfs" && brltty != running.end())))
            held.push_back(it->path().filename().string());
    }
    std::sort(held.begin(), held.end());
    for (const std::string& interface : held)
        found.push_back(Finding::of(
            Finding::Kind::Brltty,
            Message(QORZUL_TEXT("PortEnvironment", "brltty holds the USB interface %1, so the "
                                                   "serial adapter there has no device"),
                    {interface}),
            Message(QORZUL_TEXT("PortEnvironment",
                                "remove brltty (sudo apt remove brltty) unless a braille display "
                                "is used, then plug the adapter in again; while it is held, lsusb "
                                "-t shows the interface with Driver=usbfs and no ttyUSB device is "
                                "there"))));
    if (held.empty() && brltty != running.end())
        found.push_back(Finding::of(
            Finding::Kind::Brltty,
            Message(QORZUL_TEXT("PortEnvironment", "brltty (PID %1) is running: it takes USB "
                                                   "serial adapters of some makes away"),
                    {std::to_string(brltty->pid)}),
            Message(QORZUL_TEXT("PortEnvironment",
                                "remove brltty (sudo apt remove brltty) unless a braille display "
                                "is used, then plug the adapter in again"))));
}

// A serial device is read and written by its owner and its group (dialout, uucp) only.
void PortEnvironment::findGroup(const std::string& name, const User& user,
                                std::vector<Finding>& found) const {
#ifdef __linux__
    struct stat info {};
    if (::stat(under("/dev/" + name).c_str(), &info) != 0)
        return;
    constexpr mode_t kReadWrite = S_IRUSR | S_IWUSR;
    const bool owner = info.st_uid == user.uid && (info.st_mode & kReadWrite) == kReadWrite;
    const bool others = (info.st_mode & (S_IROTH | S_IWOTH)) == (S_IROTH | S_IWOTH);
    const bool inGroup = std::find(user.groups.begin(), user.groups.end(), unsigned(info.st_gid)) !=
                         user.groups.end();
    const bool groupMay = (info.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    if (user.uid == 0 || owner || others || inGroup || !groupMay)
        return;
    std::string group = std::to_string(info.st_gid);
    if (const ::group* entry = ::getgrgid(info.st_gid); entry && entry->gr_name)
        group = entry->gr_name;
    found.push_back(Finding::of(
        Finding::Kind::NotInGroup,
        Message(QORZUL_TEXT("PortEnvironment",
                            "/dev/%1 is open to the group %2 only, and you are not in it"),
                {name, group}),
        Message(
            QORZUL_TEXT("PortEnvironment", "sudo usermod -aG %1 $USER, then log out and in again"),
            {group})));
#else
    (void)name;
    (void)user;
    (void)found;
#endif
}

// A USB adapter passes on what it received when its buffer fills or its latency timer runs out.
void PortEnvironment::findLatency(const std::string& name, std::vector<Finding>& found) const {
    const std::string file = "/sys/class/tty/" + name + "/device/latency_timer";
    const std::string value = firstLine(under(file));
    if (!isNumber(value) || value.size() > 6 ||
        std::chrono::milliseconds(std::stoi(value)) <= kLongestLatency)
        return;
    found.push_back(Finding::of(
        Finding::Kind::LatencyTimer,
        Message(QORZUL_TEXT("PortEnvironment", "The adapter's latency timer is %1 ms (above %2 "
                                               "ms, it holds a reply's characters back)"),
                {value, std::to_string(kLongestLatency.count())}),
        Message("echo 1 | sudo tee " + file)));
}

} // namespace qorzul
