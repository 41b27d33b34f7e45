#pragma once

// A 32-bit opaque bitmap with direct row access, over a QImage in
// Format_RGB32. In memory a pixel is the bytes blue, green, red, 0xFF: one
// 32-bit word 0xFFRRGGBB per pixel, rows top first. Pixel values through
// pixel()/setPixel() are colours in the $00BBGGRR convention.

#include "Color.h"
#include "Geometry.h"

#include <QImage>
#include <cstdint>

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
    // Takes the image in Format_RGB32 (converting it when needed).
    explicit Bitmap(const QImage& image);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    bool isEmpty() const { return image_.isNull(); }
    Rect rect() const { return {0, 0, width(), height()}; }

    // Resizes to a black bitmap of the new size (contents are not kept).
    void setSize(int width, int height);
    void clear() { image_ = QImage(); }

    Pixel* row(int y) { return reinterpret_cast<Pixel*>(image_.scanLine(y)); }
    const Pixel* row(int y) const { return reinterpret_cast<const Pixel*>(image_.constScanLine(y)); }

    // Colour of a pixel; the caller keeps x and y inside the bitmap.
    Color pixel(int x, int y) const { return colorOf(row(y)[x]); }
    void setPixel(int x, int y, Color c) { row(y)[x] = pixelOf(colorToRGB(c)); }
    void fill(Color c);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

    // Equal size and equal pixels.
    bool operator==(const Bitmap& other) const { return image_ == other.image_; }

private:
    QImage image_;
};

} // namespace platform::gfx
