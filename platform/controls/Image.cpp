/*
 * Paints a bitmap straight onto the canvas it is given; the setters only store a value and
 * invalidate, and paint() works out size, place and transparency afresh.
 */
#include "Image.h"

#include "Bevels.h"
#include "platform/gfx/QtBitmap_p.h"
#include "platform/ui/Canvas.h"

#include <QImage>

using namespace platform::ui;

namespace platform::controls {

Image::Image(Component* owner) : Control(owner) {}

void Image::setPicture(const gfx::Bitmap& picture) {
    picture_ = picture;
    invalidate();
}

void Image::setStretch(bool stretch) {
    stretch_ = stretch;
    invalidate();
}

void Image::setCenter(bool center) {
    center_ = center;
    invalidate();
}

void Image::setTransparent(bool transparent) {
    transparent_ = transparent;
    invalidate();
}

void Image::paint(Canvas& canvas) {
    // Also keeps the corner pixel read below inside the picture.
    if (picture_.width() <= 0 || picture_.height() <= 0 || width() <= 0 || height() <= 0) return;
    const gfx::Bitmap shown =
        stretch_ ? gfx::bitmapFromQtImage(gfx::qtImageView(picture_).scaled(width(), height())) : picture_;
    // A larger picture gets a negative offset and loses both sides evenly: 30 wide in 10 starts at
    // -10.
    const int x = center_ ? (width() - shown.width()) / 2 : 0;
    const int y = center_ ? (height() - shown.height()) / 2 : 0;
    if (transparent_)
        drawMasked(canvas, x, y, shown, picture_.pixel(0, picture_.height() - 1));
    else
        canvas.draw(x, y, shown);
}

} // namespace platform::controls
