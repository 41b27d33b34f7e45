#pragma once

// MD5 (RFC 1321) of a text's bytes, as 32 lower-case hexadecimal digits.

#include <string>
#include <string_view>

namespace api {

class TMd5Digest {
public:
    std::string MD5Hex(std::string_view text) const;
};

} // namespace api
