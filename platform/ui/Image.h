#pragma once

// An off-screen 32-bit image to paint into and copy from.

#include "Geometry.h"
#include "platform/gfx/Color.h"

#include <memory>

class QImage;

namespace platform::ui {

class Image {
public:
    Image();
    Image(int width, int height, gfx::Color fill = gfx::clBlack);
    ~Image();
    Image(const Image& other);
    Image& operator=(const Image& other);

    int width() const;
    int height() const;
    bool isEmpty() const { return width() == 0 || height() == 0; }
    // The $00BBGGRR colour of a pixel; black outside the image.
    gfx::Color pixel(int x, int y) const;

    QImage& qimage() { return *image_; }
    const QImage& qimage() const { return *image_; }

private:
    std::unique_ptr<QImage> image_;
};

} // namespace platform::ui
