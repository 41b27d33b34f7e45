#pragma once

// Exact reads served from a buffer that is refilled with whatever the socket
// holds, so that a stream of small frames costs few system calls.

#include "platform/net/TcpConnection.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <vector>

namespace platform::net {

class BufferedReader {
public:
    // `beforeRead`, when given, runs before each read from the socket, which
    // may wait for the peer: the caller's moment to let go of what it holds
    // between frames.
    explicit BufferedReader(TcpConnection& connection, std::size_t capacity = 64 * 1024,
                            std::function<void()> beforeRead = {});

    // Exactly `size` bytes; ConnectionClosed when the stream ends first.
    // Inline when the bytes are at hand, which is the common case.
    void readExact(void* out, std::size_t size) {
        if (size <= end_ - begin_) {
            // An empty target, such as an empty frame body, may have no storage at all.
            if (size != 0) std::memcpy(out, buffer_.data() + begin_, size);
            begin_ += size;
            return;
        }
        refillAndRead(out, size);
    }

private:
    void refillAndRead(void* out, std::size_t size);

    TcpConnection& connection_;
    std::function<void()> beforeRead_;
    std::vector<unsigned char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

} // namespace platform::net
