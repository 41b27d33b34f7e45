#pragma once

// Exact reads served from a buffer that is refilled with whatever the socket
// holds, so that a stream of small frames costs few system calls; or the
// buffer's bytes in place, for a caller that parses them where they stand.

#include "platform/net/TcpConnection.h"

#include <cstddef>
#include <cstring>
#include <span>
#include <vector>

namespace platform::net {

class BufferedReader {
public:
    explicit BufferedReader(TcpConnection& connection, std::size_t capacity = 64 * 1024);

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

    // The bytes read and not yet taken, in place: valid until the next read.
    std::span<const unsigned char> atHand() const { return {buffer_.data() + begin_, end_ - begin_}; }
    // Takes `size` of the bytes at hand.
    void consume(std::size_t size) { begin_ += size; }
    // Keeps the bytes at hand, moved to the buffer's front, and adds at least
    // one more from the socket; ConnectionClosed when the stream ends. The
    // buffer must not be full.
    void fill();
    std::size_t capacity() const { return buffer_.size(); }

private:
    // Whatever the socket holds, after the bytes at hand; ConnectionClosed at the end.
    void readMore();
    void refillAndRead(void* out, std::size_t size);

    TcpConnection& connection_;
    std::vector<unsigned char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

} // namespace platform::net
