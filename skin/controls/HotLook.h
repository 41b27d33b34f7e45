#pragma once

// The unskinned look of small parts (the buttons of edits, up-downs, combo
// boxes): a navy frame with a light fill under the pointer, a darker fill
// when pressed there too; otherwise a button-shadow frame on button face.

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Canvas.h"

namespace skin {

constexpr platform::gfx::Color kHotFill = platform::gfx::rgb(0xB6, 0xBD, 0xD2);
constexpr platform::gfx::Color kHotDownFill = platform::gfx::rgb(0x85, 0x93, 0xB5);

// The skinned end button of an edit or combo box: its disabled, pressed or
// hot piece copied from the picture to `at`; nothing when the state has no
// piece (the frame already shows the normal button).
struct TskButtonPieces {
    platform::gfx::Rect unenabled, down, active;
};
void PaintButtonPiece(const platform::gfx::Bitmap& picture, const TskButtonPieces& pieces, bool enabled,
                      bool down, bool active, platform::gfx::Bitmap& target, platform::gfx::Point at);

void PaintHotPart(platform::ui::Canvas& canvas, const platform::gfx::Rect& rect, bool mouseIn, bool down);

} // namespace skin
