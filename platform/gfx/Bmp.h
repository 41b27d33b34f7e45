#pragma once

// Bitmap files: reading 1-, 4-, 8-, 24- and 32-bit device-independent
// bitmaps (uncompressed, or bit fields for 32 bits), and writing 24-bit ones
// byte for byte the same every time.

#include "Bitmap.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

namespace platform::gfx {

// "Bitmap image is not valid" for anything that is not a bitmap we read, and
// the file error for a file that cannot be opened or read.
class BitmapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Limits that keep a hostile header from asking for gigabytes.
constexpr int kMaxBitmapSide = 32768;
constexpr long long kMaxBitmapPixels = 1LL << 25;

// The length of the bitmap file that starts at `data`: its file header's size
// field, checked to lie within `data`.
std::size_t bmpLength(std::span<const std::uint8_t> data);

// Decodes a whole bitmap file held in `data`.
Bitmap readBmp(std::span<const std::uint8_t> data);
Bitmap loadBmpFile(const std::filesystem::path& path);

// A 24-bit bottom-up bitmap file with a 40-byte information header. An
// empty bitmap cannot be written.
std::vector<std::uint8_t> encodeBmp24(const Bitmap& bitmap);
void saveBmpFile(const Bitmap& bitmap, const std::filesystem::path& path);

} // namespace platform::gfx
