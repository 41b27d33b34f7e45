/*
 * Turns a Color into a plain $00BBGGRR value, looking system colours up in a fixed table and
 * clearing the high byte of the others.
 */
#include "Color.h"

#include <array>

namespace platform::gfx {

namespace {

// The classic desktop scheme, by system colour index.
constexpr std::array<Color, kSystemColorCount> kClassicScheme = {
    rgb(212, 208, 200), rgb(58, 110, 165),  rgb(10, 36, 106),   rgb(128, 128, 128), rgb(212, 208, 200),
    rgb(255, 255, 255), rgb(0, 0, 0),       rgb(0, 0, 0),       rgb(0, 0, 0),       rgb(255, 255, 255),
    rgb(212, 208, 200), rgb(212, 208, 200), rgb(128, 128, 128), rgb(10, 36, 106),   rgb(255, 255, 255),
    rgb(212, 208, 200), rgb(128, 128, 128), rgb(128, 128, 128), rgb(0, 0, 0),       rgb(212, 208, 200),
    rgb(255, 255, 255), rgb(64, 64, 64),    rgb(212, 208, 200), rgb(0, 0, 0),       rgb(255, 255, 225),
    rgb(181, 181, 181), rgb(0, 0, 128),     rgb(166, 202, 240), rgb(192, 192, 192), rgb(10, 36, 106),
    rgb(212, 208, 200),
};

} // namespace

Color colorToRGB(Color c) {
    if (isSystemColor(c)) {
        // Bits 8 to 23 are ignored. The table covers indexes 0 to 30, so 0xFF00001F, index 31,
        // gives black.
        int index = c & 0xFF;
        return index < kSystemColorCount ? kClassicScheme[static_cast<std::size_t>(index)] : clBlack;
    }
    // Special values are not singled out: clNone becomes white and clDefault black.
    return c & 0x00FFFFFF;
}

} // namespace platform::gfx
