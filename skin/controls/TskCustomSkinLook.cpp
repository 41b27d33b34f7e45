/*
 * Fits a control to a skin picture and draws it at that size. LoadCustomParams copies the
 * description and derives the resize mode from its corner points; CalcSize turns a wanted size
 * into an allowed one and refreshes the Cur corners and client rectangle. Painting and mask
 * building in mode 1 read those Cur values, so CalcSize has to run after a size change and before
 * them. A SkinIndex of -1 stands for no skin, where the default sizes, font and button face apply.
 */
#include "TskCustomSkinLook.h"

#include "skin/draw/FrameImages.h"
#include "skin/draw/ImageBuilders.h"
#include "skin/draw/MaskRegion.h"
#include "skin/draw/Pen.h"
#include "skin/draw/PixelCopy.h"
#include "skin/draw/SkinRects.h"

namespace skin {

namespace gfx = platform::gfx;

// The font fields are set directly, so FontChanged and a repaint are not triggered during
// construction.
TskCustomSkinLook::TskCustomSkinLook(platform::ui::Control& self, TskSkinDataUser& user)
    : self_(self), user_(user) {
    defaultFont_.name = "Arial";
    defaultFont_.height = 14;
}

// The value is kept even while a skin is active, and ApplySkinSize uses it once there is none.
// Zero or less leaves the width alone.
void TskCustomSkinLook::SetDefaultWidth(int width) {
    defaultWidth_ = width;
    if (user_.SkinIndex == -1 && width > 0) self_.setWidth(width);
}

void TskCustomSkinLook::SetDefaultHeight(int height) {
    defaultHeight_ = height;
    if (user_.SkinIndex == -1 && height > 0) self_.setHeight(height);
}

void TskCustomSkinLook::SetDefaultFont(const gfx::Font& font) {
    defaultFont_ = font;
    FontChanged();
    if (user_.SkinIndex == -1) self_.invalidate();
}

// Order decides: a right bottom corner with both coordinates set means free sizing (1), else a
// right top corner means width only (2), else a left bottom corner means height only (3). With
// none of them the size is fixed (0), and an empty picture rectangle gives -1. Corners (90,0)
// right top and (0,0) right bottom give 2.
int TskCustomSkinLook::GetResizeMode() const {
    if (SkinPictureRect.isEmpty()) return -1;
    if (CornerRightBottom.x != 0 && CornerRightBottom.y != 0) return 1;
    if (CornerRightTop.x != 0 || CornerRightTop.y != 0) return 2;
    if (CornerLeftBottom.x != 0 || CornerLeftBottom.y != 0) return 3;
    return 0;
}

// Width and height go in as wished and come out as allowed. In mode 1 a 100x30 skin asked for
// 150x40 has dW 50 and dH 10, so a right bottom corner at (90,25) lands at (140,35). Mode -1
// changes nothing.
void TskCustomSkinLook::CalcSize(int& width, int& height) {
    const int SW = SkinWidth(), SH = SkinHeight();
    switch (SkinResizeMode) {
    case 0:
        if (user_.SkinIndex != -1) {
            width = SW;
            height = SH;
            CurClientRect = SkinClientRect;
        }
        return;
    case 1:
    case 2:
    case 3:
        break;
    default:
        return;
    }
    const int dW = width - SW, dH = height - SH;
    CurCornerLeftTop = CornerLeftTop;
    // Only the right and bottom edges move below, which keeps the borders as thick as in the skin.
    CurClientRect = SkinClientRect;
    if (SkinResizeMode == 1) {
        CurCornerRightTop = CornerRightTop + Point{dW, 0};
        CurCornerLeftBottom = CornerLeftBottom + Point{0, dH};
        CurCornerRightBottom = CornerRightBottom + Point{dW, dH};
        CurClientRect.right += dW;
        CurClientRect.bottom += dH;
    } else if (SkinResizeMode == 2) {
        // Only the width is free here, so the caller gets the skin's height back whatever it asked
        // for.
        height = SH;
        CurCornerRightTop = CornerRightTop + Point{dW, 0};
        CurClientRect.right += dW;
    } else {
        width = SW;
        CurCornerLeftBottom = CornerLeftBottom + Point{0, dH};
        CurClientRect.bottom += dH;
    }
}

namespace {

// Both corners within the area, edges included.
bool holds(const Rect& area, Point p) {
    return PointInsideRect(area, p);
}

} // namespace

// Carries a rectangle from skin coordinates to the control's present size, which it reads from the
// control and not from the Cur corners. Parts in a corner move with it, and parts spanning two
// corners stretch between them.
Rect TskCustomSkinLook::MapSkinRect(const Rect& r) const {
    const int SW = SkinWidth(), SH = SkinHeight();
    const int dW = self_.width() - SW, dH = self_.height() - SH;
    Rect m = r;
    const Point tl = r.topLeft(), br = r.bottomRight();
    switch (SkinResizeMode) {
    case 1: {
        const Rect LT{0, 0, CornerLeftTop.x, CornerLeftTop.y};
        const Rect LB{0, CornerLeftBottom.y, CornerLeftBottom.x, SH};
        const Rect RT{CornerRightTop.x, 0, SW, CornerRightTop.y};
        const Rect RB{CornerRightBottom.x, CornerRightBottom.y, SW, SH};
        auto inside = [&](const Rect& area) { return holds(area, tl) && holds(area, br); };
        // Nothing to do, as the left top corner never moves. The whole-corner tests come before
        // the spanning ones, and a rectangle that fits no case keeps its skin coordinates.
        if (inside(LT)) {
        } else if (inside(RT)) {
            m = r.translated(dW, 0);
        } else if (inside(LB)) {
            m = r.translated(0, dH);
        } else if (inside(RB)) {
            m = r.translated(dW, dH);
        } else if (holds(LT, tl) && holds(RB, br)) {
            m.right += dW;
            m.bottom += dH;
        } else if (holds(LT, tl) && holds(RT, br)) {
            m.right += dW;
        } else if (holds(LB, tl) && holds(RB, br)) {
            m.right += dW;
            // Shifts m and not r, since m already carries the new right edge.
            m = m.translated(0, dH);
        } else if (holds(LT, tl) && holds(LB, br)) {
            m.bottom += dH;
        } else if (holds(RT, tl) && holds(RB, br)) {
            m = m.translated(dW, 0);
            m.bottom += dH;
        }
        break;
    }
    case 2:
        // With corners at 10 and 90 and dW 50, a rectangle from 5 to 95 stretches to 145, while
        // one from 92 to 98 moves to 142 and 148.
        if (r.left <= CornerLeftTop.x && r.right >= CornerRightTop.x)
            m.right += dW;
        else if (r.left >= CornerRightTop.x)
            m = r.translated(dW, 0);
        break;
    case 3:
        if (r.top <= CornerLeftTop.y && r.bottom >= CornerLeftBottom.y)
            m.bottom += dH;
        else if (r.top >= CornerLeftBottom.y)
            m = r.translated(0, dH);
        break;
    default:
        break;
    }
    return m;
}

void TskCustomSkinLook::PaintSkinPicture(gfx::Bitmap& target, const gfx::Bitmap* picture,
                                         const Rect& source) const {
    // Without a picture the target stays as it was, its size included.
    if (!picture) return;
    const int W = self_.width(), H = self_.height();
    switch (SkinResizeMode) {
    case 0:
        // A fixed look takes the size of its source rectangle, not that of the control.
        target.setSize(source.width(), source.height());
        StretchCopy(*picture, source, target, target.rect());
        break;
    case 1:
        // With PaintInParts set, this mode leaves the target untouched.
        if (PaintInParts) break;
        BuildControlFrameImage(
            {CornerLeftTop, CornerRightTop, CornerLeftBottom, CornerRightBottom, SkinClientRect}, source,
            *picture, target,
            {W, H, CurCornerLeftTop, CurCornerRightTop, CurCornerLeftBottom, CurCornerRightBottom,
             CurClientRect},
            true);
        break;
    case 2:
        // The strip builder takes the widths of the two ends, not corner positions: a right top
        // corner at 90 in a 100 wide skin gives a right end of 10.
        BuildHorzSkinStrip(CornerLeftTop.x, SkinWidth() - CornerRightTop.x, target, *picture, source, W,
                           StretchParts);
        break;
    case 3:
        BuildVertSkinStrip(CornerLeftTop.y, SkinHeight() - CornerLeftBottom.y, target, *picture, source, H,
                           StretchParts);
        break;
    default:
        break;
    }
}

gfx::Region TskCustomSkinLook::BuildMaskShape() {
    if (!SkinMaskPicture) return {};
    int W = self_.width(), H = self_.height();
    // Called to refresh the Cur values; the sizes it may alter are then replaced by the control's
    // real ones, which the region has to match.
    CalcSize(W, H);
    W = self_.width();
    H = self_.height();
    const Point LT = CornerLeftTop;
    std::optional<gfx::Region> shape;
    switch (SkinResizeMode) {
    case 0:
        return BuildMaskRegion(*SkinMaskPicture);
    case 1:
        shape = BuildFrameRegion({LT, CornerRightTop, CornerLeftBottom, CornerRightBottom, SkinClientRect},
                                 {W, H, CurCornerLeftTop, CurCornerRightTop, CurCornerLeftBottom,
                                  CurCornerRightBottom, CurClientRect},
                                 *SkinMaskPicture);
        break;
    case 2: {
        // This mode is chosen without relying on bottom corners, so the top pair stands in for
        // them in both the skin and the control frame.
        const Point right = CornerRightTop + Point{W - SkinWidth(), 0};
        shape = BuildFrameRegion({LT, CornerRightTop, LT, CornerRightTop, SkinClientRect},
                                 {W, H, LT, right, LT, right, CurClientRect}, *SkinMaskPicture);
        break;
    }
    case 3: {
        // As in mode 2, but the left pair stands in for the right corners and only the bottom
        // moves.
        const Point bottom = CornerLeftBottom + Point{0, H - SkinHeight()};
        shape = BuildFrameRegion({LT, LT, CornerLeftBottom, CornerLeftBottom, SkinClientRect},
                                 {W, H, LT, LT, bottom, bottom, CurClientRect}, *SkinMaskPicture);
        break;
    }
    default:
        break;
    }
    return shape.value_or(gfx::Region{});
}

void TskCustomSkinLook::LoadCustomParams(bool withMask) {
    const auto* d = user_.Description<TskDataSkinCustomControl>();
    if (!d) {
        // A description of another class counts as none: its stale copies
        // would size the control to nothing.
        user_.SkinIndex = -1;
        ClearCustomParams();
        return;
    }
    CornerLeftTop = d->lefttoppoint;
    CornerRightTop = d->righttoppoint;
    CornerLeftBottom = d->leftbottompoint;
    CornerRightBottom = d->rightbottompoint;
    SkinPictureRect = d->skinrect;
    StretchParts = d->stretcheffect;
    SkinClientRect = d->clientrect;
    // The pictures are borrowed: ClearCustomParams drops the pointers without freeing them.
    SkinPicture = user_.SkinData()->ActivePicture(d->pictureindex);
    SkinMaskPicture = withMask ? user_.SkinData()->ActivePicture(d->maskpictureindex) : nullptr;
    // Comes last because GetResizeMode reads the corners and picture rectangle just copied.
    SkinResizeMode = GetResizeMode();
}

void TskCustomSkinLook::ClearCustomParams() {
    CornerLeftTop = CornerRightTop = CornerLeftBottom = CornerRightBottom = {};
    CurCornerLeftTop = CurCornerRightTop = CurCornerLeftBottom = CurCornerRightBottom = {};
    SkinPictureRect = SkinClientRect = CurClientRect = {};
    StretchParts = false;
    SkinPicture = SkinMaskPicture = nullptr;
    // With mode -1, CalcSize, MapSkinRect and PaintSkinPicture leave their input unchanged.
    SkinResizeMode = -1;
}

// True says that a skin governed a real size change, even when CalcSize left the wished size as it
// was. The parameters load first because that can reset SkinIndex.
bool TskCustomSkinLook::ConstrainSkinnedResize(int& width, int& height) {
    user_.LoadSkinParams();
    const bool skinned = (width != self_.width() || height != self_.height()) && user_.SkinIndex != -1;
    if (skinned) CalcSize(width, height);
    return skinned;
}

void TskCustomSkinLook::PaintDefaultFace(gfx::Bitmap& target) const {
    FillRect(target, self_.clientRect(), gfx::clBtnFace);
}

void TskCustomSkinLook::PaintSkinPictureOrFace(gfx::Bitmap& target) const {
    if (SkinPicture)
        PaintSkinPicture(target, SkinPicture, SkinPictureRect);
    else
        PaintDefaultFace(target);
}

// False means the skin forced another size on the control. Without a skin the answer is true, even
// when a default size was just set.
bool TskCustomSkinLook::ApplySkinSize() {
    user_.LoadSkinParams();
    if (user_.SkinIndex == -1) {
        if (defaultWidth_ > 0) self_.setWidth(defaultWidth_);
        if (defaultHeight_ > 0) self_.setHeight(defaultHeight_);
        return true;
    }
    int W = self_.width(), H = self_.height();
    CalcSize(W, H);
    // Compared before the setters run, since afterwards the sizes could match and hide the change.
    const bool unchanged = W == self_.width() && H == self_.height();
    if (W != self_.width()) self_.setWidth(W);
    if (H != self_.height()) self_.setHeight(H);
    return unchanged;
}

} // namespace skin
