#pragma once

// Text from the network on its way into chat HTML. Text is GBK; its trail
// bytes never fall on the characters escaped here.

#include <string>
#include <string_view>

namespace client {

// "&", "<", ">", '"' and "'" as entities, so the text is shown as text both
// between tags and inside a quoted attribute value.
std::string EscapeHtml(std::string_view text);

} // namespace client
