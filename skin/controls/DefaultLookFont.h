#pragma once

// The font of the default looks: "Arial", 14 pixels high, no style.

#include "platform/gfx/Font.h"

namespace skin {

platform::gfx::Font DefaultLookFont(platform::gfx::Color color);

} // namespace skin
