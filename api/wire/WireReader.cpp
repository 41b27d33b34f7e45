/*
 * Builds the errors for bad string counts, apart from the inline reads.
 */
#include "api/wire/WireReader.h"

namespace api {

void throwNegativeStringLength(std::int32_t count) {
    throw EJavaStreamError("TJavaStream.readString() exception: string length " + std::to_string(count) +
                           "is not valid.");
}

void throwBadStringSize(std::int32_t count, std::size_t left) {
    // Must come first: cast to size_t, -1 would look huge.
    if (count < 0) throwNegativeStringLength(count);
    throwShortRead(static_cast<std::size_t>(count), left);
}

} // namespace api
