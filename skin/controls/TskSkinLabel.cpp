/*
 * Draws a caption on a skin picture or in a plain frame, and fits the control's width to the text.
 * GetAutoSizeDelta gives the pixels missing or spare; CalcSize and AdjustWidth both apply it, and
 * with a skin each refreshes CurClientRect first, because the delta is measured against it.
 * Painting goes background first, then DrawLabelText, which places the text in the area left for
 * it. The status panel changes these steps by counting a glyph in the delta and moving the area
 * past it.
 */
#include "TskSkinLabel.h"

#include "SkinFont.h"

#include "skin/draw/Glyphs.h"
#include "skin/draw/ImageBuilders.h"
#include "skin/draw/SkinText.h"

#include "platform/gfx/TextRender.h"

#include <algorithm>

namespace skin {

namespace gfx = platform::gfx;
namespace ui = platform::ui;
using gfx::Bitmap;

TskSkinLabel::TskSkinLabel(ui::Component* owner) : TskSkinCustomControl(owner) {
    SetSkinDataName("label");
    setBounds(left(), top(), 75, 21);
}

void TskSkinLabel::SetAlignment(TAlignment value) {
    if (value == alignment_) return;
    alignment_ = value;
    invalidate();
}

void TskSkinLabel::SetAutoSize(bool value) {
    autoSize_ = value;
    if (value) AdjustWidth();
}

void TskSkinLabel::SetBorderStyle(TskSkinBorderStyle value) {
    borderStyle_ = value;
    if (SkinIndex != -1) return;
    invalidate();
    alignControls();
}

void TskSkinLabel::LoadSkinParams() {
    TskSkinCustomControl::LoadSkinParams();
    const auto* d = SkinIndex == -1 ? nullptr : Description<TskDataSkinLabelControl>();
    if (!d) return;
    SkinFontName = d->fontname;
    SkinFontStyle = d->fontstyle;
    SkinFontHeight = d->fontheight;
    SkinFontColor = d->fontcolor;
    // A fixed-size skin cannot grow.
    if (SkinResizeMode == 0) autoSize_ = false;
}

void TskSkinLabel::CalcSize(int& width, int& height) {
    if (FollowsSkinSize()) {
        TskSkinCustomControl::CalcSize(width, height);
    } else if (SkinIndex != -1) {
        // Only the right-hand parts follow the width: with a skin 75 wide, a label of 120 gives dW
        // 45, and a client right edge of 70 moves to 115.
        const int dW = width - SkinWidth();
        CurCornerLeftTop = CornerLeftTop;
        CurCornerRightTop = CornerRightTop + Point{dW, 0};
        CurClientRect = SkinClientRect;
        CurClientRect.right += dW;
    }
    if (autoSize_) {
        const int delta = GetAutoSizeDelta();
        // Here the label is only widened; AdjustWidth is the one that also narrows.
        if (delta > 0) width += delta;
    }
}

void TskSkinLabel::UpdateRegion() {
    if (UseSkinSize) TskSkinCustomControl::UpdateRegion();
}

gfx::Font TskSkinLabel::TextFont() const {
    gfx::Font font = DefaultFont();
    if (SkinIndex != -1)
        font = CaptionFont(UseSkinFont, SkinFontName, SkinFontHeight, SkinFontStyle, SkinFontColor,
                           DefaultFont(), SkinData());
    else
        font.charset = SkinCharset(SkinData(), DefaultFont());
    if (!UseSkinFontColor) font.color = DefaultFont().color;
    return font;
}

int TskSkinLabel::GetAutoSizeDelta() {
    if (SkinIndex == -1) return TextWidth(DefaultFont(), caption()) + 4 - width();
    if (SkinResizeMode == 0) return 0;
    // A text of 80 in a client width of 60 gives 20; a text shorter than the area gives a negative
    // number.
    return TextWidth(TextFont(), caption()) - CurClientRect.width();
}

void TskSkinLabel::AdjustWidth() {
    const ui::Align a = align();
    if (a == ui::Align::Top || a == ui::Align::Bottom || a == ui::Align::Client) return;
    LoadSkinParams();
    int w = width(), h = height();
    // The results in w and h are thrown away; the call brings CurClientRect up to date for
    // GetAutoSizeDelta.
    if (SkinIndex != -1) TskSkinCustomControl::CalcSize(w, h);
    const int delta = GetAutoSizeDelta();
    if (delta != 0) setWidth(width() + delta);
}

void TskSkinLabel::wndProc(ui::Message& message) {
    TskSkinCustomControl::wndProc(message);
    if (message.msg == ui::CM_ENABLEDCHANGED) invalidate();
    if (message.msg != ui::CM_TEXTCHANGED) return;
    if (autoSize_) AdjustWidth();
    invalidate();
}

void TskSkinLabel::DrawLabelText(Bitmap& image, const Rect& area) {
    gfx::Font font = TextFont();
    // A disabled label greys its text in the skin's shadow colour, as the
    // standard label does.
    if (!enabled())
        font.color = SkinIndex != -1 && SkinData() ? SkinData()->SkinColors.cbtnshadow : gfx::clGrayText;
    const int textWidth = TextWidth(font, caption());
    const int y = area.top + area.height() / 2 - TextHeight(font) / 2;
    // In an area from 3 to 72, a text 40 wide starts at 32 when right-justified, at 17 when
    // centred and at 3 otherwise. A wider text is cut at the area's edges.
    const int x = alignment_ == taRightJustify ? area.right - textWidth
                  : alignment_ == taCenter     ? area.left + area.width() / 2 - textWidth / 2
                                               : area.left;
    gfx::drawTextLine(image, font, gfx::gbkToWide(caption()), {x, y}, area);
}

void TskSkinLabel::PaintDefaultImage(Bitmap& image) {
    TskSkinCustomControl::PaintDefaultImage(image);
    DrawBorderStyleFrame(image, image.rect(), borderStyle_);
    DrawLabelText(image, {3, 3, image.width() - 3, image.height() - 3});
}

void TskSkinLabel::PaintSkinImage(Bitmap& image) {
    if (FollowsSkinSize() || !SkinPicture) {
        TskSkinCustomControl::PaintSkinImage(image);
        DrawLabelText(image, CurClientRect);
        return;
    }
    // A strip of the label's width, stretched to its height.
    Bitmap strip;
    BuildHorzSkinStrip(CornerLeftTop.x, SkinWidth() - CornerRightTop.x, strip, *SkinPicture, SkinPictureRect,
                       image.width(), StretchParts);
    StretchCopy(strip, strip.rect(), image, image.rect());
    Rect area = CurClientRect;
    // CalcSize moves only the right edge in this mode, so the height's difference is added here:
    // with a skin 21 high and an image of 30, the bottom drops by 9.
    area.bottom += image.height() - SkinHeight();
    DrawLabelText(image, area);
}

TskSkinStatusPanel::TskSkinStatusPanel(ui::Component* owner) : TskSkinLabel(owner) {
    SetSkinDataName("statuspanel");
    setWidth(120);
}

void TskSkinStatusPanel::SetGlyph(const Bitmap& value) {
    glyph_ = value;
    invalidate();
}

void TskSkinStatusPanel::SetNumGlyphs(int value) {
    // Never 0, because glyphWidth divides by it.
    numGlyphs_ = std::clamp(value, 1, 2);
    invalidate();
}

int TskSkinStatusPanel::GetAutoSizeDelta() {
    // A strip 32 wide with two frames adds 16 + 3 = 19.
    return TskSkinLabel::GetAutoSizeDelta() + (glyph_.isEmpty() ? 0 : glyphWidth() + 3);
}

void TskSkinStatusPanel::drawGlyph(Bitmap& image, Rect& area, int x) {
    if (glyph_.isEmpty()) return;
    const int frame = !enabled() && numGlyphs_ == 2 ? 2 : 1;
    DrawStripGlyph(image, x, area.top + area.height() / 2 - glyph_.height() / 2, glyph_, numGlyphs_, frame);
    area.left += glyphWidth() + 2;
}

void TskSkinStatusPanel::PaintDefaultImage(Bitmap& image) {
    // The label's own version is passed over, as it would write the text before the glyph has
    // taken its room.
    TskSkinCustomControl::PaintDefaultImage(image);
    DrawBorderStyleFrame(image, image.rect(), BorderStyle());
    Rect area{3, 3, image.width() - 3, image.height() - 3};
    // Used only to centre the glyph over the full height; the shift drawGlyph makes to it is
    // dropped, and area is moved separately.
    Rect glyphArea{0, 0, image.width(), image.height()};
    drawGlyph(image, glyphArea, 3);
    if (!glyph_.isEmpty()) area.left += glyphWidth() + 2;
    DrawLabelText(image, area);
}

void TskSkinStatusPanel::PaintSkinImage(Bitmap& image) {
    if (SkinPicture) PaintSkinPicture(image, SkinPicture, SkinPictureRect);
    // A copy, so that drawGlyph's shift does not pile up in CurClientRect from paint to paint.
    Rect area = CurClientRect;
    drawGlyph(image, area, area.left);
    DrawLabelText(image, area);
}

} // namespace skin
