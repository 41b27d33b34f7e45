/*
 * Encodes integers big-endian and strings behind a byte count, and reads both back with bounds
 * checks that throw std::out_of_range.
 */
#include "tests/support/fake_message_server/BodyBuilder.h"

#include <stdexcept>

namespace fixture {

BodyBuilder& BodyBuilder::i32(std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    // The most significant byte goes first: 258 becomes 0, 0, 1, 2.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes_.push_back(static_cast<std::uint8_t>(v >> shift));
    return *this;
}

BodyBuilder& BodyBuilder::str(std::string_view text) {
    i32(static_cast<std::int32_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
}

BodyBuilder& BodyBuilder::raw(const Bytes& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

Bytes serverFrame(std::int32_t command, const Bytes& body, std::int32_t seq) {
    BodyBuilder frame;
    // The length counts the three header integers of 4 bytes each, so an empty body gives 12.
    frame.i32(static_cast<std::int32_t>(12 + body.size())).i32(command).i32(seq).raw(body);
    return frame.bytes();
}

std::int32_t int32At(const Bytes& bytes, std::size_t offset) {
    return static_cast<std::int32_t>(
        std::uint32_t(bytes.at(offset)) << 24 | std::uint32_t(bytes.at(offset + 1)) << 16 |
        std::uint32_t(bytes.at(offset + 2)) << 8 | std::uint32_t(bytes.at(offset + 3)));
}

std::string stringAt(const Bytes& bytes, std::size_t& offset) {
    auto length = static_cast<std::uint32_t>(int32At(bytes, offset));
    offset += 4;
    // Comparing with what is left avoids a sum that could overflow. A negative count, read as
    // unsigned, is huge and fails here too.
    if (length > bytes.size() - offset) throw std::out_of_range("a string runs past the end of the body");
    std::string text(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                     bytes.begin() + static_cast<std::ptrdiff_t>(offset + length));
    offset += length;
    return text;
}

} // namespace fixture
