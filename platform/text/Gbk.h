#pragma once

// Text inside the system is 8-bit GBK (code page 936). These helpers count,
// cut, fold and convert it without ever splitting a two-byte character.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform::text {

// A byte that starts a two-byte character when a valid trail byte follows.
constexpr bool isLeadByte(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}
constexpr bool isTrailByte(unsigned char c) {
    return c >= 0x40 && c <= 0xFE && c != 0x7F;
}

// A byte below 0x20, or 0x7F: never part of a GBK character, and read
// differently by a shell, a file system or a URL parser than by us.
constexpr bool isControlByte(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}
bool holdsControlByte(std::string_view s);

// Width in bytes (1 or 2) of the character that starts at `pos`.
std::size_t charWidthAt(std::string_view s, std::size_t pos);

// The longest prefix of at most `maxBytes` bytes that ends on a character boundary.
std::string_view cutBytes(std::string_view s, std::size_t maxBytes);

// ASCII letters of single-byte characters only; bytes of two-byte characters stay.
std::string asciiLower(std::string_view s);
std::string asciiUpper(std::string_view s);
bool equalsNoCase(std::string_view a, std::string_view b);

// Position of the first match at or after `from` that starts on a character
// boundary, comparing single-byte ASCII letters without regard to case;
// std::string_view::npos when there is none. An empty needle matches at `from`.
std::size_t findNoCase(std::string_view haystack, std::string_view needle, std::size_t from = 0);

// Every non-overlapping match of `from` replaced by `to`, left to right.
std::string replaceAllNoCase(std::string_view s, std::string_view from, std::string_view to);

// Well-formed UTF-8 throughout: no broken or overlong sequence, no surrogate
// and nothing above U+10FFFF. Plain ASCII is UTF-8 too.
bool isUtf8(std::string_view s);

// Conversions that never throw: bytes GBK cannot decode, and characters GBK
// cannot hold, become "?".
std::string gbkToUtf8(std::string_view gbk);
std::string utf8ToGbk(std::string_view utf8);
// As above, but each whole character GBK cannot hold goes to `unheld`,
// which may write to the text converted so far.
std::string utf8ToGbk(std::string_view utf8, const std::function<void(std::string& gbk, char32_t)>& unheld);

} // namespace platform::text
