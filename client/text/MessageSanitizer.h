#pragma once

// Message HTML from a visitor or a colleague, reduced to what the chat views
// may show: line breaks, bold, italic and underline, font and span with
// colour, size and face, links to http, https and ftp that open outside the
// view, and pictures from http and https. Other elements go, their text
// staying as text unless it is code; every text is escaped and every
// attribute quoted. Text is GBK.

#include <string>
#include <string_view>

namespace client {

std::string SanitizeMessageHtml(std::string_view html);

} // namespace client
