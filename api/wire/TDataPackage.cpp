/*
 * Implements a frame body by forwarding typed fields to stream_, which owns the bytes and their
 * position. Nested bodies are handled here: writePackage and readPackage are counterparts, using
 * an int32 size followed by that many bytes.
 */
#include "api/wire/TDataPackage.h"

namespace api {

RefPtr<IDataPackage> NewDataPackage() {
    return RefPtr<IDataPackage>(new TDataPackage);
}

void TDataPackage::writeInt(std::int32_t value) {
    stream_.writeInt(value);
}
void TDataPackage::writeByte(std::int32_t value) {
    stream_.writeByte(value);
}
void TDataPackage::writeDouble(double value) {
    stream_.writeDouble(value);
}

void TDataPackage::writePackage(IDataPackage& other) {
    stream_.writeInt(other.getSize());
    other.saveToStream(stream_.stream());
}

void TDataPackage::writeString(std::string_view text) {
    stream_.writeString(text);
}
void TDataPackage::writeShortString(std::string_view text) {
    stream_.writeShortString(text);
}
void TDataPackage::writeChars(std::string_view text, std::int32_t count) {
    stream_.writeChars(text, count);
}
void TDataPackage::write(std::span<const std::uint8_t> bytes) {
    stream_.write(bytes.data(), bytes.size());
}
std::int32_t TDataPackage::readByte() {
    return stream_.readByte();
}
double TDataPackage::readDouble() {
    return stream_.readDouble();
}
std::string TDataPackage::readString(std::int32_t maxLength) {
    return stream_.readString(maxLength);
}

RefPtr<IDataPackage> TDataPackage::readPackage() {
    std::int32_t count = stream_.readInt();
    // Checked before the cast, which would turn a negative count into a huge size.
    if (count < 0) throw EReadError("package length " + std::to_string(count) + " is not valid");
    ByteStream& source = stream_.stream();
    // Comes before the new body is made, so a false count costs no allocation.
    source.require(static_cast<std::size_t>(count));
    auto package = NewDataPackage();
    package->write({source.data() + source.position(), static_cast<std::size_t>(count)});
    // The bytes were copied without moving this position, so it is advanced by hand. With the
    // count at offset 0 and equal to 5, the nested body is bytes 4 to 8 and reading resumes at 9.
    source.seek(source.position() + static_cast<std::size_t>(count));
    package->reset();
    return package;
}

void TDataPackage::saveToStream(ByteStream& target) const {
    const ByteStream& own = stream_.stream();
    target.write(own.data(), own.size());
}

void TDataPackage::loadFromStream(const ByteStream& source) {
    auto copy = std::make_unique<ByteStream>(source.bytes());
    // A new stream starts at 0; moving to the end makes later writes append instead of overwriting
    // the copy.
    copy->seek(copy->size());
    stream_.setStream(std::move(copy));
}

ByteStream& TDataPackage::getStream() {
    return stream_.stream();
}
std::int32_t TDataPackage::getSize() const {
    return static_cast<std::int32_t>(stream_.stream().size());
}
void TDataPackage::setStream(std::unique_ptr<ByteStream> stream) {
    stream_.setStream(std::move(stream));
}

} // namespace api
