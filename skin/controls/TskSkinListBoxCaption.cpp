// The list box's caption bar: its look in both styles, and the three
// caption buttons with their auto-repeat.

#include "HotLook.h"
#include "RepeatTimings.h"
#include "TskSkinCustomListBox.h"

#include "skin/draw/Glyphs.h"
#include "skin/draw/PixelCopy.h"
#include "skin/draw/SkinText.h"

#include "platform/gfx/TextRender.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <utility>

using namespace platform::ui;
using platform::controls::TextAlign;
using platform::gfx::Bitmap;
using platform::gfx::Point;
using platform::gfx::Rect;

namespace skin {

void TskSkinCustomListBox::SetCaptionMode(bool captionMode) {
    captionMode_ = captionMode;
    UpdateLayout();
    invalidate();
}

// The height matters only in the default look with the caption on. In the other states it is just
// stored, with no new layout and no repaint.
void TskSkinCustomListBox::SetDefaultCaptionHeight(int height) {
    defaultCaptionHeight_ = height;
    if (SkinIndex != -1 || !captionMode_) return;
    UpdateLayout();
    invalidate();
}

// The default look always has its buttons. A skin counts as having them when the normal piece of
// button 0 or button 1 is not empty; button 2 is not asked. Tracking and pressing stop here when
// the answer is no.
bool TskSkinCustomListBox::hasCaptionButtons() const {
    return SkinIndex == -1 || !SkinCaptionButtons[0][0].isEmpty() || !SkinCaptionButtons[1][0].isEmpty();
}

// Places the three buttons, and with a skin the caption too, for the current size. Painting and
// mouse tracking both call it first, so hits are tested against the rectangles that are drawn.
void TskSkinCustomListBox::calcCaptionRects() {
    const int W = width(), H = height();
    if (SkinIndex == -1) {
        // The buttons run from the right edge inwards, button 0 outermost. With a caption height
        // of 20 and a width of 100, a is 17: button 0 spans x 81 to 98, button 1 64 to 81 and
        // button 2 47 to 64, each from y 2 to 18.
        const int a = std::min(defaultCaptionHeight_ - 3, 17);
        Rect r{W - a - 2, 2, W - 2, a + 1};
        for (CaptionButton& b : CaptionButtons) {
            b.rect = r;
            r = r.translated(-a, 0);
        }
        return;
    }
    // How much larger the control is than the skin's picture; parts tied to the right or bottom
    // edge move by this. A picture 100 wide on a control 160 wide gives a dW of 60.
    const int dW = W - SkinPictureRect.width(), dH = H - SkinPictureRect.height();
    CaptionRect = SkinCaptionRect;
    // A caption that reaches the right corner stretches with the control; a shorter one keeps the
    // width the skin gives it.
    if (CaptionRect.right >= CornerRightTop.x) CaptionRect.right += dW;
    for (int i = 0; i < 3; ++i) {
        Rect r = SkinCaptionButtons[i][0];
        int anchor = CornerRightTop.x;
        // A button lying below the top corner belongs to the bottom edge: it moves down with that
        // edge and is compared with the bottom right corner instead of the top one.
        if (r.top > CornerLeftTop.y) {
            r = r.translated(0, dH);
            anchor = CornerRightBottom.x;
        }
        // Right of the corner point the button keeps its distance to the right edge, otherwise to
        // the left edge.
        if (anchor < r.left) r = r.translated(dW, 0);
        CaptionButtons[i].rect = r;
    }
}

// Draws glyph and text as one block placed by Alignment. The caller gives the vertical centre of
// the glyph, while the text is centred here: in the area with a skin, in the default caption
// height without one.
void TskSkinCustomListBox::paintCaption(Bitmap& image, const Rect& area, platform::gfx::Font f, int glyphY) {
    if (SkinData() && SkinData()->ResourceStrData()) f.charset = SkinData()->ResourceStrData()->CharSet;
    // At least one picture is assumed, so that a NumGlyphs of 0 does not divide by zero.
    const int glyphs = std::max(NumGlyphs, 1);
    const int glyphWidth = Glyph.isEmpty() ? 0 : Glyph.width() / glyphs;
    const int textWidth = TextWidth(f, caption());
    // Spacing counts only when there is a glyph. Text 40 wide, a 16 wide picture and a spacing of
    // 4 make a block of 60; centred in a default area from 0 to 200 it starts at x 70.
    const int block = textWidth + (Glyph.isEmpty() ? 0 : glyphWidth + Spacing);
    const bool skinned = SkinIndex != -1;
    int x = skinned ? area.left + 2 : area.left;
    if (Alignment == TextAlign::Right)
        x = area.right - block - (skinned ? 2 : 0);
    else if (Alignment == TextAlign::Center)
        x = skinned ? area.left + 2 + area.width() / 2 - block / 2 : area.left + area.width() / 2 - block / 2;
    if (!Glyph.isEmpty()) {
        // Only a strip of exactly two pictures has one for the disabled state; other strips show
        // their first picture.
        const int glyph = !enabled() && glyphs == 2 ? 2 : 1;
        DrawStripGlyph(image, x, glyphY - Glyph.height() / 2, Glyph, glyphs, glyph);
        x += glyphWidth + Spacing;
    }
    const int textTop = skinned ? area.top + area.height() / 2 - TextHeight(f) / 2
                                : (defaultCaptionHeight_ - 2) / 2 - TextHeight(f) / 2;
    Rect text{x, textTop, area.right, area.bottom};
    DrawSkinText(image, f, platform::gfx::gbkToWide(caption()), text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
}

void TskSkinCustomListBox::paintCaptionButtons(Bitmap& image) {
    for (int i = 0; i < 3; ++i) {
        const CaptionButton& b = CaptionButtons[i];
        if (b.rect.isEmpty()) continue;
        if (SkinIndex != -1) {
            // The pressed piece shows only while the pointer is over the button, so dragging off a
            // held button draws it normal again. A missing hot or pressed piece falls back to the
            // normal one. That one is stored relative to the skin's picture and must be shifted by
            // its corner; the other two are used as they stand.
            const Rect* pieces = SkinCaptionButtons[i];
            Rect piece = b.Down && b.MouseIn ? pieces[2] : b.MouseIn ? pieces[1] : Rect{};
            if (piece.isEmpty()) piece = pieces[0].translated(SkinPictureRect.left, SkinPictureRect.top);
            if (SkinPicture) StretchCopy(*SkinPicture, piece, image, b.rect);
            continue;
        }
        {
            Canvas canvas(image);
            if (b.MouseIn)
                PaintHotPart(canvas, b.rect, true, b.Down);
            else
                canvas.fillRect(b.rect, platform::gfx::clBtnFace);
        }
        if (i == 2)
            DrawCheckMark(image, b.rect.left + 4, b.rect.top + 4, platform::gfx::clBlack);
        else
            DrawArrowMark(image, b.rect, i == 0 ? akUp : akDown, platform::gfx::clBlack);
    }
}

void TskSkinCustomListBox::PaintDefaultImage(Bitmap& image) {
    TskSkinCustomControl::PaintDefaultImage(image);
    {
        Canvas canvas(image);
        canvas.frameRect(clientRect(), platform::gfx::clBtnShadow);
    }
    if (!captionMode_) return;
    // The rectangles must be current before the button width is read from them below.
    calcCaptionRects();
    const int a = CaptionButtons[0].rect.width();
    // The text area ends just left of the three buttons. At a width of 100 with buttons 17 wide
    // its right edge is 100 - 51 - 3 = 46, and the innermost button starts at 47.
    const Rect area{3, 2, width() - 3 * a - 3, defaultCaptionHeight_ - 2};
    paintCaption(image, area, DefaultCaptionFont, area.top + area.height() / 2 - 1);
    {
        Canvas canvas(image);
        canvas.line({1, defaultCaptionHeight_ - 1}, {width() - 1, defaultCaptionHeight_ - 1},
                    platform::gfx::clBtnShadow);
    }
    paintCaptionButtons(image);
}

void TskSkinCustomListBox::PaintSkinImage(Bitmap& image) {
    TskSkinCustomControl::PaintSkinImage(image);
    if (!captionMode_) return;
    calcCaptionRects();
    // A skin without a caption rectangle gets no text, but its buttons are still painted.
    if (!SkinCaptionRect.isEmpty()) {
        platform::gfx::Font f = DefaultCaptionFont;
        f.name = CaptionFontName;
        f.style = CaptionFontStyle;
        f.height = CaptionFontHeight;
        f.color = CaptionFontColor;
        paintCaption(image, CaptionRect, f, CaptionRect.top + CaptionRect.height() / 2);
    }
    paintCaptionButtons(image);
}

// While one button is held the others cannot be hit: with button 0 pressed, a point over button 1
// gives -1. So a drag across the caption neither lights nor fires a neighbour.
int TskSkinCustomListBox::captionButtonAt(Point p) const {
    for (int i = 0; i < 3; ++i)
        if (CaptionButtons[i].rect.contains(p)) return PressedButton != -1 && PressedButton != i ? -1 : i;
    return -1;
}

void TskSkinCustomListBox::trackCaptionButtons(Point p) {
    if (!hasCaptionButtons()) return;
    calcCaptionRects();
    const int hit = captionButtonAt(p);
    // Nothing is repainted while the pointer stays on the same button or stays off them all.
    if (hit == ActiveButton) return;
    if (ActiveButton != -1) {
        CaptionButtons[ActiveButton].MouseIn = false;
        // Leaving a held button only pauses the repeat: Down and RepeatMode stay, so that coming
        // back can start the timer again below.
        if (CaptionButtons[ActiveButton].Down) killTimer(kCaptionRepeatTimer);
    }
    ActiveButton = hit;
    if (hit != -1) {
        CaptionButtons[hit].MouseIn = true;
        // RepeatMode is 0 for a held button that does not repeat, so returning to it starts no
        // timer.
        if (CaptionButtons[hit].Down && RepeatMode != 0) setTimer(kCaptionRepeatTimer, kRepeatReturnMs);
    }
    invalidate();
}

void TskSkinCustomListBox::captionButtonDown(Point p) {
    // Tracking first brings the rectangles and ActiveButton up to date for this point, even if no
    // mouse move came before the press.
    trackCaptionButtons(p);
    const int hit = captionButtonAt(p);
    if (hit == -1 || !hasCaptionButtons()) return;
    PressedButton = hit;
    CaptionButtons[hit].MouseIn = CaptionButtons[hit].Down = true;
    invalidate();
    // Button 2, and an up or down button with its own handler, act on release only and never
    // repeat.
    const bool ownEvent = (hit == 0 && OnUpButtonClick) || (hit == 1 && OnDownButtonClick) || hit == 2;
    if (ownEvent) return;
    RepeatMode = hit == 0 ? 1 : 2;
    FirstTick = true;
    setTimer(kCaptionRepeatTimer, kRepeatFirstDelayMs);
}

// Works without a selection too: from index -1 a step either way is clamped to 0 and selects the
// first item. For an empty list the upper bound is held at 0, since std::clamp needs ordered
// bounds, and the count check then leaves the selection alone.
void TskSkinCustomListBox::moveSelection(int by) {
    const int index = ItemIndex(), count = listBox_->count();
    // The selection stops at the first and the last item.
    const int next = std::clamp(index + by, 0, std::max(count - 1, 0));
    if (count > 0 && next != index) SetItemIndex(next);
}

void TskSkinCustomListBox::captionRepeatTick() {
    // The first tick only ends the longer wait: it restarts the timer at the repeat interval and
    // moves nothing. Each later tick moves the selection by one item.
    if (FirstTick) {
        FirstTick = false;
        setTimer(kCaptionRepeatTimer, kRepeatIntervalMs);
        return;
    }
    moveSelection(RepeatMode == 1 ? -1 : 1);
}

void TskSkinCustomListBox::stopCaptionRepeat() {
    killTimer(kCaptionRepeatTimer);
    RepeatMode = 0;
    FirstTick = false;
}

void TskSkinCustomListBox::captionButtonUp(Point p) {
    // A release with no caption button pressed does nothing.
    if (PressedButton == -1) return;
    // The pressed state, the timer and Down are all cleared before a handler runs, so the handler
    // finds the button already released.
    const int button = std::exchange(PressedButton, -1);
    stopCaptionRepeat();
    CaptionButtons[button].Down = false;
    const bool over = captionButtonAt(p) == button;
    if (!over) CaptionButtons[button].MouseIn = false;
    invalidate();
    const NotifyEvent& event = button == 0   ? OnUpButtonClick
                               : button == 1 ? OnDownButtonClick
                                             : OnCheckButtonClick;
    // A handler replaces the built-in action, and no member is touched after it returns. Releasing
    // outside the button skips the handler.
    if (over && event) {
        event(*this);
        return;
    }
    if (button == 2)
        ListBoxClick();
    else
        moveSelection(button == 0 ? -1 : 1);
}

} // namespace skin
