#pragma once

// The frame a skinned container or label draws without a skin.

#include "platform/gfx/Bitmap.h"

namespace skin {

enum TskSkinBorderStyle { bvFrame, bvRaised, bvLowered, bvNone };

// One pixel inside the rectangle: bvFrame in the shadow colour all round,
// bvRaised light top-left and dark bottom-right, bvLowered the reverse,
// bvNone nothing.
void DrawBorderStyleFrame(platform::gfx::Bitmap& target, const platform::gfx::Rect& r,
                          TskSkinBorderStyle style);

} // namespace skin
