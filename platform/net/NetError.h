#pragma once

#include <stdexcept>

namespace platform::net {

// Every failure of this layer: resolution, connect, proxy, read, write, time-out.
class NetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The peer closed the connection, or this side shut it down.
class ConnectionClosed : public NetError {
public:
    using NetError::NetError;
};

} // namespace platform::net
