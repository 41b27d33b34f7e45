#pragma once

// Message HTML from a visitor or a colleague, reduced to what the chat views
// may show. Text is GBK.

#include <string>
#include <string_view>

namespace client {

std::string SanitizeMessageHtml(std::string_view html);

} // namespace client
