#pragma once

// Typed fields read in place from bytes that someone else owns, such as a
// frame body in the receive buffer: int32 most significant byte first,
// strings as an int32 byte count and the 8-bit bytes (GBK, untouched). A read
// that wants more bytes than are left throws, so a short body never leaves
// garbage in a field.

#include "api/wire/ByteStream.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace api {

// A string field whose count is negative or above the caller's maximum.
class EJavaStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline std::int32_t bigEndianInt32(const std::uint8_t* b) {
    return static_cast<std::int32_t>(std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 |
                                     std::uint32_t(b[2]) << 8 | std::uint32_t(b[3]));
}

[[noreturn]] void throwNegativeStringLength(std::int32_t count);
// EJavaStreamError for a negative count, else EReadError for `count` bytes with only `left` there.
[[noreturn]] void throwBadStringSize(std::int32_t count, std::size_t left);

// The byte count of a string field; EJavaStreamError when it is negative.
inline std::size_t stringFieldSize(std::int32_t count) {
    if (count < 0) throwNegativeStringLength(count);
    return static_cast<std::size_t>(count);
}

class WireReader {
public:
    explicit WireReader(std::span<const std::uint8_t> bytes)
        : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    std::size_t remaining() const { return static_cast<std::size_t>(end_ - at_); }

    std::int32_t readInt() { return bigEndianInt32(take(4)); }
    std::string readString() { return std::string(readStringView()); }
    // The string's bytes where they stand, valid as long as the bytes read.
    // One comparison covers both faults of the count: read unsigned, a
    // negative one is larger than any body.
    std::string_view readStringView() {
        const std::uint8_t* count = take(4);
        const auto size = static_cast<std::uint32_t>(bigEndianInt32(count));
        if (size > remaining()) throwBadStringSize(static_cast<std::int32_t>(size), remaining());
        const char* bytes = reinterpret_cast<const char*>(at_);
        at_ += size;
        return {bytes, size};
    }

private:
    const std::uint8_t* take(std::size_t size) {
        if (size > remaining()) throwShortRead(size, remaining());
        const std::uint8_t* at = at_;
        at_ += size;
        return at;
    }

    const std::uint8_t* at_;
    const std::uint8_t* end_;
};

} // namespace api
