#pragma once

// File names against masks, as the file views compare them: ASCII letters
// folded, every other byte exact. Names are the file system's own bytes.

#include <string>
#include <string_view>
#include <vector>

namespace skin {

std::string FoldAscii(std::string_view name);
// "*" any run, "?" one byte, "[...]" one of a set ("[!...]" none of it,
// "a-z" a range). "*" and "*.*" match every name, also one without a dot.
bool MatchesMask(std::string_view name, std::string_view mask);
// The masks of a text such as "*.txt;*.log": split at ";", parts trimmed,
// empty parts dropped.
std::vector<std::string> SplitMasks(std::string_view masks, std::string_view separators = ";");

} // namespace skin
