#pragma once

#include <stdexcept>

namespace platform::net {

// Every failure of this layer: resolution, connect, proxy, read, write, time-out.
class NetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The SOCKS 5 proxy refused to let us in: it took none of the sign-in methods
// offered, or it refused the user name and password.
class ProxySignInRefused : public NetError {
public:
    using NetError::NetError;
};

// The peer closed the connection, or this side shut it down.
class ConnectionClosed : public NetError {
public:
    using NetError::NetError;
};

} // namespace platform::net
