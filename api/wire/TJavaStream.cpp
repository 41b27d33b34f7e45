/*
 * Turns typed values into big-endian bytes and back on the one ByteStream the object owns. Reads
 * and writes convert through the same helpers, and strings build on the integer fields that carry
 * their counts.
 */
#include "api/wire/TJavaStream.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace api {

namespace {

// Swapping is its own inverse, so reads can use it too. On a little-endian host 1 becomes
// 0x01000000, stored as 00 00 00 01.
std::uint32_t toBigEndian(std::uint32_t v) {
    if constexpr (std::endian::native == std::endian::little) return __builtin_bswap32(v);
    return v;
}

std::uint64_t toBigEndian(std::uint64_t v) {
    if constexpr (std::endian::native == std::endian::little) return __builtin_bswap64(v);
    return v;
}

} // namespace

TJavaStream::TJavaStream(std::unique_ptr<ByteStream> buffer) : buffer_(std::move(buffer)) {}

// Destroys the previous buffer, so references from stream() end here. The buffer must not be null:
// the other methods dereference it unchecked.
void TJavaStream::setStream(std::unique_ptr<ByteStream> buffer) {
    buffer_ = std::move(buffer);
}

std::int32_t TJavaStream::readByte() {
    std::uint8_t b;
    buffer_->read(&b, 1);
    return b;
}

double TJavaStream::readDouble() {
    std::uint64_t raw;
    buffer_->read(&raw, sizeof raw);
    // Swapped as an integer; only the restored bit pattern becomes a double.
    return std::bit_cast<double>(toBigEndian(raw));
}

std::string TJavaStream::readString(std::int32_t maxLength) {
    std::size_t size = stringFieldSize(readInt());
    // The count is already consumed when this throws. A negative maximum rejects even an empty
    // string.
    if (static_cast<std::int64_t>(size) > maxLength)
        throw EJavaStreamError(
            "TJavaStream.readString(max:integer) exception: actrual string len bigger than the expected max "
            "value ( " +
            std::to_string(size) + " > " + std::to_string(maxLength) + ")");
    return readCountedBytes(size);
}

void TJavaStream::writeInt(std::int32_t value) {
    std::uint32_t raw = toBigEndian(static_cast<std::uint32_t>(value));
    buffer_->write(&raw, sizeof raw);
}

void TJavaStream::writeByte(std::int32_t value) {
    // Without the clamp the cast would wrap: 300 would become 44 instead of 255.
    auto b = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
    buffer_->write(&b, 1);
}

void TJavaStream::writeDouble(double value) {
    std::uint64_t raw = toBigEndian(std::bit_cast<std::uint64_t>(value));
    buffer_->write(&raw, sizeof raw);
}

void TJavaStream::write(const void* data, std::size_t size) {
    buffer_->write(data, size);
}

void TJavaStream::writeString(std::string_view text) {
    writeInt(static_cast<std::int32_t>(text.size()));
    buffer_->write(text.data(), text.size());
}

void TJavaStream::writeShortString(std::string_view text) {
    std::size_t count = std::min<std::size_t>(text.size(), 255);
    writeByte(static_cast<std::int32_t>(count));
    buffer_->write(text.data(), count);
}

void TJavaStream::writeChars(std::string_view text, std::int32_t count) {
    // No count is written, so the reader must know it: 10 for a 4-byte text writes 4 bytes,
    // unpadded.
    auto n =
        static_cast<std::size_t>(std::clamp<std::int64_t>(count, 0, static_cast<std::int64_t>(text.size())));
    buffer_->write(text.data(), n);
}

} // namespace api
