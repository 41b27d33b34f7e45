#pragma once

// Script text built from a function name and string arguments, each argument
// written as a JSON string literal so that no argument can end the call.

#include <string>
#include <string_view>
#include <vector>

namespace platform::web {

// A JSON string literal of UTF-8 text (U+2028 and U+2029 escaped too).
std::string jsonString(std::string_view utf8);

// True for a dotted chain of script identifiers such as "map.showAddress".
bool isScriptFunctionName(std::string_view name);

// std::invalid_argument when the name is not a function name.
void requireScriptFunctionName(std::string_view name);

// "name(\"a\",\"b\")" with the GBK arguments turned into UTF-8 JSON strings.
std::string scriptCall(std::string_view function, const std::vector<std::string>& gbkArguments);

} // namespace platform::web
