/*
 * Listens on the IPv4 loopback address only and wraps each accepted socket in a TcpConnection.
 * Closing the listener merely shuts its socket down, which wakes a waiting accept with an error
 * that becomes ConnectionClosed; the descriptor stays open until the destructor.
 */
#include "platform/net/TcpListener.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::net {

TcpListener::TcpListener(std::uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (fd_ < 0) throw NetError(std::string("socket: ") + std::strerror(errno));
    int on = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t length = sizeof address;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd_, 16) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // The text is taken before close can change errno.
        std::string error = std::strerror(errno);
        ::close(fd_);
        throw NetError("cannot listen on loopback: " + error);
    }
    // For port 0 the kernel picks a free port, and getsockname has written the actual one into
    // `address`.
    port_ = ntohs(address.sin_port);
}

TcpListener::~TcpListener() {
    ::close(fd_);
}

std::unique_ptr<TcpConnection> TcpListener::accept() {
    for (;;) {
        int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) return std::make_unique<TcpConnection>(fd);
        if (errno == EINVAL || errno == EBADF) throw ConnectionClosed("listener closed");
        // An interrupted call, or a client that gave up before it was accepted, does not concern
        // the listener, so the loop goes on.
        if (errno != EINTR && errno != ECONNABORTED)
            throw NetError(std::string("accept: ") + std::strerror(errno));
    }
}

void TcpListener::close() noexcept {
    ::shutdown(fd_, SHUT_RDWR);
}

} // namespace platform::net
