/*
 * Builds images of a wanted size from a rectangle S of a skin picture, keeping the ends or corners
 * at their own size and letting the middle take up the difference. The strip builders and the
 * tiled fill size the destination themselves, whereas the nine-region builder works to the size
 * the caller has already set. Rectangles C and T are relative to S and are shifted by its corner
 * before the picture is read.
 */
#include "ImageBuilders.h"

namespace skin {

void BuildNineRegionImage(Bitmap& destination, const Bitmap& picture, const Rect& S, const Rect& C) {
    int W = destination.width(), H = destination.height();
    int sw = S.width(), sh = S.height();
    // The right and bottom cuts keep their distance from the far edges. With S 30 wide, C.right 20
    // and W 100, dr is 90, so the right column of regions stays 10 wide.
    int dl = C.left, dt = C.top, dr = W + C.right - sw, db = H + C.bottom - sh;
    auto copy = [&](Rect source, Rect target) {
        StretchCopy(picture, source.translated(S.left, S.top), destination, target);
    };
    copy({0, 0, C.left, C.top}, {0, 0, dl, dt});
    copy({C.left, 0, C.right, C.top}, {dl, 0, dr, dt});
    copy({C.right, 0, sw, C.top}, {dr, 0, W, dt});
    copy({C.right, C.top, sw, C.bottom}, {dr, dt, W, db});
    copy({C.right, C.bottom, sw, sh}, {dr, db, W, H});
    copy({C.left, C.bottom, C.right, sh}, {dl, db, dr, H});
    copy({0, C.bottom, C.left, sh}, {0, db, dl, H});
    copy({0, C.top, C.left, C.bottom}, {0, dt, dl, db});
    copy(C, {dl, dt, dr, db});
}

namespace {

// The middle of a horizontal strip: S less a columns on the left and b on the right.
Rect horzMiddle(const Rect& S, int a, int b) {
    return {S.left + a, S.top, S.right - b, S.bottom};
}

void fillSpan(const Bitmap& picture, const Rect& middle, Bitmap& destination, const Rect& span,
              bool stretch) {
    if (stretch)
        StretchCopy(picture, middle, destination, span);
    else
        TileHorz(picture, middle, destination, span);
}

} // namespace

void BuildHorzSkinStrip(int a, int b, Bitmap& destination, const Bitmap& picture, const Rect& S, int W,
                        bool stretch) {
    int H = S.height();
    destination.setSize(W, H);
    if (a != 0) StretchCopy(picture, {S.left, S.top, S.left + a, S.bottom}, destination, {0, 0, a, H});
    if (b != 0) StretchCopy(picture, {S.right - b, S.top, S.right, S.bottom}, destination, {W - b, 0, W, H});
    Rect middle = horzMiddle(S, a, b);
    // When the two ends use up all of S, the column just after the left end serves as the middle.
    // With S 20 wide and a and b both 10, column 10 of S fills the span.
    if (middle.width() == 0) middle.right = middle.left + 1;
    fillSpan(picture, middle, destination, {a, 0, W - b, H}, stretch);
}

void BuildHorzSkinStripLeft(int a, int b, Bitmap& destination, const Bitmap& picture, const Rect& S, int W,
                            bool stretch) {
    int H = S.height();
    destination.setSize(W, H);
    if (a != 0) StretchCopy(picture, {S.left, S.top, S.left + a, S.bottom}, destination, {0, 0, a, H});
    // Here b only trims the source, keeping the right end's columns out of the repeated middle;
    // the target span still reaches W.
    fillSpan(picture, horzMiddle(S, a, b), destination, {a, 0, W, H}, stretch);
}

void BuildHorzTiledStrip(int a, int b, Bitmap& destination, const Bitmap& picture, const Rect& S, int W,
                         bool stretch) {
    int H = S.height();
    destination.setSize(W, H);
    // Both a and b only trim the source here, and the span starts at 0.
    fillSpan(picture, horzMiddle(S, a, b), destination, {0, 0, W, H}, stretch);
}

void BuildVertSkinStrip(int a, int b, Bitmap& destination, const Bitmap& picture, const Rect& S, int H,
                        bool stretch) {
    int W = S.width();
    destination.setSize(W, H);
    StretchCopy(picture, {S.left, S.top, S.right, S.top + a}, destination, {0, 0, W, a});
    StretchCopy(picture, {S.left, S.bottom - b, S.right, S.bottom}, destination, {0, H - b, W, H});
    Rect middle{S.left, S.top + a, S.right, S.bottom - b};
    Rect span{0, a, W, H - b};
    if (stretch)
        StretchCopy(picture, middle, destination, span);
    else
        TileVert(picture, middle, destination, span);
}

// Note the parameter order, H before W. Only the size of A matters: its position is ignored and
// tiling starts at (0, 0).
void BuildTiledFill(const Rect& T, const Rect& A, Bitmap& destination, int H, int W, const Rect& S,
                    const Bitmap& picture) {
    destination.setSize(W, H);
    // An empty A still leaves the destination resized, but without tiles.
    if (A.isEmpty()) return;
    TileBoth(picture, T.translated(S.left, S.top), destination, {0, 0, A.width(), A.height()});
}

} // namespace skin
