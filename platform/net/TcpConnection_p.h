#pragma once

// The socket under a connection, for the layer's own use and its tests.

#include "platform/net/TcpConnection.h"

namespace platform::net {

int descriptorOf(const TcpConnection& connection);

} // namespace platform::net
