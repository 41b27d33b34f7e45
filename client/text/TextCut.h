#pragma once

// Cutting and splitting GBK text. Counts are bytes, so a Chinese character
// counts two; a cut that would halve one leaves it out.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace client {

// At most the first `count` bytes.
std::string LeftString(std::string_view text, std::size_t count);
// At most the last `count` bytes.
std::string RightString(std::string_view text, std::size_t count);
// The pieces between separators, left to right; the rest after the last
// separator is always a piece, so "2&" gives "2" and "".
std::vector<std::string> SplitString(std::string_view text, std::string_view separator);
// Without the blanks and control characters at both ends.
std::string Trim(std::string_view text);

} // namespace client
