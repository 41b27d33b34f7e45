#pragma once

// The text widths of a list's items, each measured once and remembered
// until the item goes or the font changes, so that finding the widest item
// costs no measuring at all while the list only grows or scrolls.

#include "platform/gfx/Font.h"

#include <functional>
#include <vector>

namespace skin {

class ItemWidthCache {
public:
    // Items [first, first + count) came or went.
    void inserted(int first, int count);
    void removed(int first, int count);
    // The widest of the list's `count` items in `font`; measure(i) gives the
    // width of item i when it is not known.
    int widest(int count, const platform::gfx::Font& font, const std::function<int(int)>& measure);

private:
    static constexpr int kUnknown = -1;
    std::vector<int> widths_;
    platform::gfx::Font font_;
};

} // namespace skin
