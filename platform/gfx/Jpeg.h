#pragma once

// JPEG pictures of bitmaps: baseline (sequential), colour, at a chosen quality.

#include "Bitmap.h"

#include <filesystem>
#include <string>

namespace platform::gfx {

// The bitmap as JPEG file bytes; `quality` from 1 to 100. Throws
// std::runtime_error for an empty bitmap or when the encoder fails.
std::string encodeJpeg(const Bitmap& bitmap, int quality);

// Writes encodeJpeg's bytes to `file`, replacing it whole or not at all;
// std::runtime_error (or std::system_error) naming the file when it cannot.
void writeJpeg(const Bitmap& bitmap, const std::filesystem::path& file, int quality);

} // namespace platform::gfx
