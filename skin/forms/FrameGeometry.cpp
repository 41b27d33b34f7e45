/*
 * Fits the layout of a skin's frame picture to a window size. The growth over the picture, dx and
 * dy, is added to whatever belongs to the right or bottom edge, while the left and top stay put.
 * CalcFrameGeometry does this for the named points and rectangles; MapSkinRectToFrame takes its
 * result and places any other rectangle of the picture by the same growth.
 */
#include "FrameGeometry.h"

#include "skin/draw/SkinRects.h"

namespace skin {

namespace {

Point moved(Point p, int dx, int dy) {
    return {p.x + dx, p.y + dy};
}

// Keeps the top left corner; negative amounts shrink the rectangle.
Rect grown(const Rect& r, int dx, int dy) {
    return {r.left, r.top, r.right + dx, r.bottom + dy};
}

} // namespace

TskFrameGeometry CalcFrameGeometry(const SkinContent& s, int frameWidth, int frameHeight) {
    const int pw = s.Picture.width();
    // Negative for a window smaller than the picture. A 200 x 150 picture in a 300 x 250 window
    // gives 100 and 100, so a right top point of 180, 30 goes to 280, 30.
    const int dx = frameWidth - pw, dy = frameHeight - s.Picture.height();
    TskFrameGeometry g;
    g.NewLeftTop = s.lefttoppoint;
    g.NewRightTop = moved(s.righttoppoint, dx, 0);
    g.NewLeftBottom = moved(s.leftbottompoint, 0, dy);
    g.NewRightBottom = moved(s.rightbottompoint, dx, dy);
    g.NewClientRect = grown(s.clientrect, dx, dy);
    // An empty rectangle stays as it is, since widening could make it look present.
    g.NewCaptionRect = IsEmptyRect(s.captionrect) ? s.captionrect : grown(s.captionrect, dx, 0);
    g.NewButtonsRect = s.buttonsrect;
    if (!IsEmptyRect(s.buttonsrect) && s.buttonsrect.left > pw / 2)
        g.NewButtonsRect = s.buttonsrect.translated(dx, 0);
    g.ButtonsInLeft = s.buttonsinleft;
    g.ButtonsOffset = s.buttonsoffset;
    g.HitLeftTop = s.hittestlefttoppoint;
    g.HitRightTop = moved(s.hittestrighttoppoint, dx, 0);
    g.HitLeftBottom = moved(s.hittestleftbottompoint, 0, dy);
    g.HitRightBottom = moved(s.hittestrightbottompoint, dx, dy);
    g.NewMaskRectArea = grown(s.maskrectarea, dx, dy);
    return g;
}

Rect MapSkinRectToFrame(const SkinContent& s, const TskFrameGeometry& g, const Rect& r) {
    const int pw = s.Picture.width(), ph = s.Picture.height();
    const Point LT = s.lefttoppoint, RT = s.righttoppoint, LB = s.leftbottompoint, RB = s.rightbottompoint;
    const Rect TL{0, 0, LT.x, LT.y}, BL{0, LB.y, LB.x, ph}, TR{RT.x, 0, pw, RT.y}, BR{RB.x, RB.y, pw, ph};
    const int dx = g.NewRightBottom.x - RB.x, dy = g.NewRightBottom.y - RB.y;
    const Point A = r.topLeft(), B = r.bottomRight();

    auto whollyIn = [&](const Rect& area) { return PointInsideRect(area, A) && PointInsideRect(area, B); };
    // A rectangle within one corner only moves and keeps its size, so these tests come before the
    // stretching ones.
    if (whollyIn(TL)) return r;
    if (whollyIn(TR)) return r.translated(dx, 0);
    if (whollyIn(BL)) return r.translated(0, dy);
    if (whollyIn(BR)) return r.translated(dx, dy);

    auto in = [](const Rect& area, Point p) { return area.contains(p); };
    // Spanning two corners stretches it: with dx = 100, one from x = 5 in the left top to 190 in
    // the right top ends at 290. One that fits no case is returned unchanged.
    if (in(TL, A) && in(BR, B)) return grown(r, dx, dy);
    if (in(TL, A) && in(TR, B)) return grown(r, dx, 0);
    if (in(BL, A) && in(BR, B)) return grown(r, dx, 0).translated(0, dy);
    if (in(TL, A) && in(BL, B)) return grown(r, 0, dy);
    if (in(TR, A) && in(BR, B)) return grown(r.translated(dx, 0), 0, dy);
    return r;
}

TskFrameLook FrameLookOf(const SkinContent& s) {
    return {s.lefttoppoint, s.righttoppoint, s.leftbottompoint, s.rightbottompoint, s.clientrect};
}

TskFrameFit FrameFitOf(const SkinContent& s, int frameWidth, int frameHeight) {
    return FitFrameLook(FrameLookOf(s), s.Picture.width(), s.Picture.height(), frameWidth, frameHeight);
}

} // namespace skin
