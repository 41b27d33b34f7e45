#include "api/wire/ByteStream.h"

#include <cstring>
#include <string>

namespace api {

void ByteStream::seek(std::size_t position) {
    if (position > bytes_.size()) throw EReadError("seek past the end of the stream");
    position_ = position;
}

void ByteStream::write(const void* data, std::size_t size) {
    if (size == 0) return;
    if (position_ + size > bytes_.size()) bytes_.resize(position_ + size);
    std::memcpy(bytes_.data() + position_, data, size);
    position_ += size;
}

void ByteStream::require(std::size_t size) const {
    if (size > remaining())
        throw EReadError("read of " + std::to_string(size) + " bytes with only " +
                         std::to_string(remaining()) + " left");
}

void ByteStream::read(void* out, std::size_t size) {
    require(size);
    if (size == 0) return;
    std::memcpy(out, bytes_.data() + position_, size);
    position_ += size;
}

} // namespace api
