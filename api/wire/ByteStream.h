#pragma once

// A growable in-memory byte buffer with one current position. Writes past the
// end extend it; a read that wants more bytes than are left throws, so a short
// body never leaves garbage in a field.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace api {

class EReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteStream {
public:
    ByteStream() = default;
    explicit ByteStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    std::size_t size() const { return bytes_.size(); }
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }
    void seek(std::size_t position);
    const std::uint8_t* data() const { return bytes_.data(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    void write(const void* data, std::size_t size);
    // Throws EReadError when fewer than `size` bytes are left.
    void read(void* out, std::size_t size);
    // Throws EReadError unless `size` bytes are left; checked before any allocation.
    void require(std::size_t size) const;

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

} // namespace api
