/*
 * Copies the mask's top-left part onto a white bitmap of the frame's size, padding a smaller mask
 * with white and cropping a larger one.
 */
#include "FrameMask.h"

#include <algorithm>

namespace skin {

platform::gfx::Bitmap MaskOfFrameSize(const platform::gfx::Bitmap& mask, const platform::gfx::Bitmap& frame) {
    platform::gfx::Bitmap sized(frame.width(), frame.height());
    sized.fill(platform::gfx::clWhite);
    int w = std::min(mask.width(), frame.width()), h = std::min(mask.height(), frame.height());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sized.setPixel(x, y, mask.pixel(x, y));
    return sized;
}

} // namespace skin
