#pragma once

// One frame body: typed fields read and written at one current position.
// Obtain one with NewDataPackage().

#include "api/wire/ByteStream.h"
#include "api/wire/IInterface.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace api {

class IDataPackage : public IInterface {
public:
    // Position 0; the content stays.
    virtual void reset() = 0;
    virtual void writeInt(std::int32_t value) = 0;
    virtual void writeByte(std::int32_t value) = 0;
    virtual void writeDouble(double value) = 0;
    // The other body's size as int32, then its whole content; its position stays.
    virtual void writePackage(IDataPackage& other) = 0;
    virtual void writeString(std::string_view text) = 0;
    virtual void writeShortString(std::string_view text) = 0;
    virtual void writeChars(std::string_view text, std::int32_t count) = 0;
    virtual void write(std::span<const std::uint8_t> bytes) = 0;
    virtual std::int32_t readInt() = 0;
    virtual std::int32_t readByte() = 0;
    virtual double readDouble() = 0;
    virtual std::string readString() = 0;
    virtual std::string readString(std::int32_t maxLength) = 0;
    // A new body of the counted bytes that follow, positioned at 0.
    virtual RefPtr<IDataPackage> readPackage() = 0;
    // Appends the whole content at the target's position; this position stays.
    virtual void saveToStream(ByteStream& target) const = 0;
    // Becomes a copy of the source's whole content, positioned after it.
    virtual void loadFromStream(const ByteStream& source) = 0;
    // Still owned by the body.
    virtual ByteStream& getStream() = 0;
    virtual std::int32_t getSize() const = 0;
    virtual void setStream(std::unique_ptr<ByteStream> stream) = 0;

protected:
    ~IDataPackage() = default;
};

RefPtr<IDataPackage> NewDataPackage();

} // namespace api
