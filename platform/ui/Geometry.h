#pragma once

// The window layer's geometry: the drawing layer's points and rectangles,
// sizes, and the rectangles some window messages carry.

#include "platform/gfx/Geometry.h"

namespace platform::ui {

using gfx::Point;
using gfx::Rect;

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

constexpr Size sizeOf(const Rect& r) {
    return {r.width(), r.height()};
}

// LParam of WM_GETMINMAXINFO.
struct MinMaxInfo {
    Point reserved;
    Point maxSize;
    Point maxPosition;
    Point minTrackSize;
    Point maxTrackSize;
};

// LParam of WM_NCCALCSIZE: rgrc[0] is the proposed window rectangle in the
// parent's client coordinates; the handler turns it into the client rectangle.
struct NcCalcSizeParams {
    Rect rgrc[3];
};

// LParam of WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED: the window's place
// in its parent's client coordinates; a handler of WM_WINDOWPOSCHANGING may
// change it before it is taken.
enum : unsigned { SWP_NOSIZE = 0x0001, SWP_NOMOVE = 0x0002 };
struct WindowPos {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    unsigned flags = 0;
};

} // namespace platform::ui
