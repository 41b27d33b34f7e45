#pragma once

// Percent-encoding of GBK text, byte by byte.

#include <cstdint>
#include <string>
#include <string_view>

namespace client {

// "%XY" becomes the byte 0xXY and "+" a blank. An escape without two
// hexadecimal digits after the "%" stays as it is.
std::string URLDecode(std::string_view text);

// Hexadecimal digits, any case, with one optional trailing "H"; 0 when any
// other byte occurs.
std::int64_t HexToInt64(std::string_view text);

// Letters, digits, "-", "." and "_" stay; a blank becomes "+" or "%20";
// every other byte becomes "%" and two upper-case hexadecimal digits.
std::string URLEncode(std::string_view text, bool spaceAsPlus);

} // namespace client
