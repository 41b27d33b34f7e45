/*
 * Copies blocks of pixels between bitmaps, row by row, and clips them against both. StretchCopy is
 * the centre: rectangles of equal size go to plainCopy, which moves whole row pieces, and others
 * go through one index map for the columns and one for the rows. The tiling functions only work
 * out where each piece lies and leave its pixels to StretchCopy. CopyTransparent keeps its own
 * loop because it has to test each pixel before writing it.
 */
#include "PixelCopy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace skin {

using platform::gfx::Pixel;

namespace {

// Coordinates are summed in 64 bits: a rectangle may lie anywhere in the
// int range, and only the part inside both bitmaps is ever visited.
using Wide = std::int64_t;

// Widened before the subtraction: a rectangle from -2000000000 to 2000000000 is 4000000000 wide,
// which an int cannot hold.
Wide wideWidth(const Rect& r) {
    return Wide{r.right} - r.left;
}
Wide wideHeight(const Rect& r) {
    return Wide{r.bottom} - r.top;
}
bool wideEmpty(const Rect& r) {
    return wideWidth(r) <= 0 || wideHeight(r) <= 0;
}

// The destination indexes of a copy that fall inside the destination bitmap,
// from `first` on, each with its source index, or -1 when that lies outside
// its bitmap.
struct IndexMap {
    Wide first = 0;
    std::vector<int> source;
};

// dstLength must not be 0, as it divides below. i counts from the unclipped start, so clipping
// does not shift the pattern: 3 source columns on 6 give 0, 0, 1, 1, 2, 2, and with dstStart -2
// the map begins at i = 2 with 1, 1, 2, 2.
IndexMap indexMap(Wide srcStart, Wide srcLength, int srcLimit, Wide dstStart, Wide dstLength, int dstLimit) {
    const Wide from = std::max<Wide>(0, -dstStart), to = std::min<Wide>(dstLength, dstLimit - dstStart);
    IndexMap map{dstStart + from, {}};
    for (Wide i = from; i < to; ++i) {
        const Wide s = srcStart + i * srcLength / dstLength;
        // The -1 holds the place, so that entry j still belongs to destination index first + j.
        map.source.push_back(s >= 0 && s < srcLimit ? static_cast<int>(s) : -1);
    }
    return map;
}

void plainCopy(const Bitmap& from, const Rect& source, Bitmap& to, const Rect& target) {
    // Shift both rectangles so that neither reaches outside its bitmap.
    const Wide cutLeft = std::max<Wide>({0, -Wide{source.left}, -Wide{target.left}});
    const Wide cutTop = std::max<Wide>({0, -Wide{source.top}, -Wide{target.top}});
    const Wide cutRight =
        std::max<Wide>({0, Wide{source.right} - from.width(), Wide{target.right} - to.width()});
    const Wide cutBottom =
        std::max<Wide>({0, Wide{source.bottom} - from.height(), Wide{target.bottom} - to.height()});
    // Both rectangles have the same size, so one set of cuts serves both. With source 0..10 and
    // target -3..7 in bitmaps 10 wide, cutLeft is 3 and 7 columns go from source column 3 to
    // target column 0.
    const Wide width = wideWidth(source) - cutLeft - cutRight;
    const Wide height = wideHeight(source) - cutTop - cutBottom;
    if (width <= 0 || height <= 0) return;
    for (Wide y = 0; y < height; ++y)
        std::memcpy(to.row(static_cast<int>(target.top + cutTop + y)) + (target.left + cutLeft),
                    from.row(static_cast<int>(source.top + cutTop + y)) + (source.left + cutLeft),
                    static_cast<std::size_t>(width) * sizeof(Pixel));
}

// The positions from `start` on in steps of `step` whose piece reaches into
// [0, limit) and starts before `end`: the first and the bound of the walk.
std::pair<Wide, Wide> visibleSteps(Wide start, Wide end, Wide step, int limit) {
    // Skips whole steps before 0 but keeps the piece that straddles it: start -25 with step 10
    // gives -5, and start -20 gives 0.
    const Wide first = start >= 0 ? start : start + (-start / step) * step;
    return {first, std::min<Wide>(end, limit)};
}

} // namespace

Rect LookInPicture(const Bitmap* picture, const Rect& r) {
    if (!picture || picture->isEmpty() || r.isEmpty()) return {};
    return r.intersected(picture->rect());
}

