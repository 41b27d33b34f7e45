/*
 * Wraps a heap-held QImage, so that users of the header need only its forward declaration; each
 * object owns its own.
 */
#include "Image.h"

#include "QtConvert.h"

#include <QImage>

namespace platform::ui {

Image::Image() : image_(std::make_unique<QImage>()) {}

// Negative sizes are taken as zero, which gives an empty image.
Image::Image(int width, int height, gfx::Color fill)
    : image_(std::make_unique<QImage>(std::max(0, width), std::max(0, height),
                                      QImage::Format_ARGB32_Premultiplied)) {
    image_->fill(toQColor(fill));
}

Image::~Image() = default;

Image::Image(const Image& other) : image_(std::make_unique<QImage>(*other.image_)) {}

// Assigns into the existing QImage, so references handed out by qimage() stay valid.
Image& Image::operator=(const Image& other) {
    *image_ = *other.image_;
    return *this;
}

int Image::width() const {
    return image_->width();
}

int Image::height() const {
    return image_->height();
}

gfx::Color Image::pixel(int x, int y) const {
    if (!image_->valid(x, y)) return gfx::clBlack;
    return fromQColor(QColor::fromRgb(image_->pixel(x, y)));
}

} // namespace platform::ui
