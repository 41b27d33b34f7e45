/*
 * Answers small questions about rectangles and points, most of them by asking Rect itself, and
 * changes a rectangle only in ClearRect and CenterRectIn.
 */
#include "SkinRects.h"

namespace skin {

bool RectsEqual(const Rect& a, const Rect& b) {
    return a == b;
}

void ClearRect(Rect& rect) {
    rect = Rect{};
}

bool IsEmptyRect(const Rect& rect) {
    return rect.isEmpty();
}

bool IsNullPoint(const Point& point) {
    return point.x == 0 || point.y == 0;
}

bool PointInsideRect(const Rect& rect, const Point& point) {
    return rect.left <= point.x && point.x <= rect.right && rect.top <= point.y && point.y <= rect.bottom;
}

bool RectInsideRect(const Rect& rect, const Rect& outer) {
    return outer.contains(rect.topLeft()) && outer.contains(rect.bottomRight());
}

Rect CenterRectIn(Rect& rect, const Rect& outer) {
    // A width of 10 in 0..25 starts at 7. A larger rectangle sticks out on both sides: 15 in 0..10
    // gives -5 / 2 = -2, so it covers -2..13.
    int left = outer.left + (outer.width() - rect.width()) / 2;
    int top = outer.top + (outer.height() - rect.height()) / 2;
    rect = Rect::fromSize(left, top, rect.width(), rect.height());
    return rect;
}

int RectWidth(const Rect& rect) {
    return rect.width();
}

int RectHeight(const Rect& rect) {
    return rect.height();
}

int MaxOfTwo(int a, int b) {
    return a > b ? a : b;
}

} // namespace skin
