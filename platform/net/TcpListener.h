#pragma once

// A listening socket on the loopback address with a port the kernel chooses;
// the loopback fixtures (fake server, proxy) accept their clients with it.

#include "platform/net/TcpConnection.h"

#include <cstdint>
#include <memory>

namespace platform::net {

class TcpListener {
public:
    // Port 0 lets the kernel choose.
    explicit TcpListener(std::uint16_t port = 0);
    ~TcpListener();
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    std::uint16_t port() const { return port_; }
    // The next client; ConnectionClosed once close() was called.
    std::unique_ptr<TcpConnection> accept();
    // Wakes a blocked accept() for good.
    void close() noexcept;

private:
    int fd_;
    std::uint16_t port_ = 0;
};

} // namespace platform::net
