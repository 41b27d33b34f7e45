/*
 * Turns mask pictures into regions by scanning each row for runs of black pixels and making one
 * rectangle, one pixel high, of each run. For a frame, the mask is first fitted into four border
 * strips, whose runs are then united with the client rectangle.
 */
#include "MaskRegion.h"

#include "FBitmap.h"

namespace skin {

using platform::gfx::Pixel;
using platform::gfx::Region;

namespace {
bool isBlack(Pixel p) {
    // Masking off the top byte makes the test ignore alpha.
    return (p & 0x00FFFFFFu) == 0;
}
} // namespace

std::size_t BuildMaskRegionData(const Bitmap& mask, int dx, int dy, TskRegionData& data) {
    data = {};
    if (mask.isEmpty()) return 0;
    TskFBitmap bits(mask);
    data.bounds = Rect::fromSize(dx, dy, bits.Width(), bits.Height());
    for (int y = 0; y < bits.Height(); ++y) {
        const Pixel* row = bits.Row(y);
        int x = 0;
        while (x < bits.Width()) {
            if (!isBlack(row[x])) {
                ++x;
                continue;
            }
            int start = x;
            while (x < bits.Width() && isBlack(row[x]))
                ++x;
            // Right edges are exclusive: black in columns 3 to 5 with dx 10 gives left 13 and
            // right 16.
            data.rects.push_back({start + dx, y + dy, x + dx, y + dy + 1});
        }
    }
    // A mask without black pixels still returns the header's 32 bytes; only an empty bitmap
    // returns 0.
    return kRegionHeaderSize + kRegionRectSize * data.rects.size();
}

Region BuildMaskRegion(const Bitmap& mask) {
    TskRegionData data;
    BuildMaskRegionData(mask, 0, 0, data);
    return Region::fromRects(data.rects);
}

std::optional<Region> BuildFrameRegion(const TskFrameLook& look, const TskFrameFit& fit, const Bitmap& mask) {
    if (fit.TRT.x < fit.TLT.x || fit.TLB.y < fit.TLT.y || fit.TCR.isEmpty()) return std::nullopt;
    TskFramePieces strips;
    BuildFrameMaskImage(look, fit, fit.TCR.height(), mask, strips);
    Region region(fit.TCR);
    auto add = [&](const Bitmap& strip, int x, int y) {
        TskRegionData data;
        if (BuildMaskRegionData(strip, x, y, data) != 0)
            region = region.united(Region::fromRects(data.rects));
    };
    add(strips.top, 0, 0);
    add(strips.bottom, 0, fit.TCR.bottom);
    add(strips.left, 0, fit.TCR.top);
    add(strips.right, fit.TCR.right, fit.TCR.top);
    return region;
}

} // namespace skin
