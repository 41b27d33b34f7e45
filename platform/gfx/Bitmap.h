#pragma once

// A 32-bit opaque bitmap with direct row access. In memory a pixel is the
// bytes blue, green, red, 0xFF: one 32-bit word 0xFFRRGGBB per pixel, rows
// top first and without padding. Pixel values through pixel()/setPixel() are
// colours in the $00BBGGRR convention.

#include "Color.h"
#include "Geometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform::gfx {

using Pixel = std::uint32_t; // 0xFFRRGGBB

constexpr Pixel pixelOf(Color c) {
    return 0xFF000000u | (static_cast<Pixel>(redOf(c)) << 16) | (static_cast<Pixel>(greenOf(c)) << 8) |
           static_cast<Pixel>(blueOf(c));
}
constexpr Color colorOf(Pixel p) {
    return rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

class Bitmap {
public:
    Bitmap() = default;
    // A black bitmap of that size; a width or height not above 0 gives an empty one.
    Bitmap(int width, int height);
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    // A moved-from bitmap is empty.
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isEmpty() const { return !pixels_; }
    Rect rect() const { return {0, 0, width_, height_}; }

    // Resizes to a black bitmap of the new size (contents are not kept).
    void setSize(int width, int height);
    void clear();

    Pixel* row(int y) {
        return pixels_.get() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    const Pixel* row(int y) const {
        return pixels_.get() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }

    // Colour of a pixel; the caller keeps x and y inside the bitmap.
    Color pixel(int x, int y) const { return colorOf(row(y)[x]); }
    void setPixel(int x, int y, Color c) { row(y)[x] = pixelOf(colorToRGB(c)); }
    void fill(Color c);

    // Equal size and equal colours; the unused top byte of a pixel does not count.
    bool operator==(const Bitmap& other) const;

private:
    std::size_t count() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_); }
    // Storage for a bitmap of that size, its pixels undefined.
    void allocate(int width, int height);

    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<Pixel[]> pixels_; // null when empty
};

} // namespace platform::gfx
