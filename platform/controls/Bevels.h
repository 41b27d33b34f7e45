#pragma once

// The classic one-pixel raised and lowered edges and the captions of
// painted controls, which paint into a bitmap of their size and copy it in one step.

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"
#include "platform/ui/Canvas.h"

#include <string_view>

namespace platform::ui {

enum class BevelCut { None, Lowered, Raised };
enum class TextAlign { Left, Center, Right };

// Inside the rectangle: light top and left, dark bottom and right when raised; the reverse when lowered.
void drawBevel(Canvas& canvas, const Rect& r, BevelCut cut);
// Text in the font, placed horizontally by `align` and centred vertically,
// grey when the control is disabled, clipped to the rectangle.
void drawCaption(gfx::Bitmap& target, const Rect& r, std::string_view gbk, const gfx::Font& font,
                 TextAlign align, bool enabled);
// Width and height of the text in the font.
Size captionSize(std::string_view gbk, const gfx::Font& font);

} // namespace platform::ui