void StretchCopy(const Bitmap& from, const Rect& source, Bitmap& to, const Rect& target) {
    // Also keeps a zero length from reaching the division in indexMap.
    if (wideEmpty(source) || wideEmpty(target) || from.isEmpty() || to.isEmpty()) return;
    if (wideWidth(source) == wideWidth(target) && wideHeight(source) == wideHeight(target)) {
        plainCopy(from, source, to, target);
        return;
    }
    const IndexMap columns =
        indexMap(source.left, wideWidth(source), from.width(), target.left, wideWidth(target), to.width());
    const IndexMap rows =
        indexMap(source.top, wideHeight(source), from.height(), target.top, wideHeight(target), to.height());
    // Without a visible column, columns.first may lie far outside the row, so no pointer is formed
    // from it.
    if (columns.source.empty()) return;
    for (std::size_t i = 0; i < rows.source.size(); ++i) {
        const int sy = rows.source[i];
        if (sy < 0) continue;
        const Pixel* src = from.row(sy);
        Pixel* dst = to.row(static_cast<int>(rows.first + static_cast<Wide>(i))) + columns.first;
        for (std::size_t j = 0; j < columns.source.size(); ++j) {
            const int sx = columns.source[j];
            if (sx >= 0) dst[j] = src[sx];
        }
    }
}

void TileHorz(const Bitmap& from, const Rect& source, Bitmap& to, const Rect& target) {
    const Wide step = wideWidth(source);
    if (step <= 0 || wideEmpty(target)) return;
    const auto [first, end] = visibleSteps(target.left, target.right, step, to.width());
    for (Wide x = first; x < end; x += step) {
        // The remainder is measured to target.right, not to the clipped end; StretchCopy does the
        // clipping. Steps of 10 on a target of 0..25 give pieces of 10, 10 and 5.
        const int piece = static_cast<int>(std::min<Wide>(step, Wide{target.right} - x));
        StretchCopy(from, {source.left, source.top, source.left + piece, source.bottom}, to,
                    {static_cast<int>(x), target.top, static_cast<int>(x + piece), target.bottom});
    }
}

void TileVert(const Bitmap& from, const Rect& source, Bitmap& to, const Rect& target) {
    const Wide step = wideHeight(source);
    if (step <= 0 || wideEmpty(target)) return;
    const auto [first, end] = visibleSteps(target.top, target.bottom, step, to.height());
    for (Wide y = first; y < end; y += step) {
        // The source is cut to the same height, so a short last piece is not squeezed.
        const int piece = static_cast<int>(std::min<Wide>(step, Wide{target.bottom} - y));
        StretchCopy(from, {source.left, source.top, source.right, source.top + piece}, to,
                    {target.left, static_cast<int>(y), target.right, static_cast<int>(y + piece)});
    }
}

void TileBoth(const Bitmap& from, const Rect& source, Bitmap& to, const Rect& target) {
    if (wideEmpty(source) || wideEmpty(target)) return;
    const Wide width = wideWidth(source), height = wideHeight(source);
    const auto [top, bottom] = visibleSteps(target.top, target.bottom, height, to.height());
    const auto [left, right] = visibleSteps(target.left, target.right, width, to.width());
    for (Wide y = top; y < bottom; y += height) {
        const int rows = static_cast<int>(std::min<Wide>(height, Wide{target.bottom} - y));
        for (Wide x = left; x < right; x += width) {
            const int columns = static_cast<int>(std::min<Wide>(width, Wide{target.right} - x));
            // Both rectangles are columns by rows in size, so this takes the plain copy and never
            // scales.
            StretchCopy(from, Rect::fromSize(source.left, source.top, columns, rows), to,
                        Rect::fromSize(static_cast<int>(x), static_cast<int>(y), columns, rows));
        }
    }
}

void CopyTransparent(const Bitmap& from, const Rect& source, Bitmap& to, Point at,
                     platform::gfx::Color transparent) {
    const int left = static_cast<int>(std::max<Wide>(source.left, 0));
    const int right = static_cast<int>(std::min<Wide>(source.right, from.width()));
    const int top = static_cast<int>(std::max<Wide>(source.top, 0));
    const int bottom = static_cast<int>(std::min<Wide>(source.bottom, from.height()));
    if (left >= right || top >= bottom || to.isEmpty()) return;
    Pixel key = platform::gfx::pixelOf(transparent);
    for (int y = top; y < bottom; ++y) {
        // Offsets count from the unclipped source.top: with source.top -2 and at.y 5, source row 0
        // lands on row 7.
        const Wide ty = Wide{at.y} + y - source.top;
        if (ty < 0 || ty >= to.height()) continue;
        const Pixel* src = from.row(y);
        Pixel* dst = to.row(static_cast<int>(ty));
        for (int x = left; x < right; ++x) {
            const Wide tx = Wide{at.x} + x - source.left;
            // The top byte of the source pixel is forced to 255 for the comparison only; the pixel
            // is written with the byte it had.
            if (tx >= 0 && tx < to.width() && (src[x] | 0xFF000000u) != key) dst[tx] = src[x];
        }
    }
}

} // namespace skin
