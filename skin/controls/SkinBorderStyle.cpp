/*
 * Picks the two line colours for the chosen border style and passes them to DrawFrameLines,
 * top-left colour first, bottom-right second.
 */
#include "SkinBorderStyle.h"

#include "skin/draw/Glyphs.h"

namespace skin {

using platform::gfx::clBtnHighlight;
using platform::gfx::clBtnShadow;

void DrawBorderStyleFrame(platform::gfx::Bitmap& target, const platform::gfx::Rect& r,
                          TskSkinBorderStyle style) {
    switch (style) {
    case bvFrame:
        DrawFrameLines(target, r, clBtnShadow, clBtnShadow);
        break;
    case bvRaised:
        DrawFrameLines(target, r, clBtnHighlight, clBtnShadow);
        break;
    case bvLowered:
        DrawFrameLines(target, r, clBtnShadow, clBtnHighlight);
        break;
    // Draws nothing, so whatever the target already holds stays visible.
    case bvNone:
        break;
    }
}

} // namespace skin
