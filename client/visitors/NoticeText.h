#pragma once

// The short preview of a message that a notice shows. Text is GBK.

#include "platform/gfx/Font.h"

#include <string>
#include <string_view>

namespace client {

// The message's first `bytes` bytes of text, tags taken out first so that a
// cut never leaves half a tag, and never halving a character; then "...".
std::string MessagePreview(std::string_view messageHtml, std::size_t bytes = 20);

// The text's lines, each one that is wider than `width` in either font cut
// to fit with "...".
std::string NoticeLines(std::string_view text, const platform::gfx::Font& font,
                        const platform::gfx::Font& hoverFont, int width);

} // namespace client
