#pragma once

// The short preview of a message that a notice shows. Text is GBK.

#include <string>
#include <string_view>

namespace client {

// The message's first `bytes` bytes of text, tags taken out first so that a
// cut never leaves half a tag, and never halving a character; then "...".
std::string MessagePreview(std::string_view messageHtml, std::size_t bytes = 20);

} // namespace client
