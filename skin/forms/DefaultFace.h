#pragma once

// The flat face of the default caption buttons and of the default menu-bar
// objects: button face, or a navy frame around a light (hot) or darker
// (pressed) blue-grey fill.

#include "platform/gfx/Bitmap.h"

namespace skin {

enum class TskDefaultFace { Plain, Hot, Pressed };

void FillDefaultFace(platform::gfx::Bitmap& image, TskDefaultFace face);

} // namespace skin
