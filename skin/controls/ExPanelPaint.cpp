// The looks of the expandable panel: the caption bar with its two buttons,
// unrolled, rolled upward and rolled sideways with the caption turned, in
// the default look and from the skin.

#include "SkinFont.h"
#include "TskButtonCore.h"
#include "TskSkinExPanel.h"

#include "skin/draw/Glyphs.h"
#include "skin/draw/ImageBuilders.h"
#include "skin/draw/Pen.h"
#include "skin/draw/SkinText.h"

#include "platform/gfx/TextRender.h"
#include "platform/ui/Canvas.h"

namespace skin {

namespace gfx = platform::gfx;
using gfx::Bitmap;

namespace {

Rect inset(const Rect& r) {
    return {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
}

// A shadow frame, then a light top-left and face bottom-right frame inside it.
Rect twoFrames(Bitmap& image, const Rect& r) {
    // Two one-pixel lines use up two pixels a side, so {0, 0, 200, 20} gives back {2, 2, 198, 18}.
    DrawRectangle(image, r, gfx::clBtnShadow);
    const Rect inner = inset(r);
    DrawFrameLines(image, inner, gfx::clBtnHighlight, gfx::clBtnFace);
    return inset(inner);
}

} // namespace

// The default look takes only the charset from the skin data; with a skin, CaptionFont chooses
// from the skin's font settings and DefaultFont().
gfx::Font TskSkinExPanel::captionFont() const {
    if (SkinIndex == -1) {
        gfx::Font font = DefaultFont();
        font.charset = SkinCharset(SkinData(), DefaultFont());
        return font;
    }
    return CaptionFont(UseSkinFont, SkinFontName, SkinFontHeight, SkinFontStyle, SkinFontColor, DefaultFont(),
                       SkinData());
}

// Draws the unskinned panel and, on the way, stores both button rects in buttons_. paintButton
// reads them from there, so they must be set before the calls at the end; an empty rect marks a
// hidden button.
void TskSkinExPanel::PaintDefaultImage(Bitmap& image) {
    const int w = image.width();
    // Square buttons of side b start at 3, just inside the frames: a caption of 20 gives 14, rows
    // 3 to 16, with 3 pixels left below.
    const int cap = defaultCaptionHeight_, b = cap - 6;
    Rect& close = buttons_[kCloseButton].rect;
    Rect& roll = buttons_[kRollButton].rect;
    image.fill(gfx::clBtnFace);
    if (rollState_ && rolledSideways()) {
        twoFrames(image, image.rect());
        close = showCloseButton_ ? Rect{3, 3, b + 3, b + 3} : Rect{};
        const int rollTop = showCloseButton_ ? close.bottom : 3;
        roll = showRollButton_ ? Rect{3, rollTop, b + 3, rollTop + b} : Rect{};
        Rect area = image.rect();
        area.top += close.height() + roll.height() + 2;
        paintTurnedCaption(image, area, 2);
    } else {
        // A panel rolled upward takes this branch too, as only a sideways roll turns the caption.
        DrawRectangle(image, image.rect(), gfx::clBtnShadow);
        const Rect c = twoFrames(image, {0, 0, w, cap});
        close = showCloseButton_ ? Rect{w - b - 2, 3, w - 2, b + 3} : Rect{};
        const int rollRight = showCloseButton_ ? close.left : w - 2;
        roll = showRollButton_ ? Rect{rollRight - b, 3, rollRight, b + 3} : Rect{};
        // Hidden buttons have zero width and free their room. With w 200 and cap 20, close spans
        // 184 to 198, roll 170 to 184, and the caption area ends at 168, two pixels short.
        Rect area{c.left + 2, c.top, c.right - (close.width() + roll.width() + 2), c.bottom};
        paintCaption(image, area, 2);
    }
    paintButton(image, kCloseButton);
    paintButton(image, kRollButton);
}

// The glyph at the area's left, then the caption left-aligned and
// vertically centred (`indent` pixels in).
void TskSkinExPanel::paintCaption(Bitmap& image, Rect area, int indent) {
    if (!glyph_.isEmpty()) {
        // The second glyph is for a disabled panel and is used only with a strip of exactly two;
        // otherwise the first serves both states.
        const int frame = !enabled() && numGlyphs_ == 2 ? 2 : 1;
        DrawStripGlyph(image, area.left, area.top + area.height() / 2 - glyph_.height() / 2, glyph_,
                       numGlyphs_, frame);
        area.left += glyph_.width() + spacing_;
    }
    const gfx::Font font = captionFont();
    const int y = area.top + area.height() / 2 - TextHeight(font) / 2;
    gfx::drawTextLine(image, font, gfx::gbkToWide(caption()), {area.left + indent, y}, area);
}

// The caption turned to read upward from the area's bottom, the glyph below
// it; `glyphGap` more pixels between them and the bottom edge.
void TskSkinExPanel::paintTurnedCaption(Bitmap& image, const Rect& area, int glyphGap) {
    const gfx::Font font = captionFont();
    const int textHeight = TextHeight(font);
    // The text starts at y and runs upward, so y is its lower end.
    int y = area.bottom - glyphGap;
    if (!glyph_.isEmpty()) {
        const int frame = !enabled() && numGlyphs_ == 2 ? 2 : 1;
        DrawStripGlyph(image, area.left + area.width() / 2 - glyph_.width() / 2,
                       area.bottom - glyph_.height() - glyphGap, glyph_, numGlyphs_, frame);
        // With bottom 100, gap 2, glyph height 16 and spacing 2, the glyph covers 82 to 98 and the
        // text starts at 78, four pixels above it.
        y -= glyph_.height() + spacing_ + glyphGap;
    }
    platform::ui::Canvas canvas(image);
    // Clipping keeps a long caption from running up over the space taken by the buttons.
    canvas.intersectClipRect(area);
    canvas.textOutTurned({area.left + area.width() / 2 - textHeight / 2, y}, caption(), font);
}

void TskSkinExPanel::PaintSkinImage(Bitmap& image) {
    // Without a picture the inherited painting takes over, and the buttons are neither placed nor
    // drawn here.
    if (!SkinPicture) {
        TskSkinCustomControl::PaintSkinImage(image);
        return;
    }
    const int w = width();
    if (rollState_ && rolledSideways()) {
        paintSkinSideways(image);
    } else if (rollState_ && rolledUpward()) {
        BuildHorzSkinStrip(SkinRollLeftOffset, SkinRollRightOffset, image, *SkinPicture, SkinRollVSkinRect, w,
                           false);
        Rect t = SkinRollVCaptionRect;
        // The caption rect is measured on the source piece, so its right edge moves by the width
        // the panel has gained: a panel 300 wide from a piece 200 wide adds 100.
        t.right += w - SkinRollVSkinRect.width();
        paintSkinCaptionBar(image, t);
    } else {
        TskSkinCustomControl::PaintSkinImage(image);
        Rect t = SkinCaptionRect;
        t.right += w - SkinWidth();
        paintSkinCaptionBar(image, t);
    }
    paintButton(image, kCloseButton);
    paintButton(image, kRollButton);
}

// The buttons right-aligned at the caption's top, the glyph and the caption before them.
void TskSkinExPanel::paintSkinCaptionBar(Bitmap& image, Rect t) {
    Rect& close = buttons_[kCloseButton].rect;
    Rect& roll = buttons_[kRollButton].rect;
    // t is a copy, so trimming it leaves the skin's caption rect alone. From t.right 290 with
    // buttons 15 wide, close takes 275 to 290, roll 258 to 273, and the caption ends at 258.
    close = showCloseButton_ ? Rect::fromSize(t.right - SkinCloseButtonRect.width(), t.top,
                                              SkinCloseButtonRect.width(), SkinCloseButtonRect.height())
                             : Rect{};
    const int gap = showCloseButton_ ? 2 : 0;
    const int rollRight = showCloseButton_ ? close.left - gap : t.right;
    roll = showRollButton_ ? Rect::fromSize(rollRight - SkinVRollButtonRect.width(), t.top,
                                            SkinVRollButtonRect.width(), SkinVRollButtonRect.height())
                           : Rect{};
    t.right -= close.width() + roll.width() + (showRollButton_ ? gap : 0);
    paintCaption(image, t, 0);
}

void TskSkinExPanel::paintSkinSideways(Bitmap& image) {
    const int h = height();
    BuildVertSkinStrip(SkinRollTopOffset, SkinRollBottomOffset, image, *SkinPicture, SkinRollHSkinRect, h,
                       false);
    Rect t = SkinRollHCaptionRect;
    t.bottom += h - SkinRollHSkinRect.height();
    Rect& close = buttons_[kCloseButton].rect;
    Rect& roll = buttons_[kRollButton].rect;
    close = showCloseButton_
                ? Rect::fromSize(t.left, t.top, SkinCloseButtonRect.width(), SkinCloseButtonRect.height())
                : Rect{};
    const int gap = showCloseButton_ ? 2 : 0;
    const int rollTop = showCloseButton_ ? close.bottom + gap : t.top;
    // The slot has the roll button's size even when the restore button is shown in it; paintButton
    // stretches that piece to fit.
    roll = showRollButton_
               ? Rect::fromSize(t.left, rollTop, SkinHRollButtonRect.width(), SkinHRollButtonRect.height())
               : Rect{};
    t.top += close.height() + roll.height() + (showRollButton_ ? gap : 0);
    paintTurnedCaption(image, t, 0);
}

// A button at its place: the default box with its glyph, or its piece of
// the skin picture for its state.
void TskSkinExPanel::paintButton(Bitmap& image, int index) {
    const CaptionButton& b = buttons_[static_cast<std::size_t>(index)];
    if (b.rect.isEmpty()) return;
    // Dragging the pointer off a pressed button shows it released until the pointer returns.
    const bool down = b.pressed && b.mouseIn;
    // While rolled, the present state decides the direction; while unrolled, rollKind_ tells which
    // way it would go.
    const bool sideways = rollState_ ? rolledSideways() : rollKind_ == rkRollHorizontal;
    if (SkinIndex == -1 || !SkinPicture) {
        PaintDefaultBox(image, b.rect,
                        down        ? TskDefaultBox::Down
                        : b.mouseIn ? TskDefaultBox::Active
                                    : TskDefaultBox::Face);
        // Cutting two pixels off the left and top moves the centre by one: in a box of 14 it goes
        // from 7 to 8.
        const Rect glyph = down ? Rect{b.rect.left + 2, b.rect.top + 2, b.rect.right, b.rect.bottom} : b.rect;
        if (index == kCloseButton) {
            DrawCloseGlyphCentered(image, glyph, gfx::clBlack);
        } else {
            // The arrow points the way the panel will move: left or up to roll, right or down to
            // restore.
            const int arrow = sideways ? (rollState_ ? akRight : akLeft) : (rollState_ ? akDown : akUp);
            DrawArrowMark(image, glyph, arrow, gfx::clBlack);
        }
        return;
    }
    Rect normal, active, pressed;
    if (index == kCloseButton) {
        normal = SkinCloseButtonRect;
        active = SkinCloseButtonActiveRect;
        pressed = SkinCloseButtonDownRect;
    } else if (sideways) {
        normal = rollState_ ? SkinHRestoreButtonRect : SkinHRollButtonRect;
        active = rollState_ ? SkinHRestoreButtonActiveRect : SkinHRollButtonActiveRect;
        pressed = rollState_ ? SkinHRestoreButtonDownRect : SkinHRollButtonDownRect;
    } else {
        normal = rollState_ ? SkinVRestoreButtonRect : SkinVRollButtonRect;
        active = rollState_ ? SkinVRestoreButtonActiveRect : SkinVRollButtonActiveRect;
        pressed = rollState_ ? SkinVRestoreButtonDownRect : SkinVRollButtonDownRect;
    }
    const Rect& source = down ? pressed : b.mouseIn ? active : normal;
    // There is no fallback from an empty piece to the normal one; the image keeps what the panel
    // painted there.
    if (!source.isEmpty()) StretchCopy(*SkinPicture, source, image, b.rect);
}

} // namespace skin
