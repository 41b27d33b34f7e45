#pragma once

// Test pictures: ASCII art in and out, and a picture whose pixels name
// their own coordinates, so that a copy shows where each pixel came from.

#include "platform/gfx/Bitmap.h"

#include <map>
#include <string>
#include <vector>

namespace skintest {

using platform::gfx::Bitmap;
using platform::gfx::Color;

// '#' black, '.' white, any other character a grey of its code.
inline Color artColor(char c) {
    if (c == '#') return platform::gfx::clBlack;
    if (c == '.') return platform::gfx::clWhite;
    return platform::gfx::rgb(c, c, c);
}

// Colours of the characters of a picture drawn as ASCII art.
using Palette = std::map<char, Color>;

// Characters the palette names take its colour, the others artColor's.
inline Bitmap fromArt(const std::vector<std::string>& rows, const Palette& palette = {}) {
    Bitmap b(static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size()));
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            auto named = palette.find(c);
            b.setPixel(x, y, named != palette.end() ? named->second : artColor(c));
        }
    return b;
}

// The reverse of fromArt for black, white and the greys of characters.
inline std::vector<std::string> toArt(const Bitmap& b) {
    std::vector<std::string> rows;
    for (int y = 0; y < b.height(); ++y) {
        std::string row;
        for (int x = 0; x < b.width(); ++x) {
            Color c = b.pixel(x, y);
            row += c == platform::gfx::clBlack   ? '#'
                   : c == platform::gfx::clWhite ? '.'
                                                 : static_cast<char>(c & 0xFF);
        }
        rows.push_back(row);
    }
    return rows;
}

// Pixel (x, y) is red x, green y, blue 7.
inline Bitmap coordinatePicture(int width, int height) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b.setPixel(x, y, platform::gfx::rgb(x, y, 7));
    return b;
}

struct Source {
    int x, y;
    bool operator==(const Source&) const = default;
};
constexpr Source kUntouched{-1, -1};

// Where a pixel of a copy came from; kUntouched for a pixel no copy wrote
// (black, as a new bitmap starts).
inline Source sourceOf(const Bitmap& b, int x, int y) {
    Color c = b.pixel(x, y);
    if (platform::gfx::blueOf(c) != 7) return kUntouched;
    return {platform::gfx::redOf(c), platform::gfx::greenOf(c)};
}

// The source columns of one row, or source rows of one column.
inline std::vector<int> sourceColumns(const Bitmap& b, int y) {
    std::vector<int> columns;
    for (int x = 0; x < b.width(); ++x)
        columns.push_back(sourceOf(b, x, y).x);
    return columns;
}
inline std::vector<int> sourceRows(const Bitmap& b, int x) {
    std::vector<int> rows;
    for (int y = 0; y < b.height(); ++y)
        rows.push_back(sourceOf(b, x, y).y);
    return rows;
}

} // namespace skintest
