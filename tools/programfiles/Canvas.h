#pragma once

// Smooth-edged drawing of simple shapes on small pictures: each pixel takes
// the shape's colour by the share of it the shape covers.

#include "platform/gfx/Bitmap.h"

#include <functional>

namespace programfiles {

// Whether a point lies inside; coordinates in pixels from the picture's
// top-left corner, so the first pixel spans 0..1.
using Shape = std::function<bool(double x, double y)>;

Shape disc(double cx, double cy, double radius);
Shape ellipse(double cx, double cy, double rx, double ry);
// A ring between two radii.
Shape ring(double cx, double cy, double inner, double outer);
// A box with rounded corners.
Shape roundedBox(double left, double top, double right, double bottom, double radius);
// The part of `shape` above the line y = `limit`.
Shape above(Shape shape, double limit);

void paint(platform::gfx::Bitmap& picture, const Shape& shape, platform::gfx::Color color);

} // namespace programfiles
