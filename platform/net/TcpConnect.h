#pragma once

#include "platform/net/TcpConnection.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::net {

struct SocksProxy {
    enum class Version { Socks4, Socks5 };
    Version version = Version::Socks5;
    std::string host;
    std::uint16_t port = 0;
    // SOCKS 4 sends the user name as its user ID; SOCKS 5 signs in with both
    // when the proxy asks for them (none is offered too).
    std::string userName;
    std::string password;
};

// Connects to host:port, through the proxy when one is given. One deadline,
// `timeout` from now, covers the TCP connect and the whole proxy handshake
// (name resolution comes before it and is not bounded by it).
// NetError on any failure.
std::unique_ptr<TcpConnection> connectTcp(const std::string& host, std::uint16_t port,
                                          const std::optional<SocksProxy>& proxy,
                                          std::chrono::milliseconds timeout);

} // namespace platform::net
