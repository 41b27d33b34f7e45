/*
 * Paints small buttons in two ways: PaintHotPart draws a whole box, while PaintButtonPiece only
 * lays a state's piece over a frame painted before it.
 */
#include "HotLook.h"

#include "skin/draw/PixelCopy.h"

namespace skin {

void PaintHotPart(platform::ui::Canvas& canvas, const platform::gfx::Rect& rect, bool mouseIn, bool down) {
    const platform::gfx::Color fill = !mouseIn ? platform::gfx::clBtnFace : down ? kHotDownFill : kHotFill;
    canvas.fillRect(rect, fill);
    canvas.frameRect(rect, mouseIn ? platform::gfx::clNavy : platform::gfx::clBtnShadow);
}

void PaintButtonPiece(const platform::gfx::Bitmap& picture, const TskButtonPieces& pieces, bool enabled,
                      bool down, bool active, platform::gfx::Bitmap& target, platform::gfx::Point at) {
    const platform::gfx::Rect* piece = nullptr;
    // Without an unenabled piece a disabled button falls through to the pressed and hot tests.
    if (!enabled && !pieces.unenabled.isEmpty())
        piece = &pieces.unenabled;
    else if (down && active)
        piece = &pieces.down;
    else if (active)
        piece = &pieces.active;
    // An empty down piece does not fall back to the active one.
    if (!piece || piece->isEmpty()) return;
    StretchCopy(picture, *piece, target,
                platform::gfx::Rect::fromSize(at.x, at.y, piece->width(), piece->height()));
}

} // namespace skin
