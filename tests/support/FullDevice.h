#pragma once

// Saves onto a device that fills up: a stand-in for the write call that runs everywhere, and a
// real small file system where the machine lets a test mount one. Header only.

#include "files/FileIo.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace qorzul::test {

// While a FullDevice lives, every save's write call takes the given number of bytes more and
// then fails with "No space left on device".
class FullDevice {
public:
    explicit FullDevice(long bytesLeft) {
        s_left = bytesLeft;
        m_previous = replaceWriteCall(&FullDevice::write);
    }
    ~FullDevice() { replaceWriteCall(m_previous); }
    FullDevice(const FullDevice&) = delete;
    FullDevice& operator=(const FullDevice&) = delete;

private:
    static long write(int fd, const char* data, std::size_t size) {
        if (s_left <= 0) {
            errno = ENOSPC;
            return -1;
        }
        const std::size_t count = std::min(size, std::size_t(s_left));
#ifdef _WIN32
        const long written = _write(fd, data, unsigned(count));
#else
        const long written = long(::write(fd, data, count));
#endif
        if (written > 0)
            s_left -= written;
        return written;
    }

    static inline long s_left = 0;
    WriteCall m_previous = nullptr;
};

#ifndef _WIN32
// A tmpfs of 64 KiB mounted for one test, where the machine allows it (root, or CAP_SYS_ADMIN).
class SmallFileSystem {
public:
    SmallFileSystem() = default;
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    ~SmallFileSystem() {
        if (!m_path.isEmpty())
            ::umount2(qPrintable(m_path), MNT_DETACH);
    }
    // The reason it cannot be mounted; empty once mounted.
    QString mount(const QString& path) {
        if (::mount("tmpfs", qPrintable(path), "tmpfs", 0, "size=64k,mode=0755") != 0)
            return QStringLiteral("mounting a tmpfs is not permitted here (%1)")
                .arg(QString::fromLocal8Bit(std::strerror(errno)));
        m_path = path;
        return {};
    }
    // Fills what is left of it with a file of its own.
    bool fill() const {
        QFile filler(m_path + "/filler");
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) > 0) {
        }
        return true;
    }

private:
    QString m_path;
};
#endif

} // namespace qorzul::test
