#pragma once

// The reversible scrambler of the remembered password and the session code
// of web requests. Both write bytes as upper-case hexadecimal pairs.

#include <functional>
#include <string>
#include <string_view>

namespace client {

inline constexpr std::string_view kScrambleDefaultKey = "TORVAEL_QUINDR";

// A random value from 0 to 255.
using RandomByte = std::function<int()>;
int ClockSeededRandomByte();

// Encodes with a random start value (a different result each time) or
// decodes; an empty key means kScrambleDefaultKey. A text that does not
// decode gives "".
std::string ScrambleStr(std::string_view text, std::string_view key, bool encode,
                        const RandomByte& random = ClockSeededRandomByte);

// Each byte xor a fixed table of 32 bytes.
std::string MakeSessionCode(std::string_view text);

} // namespace client
