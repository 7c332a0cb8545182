#pragma once

// A test server's side of a connection: what the program sends, and a stream that never stops,
// during which what the program sends is read and let go, so that it never waits on a full
// socket.

#include "link/SerialPort.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>

namespace qorzul {

// Up to count bytes the program sent on the socket fd, while goOn() holds, waiting at most two
// seconds for each piece.
inline Bytes receiveFromSocket(int fd, std::size_t count, const std::function<bool()>& goOn) {
    Bytes bytes;
    while (bytes.size() < count && goOn()) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 2000) <= 0)
            break;
        std::uint8_t chunk[512];
        const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, count - bytes.size()));
        if (n <= 0)
            break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

// Sends the pieces `next` makes on the socket fd, one after the other, while goOn() holds and
// until the program closes its end; with no `next`, only reads.
inline void floodSocket(int fd, const std::function<Bytes()>& next,
                        const std::function<bool()>& goOn) {
    Bytes piece = next ? next() : Bytes{};
    std::size_t at = 0;
    while (goOn()) {
        pollfd ready{fd, short(POLLIN | (piece.empty() ? 0 : POLLOUT)), 0};
        if (::poll(&ready, 1, 200) < 0 || (ready.revents & (POLLERR | POLLHUP)))
            return;
        if (ready.revents & POLLIN) {
            std::uint8_t sink[4096];
            if (::read(fd, sink, sizeof sink) <= 0)
                return;
        }
        if (!(ready.revents & POLLOUT))
            continue;
        const ssize_t n =
            ::send(fd, piece.data() + at, piece.size() - at, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return;
        at += std::size_t(std::max<ssize_t>(n, 0));
        if (at == piece.size()) {
            piece = next();
            at = 0;
        }
    }
}

} // namespace qorzul
