#pragma once

// Typed fields in network byte order over an owned byte buffer: int32 and
// double most significant byte first, strings as an int32 byte count and the
// 8-bit bytes (GBK, passed through untouched).

#include "api/wire/ByteStream.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace api {

// A string field whose count is negative or above the caller's maximum.
class EJavaStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TJavaStream {
public:
    explicit TJavaStream(std::unique_ptr<ByteStream> buffer = std::make_unique<ByteStream>());

    ByteStream& stream() { return *buffer_; }
    const ByteStream& stream() const { return *buffer_; }
    // Takes `buffer` in place of the current one.
    void setStream(std::unique_ptr<ByteStream> buffer);

    // The two the inbound handlers use on every frame are inline.
    std::int32_t readInt() {
        std::uint32_t raw;
        std::memcpy(&raw, buffer_->take(sizeof raw), sizeof raw);
        if constexpr (std::endian::native == std::endian::little) raw = __builtin_bswap32(raw);
        return static_cast<std::int32_t>(raw);
    }
    std::int32_t readByte();
    double readDouble();
    std::string readString() {
        std::int32_t count = readInt();
        if (count < 0) throwNegativeLength(count);
        return readCountedBytes(count);
    }
    std::string readString(std::int32_t maxLength);
    // The same into `text`, whose storage is reused: no allocation once it is large enough.
    void readStringInto(std::string& text) {
        std::int32_t count = readInt();
        if (count < 0) throwNegativeLength(count);
        auto size = static_cast<std::size_t>(count);
        const char* bytes = reinterpret_cast<const char*>(buffer_->take(size));
        // Emptied and appended to: the library's short path, where assign takes its general replace.
        text.clear();
        text.append(bytes, size);
    }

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
    std::string readCountedBytes(std::int32_t count) {
        auto size = static_cast<std::size_t>(count);
        return std::string(reinterpret_cast<const char*>(buffer_->take(size)), size);
    }
    [[noreturn]] static void throwNegativeLength(std::int32_t count);

    std::unique_ptr<ByteStream> buffer_;
};

} // namespace api
