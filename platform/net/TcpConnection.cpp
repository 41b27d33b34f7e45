/*
 * Reads and writes one non-blocking socket and reports failures as NetError. Each transfer tries
 * the system call first and turns to waitFor only when the call would block, so a deadline is
 * looked at only then and data already there is read even after it. Shutting down or aborting
 * leaves the descriptor open for the destructor to close.
 */
#include "platform/net/TcpConnection.h"
#include "platform/net/TcpConnection_p.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::net {

namespace {

[[noreturn]] void fail(const char* what) {
    throw NetError(std::string(what) + ": " + std::strerror(errno));
}

void setOption(int fd, int level, int name, int value, const char* what) {
    if (::setsockopt(fd, level, name, &value, sizeof value) != 0) fail(what);
}

} // namespace

TcpConnection::TcpConnection(int fd) : fd_(fd) {
    int flags = ::fcntl(fd_, F_GETFL);
    // The flags already set are kept. When this fails the descriptor is closed here, because the
    // destructor does not run for an object whose constructor throws.
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK) != 0) {
        ::close(fd_);
        fail("fcntl");
    }
}

TcpConnection::~TcpConnection() {
    ::close(fd_);
}

void TcpConnection::waitFor(short events, Deadline deadline) {
    for (;;) {
        int timeout = -1;
        if (deadline) {
            // Worked out anew in each round, so interrupted waits do not stretch the deadline.
            // Rounding up keeps a last fraction of a millisecond from becoming a poll of 0.
            // Without a deadline, -1 waits indefinitely.
            auto left =
                std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) throw NetError("timed out");
            timeout = static_cast<int>(left.count());
        }
        pollfd p{fd_, events, 0};
        int n = ::poll(&p, 1, timeout);
        if (n > 0) return; // errors and hang-ups show up in the following recv/send
        if (n < 0 && errno != EINTR) fail("poll");
    }
}

// Collects the bytes over as many recv calls as it takes. When it throws, part of them may already
// have been taken from the stream, so the same read cannot simply be repeated.
void TcpConnection::readExact(void* buffer, std::size_t size, Deadline deadline) {
    auto* out = static_cast<char*>(buffer);
    while (size > 0) {
        ssize_t n = ::recv(fd_, out, size, 0);
        if (n > 0) {
            out += n;
            size -= static_cast<std::size_t>(n);
        } else if (n == 0) {
            throw ConnectionClosed("connection closed");
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            waitFor(POLLIN, deadline);
        } else if (errno != EINTR) {
            fail("recv");
        }
    }
}

// Returns after the first successful recv, however little it brought. `size` must not be 0, since
// the resulting 0 would look like the end of the stream. A reset by the peer counts as the end
// here, while readExact reports it as an error.
std::size_t TcpConnection::readSome(void* buffer, std::size_t size) {
    for (;;) {
        ssize_t n = ::recv(fd_, buffer, size, 0);
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            waitFor(POLLIN, std::nullopt);
        else if (errno == ECONNRESET)
            return 0;
        else if (errno != EINTR)
            fail("recv");
    }
}

void TcpConnection::writeAll(const void* data, std::size_t size, Deadline deadline) {
    const auto* in = static_cast<const char*>(data);
    while (size > 0) {
        // The kernel may take only part: of 10 bytes with 6 accepted, the next round sends the
        // last 4. MSG_NOSIGNAL turns a write to a closed peer into an errno value.
        ssize_t n = ::send(fd_, in, size, MSG_NOSIGNAL);
        if (n >= 0) {
            in += n;
            size -= static_cast<std::size_t>(n);
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            waitFor(POLLOUT, deadline);
        } else if (errno != EINTR) {
            fail("send");
        }
    }
}

void TcpConnection::shutdown() noexcept {
    ::shutdown(fd_, SHUT_RDWR);
}

void TcpConnection::abort() noexcept {
    // Lingering for zero seconds makes the final close discard unsent data and send a reset. Only
    // the read side is shut down here, as shutting down the write side would start an orderly
    // close.
    linger off{1, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &off, sizeof off);
    ::shutdown(fd_, SHUT_RD);
}

// With idle 60 s, interval 10 s and 5 probes, a vanished peer is noticed after about 60 + 5 * 10 =
// 110 seconds.
void TcpConnection::setKeepAlive(std::chrono::seconds idle, std::chrono::seconds interval, int probes) {
    setOption(fd_, SOL_SOCKET, SO_KEEPALIVE, 1, "SO_KEEPALIVE");
    setOption(fd_, IPPROTO_TCP, TCP_KEEPIDLE, static_cast<int>(idle.count()), "TCP_KEEPIDLE");
    setOption(fd_, IPPROTO_TCP, TCP_KEEPINTVL, static_cast<int>(interval.count()), "TCP_KEEPINTVL");
    setOption(fd_, IPPROTO_TCP, TCP_KEEPCNT, probes, "TCP_KEEPCNT");
}

int descriptorOf(const TcpConnection& connection) {
    return connection.fd_;
}

void TcpConnection::setNoDelay() {
    setOption(fd_, IPPROTO_TCP, TCP_NODELAY, 1, "TCP_NODELAY");
}

} // namespace platform::net
