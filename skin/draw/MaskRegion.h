#pragma once

// Window shapes from mask pictures: only pure black pixels are inside.

#include "FrameImages.h"

#include "platform/gfx/Region.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace skin {

// The platform's region data: the bounding rectangle and the rectangles,
// one per run of black pixels of a row, top row first, left to right.
struct TskRegionData {
    Rect bounds;
    std::vector<Rect> rects;
};

constexpr std::size_t kRegionHeaderSize = 32;
constexpr std::size_t kRegionRectSize = 16;

// Fills `data` from the mask, every rectangle moved by (dx, dy), and returns
// the byte size of the platform's block (header and rectangles); an empty
// mask gives 0. There is no limit on the number of runs.
std::size_t BuildMaskRegionData(const Bitmap& mask, int dx, int dy, TskRegionData& data);
platform::gfx::Region BuildMaskRegion(const Bitmap& mask);

// The window region of a frame: the client rectangle TCR united with the
// black pixels of the four mask strips. None when the corner points are
// crossed or TCR is empty.
std::optional<platform::gfx::Region> BuildFrameRegion(const TskFrameLook& look, const TskFrameFit& fit,
                                                      const Bitmap& mask);

} // namespace skin
