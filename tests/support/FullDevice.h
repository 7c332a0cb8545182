#pragma once

// Saves onto a device that fills up: while a FullDevice lives, every save's write call takes the
// given number of bytes more and then fails with "No space left on device". Header only.

#include "files/FileIo.h"

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace qorzul::test {

class FullDevice {
public:
    explicit FullDevice(long bytesLeft) {
        s_left = bytesLeft;
        m_previous = ReplaceWriteCall(&FullDevice::write);
    }
    ~FullDevice() { ReplaceWriteCall(m_previous); }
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

} // namespace qorzul::test
