#pragma once

// Small questions about rectangles and points that every skinned class asks.

#include "platform/gfx/Geometry.h"

namespace skin {

using platform::gfx::Point;
using platform::gfx::Rect;

bool RectsEqual(const Rect& a, const Rect& b);
void ClearRect(Rect& rect);
bool IsEmptyRect(const Rect& rect);
// A point with a zero coordinate counts as not given.
bool IsNullPoint(const Point& point);
// Edges included on all four sides.
bool PointInsideRect(const Rect& rect, const Point& point);
// Both corners inside by the platform's point test, whose right and bottom
// edges are outside: a rectangle is not inside an equal one.
bool RectInsideRect(const Rect& rect, const Rect& outer);
// Moves the rectangle to the middle of the outer one (halves rounded toward zero).
Rect CenterRectIn(Rect& rect, const Rect& outer);
int RectWidth(const Rect& rect);
int RectHeight(const Rect& rect);
int MaxOfTwo(int a, int b);

} // namespace skin
