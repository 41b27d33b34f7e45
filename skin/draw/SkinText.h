#pragma once

// Text of the skinned classes: drawing with format flags, measuring, and
// shortening with "..." to a width. Wide text is UTF-16; 8-bit text is GBK.

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"

#include <string>
#include <string_view>

namespace skin {

using platform::gfx::Bitmap;
using platform::gfx::Font;
using platform::gfx::Rect;

// Format flags with the platform's values.
enum : unsigned {
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_SINGLELINE = 0x20,
    DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800,
    DT_RTLREADING = 0x20000,
};

// Draws the text into the rectangle in the font's colour and returns the
// text's height (from the rectangle's top to the text's bottom when
// centred or bottom-aligned on a single line). Without DT_SINGLELINE line
// breaks start new lines; without DT_NOPREFIX "&" underlines the next
// character and "&&" shows one "&". DT_CALCRECT only sets the rectangle's
// right and bottom to the text's size. Right-to-left reading is not
// supported; the flag is ignored.
int DrawSkinText(Bitmap& canvas, const Font& font, std::u16string_view text, Rect& rect, unsigned flags);
int MeasureWideTextWidth(const Font& font, std::u16string_view text);
int MeasureWideTextHeight(const Font& font, std::u16string_view text);

// The longest front part that fits with "..." behind it, or "..." alone;
// text that fits is left as it is. Whole characters are removed.
void ShortenWideTextToWidth(const Font& font, std::u16string& text, int maxWidth);
void ShortenTextToWidth(const Font& font, std::string& text, int maxWidth);

int TextWidth(const Font& font, std::string_view text);
int TextHeight(const Font& font);

// One line, vertically centred in the rectangle.
void DrawTextLineVCenter(Bitmap& canvas, const Font& font, std::string_view text, const Rect& rect);
// At x = Left + 2 (+ indent), vertically centred, clipped to the rectangle.
void DrawTextLeftVCenter(Bitmap& canvas, const Font& font, std::string_view text, const Rect& rect);
void DrawTextLeftVCenterIndent(Bitmap& canvas, const Font& font, std::string_view text, const Rect& rect,
                               int indent);

} // namespace skin
