#pragma once

// Drawing for the default skin with the skin engine's own integer routines:
// no smoothing and no text, so the pictures are the same bytes everywhere.

#include "skin/draw/Pen.h"

namespace skingen {

using platform::gfx::Bitmap;
using platform::gfx::Color;
using platform::gfx::Point;
using platform::gfx::Rect;

// A glyph of the skin engine drawn with its origin at (x, y).
using GlyphPainter = void (*)(Bitmap&, int x, int y, Color);

// A flat box: fill, one-pixel border, and its four corner pixels in the
// colour of what lies around it, for a softly rounded look.
void Box(Bitmap& picture, const Rect& r, Color fill, Color border, Color outside);
// Rows of `r` from colour `top` to `bottom`, as if `r` were rows
// `firstRow`.. of a band `bandHeight` rows high.
void VerticalGradient(Bitmap& picture, const Rect& r, Color top, Color bottom, int firstRow, int bandHeight);
// A filled disc of the given radius about (cx, cy).
void Disc(Bitmap& picture, int cx, int cy, int radius, Color color);
// A one-pixel ring of the given radius.
void Ring(Bitmap& picture, int cx, int cy, int radius, Color color);
// The arrow mark of the skin engine, centred in `r` (kinds 1 left, 2 right, 3 up, 4 down).
void Arrow(Bitmap& picture, const Rect& r, int kind, Color color);

} // namespace skingen
