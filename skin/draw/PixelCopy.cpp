#include "PixelCopy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace skin {

using platform::gfx::Pixel;

namespace {

// For every destination index in [0, count): the source index, or -1 when it
// or the destination index lies outside its bitmap.
std::vector<int> indexMap(int srcStart, int srcLength, int srcLimit, int dstStart, int dstLength,
                          int dstLimit) {
    std::vector<int> map(static_cast<std::size_t>(dstLength), -1);
    for (int i = 0; i < dstLength; ++i) {
        int d = dstStart + i;
        int s = srcStart + static_cast<int>(static_cast<std::int64_t>(i) * srcLength / dstLength);
        if (d >= 0 && d < dstLimit && s >= 0 && s < srcLimit) map[static_cast<std::size_t>(i)] = s;
    }
    return map;
}

void plainCopy(const Bitmap& from, const Rect& source, Bitmap& to, const Rect& target) {
    // Shift both rectangles so that neither reaches outside its bitmap.
    int cutLeft = std::max({0, -source.left, -target.left});
    int cutTop = std::max({0, -source.top, -target.top});
    int cutRight = std::max({0, source.right - from.width(), target.right - to.width()});
    int cutBottom = std::max({0, source.bottom - from.height(), target.bottom - to.height()});
    int width = source.width() - cutLeft - cutRight;
    int height = source.height() - cutTop - cutBottom;
    if (width <= 0 || height <= 0) return;
    for (int y = 0; y < height; ++y)
        std::memcpy(to.row(target.top + cutTop + y) + target.left + cutLeft,
                    from.row(source.top + cutTop + y) + source.left + cutLeft,
                    static_cast<std::size_t>(width) * sizeof(Pixel));
}

} // namespace

Rect LookInPicture(const Bitmap* picture, const Rect& r) {
    if (!picture || picture->isEmpty() || r.isEmpty()) return {};
    return r.intersected(picture->rect());
}

void StretchCopy(const Bitmap& from, const Rect& source, Bitmap& to, const Rect& target) {
    if (source.isEmpty() || target.isEmpty() || from.isEmpty() || to.isEmpty()) return;
    if (source.width() == target.width() && source.height() == target.height()) {
        plainCopy(from, source, to, target);
        return;
    }
    std::vector<int> columns =
        indexMap(source.left, source.width(), from.width(), target.left, target.width(), to.width());
    std::vector<int> rows =
        indexMap(source.top, source.height(), from.height(), target.top, target.height(), to.height());
    for (int i = 0; i < target.height(); ++i) {
        int sy = rows[static_cast<std::size_t>(i)];
        if (sy < 0) continue;
        const Pixel* src = from.row(sy);
        Pixel* dst = to.row(target.top + i) + target.left;
        for (int j = 0; j < target.width(); ++j) {
            int sx = columns[static_cast<std::size_t>(j)];
            if (sx >= 0) dst[j] = src[sx];
        }
    }
}

void TileHorz(const Bitmap& from, const Rect& source, Bitmap& to, const Rect& target) {
    int step = source.width();
    if (step <= 0 || target.isEmpty()) return;
    for (int x = target.left; x < target.right; x += step) {
        int piece = std::min(step, target.right - x);
        StretchCopy(from, {source.left, source.top, source.left + piece, source.bottom}, to,
                    {x, target.top, x + piece, target.bottom});
    }
}

void TileVert(const Bitmap& from, const Rect& source, Bitmap& to, const Rect& target) {
    int step = source.height();
    if (step <= 0 || target.isEmpty()) return;
    for (int y = target.top; y < target.bottom; y += step) {
        int piece = std::min(step, target.bottom - y);
        StretchCopy(from, {source.left, source.top, source.right, source.top + piece}, to,
                    {target.left, y, target.right, y + piece});
    }
}

void TileBoth(const Bitmap& from, const Rect& source, Bitmap& to, const Rect& target) {
    if (source.isEmpty() || target.isEmpty()) return;
    for (int y = target.top; y < target.bottom; y += source.height()) {
        int rows = std::min(source.height(), target.bottom - y);
        for (int x = target.left; x < target.right; x += source.width()) {
            int columns = std::min(source.width(), target.right - x);
            StretchCopy(from, Rect::fromSize(source.left, source.top, columns, rows), to,
                        Rect::fromSize(x, y, columns, rows));
        }
    }
}

void CopyTransparent(const Bitmap& from, const Rect& source, Bitmap& to, Point at,
                     platform::gfx::Color transparent) {
    Rect clipped = source.intersected(from.rect());
    if (clipped.isEmpty() || to.isEmpty()) return;
    Pixel key = platform::gfx::pixelOf(transparent);
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        int ty = at.y + y - source.top;
        if (ty < 0 || ty >= to.height()) continue;
        const Pixel* src = from.row(y);
        Pixel* dst = to.row(ty);
        for (int x = clipped.left; x < clipped.right; ++x) {
            int tx = at.x + x - source.left;
            if (tx >= 0 && tx < to.width() && (src[x] | 0xFF000000u) != key) dst[tx] = src[x];
        }
    }
}

} // namespace skin
