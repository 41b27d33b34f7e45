/*
 * Saves a bitmap as PNG through Qt's image writer, and throws when the bitmap is empty or the save
 * fails.
 */
#include "Png.h"

#include "QtBitmap_p.h"

#include <QFile>
#include <QImage>
#include <stdexcept>

namespace platform::gfx {

void writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    if (bitmap.isEmpty()) throw std::runtime_error("cannot write an empty bitmap as PNG: " + file.string());
    // RGB888 has no alpha channel, which keeps the file opaque.
    QImage image = qtImageView(bitmap).convertToFormat(QImage::Format_RGB888);
    if (!image.save(QFile::decodeName(file.c_str()), "PNG"))
        throw std::runtime_error("cannot write the PNG file " + file.string());
}

} // namespace platform::gfx
