#pragma once

// Client side of the SOCKS handshakes on a connection already open to the
// proxy. On return the connection leads to the target; NetError otherwise.

#include "platform/net/TcpConnection.h"

#include <cstdint>
#include <string>

namespace platform::net {

// SOCKS 4: the target is resolved here (IPv4), the user ID is sent as given.
void socks4Handshake(TcpConnection& proxy, const std::string& host, std::uint16_t port,
                     const std::string& userId, Deadline deadline);
// SOCKS 5; the target goes as an IPv4 address when it is one, else as a
// domain name for the proxy to resolve. Without a user name it offers no
// authentication only; with one also user name and password (RFC 1929).
// ProxySignInRefused when the proxy lets us not in.
void socks5Handshake(TcpConnection& proxy, const std::string& host, std::uint16_t port,
                     const std::string& userName, const std::string& password, Deadline deadline);

} // namespace platform::net
