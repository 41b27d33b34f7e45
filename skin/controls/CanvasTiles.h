#pragma once

// A picture repeated over an area straight onto a canvas, without an
// image of the area's size.

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Canvas.h"

namespace skin {

// Copies of `tile` in a grid from the area's top-left corner, clipped to the
// area: (width div tile width) + 1 columns and as many rows likewise. Nothing
// for an empty tile or area.
void DrawTiled(platform::ui::Canvas& canvas, const platform::gfx::Bitmap& tile,
               const platform::gfx::Rect& area);

} // namespace skin
