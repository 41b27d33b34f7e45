/*
 * Refills the buffer behind the inline reads. The bytes not yet taken lie from begin_ up to end_,
 * and readMore only appends at end_, so its callers make room first: fill moves those bytes to the
 * front, refillAndRead starts over once they are used up.
 */
#include "platform/net/BufferedReader.h"

#include <algorithm>

namespace platform::net {

BufferedReader::BufferedReader(TcpConnection& connection, std::size_t capacity)
    : connection_(connection), buffer_(capacity) {}

void BufferedReader::fill() {
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    readMore();
}

void BufferedReader::readMore() {
    std::size_t got = connection_.readSome(buffer_.data() + end_, buffer_.size() - end_);
    if (got == 0) throw ConnectionClosed("connection closed");
    end_ += got;
}

void BufferedReader::refillAndRead(void* out, std::size_t size) {
    auto* target = static_cast<unsigned char*>(out);
    // With a capacity of 8, 3 bytes at hand and 12 wanted, the first round copies 3 and the
    // remaining 9 bypass the buffer.
    while (size > 0) {
        if (begin_ == end_) {
            // A large remainder goes straight into its destination.
            if (size >= buffer_.size()) {
                connection_.readExact(target, size);
                return;
            }
            begin_ = end_ = 0;
            readMore();
        }
        std::size_t n = std::min(size, end_ - begin_);
        std::memcpy(target, buffer_.data() + begin_, n);
        begin_ += n;
        target += n;
        size -= n;
    }
}

} // namespace platform::net
