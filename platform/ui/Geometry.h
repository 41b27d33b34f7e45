#pragma once

// Points and rectangles with the window system's conventions: a rectangle's
// right and bottom edges lie outside it.

#include <algorithm>

namespace platform::ui {

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect fromBounds(int left, int top, int width, int height) {
        return {left, top, left + width, top + height};
    }
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr Point topLeft() const { return {left, top}; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    // Left and top edge inside, right and bottom edge outside.
    constexpr bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    constexpr Rect offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    constexpr Rect intersected(const Rect& o) const {
        Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
               std::min(bottom, o.bottom)};
        return r.isEmpty() ? Rect{} : r;
    }
    bool operator==(const Rect&) const = default;
};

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

} // namespace platform::ui
