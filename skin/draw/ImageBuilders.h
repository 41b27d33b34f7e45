#pragma once

// Images of any size assembled from pieces of a skin picture: the
// nine-region image, horizontal and vertical strips, and tiled fills.
// S is the look's rectangle in the picture; the builders never read
// outside the picture or write outside the destination.

#include "PixelCopy.h"

namespace skin {

// Corners keep their size; the edges and the middle stretch to the
// destination's size. C is the inner rectangle relative to S.
void BuildNineRegionImage(Bitmap& destination, const Bitmap& picture, const Rect& S, const Rect& C);

// The destination becomes W wide and as high as S: fixed ends of a and b
// columns and the middle of S between them stretched or tiled.
void BuildHorzSkinStrip(int a, int b, Bitmap& destination, const Bitmap& picture, const Rect& S, int W,
                        bool stretch);
// Only the left end is fixed; the middle runs to the right edge.
void BuildHorzSkinStripLeft(int a, int b, Bitmap& destination, const Bitmap& picture, const Rect& S, int W,
                            bool stretch);
// No ends: the middle fills the whole width.
void BuildHorzTiledStrip(int a, int b, Bitmap& destination, const Bitmap& picture, const Rect& S, int W,
                         bool stretch);
// The destination becomes as wide as S and H high, with fixed ends of a
// rows at the top and b rows at the bottom.
void BuildVertSkinStrip(int a, int b, Bitmap& destination, const Bitmap& picture, const Rect& S, int H,
                        bool stretch);

// The destination becomes W by H; the tile T (relative to S) repeats from
// its top-left corner over the size of A.
void BuildTiledFill(const Rect& T, const Rect& A, Bitmap& destination, int H, int W, const Rect& S,
                    const Bitmap& picture);

} // namespace skin
