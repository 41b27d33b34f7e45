#pragma once

// Text measured and drawn with a font record onto a bitmap. Wide text is
// UTF-16; 8-bit text is GBK. Text is placed by the top of its line.
//
// A font's positive height is its cell height (the largest pixel size
// whose line fits is taken), a negative one its em height. "Arial" is drawn
// with the metric-compatible Liberation Sans; characters a font lacks, the
// Chinese ones above all, come from the CJK font. Needs a running
// QGuiApplication.

#include "Bitmap.h"
#include "Font.h"

#include <string>
#include <string_view>

namespace platform::gfx {

std::u16string gbkToWide(std::string_view gbk);
std::string wideToGbk(std::u16string_view wide);

// Height of one line of the font.
int lineHeight(const Font& font);
int textWidth(const Font& font, std::u16string_view text);

// Draws one line with its top-left corner at `topLeft` in the font's colour,
// only inside `clip`. With `underlined` at a character index, that
// character is underlined (the access key of a caption).
void drawTextLine(Bitmap& target, const Font& font, std::u16string_view text, Point topLeft, const Rect& clip,
                  int underlined = -1);

} // namespace platform::gfx
