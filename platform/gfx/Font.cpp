/*
 * Converts between a font's pixel height and its point size at 96 pixels per inch: height -12
 * gives 864/96 = 9 points, and 10 points give 960/72, rounded to height -13.
 */
#include "Font.h"

#include <cstdint>

namespace platform::gfx {

int mulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    std::int64_t product = static_cast<std::int64_t>(a) * b;
    std::int64_t half = (c < 0 ? -c : c) / 2;
    bool negative = (product < 0) != (c < 0);
    std::int64_t magnitude = ((product < 0 ? -product : product) + half) / (c < 0 ? -c : c);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int Font::pointSize() const {
    return -mulDiv(height, 72, kScreenPixelsPerInch);
}

void Font::setPointSize(int points) {
    height = -mulDiv(points, kScreenPixelsPerInch, 72);
}

} // namespace platform::gfx
