#pragma once

// Typed fields in network byte order over an owned byte buffer: int32 and
// double most significant byte first, strings as an int32 byte count and the
// 8-bit bytes (GBK, passed through untouched).

#include "api/wire/ByteStream.h"
#include "api/wire/WireReader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace api {

class TJavaStream {
public:
    explicit TJavaStream(std::unique_ptr<ByteStream> buffer = std::make_unique<ByteStream>());

    ByteStream& stream() { return *buffer_; }
    const ByteStream& stream() const { return *buffer_; }
    // Takes `buffer` in place of the current one.
    void setStream(std::unique_ptr<ByteStream> buffer);

    std::int32_t readInt() { return bigEndianInt32(buffer_->take(4)); }
    std::int32_t readByte();
    double readDouble();
    std::string readString() { return readCountedBytes(stringFieldSize(readInt())); }
    std::string readString(std::int32_t maxLength);

    void writeInt(std::int32_t value);
    // Clamped to 0..255.
    void writeByte(std::int32_t value);
    void writeDouble(double value);
    void write(const void* data, std::size_t size);
    void writeString(std::string_view text);
    // At most 255 bytes, after a count byte that says how many.
    void writeShortString(std::string_view text);
    // The first `count` bytes of the text, clamped to 0..its length.
    void writeChars(std::string_view text, std::int32_t count);

private:
    // Bounded by what is left before anything is allocated; one copy.
    std::string readCountedBytes(std::size_t size) {
        return std::string(reinterpret_cast<const char*>(buffer_->take(size)), size);
    }

    std::unique_ptr<ByteStream> buffer_;
};

} // namespace api
