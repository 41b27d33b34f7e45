#pragma once

// Server-side encoder for frame bodies and whole server frames, written apart
// from the API's own so that tests compare two independent encodings.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fixture {

using Bytes = std::vector<std::uint8_t>;

class BodyBuilder {
public:
    BodyBuilder& i32(std::int32_t value);
    // A 32-bit byte count and the bytes.
    BodyBuilder& str(std::string_view text);
    // Raw bytes, no count (to forge malformed bodies).
    BodyBuilder& raw(const Bytes& bytes);
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

// A server frame: total length (12 + body), command, sequence number, body.
Bytes serverFrame(std::int32_t command, const Bytes& body, std::int32_t seq = 0);
// A big-endian int32 at `offset`.
std::int32_t int32At(const Bytes& bytes, std::size_t offset);
// The counted string at `offset`, which moves past it; std::out_of_range
// when the count runs past the end.
std::string stringAt(const Bytes& bytes, std::size_t& offset);

} // namespace fixture
