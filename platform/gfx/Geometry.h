#pragma once

// Points and rectangles with the platform's conventions: a rectangle covers
// the columns Left..Right-1 and the rows Top..Bottom-1 (right and bottom
// edges exclusive), and is empty when its width or height is not above 0.

#include <algorithm>

namespace platform::gfx {

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect fromSize(int x, int y, int width, int height) {
        return {x, y, x + width, y + height};
    }

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool isEmpty() const { return width() <= 0 || height() <= 0; }
    constexpr Point topLeft() const { return {left, top}; }
    constexpr Point bottomRight() const { return {right, bottom}; }

    // The platform's point test: left and top edges inside, right and bottom outside.
    constexpr bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }

    constexpr Rect translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    constexpr Rect inflated(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }

    // The common part; all zero when there is none.
    constexpr Rect intersected(const Rect& o) const {
        Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
               std::min(bottom, o.bottom)};
        return r.isEmpty() ? Rect{} : r;
    }

    // The smallest rectangle holding both; an empty one counts for nothing.
    constexpr Rect united(const Rect& o) const {
        if (o.isEmpty()) return isEmpty() ? Rect{} : *this;
        if (isEmpty()) return o;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }

    bool operator==(const Rect&) const = default;
};

} // namespace platform::gfx
