#pragma once

// Exact reads served from a buffer that is refilled with whatever the socket
// holds, so that a stream of small frames costs few system calls.

#include "platform/net/TcpConnection.h"

#include <cstddef>
#include <vector>

namespace platform::net {

class BufferedReader {
public:
    explicit BufferedReader(TcpConnection& connection, std::size_t capacity = 64 * 1024);

    // Exactly `size` bytes; ConnectionClosed when the stream ends first.
    void readExact(void* out, std::size_t size);

private:
    TcpConnection& connection_;
    std::vector<unsigned char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

} // namespace platform::net
