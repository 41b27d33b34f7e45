/*
 * Assembles window and control frames from a skin picture by cutting it at the corner points and
 * inner rectangle of a look. FitFrameLook first moves those points to the new size; the builders
 * then pair each source piece with its fitted target. One group of builders paints a whole frame
 * into a single bitmap, while the others fill separate border pieces, each with its own origin at
 * (0, 0). Corners are copied, and the middles between them are tiled or stretched. Source
 * coordinates are relative to S, except in the mask builder, which reads the mask from its own
 * top-left corner.
 */
#include "FrameImages.h"

namespace skin {

// Keeps the right and bottom borders at their original thickness. With an original width of 100,
// RT.x of 90 and W of 150, dx is 50 and TRT.x becomes 140, so the corner is still 10 columns wide.
// A W below the original makes dx negative, and the right points can then pass the left ones;
// nothing here clamps them.
TskFrameFit FitFrameLook(const TskFrameLook& look, int originalWidth, int originalHeight, int W, int H) {
    int dx = W - originalWidth, dy = H - originalHeight;
    return {W,
            H,
            look.LT,
            {look.RT.x + dx, look.RT.y},
            {look.LB.x, look.LB.y + dy},
            {look.RB.x + dx, look.RB.y + dy},
            {look.CR.left, look.CR.top, look.CR.right + dx, look.CR.bottom + dy}};
}

namespace {

void spanHorz(const Bitmap& picture, const Rect& source, Bitmap& to, const Rect& target, bool stretch) {
    if (stretch)
        StretchCopy(picture, source, to, target);
    else
        TileHorz(picture, source, to, target);
}

void spanVert(const Bitmap& picture, const Rect& source, Bitmap& to, const Rect& target, bool stretch) {
    if (stretch)
        StretchCopy(picture, source, to, target);
    else
        TileVert(picture, source, to, target);
}

enum class FrameShape { Closed, OpenRight };

void buildFrame(const TskFrameLook& look, const Rect& S, const Bitmap& picture, Bitmap& destination,
                const TskFrameFit& fit, bool fill, TskSideStretch stretch, FrameShape shape) {
    // The bindings follow the declaration order of TskFrameLook, so reordering its fields would
    // silently swap corner points here and in the other builders.
    const auto& [LT, RT, LB, RB, CR] = look;
    const int W = fit.W, H = fit.H;
    const Point TLT = fit.TLT, TRT = fit.TRT, TLB = fit.TLB, TRB = fit.TRB;
    const Rect& TCR = fit.TCR;
    destination.setSize(W, H);
    // The destination already has its new size at this point, so a look without extent or an empty
    // picture still yields a W by H bitmap, only without a frame painted on it.
    if (RB.x == LT.x || RB.y == LT.y || picture.isEmpty() || destination.isEmpty()) return;
    const int sw = S.width(), sh = S.height();
    // Look coordinates start at the corner of S, so each source rectangle is shifted by S before
    // the picture is read.
    auto src = [&](int l, int t, int r, int b) { return Rect{l, t, r, b}.translated(S.left, S.top); };
    auto copy = [&](const Rect& from, const Rect& to) { StretchCopy(picture, from, destination, to); };
    const bool open = shape == FrameShape::OpenRight;

    // An open frame has no right corners, so its top and bottom middles run on to W instead of
    // stopping at the right corner points.
    spanHorz(picture, src(LT.x, 0, RT.x, CR.top), destination, {TLT.x, 0, open ? W : TRT.x, TCR.top},
             stretch.top);
    spanHorz(picture, src(LB.x, CR.bottom, RB.x, sh), destination, {TLB.x, TCR.bottom, open ? W : TRB.x, H},
             stretch.bottom);
    spanVert(picture, src(0, LT.y, CR.left, LB.y), destination, {0, TLT.y, TCR.left, TLB.y}, stretch.left);
    if (!open)
        spanVert(picture, src(CR.right, RT.y, sw, RB.y), destination, {TCR.right, TRT.y, W, TRB.y},
                 stretch.right);

    // A corner point may lie further in than the inner rectangle, which makes the corner L-shaped,
    // so it is copied in two parts. With CR.top 20 and LT.y 30, the first copy takes the rows
    // above 20 and the second takes the left border's rows 20 to 29.
    copy(src(0, 0, LT.x, CR.top), {0, 0, TLT.x, TCR.top});
    copy(src(0, CR.top, CR.left, LT.y), {0, TCR.top, TCR.left, TLT.y});
    // The lower left corner is split the other way: the left border's columns go down to the
    // bottom edge, and the next copy adds the bottom border's part from CR.left to LB.x.
    copy(src(0, LB.y, CR.left, sh), {0, TLB.y, TCR.left, H});
    copy(src(CR.left, CR.bottom, LB.x, sh), {TCR.left, TCR.bottom, TLB.x, H});
    if (!open) {
        copy(src(RT.x, 0, sw, CR.top), {TRT.x, 0, W, TCR.top});
        copy(src(CR.right, CR.top, sw, RT.y), {TCR.right, TCR.top, W, TRT.y});
        copy(src(RB.x, CR.bottom, sw, sh), {TRB.x, TCR.bottom, W, H});
        copy(src(CR.right, RB.y, sw, CR.bottom), {TCR.right, TRB.y, W, TCR.bottom});
    }

    if (fill) {
        // The open frame has no right border, so the fill must also cover the columns from
        // TCR.right to W.
        Rect area = TCR;
        if (open) area.right = W;
        TileBoth(picture, CR.translated(S.left, S.top), destination, area);
    }
}

} // namespace

void BuildSkinFrameImage(const TskFrameLook& look, const Rect& S, const Bitmap& picture, Bitmap& destination,
                         const TskFrameFit& fit, bool fill, TskSideStretch stretch) {
    buildFrame(look, S, picture, destination, fit, fill, stretch, FrameShape::Closed);
}

void BuildControlFrameImage(const TskFrameLook& look, const Rect& S, const Bitmap& picture,
                            Bitmap& destination, const TskFrameFit& fit, bool fill) {
    // The empty braces leave all four stretch flags false, so control frames tile their middles.
    buildFrame(look, S, picture, destination, fit, fill, {}, FrameShape::Closed);
}

void BuildControlFrameImage2(const TskFrameLook& look, const Rect& S, const Bitmap& picture,
                             Bitmap& destination, const TskFrameFit& fit, bool fill) {
    buildFrame(look, S, picture, destination, fit, fill, {}, FrameShape::OpenRight);
}

void BuildSkinFrameImageEx(const TskFrameLook& look, TskSideStretch stretch, const Rect& S,
                           const Bitmap& picture, const TskFrameFit& fit, TskFramePieces& pieces) {
    const auto& [LT, RT, LB, RB, CR] = look;
    const int W = fit.W, H = fit.H;
    const Rect& TCR = fit.TCR;
    auto src = [&](int l, int t, int r, int b) { return Rect{l, t, r, b}.translated(S.left, S.top); };
    const int sw = S.width(), sh = S.height();

    // The piece is sized only once its condition holds, which is why a failed one keeps the
    // caller's bitmap.
    if (W > 0 && TCR.top > 0 && RT.x > LT.x) {
        Bitmap& top = pieces.top;
        top.setSize(W, TCR.top);
        Rect middle = src(LT.x, 0, RT.x, TCR.top);
        // Stretching covers just the span between the corner points, while tiling covers the full
        // width. The corner copies must therefore come afterwards, to overwrite the tiled ends.
        if (stretch.top)
            StretchCopy(picture, middle, top, {fit.TLT.x, 0, fit.TRT.x, TCR.top});
        else
            TileHorz(picture, middle, top, {0, 0, W, TCR.top});
        StretchCopy(picture, src(0, 0, LT.x, TCR.top), top, {0, 0, fit.TLT.x, TCR.top});
        StretchCopy(picture, src(RT.x, 0, sw, TCR.top), top, {fit.TRT.x, 0, W, TCR.top});
    }

    // The bottom border's height comes from the fit, and its source rows are counted up from the
    // lower edge of S. With H 200 and TCR.bottom 190, d is 10 and the last 10 rows of S are used.
    const int d = H - TCR.bottom;
    if (W > 0 && d > 0 && RB.x > LB.x) {
        Bitmap& bottom = pieces.bottom;
        bottom.setSize(W, d);
        Rect middle = src(LB.x, sh - d, RB.x, sh);
        if (stretch.bottom)
            StretchCopy(picture, middle, bottom, {fit.TLB.x, 0, fit.TRB.x, d});
        else
            TileHorz(picture, middle, bottom, {0, 0, W, d});
        StretchCopy(picture, src(0, sh - d, LB.x, sh), bottom, {0, 0, fit.TLB.x, d});
        StretchCopy(picture, src(RB.x, sh - d, sw, sh), bottom, {fit.TRB.x, 0, W, d});
    }

    // The side pieces run between the top and bottom pieces.
    const int h = H - d - TCR.top;
    // A side piece: its middle rows between the corner points' rows, then the
    // rows above and below them copied at their ends.
    auto side = [&](Bitmap& piece, int width, int left, int right, int topY, int bottomY, bool stretched) {
        // Rows in the piece count from the inner rectangle's top. With CR.top 20, topY 30,
        // CR.bottom 90, bottomY 80 and h 150, the upper end takes rows 0 to 9, the lower end takes
        // rows 140 to 149, and a stretched middle fills the rows between.
        piece.setSize(width, h);
        Rect middle = src(left, topY, right, bottomY);
        if (stretched)
            StretchCopy(picture, middle, piece, {0, topY - CR.top, width, h + bottomY - CR.bottom});
        else
            TileVert(picture, middle, piece, {0, 0, width, h});
        if (topY - CR.top > 0)
            StretchCopy(picture, src(left, CR.top, right, topY), piece, {0, 0, width, topY - CR.top});
        if (CR.bottom - bottomY > 0)
            StretchCopy(picture, src(left, bottomY, right, CR.bottom), piece,
                        {0, h + bottomY - CR.bottom, width, h});
    };
    if (TCR.left > 0 && h > 0 && LB.y > LT.y)
        side(pieces.left, TCR.left, 0, TCR.left, LT.y, LB.y, stretch.left);
    const int r = W - TCR.right;
    if (r >= 1 && h >= 1 && RB.y > RT.y) side(pieces.right, r, CR.right, sw, RT.y, RB.y, stretch.right);
}

// Strip thickness comes from the look and the mask's own size; the fit supplies only the width and
// the corner positions along it.
void BuildFrameMaskImage(const TskFrameLook& look, const TskFrameFit& fit, int clientHeight,
                         const Bitmap& mask, TskFramePieces& strips) {
    const auto& [LT, RT, LB, RB, CR] = look;
    const int W = fit.W, h = clientHeight;
    const int mw = mask.width(), mh = mask.height();

    auto side = [&](Bitmap& strip, int left, int right, int topY, int bottomY) {
        strip.setSize(right - left, h);
        // Tiles the full height first, so the end rows copied next must stay after it. Equal
        // corner rows leave no middle to repeat, and only the ends are drawn.
        if (bottomY != topY) TileVert(mask, {left, topY, right, bottomY}, strip, {0, 0, right - left, h});
        if (topY - CR.top > 0)
            StretchCopy(mask, {left, CR.top, right, topY}, strip, {0, 0, right - left, topY - CR.top});
        if (CR.bottom - bottomY > 0)
            StretchCopy(mask, {left, bottomY, right, CR.bottom}, strip,
                        {0, h + bottomY - CR.bottom, right - left, h});
    };
    if (CR.left > 0 && h > 0) side(strips.left, 0, CR.left, LT.y, LB.y);
    if (mw - CR.right > 0 && h > 0) side(strips.right, CR.right, mw, RT.y, RB.y);

    if (W > 0 && CR.top > 0) {
        strips.top.setSize(W, CR.top);
        if (RT.x != LT.x)
            TileHorz(mask, {LT.x, 0, RT.x, CR.top}, strips.top, {fit.TLT.x, 0, fit.TRT.x, CR.top});
        StretchCopy(mask, {0, 0, LT.x, CR.top}, strips.top, {0, 0, LT.x, CR.top});
        StretchCopy(mask, {RT.x, 0, mw, CR.top}, strips.top, {fit.TRT.x, 0, W, CR.top});
    }
    const int b = mh - CR.bottom;
    if (W >= 1 && b >= 1) {
        strips.bottom.setSize(W, b);
        TileHorz(mask, {LB.x, CR.bottom, RB.x, mh}, strips.bottom, {fit.TLB.x, 0, fit.TRB.x, b});
        StretchCopy(mask, {0, CR.bottom, LB.x, mh}, strips.bottom, {0, 0, LB.x, b});
        StretchCopy(mask, {RB.x, CR.bottom, mw, mh}, strips.bottom, {fit.TRB.x, 0, W, b});
    }
}

} // namespace skin
