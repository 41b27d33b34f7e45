#pragma once

// GIF pictures of bitmaps: one uncompressed-palette image, LZW-coded, no
// transparency and no animation.

#include "platform/gfx/Bitmap.h"

#include <string>

namespace programfiles {

// The bitmap as GIF file bytes, its palette made of the colours it uses.
// Throws std::invalid_argument for an empty bitmap or one of more than 256
// colours, or wider or higher than a GIF can say.
std::string encodeGif(const platform::gfx::Bitmap& bitmap);

} // namespace programfiles
