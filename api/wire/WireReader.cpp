#include "api/wire/WireReader.h"

namespace api {

void throwNegativeStringLength(std::int32_t count) {
    throw EJavaStreamError("TJavaStream.readString() exception: string length " + std::to_string(count) +
                           "is not valid.");
}

} // namespace api
