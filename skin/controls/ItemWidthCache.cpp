/*
 * Keeps widths_ in step with the list, one entry per item, kUnknown until widest() measures it.
 * Changes that do not fit empty the cache, and the size mismatch then makes widest() start over.
 */
#include "ItemWidthCache.h"

#include <algorithm>

namespace skin {

void ItemWidthCache::inserted(int first, int count) {
    if (first < 0 || count <= 0 || first > static_cast<int>(widths_.size())) return widths_.clear();
    // first may equal the size, which appends.
    widths_.insert(widths_.begin() + first, static_cast<std::size_t>(count), kUnknown);
}

void ItemWidthCache::removed(int first, int count) {
    if (first < 0 || count <= 0 || first + count > static_cast<int>(widths_.size())) return widths_.clear();
    widths_.erase(widths_.begin() + first, widths_.begin() + first + count);
}

int ItemWidthCache::widest(int count, const platform::gfx::Font& font,
                           const std::function<int(int)>& measure) {
    // A list out of step (or a new font) is measured again, whole.
    if (!(font == font_) || static_cast<int>(widths_.size()) != count) {
        font_ = font;
        widths_.assign(static_cast<std::size_t>(std::max(count, 0)), kUnknown);
    }
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        int& width = widths_[static_cast<std::size_t>(i)];
        // width refers into widths_, so measure must not cause inserted() or removed() on this
        // cache.
        if (width == kUnknown) width = measure(i);
        widest = std::max(widest, width);
    }
    return widest;
}

} // namespace skin
