#pragma once

// One-pixel pen and solid brush on a bitmap, clipped to it. Lines follow
// the platform's rules: a line from a to b covers a and stops before b, and a
// rectangle (x1, y1, x2, y2) covers x1..x2-1 and y1..y2-1.

#include "platform/gfx/Bitmap.h"

#include <initializer_list>

namespace skin {

using platform::gfx::Bitmap;
using platform::gfx::Color;
using platform::gfx::Point;
using platform::gfx::Rect;

void PutPixel(Bitmap& target, int x, int y, Color color);
void FillRect(Bitmap& target, const Rect& rect, Color color);
void DrawLine(Bitmap& target, Point from, Point to, Color color);
// Each segment stops before its end point, so the last point is not drawn.
void DrawPolyline(Bitmap& target, std::initializer_list<Point> points, Color color);
// The one-pixel border of the rectangle, inside it.
void DrawRectangle(Bitmap& target, const Rect& rect, Color color);

} // namespace skin
