#pragma once

// Painting helpers of the painted controls, which paint into a bitmap of
// their size and copy it in one step: the classic one-pixel raised and
// lowered edges, captions, and copies that leave a key colour out.

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"
#include "platform/ui/Canvas.h"

#include <string_view>

namespace platform::controls {

enum class BevelCut { None, Lowered, Raised };
enum class TextAlign { Left, Center, Right };

// Inside the rectangle: light top and left, dark bottom and right when raised; the reverse when lowered.
void drawBevel(ui::Canvas& canvas, const ui::Rect& r, BevelCut cut);
// Text in the font, placed horizontally by `align` and centred vertically,
// grey when the control is disabled, clipped to the rectangle.
void drawCaption(gfx::Bitmap& target, const ui::Rect& r, std::string_view gbk, const gfx::Font& font,
                 TextAlign align, bool enabled);
// Width and height of the text in the font.
ui::Size captionSize(std::string_view gbk, const gfx::Font& font);
// Copies the bitmap with its top-left corner at (x, y), leaving out the pixels of the key colour.
void drawMasked(ui::Canvas& canvas, int x, int y, const gfx::Bitmap& bitmap, gfx::Color key);

} // namespace platform::controls
