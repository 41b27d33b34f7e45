#pragma once

// The copies every image builder is made of: our own integer loops over
// bitmap rows, so that the pixels come out the same on every machine.
//
// Stretching is nearest-neighbour: destination column x of a copy from
// source S to destination D takes source column
//     S.left + (x - D.left) * S.width() / D.width()     (rounded down)
// and rows map the same way. A copy between rectangles of the same size is
// a plain copy. Empty rectangles draw nothing; pixels whose source or
// destination lies outside its bitmap are skipped, the rest still drawn.

#include "platform/gfx/Bitmap.h"

namespace skin {

using platform::gfx::Bitmap;
using platform::gfx::Point;
using platform::gfx::Rect;

void StretchCopy(const Bitmap& from, const Rect& source, Bitmap& to, const Rect& target);
// The part of `r` that a picture holds, as a look cut from it: empty without
// the picture or for an empty rectangle.
Rect LookInPicture(const Bitmap* picture, const Rect& r);

// Copies of `source` placed side by side from target.left on, each as wide
// as the source (its height stretched to the target's); the piece that would
// pass target.right is cut there, and the source by the same amount.
void TileHorz(const Bitmap& from, const Rect& source, Bitmap& to, const Rect& target);
// The same downwards, from target.top to target.bottom.
void TileVert(const Bitmap& from, const Rect& source, Bitmap& to, const Rect& target);
// Copies of `source` in both directions from target's top-left corner, the
// last column and row cut at target's right and bottom edges.
void TileBoth(const Bitmap& from, const Rect& source, Bitmap& to, const Rect& target);

// Copies the source's pixels to `at` except those of the transparent colour
// (a $00BBGGRR colour).
void CopyTransparent(const Bitmap& from, const Rect& source, Bitmap& to, Point at,
                     platform::gfx::Color transparent);

} // namespace skin
