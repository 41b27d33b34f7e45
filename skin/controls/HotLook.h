#pragma once

// The unskinned look of small parts (the buttons of edits, up-downs, combo
// boxes): a navy frame with a light fill under the pointer, a darker fill
// when pressed there too; otherwise a button-shadow frame on button face.

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Canvas.h"

namespace skin {

constexpr platform::gfx::Color kHotFill = platform::gfx::rgb(0xB6, 0xBD, 0xD2);
constexpr platform::gfx::Color kHotDownFill = platform::gfx::rgb(0x85, 0x93, 0xB5);

void PaintHotPart(platform::ui::Canvas& canvas, const platform::gfx::Rect& rect, bool mouseIn, bool down);

} // namespace skin
