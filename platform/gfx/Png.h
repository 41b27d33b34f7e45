#pragma once

// PNG files of bitmaps, for screenshots.

#include "Bitmap.h"

#include <filesystem>

namespace platform::gfx {

// Writes the bitmap as an opaque 24-bit PNG file, replacing the file;
// throws std::runtime_error naming the file when it cannot be written.
void writePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace platform::gfx
