#pragma once

// Message HTML from a visitor or a colleague, reduced to what the chat views
// may show: line breaks, bold, italic and underline, font and span with
// colour, size and face, links to http, https and ftp that open outside the
// view, and pictures from http and https. Other elements go, their text
// staying as text unless it is code; every text is escaped and every
// attribute quoted. Text is GBK.
//
// A message whose markup reads as more elements than any message needs, or
// nests them deeper, or whose result would pass kMaxSanitizedBytes, is shown
// escaped instead, as the plain text it is.

#include <cstddef>
#include <string>
#include <string_view>

namespace client {

inline constexpr std::size_t kMaxSanitizedBytes = 1u << 20;

std::string SanitizeMessageHtml(std::string_view html);

} // namespace client
