/*
 * Implements the buffer's copying and resizing operations. Writes and reads move the shared
 * position, while extend leaves it alone.
 */
#include "api/wire/ByteStream.h"

#include <cstring>
#include <string>

namespace api {

void ByteStream::throwBadSeek() {
    throw EReadError("seek past the end of the stream");
}

void ByteStream::write(const void* data, std::size_t size) {
    if (size == 0) return;
    // Only the part past the end is added: writing 4 bytes at position 2 of a 5-byte buffer
    // overwrites three and grows it to 6.
    if (position_ + size > bytes_.size()) bytes_.resize(position_ + size);
    std::memcpy(bytes_.data() + position_, data, size);
    position_ += size;
}

void throwShortRead(std::size_t size, std::size_t left) {
    throw EReadError("read of " + std::to_string(size) + " bytes with only " + std::to_string(left) +
                     " left");
}

void ByteStream::read(void* out, std::size_t size) {
    // take checks the length first, so a short read changes neither the output nor the position.
    if (size > 0) std::memcpy(out, take(size), size);
}

void ByteStream::clear() {
    bytes_.clear();
    position_ = 0;
}

std::uint8_t* ByteStream::assign(std::size_t size) {
    bytes_.resize(size);
    position_ = 0;
    return bytes_.data();
}

std::uint8_t* ByteStream::extend(std::size_t size) {
    std::size_t at = bytes_.size();
    bytes_.resize(at + size);
    return bytes_.data() + at;
}

} // namespace api
