#include "Bitmap.h"

namespace platform::gfx {

Bitmap::Bitmap(int width, int height) {
    setSize(width, height);
}

Bitmap::Bitmap(const QImage& image)
    : image_(image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32)) {}

void Bitmap::setSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        image_ = QImage();
        return;
    }
    image_ = QImage(width, height, QImage::Format_RGB32);
    if (image_.isNull()) throw std::bad_alloc();
    image_.fill(pixelOf(clBlack));
}

void Bitmap::fill(Color c) {
    if (!isEmpty()) image_.fill(pixelOf(colorToRGB(c)));
}

} // namespace platform::gfx
