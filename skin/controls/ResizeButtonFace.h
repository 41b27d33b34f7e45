#pragma once

// A small button drawn from the skin's "resizebutton" at any size: the
// normal, hot or pressed picture with its corners moved by the size
// difference, and the colour its arrow takes in that state.

#include "platform/gfx/Bitmap.h"

namespace skin {

class TskSkinData;

// Fills `face` (already of the button's size); false when the skin has no
// "resizebutton" with a picture.
bool BuildResizeButtonFace(const TskSkinData* skin, bool pressed, bool hot, platform::gfx::Bitmap& face,
                           platform::gfx::Color& arrowColor);

} // namespace skin
