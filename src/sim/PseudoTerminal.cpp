/*
 * Creates a pseudo-terminal pair, holds both ends open and can publish the device under a symlink.
 * open() comes first, because makeLink() points the link at the device path that open() stores.
 * close() undoes both, and the destructor calls it, so descriptors left by an open() that failed
 * halfway are closed as well.
 */
#include "sim/PseudoTerminal.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace qorzul {

namespace {

// Reads errno, so it must run before any other call that could change it.
std::string reason(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Where the symlink at path points, empty when it is none.
std::string linkTarget(const std::string& path) {
    char target[PATH_MAX];
    // readlink() writes no terminating null, so the string is built from the returned length.
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
    return length < 0 ? std::string() : std::string(target, std::size_t(length));
}

} // namespace

PseudoTerminal::~PseudoTerminal() {
    close();
}

void PseudoTerminal::close() {
    // The link goes only if it still points to this device; one that was redirected meanwhile
    // stays. Clearing the path and setting the descriptors to -1 makes a second close() harmless.
    if (!m_linkPath.empty() && linkTarget(m_linkPath) == m_devicePath)
        ::unlink(m_linkPath.c_str());
    m_linkPath.clear();
    for (int* fd : {&m_deviceFd, &m_unitFd}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

std::string PseudoTerminal::open() {
    char name[PATH_MAX];
    if (::openpty(&m_unitFd, &m_deviceFd, name, nullptr, nullptr) != 0)
        return reason("cannot open a pseudo-terminal");
    m_devicePath = name;
    termios settings{};
    if (::tcgetattr(m_deviceFd, &settings) != 0)
        return reason("cannot read the terminal settings of " + m_devicePath);
    ::cfmakeraw(&settings);
    ::cfsetispeed(&settings, B1200);
    ::cfsetospeed(&settings, B1200);
    if (::tcsetattr(m_deviceFd, TCSANOW, &settings) != 0)
        return reason("cannot make " + m_devicePath + " raw");
    // The present flags are read first so that O_NONBLOCK is added to them and does not replace
    // them.
    const int flags = ::fcntl(m_unitFd, F_GETFL);
    if (flags < 0 || ::fcntl(m_unitFd, F_SETFL, flags | O_NONBLOCK) != 0)
        return reason("cannot set up " + m_devicePath);
    ::fcntl(m_unitFd, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_deviceFd, F_SETFD, FD_CLOEXEC);
    return {};
}

void PseudoTerminal::clearExclusive() {
    if (m_deviceFd >= 0)
        ::ioctl(m_deviceFd, TIOCNXCL);
}

std::string PseudoTerminal::makeLink(const std::string& path) {
    struct stat status {};
    // lstat() looks at the link itself, so a dangling symlink from an earlier run counts as a
    // symlink and can be replaced.
    if (::lstat(path.c_str(), &status) == 0) {
        if (!S_ISLNK(status.st_mode))
            return path + " exists and is not a symlink: not replaced";
    } else if (errno != ENOENT) {
        return reason("cannot look at " + path);
    }
    // A new link under a temporary name renamed over the old one: the path is never missing.
    const std::string temporary = path + ".new" + std::to_string(::getpid());
    ::unlink(temporary.c_str());
    if (::symlink(m_devicePath.c_str(), temporary.c_str()) != 0)
        return reason("cannot make the symlink " + path);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // The message is built before unlink(), which could overwrite the errno of the failed
        // rename.
        const std::string message = reason("cannot make the symlink " + path);
        ::unlink(temporary.c_str());
        return message;
    }
    // Remembered only after the rename succeeded, so close() does not touch a path this object
    // failed to link.
    m_linkPath = path;
    return {};
}

} // namespace qorzul
