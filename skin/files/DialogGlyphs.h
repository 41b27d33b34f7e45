#pragma once

// The four glyphs of the open dialog's tool buttons, drawn by the program:
// back, up one level, new folder and the view menu. The bottom-left pixel
// is the transparent colour, as glyphs have it.

#include "platform/gfx/Bitmap.h"

#include <string_view>

namespace skin {

// "SK_BACK", "SK_UP", "SK_NEWFOLDER" or "SK_LVSTYLE"; std::invalid_argument
// for any other name.
platform::gfx::Bitmap DialogGlyph(std::string_view name);

} // namespace skin
