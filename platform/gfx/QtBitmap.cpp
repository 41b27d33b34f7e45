/*
 * Bridges bitmaps and QImage. The views wrap the bitmap's own memory, while bitmapFromQtImage and
 * maskedImage return independent pixels.
 */
#include "QtBitmap_p.h"

#include "Color.h"

#include <cstring>

namespace platform::gfx {

namespace {
qsizetype bytesPerRow(const Bitmap& bitmap) {
    // Both views and the row copy count on rows without padding.
    return static_cast<qsizetype>(bitmap.width()) * static_cast<qsizetype>(sizeof(Pixel));
}
} // namespace

QImage qtImageView(Bitmap& bitmap) {
    if (bitmap.isEmpty()) return QImage();
    return QImage(reinterpret_cast<uchar*>(bitmap.row(0)), bitmap.width(), bitmap.height(),
                  bytesPerRow(bitmap), QImage::Format_RGB32);
}

QImage qtImageView(const Bitmap& bitmap) {
    if (bitmap.isEmpty()) return QImage();
    // The const pointer selects QImage's read-only constructor.
    return QImage(reinterpret_cast<const uchar*>(bitmap.row(0)), bitmap.width(), bitmap.height(),
                  bytesPerRow(bitmap), QImage::Format_RGB32);
}

Bitmap bitmapFromQtImage(const QImage& image) {
    if (image.isNull()) return Bitmap();
    const QImage rgb =
        image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull()) throw std::bad_alloc();
    Bitmap bitmap(rgb.width(), rgb.height());
    // Copied row by row, since the image's rows may have another stride than the bitmap's.
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(bitmap.row(y), rgb.constScanLine(y), static_cast<std::size_t>(bytesPerRow(bitmap)));
    return bitmap;
}

QImage maskedImage(const Bitmap& image, Color transparent) {
    // RGB32 pixels become fully opaque here. A null view stays null with height 0, so the loop
    // below does nothing.
    QImage argb = qtImageView(image).convertToFormat(QImage::Format_ARGB32);
    if (transparent == clNone) return argb;
    const Color key = colorToRGB(transparent);
    // qRgb sets alpha to 0xFF; the mask drops it, so 0xFFFF00FF compares as 0xFF00FF. Matching
    // pixels become 0, which is fully transparent.
    const QRgb keyRgb = qRgb(redOf(key), greenOf(key), blueOf(key)) & 0xFFFFFF;
    for (int y = 0; y < argb.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if ((row[x] & 0xFFFFFF) == keyRgb) row[x] = 0;
    }
    return argb;
}

} // namespace platform::gfx
