#pragma once

// A growable in-memory byte buffer with one current position. Writes past the
// end extend it; a read that wants more bytes than are left throws, so a short
// body never leaves garbage in a field.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace api {

class EReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// EReadError for a read of `size` bytes with only `left` there.
[[noreturn]] void throwShortRead(std::size_t size, std::size_t left);

class ByteStream {
public:
    ByteStream() = default;
    explicit ByteStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    std::size_t size() const { return bytes_.size(); }
    std::size_t capacity() const { return bytes_.capacity(); }
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }
    void seek(std::size_t position) {
        if (position > bytes_.size()) throwBadSeek();
        position_ = position;
    }
    void swap(ByteStream& other) noexcept {
        bytes_.swap(other.bytes_);
        std::swap(position_, other.position_);
    }
    const std::uint8_t* data() const { return bytes_.data(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    void write(const void* data, std::size_t size);
    // Throws EReadError when fewer than `size` bytes are left.
    void read(void* out, std::size_t size);
    // The next `size` bytes in place, the position moved past them; EReadError
    // when fewer are left. Valid until the stream changes.
    const std::uint8_t* take(std::size_t size) {
        require(size);
        const std::uint8_t* at = bytes_.data() + position_;
        position_ += size;
        return at;
    }
    // Throws EReadError unless `size` bytes are left; checked before any allocation.
    void require(std::size_t size) const {
        if (size > remaining()) throwShortRead(size, remaining());
    }

    // Empty at position 0; the memory is kept for the next content.
    void clear();
    // Exactly `size` bytes at position 0, for the caller to fill at once (the
    // memory is kept, and bytes already there are not cleared first); where they start.
    std::uint8_t* assign(std::size_t size);
    // Appends `size` bytes for the caller to fill at once; where they start.
    std::uint8_t* extend(std::size_t size);

private:
    [[noreturn]] static void throwBadSeek();

    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

} // namespace api
