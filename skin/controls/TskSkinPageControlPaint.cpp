// How the skinned page control paints: the page frame, the tab row (a
// strip of its own in the skin's look), and each tab built lengthwise,
// then mirrored or turned to its row.

#include "HotLook.h"
#include "TskSkinPageControl.h"

#include "skin/draw/EffectBmp.h"
#include "skin/draw/FrameImages.h"
#include "skin/draw/ImageBuilders.h"
#include "skin/draw/SkinText.h"
#include "skin/window/ParentBackground.h"

#include "platform/controls/ImageList.h"
#include "platform/gfx/TextRender.h"
#include "platform/ui/Canvas.h"

using namespace platform::ui;
using platform::controls::TabPosition;
using platform::gfx::Bitmap;

namespace skin {

namespace {

// In these rows a tab's length runs down its rectangle, so DrawTab swaps width and height and
// turns the finished image.
bool isVertical(TabPosition position) {
    return position == TabPosition::Left || position == TabPosition::Right;
}

Bitmap toBitmap(const TskEffectBmp& effect) {
    Bitmap b(effect.Width(), effect.Height());
    effect.Draw(b, 0, 0);
    return b;
}

} // namespace

// Without pages the base class paints alone. Otherwise the page frame goes first and the tabs
// after it, so that the active tab can cover the frame's edge.
void TskSkinPageControl::paint(Canvas& canvas) {
    if (width() <= 0 || height() <= 0) return;
    // Comes before the first look at SkinIndex, since both the choice of look and the copied
    // rectangles used below depend on it.
    LoadSkinParams();
    if (pageCount() == 0) {
        PageControl::paint(canvas);
        return;
    }
    canvas.save();
    const Rect display = displayRect();
    if (SkinIndex == -1) {
        paintDefaultFrame(canvas);
        const int active = tabIndex();
        // The loop counts visible tabs, while DrawTab wants a page index. With page 1 of three
        // hidden, visible tab 1 is page 2. The active and hot tests compare visible indexes.
        for (int i = 0, count = visibleTabCount(); i < count; ++i)
            DrawTab(pageOfTab(i)->pageIndex(), GetTabRect(i), i == active, i == hotTab_, canvas);
    } else {
        // The frame is the page area grown by the skin's margins: a display left of 10 with a
        // margin of 4 puts the frame's left edge at 6. What lies outside the frame on the tab side
        // is the tab row.
        const Rect m = skinMargins();
        const Rect frame{display.left - m.left, display.top - m.top, display.right + m.right,
                         display.bottom + m.bottom};
        paintSkinFrame(canvas, frame);
        paintSkinTabs(canvas, frame);
    }
    canvas.restore();
}

void TskSkinPageControl::paintDefaultFrame(Canvas& canvas) {
    canvas.fillRect(clientRect(), platform::gfx::clBtnFace);
    // One pixel outside the page area, so the line is not hidden under the page.
    canvas.frameRect(displayRect().inflated(1, 1), platform::gfx::clBtnShadow);
}

void TskSkinPageControl::paintSkinFrame(Canvas& canvas, const Rect& frame) {
    if (!Picture || frame.isEmpty()) return;
    const TskFrameLook look{LTPoint, RTPoint, LBPoint, RBPoint, ClRect};
    // The fit is worked out for the frame's size, not the control's, because the tab row is no
    // part of the frame picture.
    const TskFrameFit fit =
        FitFrameLook(look, SkinRect.width(), SkinRect.height(), frame.width(), frame.height());
    TskFramePieces pieces;
    BuildSkinFrameImageEx(look, {}, SkinRect, *Picture, fit, pieces);
    auto draw = [&](int x, int y, const Bitmap& piece) {
        if (!piece.isEmpty()) canvas.draw(x, y, piece);
    };
    // The side pieces start below the top piece. The right and bottom pieces are placed back from
    // the far edges by their own size: with frame.right at 200, a right piece 6 wide is drawn at
    // 194.
    const int topHeight = pieces.top.height();
    draw(frame.left, frame.top, pieces.top);
    draw(frame.left, frame.top + topHeight, pieces.left);
    draw(frame.right - pieces.right.width(), frame.top + topHeight, pieces.right);
    draw(frame.left, frame.bottom - pieces.bottom.height(), pieces.bottom);
}

// Builds the whole row in a bitmap of its own and copies it out once, then draws the active tab
// again straight on the control.
void TskSkinPageControl::paintSkinTabs(Canvas& canvas, const Rect& frame) {
    const int W = width(), H = height();
    Rect place;
    switch (tabPosition()) {
    case TabPosition::Top:
        // The row takes everything between the control's edge and the frame. With frame.top at 24
        // and a width of 300 it is 300 by 24.
        place = {0, 0, W, frame.top};
        break;
    case TabPosition::Bottom:
        place = {0, frame.bottom, W, H};
        break;
    case TabPosition::Left:
        place = {0, 0, frame.left, H};
        break;
    case TabPosition::Right:
        place = {frame.right, 0, W, H};
        break;
    }
    // A frame the skin pushes past the control leaves no more row than the control shows.
    place = place.intersected({0, 0, W, H});
    const int activeTab = tabIndex();
    if (!place.isEmpty()) {
        Bitmap strip(place.width(), place.height());
        {
            Canvas stripCanvas(strip);
            if (tabsBGTransparent_)
                PaintParentBackgroundAt(this, place, stripCanvas);
            else if (Picture)
                // An empty tab-row piece tiles nothing.
                TileBoth(*Picture, TabsBGRect, strip, strip.rect());
            // GetTabRect answers in the control's coordinates, so each rectangle is moved to the
            // strip's origin. In a bottom row starting at 180, a tab whose top is 182 is drawn at
            // 2.
            for (int i = 0, count = visibleTabCount(); i < count; ++i)
                DrawTab(pageOfTab(i)->pageIndex(), GetTabRect(i).translated(-place.left, -place.top),
                        i == activeTab, i == hotTab_, stripCanvas);
        }
        // Whatever part of a tab reaches beyond the row is cut off by the strip's bounds; the
        // active tab gets that part back from the second drawing below.
        canvas.draw(place.left, place.top, strip);
    }
    // Over the frame's edge, when the row holds it.
    if (activeTab >= 0) DrawTab(activePageIndex(), GetTabRect(activeTab), true, activeTab == hotTab_, canvas);
}

// The charset is replaced in either look. With a skin, UseSkinFont decides about name, style and
// height only; the colour comes from the skin regardless.
platform::gfx::Font TskSkinPageControl::tabFont(bool active, bool hot) const {
    platform::gfx::Font f = font();
    f.charset = resourceCharset();
    if (SkinIndex == -1) return f;
    if (UseSkinFont) {
        f.name = FontName;
        f.style = FontStyle;
        f.height = FontHeight;
    }
    // The hot colour is for inactive tabs only. An active tab under the mouse keeps its active or
    // focused colour.
    f.color = hot && !active        ? MouseInFontColor
              : active && focused() ? FocusFontColor
              : active              ? ActiveFontColor
                                    : FontColor;
    return f;
}

// Makes the tab's background lying lengthwise, whatever the row; DrawTab turns it for the side
// rows. With no picture or an empty skin piece the new bitmap is returned with nothing drawn on
// it.
Bitmap TskSkinPageControl::tabFace(int length, int thickness, bool active, bool hot) {
    Bitmap face(length, thickness);
    if (SkinIndex == -1) {
        Canvas c(face);
        if (active) {
            c.fillRect(face.rect(), focused() ? kHotDownFill : kHotFill);
            c.frameRect(face.rect(), platform::gfx::clNavy);
        } else {
            c.fillRect(face.rect(), hot ? kHotFill : platform::gfx::clBtnFace);
        }
        return face;
    }
    if (!Picture) return face;
    // A skin without a hot piece shows its normal tab under the mouse. The focused and active
    // pieces have no such fallback.
    const Rect& look = hot && !active && !MouseInTabRect.isEmpty() ? MouseInTabRect
                       : active && focused()                       ? FocusTabRect
                       : active                                    ? ActiveTabRect
                                                                   : TabRect;
    if (look.isEmpty()) return face;
    Bitmap strip;
    // The strip is built for the wanted length; the copy after it stretches the result to the
    // face's thickness.
    BuildHorzSkinStrip(TabLeftOffset, TabRightOffset, strip, *Picture, look, length, TabStretchEffect);
    StretchCopy(strip, strip.rect(), face, face.rect());
    // Mirrored before the caption is drawn, so the text in a bottom row stays upright.
    if (tabPosition() == TabPosition::Bottom) {
        TskEffectBmp flipped(length, thickness);
        TskEffectBmp(face).FlipVertTo(flipped);
        face = toBitmap(flipped);
    }
    return face;
}

// Draws on the lengthwise image, so in a side row the caption and icon are turned together with
// the tab.
void TskSkinPageControl::drawTabCaption(Bitmap& image, int pageIndex, const platform::gfx::Font& f) {
    const platform::controls::TabSheet* sheet = page(pageIndex);
    const std::u16string text = platform::gfx::gbkToWide(sheet->caption());
    const int W = image.width(), H = image.height();
    platform::controls::ImageList* list = images();
    if (!list) {
        Rect r = image.rect();
        DrawSkinText(image, f, text, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    const int tw = MeasureWideTextWidth(f, text) + 2, th = MeasureWideTextHeight(f, text);
    // Centres icon, a gap of 2 and text as one block. For a tab 100 wide, an icon of 16 and tw of
    // 40, the block is 58 wide: x0 is 50 - 29 = 21 and the text starts at 39.
    const int x0 = W / 2 - (tw + list->width() + 2) / 2;
    {
        Canvas c(image);
        list->draw(c, x0, H / 2 - list->height() / 2, sheet->imageIndex(), sheet->enabled());
    }
    // The rectangle is already centred by the measured text height, so the drawing flags leave out
    // vertical centring.
    Rect r = Rect::fromSize(x0 + list->width() + 2, H / 2 - th / 2, tw, th);
    DrawSkinText(image, f, text, r, DT_CENTER | DT_SINGLELINE);
}

// Draws in a fixed order: face, focus rectangle, caption, then the turn. A side tab 24 wide and 80
// high is made as an 80 by 24 image and turned into 24 by 80.
void TskSkinPageControl::DrawTab(int pageIndex, const Rect& rect, bool active, bool hot, Canvas& canvas) {
    if (pageIndex < 0 || pageIndex >= pageCount()) return;
    const bool vertical = isVertical(tabPosition());
    const int length = vertical ? rect.height() : rect.width();
    const int thickness = vertical ? rect.width() : rect.height();
    if (length <= 0 || thickness <= 0) return;
    Bitmap image = tabFace(length, thickness, active, hot);
    if (SkinIndex != -1 && ShowFocus && focused() && active) {
        // The offsets shrink the rectangle along the lengthwise tab, so in a side row FocusOffsetX
        // ends up acting vertically.
        Canvas c(image);
        c.drawFocusRect(image.rect().inflated(-FocusOffsetX, -FocusOffsetY));
    }
    drawTabCaption(image, pageIndex, tabFont(active, hot));
    if (vertical) {
        // The target has the sides swapped, which makes it match the tab's rectangle again.
        TskEffectBmp turned(thickness, length);
        const TskEffectBmp source(image);
        if (tabPosition() == TabPosition::Left)
            source.RotateLeftTo(turned);
        else
            source.RotateRightTo(turned);
        image = toBitmap(turned);
    }
    canvas.draw(rect.left, rect.top, image);
}

} // namespace skin
