/*
 * Opens a TCP connection to a target, directly or by way of a SOCKS proxy. connectSocket tries the
 * resolved addresses in turn and returns a descriptor that a TcpConnection then owns; with a
 * proxy, the handshake runs on that connection before the caller gets it. One fixed point in time
 * is handed through all steps, so a slow step leaves less time for the next.
 */
#include "platform/net/TcpConnect.h"

#include "platform/net/Socks.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::net {

namespace {

using Clock = std::chrono::steady_clock;

// A socket connected to host:port by the deadline, or NetError.
int connectSocket(const std::string& host, std::uint16_t port, Clock::time_point deadline) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    std::string service = std::to_string(port);
    if (int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); rc != 0)
        throw NetError("cannot resolve " + host + ": " + ::gai_strerror(rc));
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> guard(found, ::freeaddrinfo);

    std::string lastError = "no address";
    for (addrinfo* a = found; a; a = a->ai_next) {
        // Non-blocking from the start, so that connect returns with EINPROGRESS and the wait can
        // be bounded by poll.
        int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            lastError = std::strerror(errno);
            continue;
        }
        int rc = ::connect(fd, a->ai_addr, a->ai_addrlen);
        if (rc != 0 && errno == EINPROGRESS) {
            // Rounded up, so that 0.4 ms left waits 1 ms. Once the deadline has passed, poll gets
            // 0 and just looks at the present state.
            auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            pollfd p{fd, POLLOUT, 0};
            int n;
            do
                n = ::poll(&p, 1, left > 0 ? static_cast<int>(left) : 0);
            while (n < 0 && errno == EINTR);
            // A time-out ends the whole attempt and not only this address, since the remaining
            // addresses share the same deadline.
            if (n == 0) {
                ::close(fd);
                throw NetError("connect to " + host + " timed out");
            }
            // A writable socket only says that the connect has finished; SO_ERROR says how.
            // Copying it to errno lets the code below treat immediate and delayed failures alike.
            int error = 0;
            socklen_t len = sizeof error;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len);
            rc = error == 0 ? 0 : -1;
            errno = error;
        }
        if (rc == 0) return fd;
        lastError = std::strerror(errno);
        ::close(fd);
    }
    throw NetError("cannot connect to " + host + ": " + lastError);
}

} // namespace

std::unique_ptr<TcpConnection> connectTcp(const std::string& host, std::uint16_t port,
                                          const std::optional<SocksProxy>& proxy,
                                          std::chrono::milliseconds timeout) {
    auto deadline = Clock::now() + timeout;
    if (!proxy) return std::make_unique<TcpConnection>(connectSocket(host, port, deadline));

    // The socket leads to the proxy; the target's host and port go only into the handshake. If
    // that throws, the unique_ptr closes the socket.
    auto connection = std::make_unique<TcpConnection>(connectSocket(proxy->host, proxy->port, deadline));
    if (proxy->version == SocksProxy::Version::Socks4)
        socks4Handshake(*connection, host, port, proxy->userName, deadline);
    else
        socks5Handshake(*connection, host, port, proxy->userName, proxy->password, deadline);
    return connection;
}

} // namespace platform::net
