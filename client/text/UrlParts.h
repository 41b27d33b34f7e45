#pragma once

// Pieces of visitors' page addresses for the visitor list and the page
// filter. All but StripURLQuery lower-case their result.

#include <string>
#include <string_view>

namespace client {

// "http://" and the host of an address with a path; empty without a path.
std::string GetURLHost(std::string_view url);
// The path of an address from its first "/" after the host, query included;
// empty without a path.
std::string GetURLPath(std::string_view url);
// The address without `prefix` when it starts with it.
std::string StripURLPrefix(std::string_view prefix, std::string_view url);
// The address up to its first "?".
std::string StripURLQuery(std::string_view url);

} // namespace client
