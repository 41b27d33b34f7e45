#pragma once

// Bitmaps for the layer's Qt code. A view paints on, or reads, the bitmap's
// own pixels without a copy; it must not outlive the bitmap or a resize of it.

#include "Bitmap.h"

#include <QImage>

namespace platform::gfx {

// A Format_RGB32 image over the bitmap's pixels; a painter on it draws into
// the bitmap. Null for an empty bitmap.
QImage qtImageView(Bitmap& bitmap);
// The same, read only: writing to it detaches a copy.
QImage qtImageView(const Bitmap& bitmap);

// A copy of the image's pixels, converted to opaque 32-bit colour.
Bitmap bitmapFromQtImage(const QImage& image);

// The picture with its transparent colour (clNone: none) left out.
QImage maskedImage(const Bitmap& image, Color transparent);

} // namespace platform::gfx
