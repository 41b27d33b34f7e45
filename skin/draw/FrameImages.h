#pragma once

// Frames assembled from a skin picture: a look with four corner points and
// an inner rectangle, fitted to a new size. Middles whose span is zero or
// negative are left out rather than tiled or stretched.

#include "PixelCopy.h"

namespace skin {

// The look as the skin describes it, relative to the top-left corner of S:
// the four inner corner points (LT, RT, LB, RB) and the inner rectangle CR.
struct TskFrameLook {
    Point LT, RT, LB, RB;
    Rect CR;
};

// The same points and inner rectangle in the coordinates of an image of
// W by H (TLT, TRT, TLB, TRB, TCR).
struct TskFrameFit {
    int W = 0, H = 0;
    Point TLT, TRT, TLB, TRB;
    Rect TCR;
};

// The usual fit: left and top values stay, right and bottom values move
// with the size difference from `original` (the size of S).
TskFrameFit FitFrameLook(const TskFrameLook& look, int originalWidth, int originalHeight, int W, int H);

struct TskSideStretch {
    bool left = false, right = false, top = false, bottom = false;
};

// The whole frame in one image of W by H; with `fill` the inner rectangle
// of the look is tiled over TCR. Each middle is stretched when its side's
// flag is set, else tiled.
void BuildSkinFrameImage(const TskFrameLook& look, const Rect& S, const Bitmap& picture, Bitmap& destination,
                         const TskFrameFit& fit, bool fill, TskSideStretch stretch);
void BuildControlFrameImage(const TskFrameLook& look, const Rect& S, const Bitmap& picture,
                            Bitmap& destination, const TskFrameFit& fit, bool fill);
// Open to the right: top and bottom middles run to the image's right edge,
// without right middle or right corners.
void BuildControlFrameImage2(const TskFrameLook& look, const Rect& S, const Bitmap& picture,
                             Bitmap& destination, const TskFrameFit& fit, bool fill);

// The four border pieces of a frame, the client area left free. A piece
// whose condition fails is left as the caller gave it.
struct TskFramePieces {
    Bitmap top, bottom, left, right;
};
void BuildSkinFrameImageEx(const TskFrameLook& look, TskSideStretch stretch, const Rect& S,
                           const Bitmap& picture, const TskFrameFit& fit, TskFramePieces& pieces);

// The four mask strips of a frame whose client area is `clientHeight` high,
// cut from the whole mask picture (no S offset).
void BuildFrameMaskImage(const TskFrameLook& look, const TskFrameFit& fit, int clientHeight,
                         const Bitmap& mask, TskFramePieces& strips);

} // namespace skin
