/*
 * Reports an impossible frame length as an EFrameError carrying the number.
 */
#include "api/wire/ServerFrameReader.h"

namespace api {

void throwLengthBelowHeader(std::int32_t total) {
    throw EFrameError("server frame length " + std::to_string(total) + " below its header");
}

} // namespace api
