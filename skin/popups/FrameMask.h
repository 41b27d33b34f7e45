#pragma once

// Window shapes of the pop-ups from a skin's mask picture.

#include "platform/gfx/Bitmap.h"

namespace skin {

// The mask the size of the frame picture it shapes: where the mask picture
// has no pixel (it is smaller than the frame), the window is outside.
platform::gfx::Bitmap MaskOfFrameSize(const platform::gfx::Bitmap& mask, const platform::gfx::Bitmap& frame);

} // namespace skin
