/*
 * Draws the caption of a skinned frame: background, an optional frame around the text, and the
 * text with its light and shadow. Draw picks one way by state: a frame of the activation
 * animation, a morph between the inactive and active pictures, text alone, or a still picture. All
 * but the text-alone way build a caption-sized bitmap with CaptionImage, write on it with DrawText
 * and copy it to the surface. StepAnimation moves FrameIndex towards the end that Active asks for,
 * and Draw reads it.
 */
#include "FrameObjects.h"

#include "TskSkinForm.h"

#include "skin/draw/EffectMaps.h"
#include "skin/draw/ImageBuilders.h"
#include "skin/draw/PixelCopy.h"
#include "skin/draw/SkinRects.h"
#include "skin/draw/SkinText.h"

#include "platform/gfx/TextRender.h"

#include <algorithm>

namespace skin {

using platform::gfx::Color;
using platform::gfx::Font;

TskSkinCaptionObject::TskSkinCaptionObject(TskSkinForm& parent, const TskDataSkinCaption* d)
    : TskActiveSkinObject(parent, d), Description(*d) {
    TextRect = d->textrect;
    FrameRect = LookInPicture(ActivePicture, d->framerect);
    ActiveFrameRect = LookInPicture(ActivePicture, d->activeframerect);
    AnimateSkinRect = LookInPicture(ActivePicture, d->animateskinrect);
}

bool TskSkinCaptionObject::CanAnimate() const {
    // The frame count must be above zero also because Draw divides the strip by it.
    return SkinEffectsOn(Parent.SkinData()) && !IsEmptyRect(AnimateSkinRect) && Description.framecount > 0;
}

bool TskSkinCaptionObject::StepAnimation() {
    if (!CanAnimate()) return false;
    // The time is not reset when a run ends, so the next change of Active moves the first frame
    // without waiting.
    if (FrameTime < Description.animateinterval) {
        FrameTime += 25;
        return true;
    }
    // The index runs from 0 to framecount + 1, and both ends lie outside the strip, where Draw
    // shows the still looks. With 3 frames, activation goes 0, 1, 2, 3, 4 and the next due call
    // returns false; deactivation goes back down to 0.
    if (Active && FrameIndex <= Description.framecount)
        ++FrameIndex;
    else if (!Active && FrameIndex > 0)
        --FrameIndex;
    else
        return false;
    DrawObject();
    FrameTime = 25;
    return true;
}

void TskSkinCaptionObject::MouseEnter() {
    MouseOver = true;
    Parent.DoMouseEnter(IDName);
}

void TskSkinCaptionObject::MouseLeave() {
    MouseOver = false;
    Parent.DoMouseLeave(IDName);
}

std::string TskSkinCaptionObject::CaptionText() const {
    return Parent.CaptionText();
}

Rect TskSkinCaptionObject::TextArea() const {
    Rect t = TextRect;
    if (IsEmptyRect(t)) return t;
    // The text area widens with the caption, then gives up the frame's borders. A TextRect from 10
    // to 110 in a caption grown by 50 reaches 160; a frame 40 wide with its text from 8 to 30
    // leaves 18 to 150.
    t.right += ObjectRect.width() - SkinRect.width();
    if (!IsEmptyRect(FrameRect)) {
        const Rect& ft = Description.frametextrect;
        t.left += ft.left;
        t.top += ft.top;
        t.right -= FrameRect.width() - ft.right;
    }
    return t;
}

Font TskSkinCaptionObject::CaptionFont(Color color) const {
    Font font;
    font.name = Description.fontname;
    font.height = Description.fontheight;
    font.style = Description.fontstyle;
    font.color = color;
    TskSkinData* skin = Parent.SkinData();
    // A skin with string resources gets the GB2312 charset; otherwise the charset follows the
    // form's default caption font.
    font.charset =
        skin && skin->ResourceStrData() ? platform::gfx::kGb2312Charset : Parent.DefCaptionFont().charset;
    return font;
}

Bitmap TskSkinCaptionObject::CaptionImage(const Rect& rect, const Bitmap* picture) const {
    const int w = ObjectRect.width(), h = ObjectRect.height();
    Bitmap image(w, h);
    if (!picture || IsEmptyRect(rect)) return image;
    TskSkinData* skin = Parent.SkinData();
    // The parts of the caption that reach into the frame's corners are handed over as end widths.
    // A caption from 5 to 195 with corner points at 20 and 180 gives 15 on both sides; with
    // neither, the whole picture is stretched.
    const int l = std::max(0, skin->lefttoppoint.x - SkinRect.left);
    const int r = std::max(0, SkinRect.right - skin->righttoppoint.x);
    if (l > 0 || r > 0)
        BuildHorzSkinStrip(l, r, image, *picture, rect, w, Description.stretcheffect);
    else
        StretchCopy(*picture, rect, image, image.rect());
    return image;
}

void TskSkinCaptionObject::DrawText(Bitmap& target, int ox, int oy, bool activeColours, Color color) const {
    const Rect t = TextArea();
    std::u16string text = platform::gfx::gbkToWide(CaptionText());
    if (text.empty() || IsEmptyRect(TextRect)) return;
    Font font = CaptionFont(color);
    // The text is shortened before it is measured, so the position and the frame width below fit
    // what is really drawn.
    ShortenWideTextToWidth(font, text, t.width());
    const int tw = MeasureWideTextWidth(font, text), th = MeasureWideTextHeight(font, text);
    int y = t.top + t.height() / 2 - th / 2;
    int x = Description.alignment == taLeftJustify    ? t.left
            : Description.alignment == taRightJustify ? t.right - tw
                                                      : t.left + t.width() / 2 - tw / 2;
    x += ox;
    y += oy;

    if (!IsEmptyRect(FrameRect) && ActivePicture) {
        const Rect& ft = Description.frametextrect;
        const Rect& source = activeColours && !IsEmptyRect(ActiveFrameRect) ? ActiveFrameRect : FrameRect;
        const int offset = Parent.SkinData()->buttonsoffset;
        // A full frame spans the caption less the button offset on both sides, and is left out
        // when that offset is not positive. Otherwise the frame grows with the text: 40 wide with
        // a text part of 22, it becomes 118 for a text of 100.
        const int width = Description.fullframe ? (offset > 0 ? ObjectRect.width() - 2 * offset : 0)
                                                : FrameRect.width() + tw - ft.width();
        if (width > 0) {
            Bitmap strip;
            BuildHorzSkinStrip(Description.frameleftoffset, Description.framerightoffset, strip,
                               *ActivePicture, source, width, false);
            // Shifting back by the frame's own text origin makes the text fall inside its text
            // part.
            const Point at =
                Description.fullframe ? Point{ox + offset, y - ft.top} : Point{x - ft.left, y - ft.top};
            StretchCopy(strip, strip.rect(), target,
                        Rect::fromSize(at.x, at.y, strip.width(), strip.height()));
        }
    }
    auto textAt = [&](int tx, int ty, Color c) {
        font.color = c;
        Rect r = Rect::fromSize(tx, ty, tw, th);
        DrawSkinText(target, font, text, r, DT_VCENTER);
    };
    // Light and shadow lie one pixel up-left and down-right, and go first so that the text covers
    // them.
    if (Description.light)
        textAt(x - 1, y - 1, activeColours ? Description.activelightcolor : Description.lightcolor);
    if (Description.shadow)
        textAt(x + 1, y + 1, activeColours ? Description.activeshadowcolor : Description.shadowcolor);
    textAt(x, y, color);
}

void TskSkinCaptionObject::ApplyInactiveEffect(Bitmap& image) const {
    TskSkinData* skin = Parent.SkinData();
    if (Active || !skin->autorenderinginactiveimage) return;
    TskEffectBmp effect(image);
    // The namespace is needed: the member of the same name would hide the free function.
    skin::ApplyInactiveEffect(effect, skin->inactiveeffect);
    effect.Draw(image, 0, 0);
}

void TskSkinCaptionObject::Draw(FrameSurface& surface, bool) {
    const Rect at = surface.toSurface(ObjectRect);
    auto put = [&](const Bitmap& image) { StretchCopy(image, image.rect(), surface.bitmap, at); };
    const int fontColor = Description.fontcolor, activeFontColor = Description.activefontcolor;
    auto imageOf = [&](const Rect& rect, const Bitmap* picture, bool active) {
        Bitmap image = CaptionImage(rect, picture);
        DrawText(image, 0, 0, active, active ? activeFontColor : fontColor);
        return image;
    };

    if (CanAnimate() && FrameIndex >= 1 && FrameIndex <= Description.framecount) {
        const int k = FrameIndex, n = Description.framecount;
        const Rect& a = AnimateSkinRect;
        Rect frame;
        // A strip taller than the caption holds its frames one below the other, otherwise side by
        // side. With 3 frames in a height of 60, frame 2 starts 20 below the top.
        if (a.height() > SkinRect.height()) {
            const int fh = a.height() / n;
            frame = Rect::fromSize(a.left, a.top + fh * (k - 1), a.width(), fh);
        } else {
            const int fw = a.width() / n;
            frame = Rect::fromSize(a.left + fw * (k - 1), a.top, fw, a.height());
        }
        Bitmap image = CaptionImage(frame, ActivePicture);
        // During the run the text keeps the colours of the state being left; the new ones come
        // with the still picture at its end.
        DrawText(image, 0, 0, !Active, Active ? fontColor : activeFontColor);
        put(image);
    } else if (CanMorph() && MorphUnderWay()) {
        Bitmap normal = imageOf(SkinRect, Picture, false);
        TskEffectBmp image(normal);
        MorphByKind(image, TskEffectBmp(imageOf(ActiveSkinRect, ActivePicture, true)), MorphFactor,
                    MorphKind);
        image.Draw(normal, 0, 0);
        // Applied after the blend, so that text and both pictures are toned alike while the
        // caption is inactive.
        ApplyInactiveEffect(normal);
        put(normal);
    } else if (IsEmptyRect(ActiveSkinRect) ||
               (!Active && !CanMorph() && !Description.stretcheffect && !CanAnimate())) {
        // Only text is drawn here, straight onto the surface, so the caption's background must
        // already be there.
        DrawText(surface.bitmap, at.left, at.top, Active, Active ? activeFontColor : fontColor);
    } else if (!Active) {
        Bitmap image = imageOf(SkinRect, Picture, false);
        ApplyInactiveEffect(image);
        put(image);
    } else {
        put(imageOf(ActiveSkinRect, ActivePicture, true));
    }
}

} // namespace skin
