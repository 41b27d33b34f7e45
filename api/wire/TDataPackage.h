/*
 * Presents one TJavaStream as a reference-counted IDataPackage, so that callers holding the
 * interface read and write typed big-endian fields. The inline reads go straight to that stream
 * and move its position on; fields therefore have to be read in the order and with the types they
 * were written, and reset() takes the position back to 0.
 */
#pragma once

#include "api/wire/IDataPackage.h"
#include "api/wire/TJavaStream.h"

namespace api {

class TDataPackage final : public RefCount, public IDataPackage {
public:
    API_REFCOUNTED

    void reset() override { stream_.stream().seek(0); }
    void writeInt(std::int32_t value) override;
    void writeByte(std::int32_t value) override;
    void writeDouble(double value) override;
    void writePackage(IDataPackage& other) override;
    void writeString(std::string_view text) override;
    void writeShortString(std::string_view text) override;
    void writeChars(std::string_view text, std::int32_t count) override;
    void write(std::span<const std::uint8_t> bytes) override;
    // Inline, so that a caller that knows the class reads without a call.
    std::int32_t readInt() override { return stream_.readInt(); }
    std::int32_t readByte() override;
    double readDouble() override;
    std::string readString() override { return stream_.readString(); }
    std::string readString(std::int32_t maxLength) override;
    RefPtr<IDataPackage> readPackage() override;
    void saveToStream(ByteStream& target) const override;
    void loadFromStream(const ByteStream& source) override;
    ByteStream& getStream() override;
    std::int32_t getSize() const override;
    void setStream(std::unique_ptr<ByteStream> stream) override;

private:
    // TJavaStream's default argument gives it a ByteStream, so a package works before any
    // setStream.
    TJavaStream stream_;
};

} // namespace api
