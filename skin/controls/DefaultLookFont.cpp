/*
 * Builds a fresh font on each call, so callers may change theirs freely.
 */
#include "DefaultLookFont.h"

namespace skin {

platform::gfx::Font DefaultLookFont(platform::gfx::Color color) {
    platform::gfx::Font font;
    font.name = "Arial";
    font.height = 14;
    font.color = color;
    return font;
}

} // namespace skin
