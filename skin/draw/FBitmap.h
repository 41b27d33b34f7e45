#pragma once

// A copy of a bitmap whose rows are read directly, for scans that would be
// slow pixel by pixel (masks above all).

#include "platform/gfx/Bitmap.h"

namespace skin {

class TskFBitmap {
public:
    explicit TskFBitmap(const platform::gfx::Bitmap& source) : bits_(source) {}

    int Width() const { return bits_.width(); }
    int Height() const { return bits_.height(); }
    // Pixels 0xFFRRGGBB; the caller keeps y inside the bitmap.
    const platform::gfx::Pixel* Row(int y) const { return bits_.row(y); }
    platform::gfx::Pixel* Row(int y) { return bits_.row(y); }

private:
    platform::gfx::Bitmap bits_;
};

} // namespace skin
