#pragma once

// Pieces of a skin picture drawn with their bottom-left pixel's colour left out.

#include "platform/gfx/Bitmap.h"

namespace skin {

// Copies `piece` of the picture to `at`, leaving out the pixels of the
// piece's bottom-left colour. Nothing for an empty piece or one outside the picture.
void DrawPieceTransparent(const platform::gfx::Bitmap& picture, const platform::gfx::Rect& piece,
                          platform::gfx::Bitmap& target, platform::gfx::Point at);

} // namespace skin
