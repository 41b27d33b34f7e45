#pragma once

// Chat text on its way out: defusing, faces, fonts and names. Text is GBK.

#include "platform/gfx/Font.h"

#include <string>
#include <string_view>

namespace client {

// In this order, without regard to case: "&" -> "※", "<script" -> "《script",
// "</script>" -> "《/script》", CR LF -> "<br/>".
std::string FilterScript(std::string_view text);

// Every "<...>" tag removed.
std::string StripHTMLTags(std::string_view text);

// Face codes "[:0]" to "[:19]" become the chat host's face images 1.gif to
// 20.gif; other codes stay as text.
std::string FaceCodeToHTML(std::string_view text);

// Every "'" becomes "‘", so the text can stand inside an SQL literal.
std::string ReplaceQuote(std::string_view text);

// The text inside a <font> element with the font's size, colour (as HTML's
// #RRGGBB, system colours resolved) and name.
std::string FontToHTML(const platform::gfx::Font& font, std::string_view text);

// "客户*" and the last four bytes of the ID.
std::string VisitorDisplayName(std::string_view visitorID);

} // namespace client
