#pragma once

// The small marks of menu items, drawn in the text colour.

#include "platform/gfx/Bitmap.h"

namespace skin {

// A check mark three pixels thick, 7 by 8 pixels from (x, y).
void DrawMenuCheckMark(platform::gfx::Bitmap& canvas, int x, int y, platform::gfx::Color color);
// A triangle pointing right, 4 by 8 pixels from (x, y).
void DrawMenuSubArrow(platform::gfx::Bitmap& canvas, int x, int y, platform::gfx::Color color);
// A round dot of 6 by 6 pixels from (x, y).
void DrawMenuRadioDot(platform::gfx::Bitmap& canvas, int x, int y, platform::gfx::Color color);

} // namespace skin
