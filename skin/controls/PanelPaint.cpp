// The looks of the skinned panel: the default frame and caption, the skin's
// frame and caption, and the two ways a big panel is painted without an
// image of its whole size.

#include "CanvasTiles.h"
#include "SkinFont.h"
#include "SkinPieces.h"
#include "TskSkinPanel.h"

#include "skin/draw/Glyphs.h"
#include "skin/draw/ImageBuilders.h"
#include "skin/draw/Pen.h"
#include "skin/draw/SkinRects.h"
#include "skin/draw/SkinText.h"

#include "platform/gfx/TextRender.h"

namespace skin {

namespace gfx = platform::gfx;
using gfx::Bitmap;
using gfx::clBtnFace;
using gfx::clBtnHighlight;
using gfx::clBtnShadow;
using gfx::clBtnText;

namespace {

Rect inset(const Rect& r) {
    return {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
}

} // namespace

// SkinClientRect is kept relative to the panel's own piece of the picture, so the piece's corner
// is added to get picture coordinates: a client rectangle starting at (4, 4) in a piece at (100,
// 50) is read from (104, 54).
Rect TskSkinPanel::ClientPiece() const {
    return SkinClientRect.translated(SkinPictureRect.left, SkinPictureRect.top);
}

// Both paint() and PaintSkinImage ask this, so they agree on when the frame is left out. An empty
// client piece is refused because a tile without area could not cover the panel.
bool TskSkinPanel::TilesClientPieceOnly() const {
    return SkinIndex != -1 && SkinPicture && borderStyle_ == bvNone && SkinResizeMode == 1 && !captionMode_ &&
           !ClientPiece().isEmpty();
}

void TskSkinPanel::paint(platform::ui::Canvas& canvas) {
    if (width() < 1 || height() < 1) return;
    // The skin fields have to be loaded before TilesClientPieceOnly() and ClientPiece() read them.
    LoadSkinParams();
    const Rect whole{0, 0, width(), height()};
    if (PaintInParts && TilesClientPieceOnly()) {
        // A single copy of the client piece is enough: a 32 by 32 piece on a 300 by 200 panel
        // needs a 32 by 32 bitmap. This is tested before BgPicture(), so it wins when both apply.
        const Rect piece = ClientPiece();
        Bitmap tile(piece.width(), piece.height());
        StretchCopy(*SkinPicture, piece, tile, tile.rect());
        DrawTiled(canvas, tile, whole);
        return;
    }
    if (const Bitmap* background = BgPicture()) {
        DrawTiled(canvas, *background, whole);
        return;
    }
    TskSkinCustomControl::paint(canvas);
}

void TskSkinPanel::PaintDefaultImage(Bitmap& image) {
    // The inherited image goes first because the frame, and then the caption, are drawn over it.
    TskSkinCustomControl::PaintDefaultImage(image);
    DrawBorderStyleFrame(image, image.rect(), borderStyle_);
    if (captionMode_) paintDefaultCaption(image);
}

// The caption area shrinks as each part takes its space. With a border, width 200 and caption
// height 22, it goes from {1, 1, 199, 22} through two frame lines to {3, 3, 197, 20}; a check box
// moves the left edge to 23 and a roll-up arrow moves the right edge to 187.
void TskSkinPanel::paintDefaultCaption(Bitmap& image) {
    const int w = image.width();
    Rect c = borderStyle_ != bvNone ? Rect{1, 1, w - 1, defaultCaptionHeight_}
                                    : Rect{0, 0, w, defaultCaptionHeight_};
    if (borderStyle_ != bvNone) {
        DrawFrameLines(image, c, clBtnShadow, clBtnHighlight);
        c = inset(c);
        DrawFrameLines(image, c, clBtnHighlight, clBtnShadow);
    } else {
        DrawFrameLines(image, c, clBtnShadow, clBtnShadow);
        c = inset(c);
        DrawFrameLines(image, c, clBtnHighlight, clBtnFace);
    }
    c = inset(c);
    if (checkedMode_) c.left += 20;
    if (rollUpMode_) c.right -= 10;
    if (checkedMode_) {
        // The box is centred on the caption's height: with top 3 and height 17 it starts at 3 + 8
        // - 7 = 4. It covers x from 5 to 19, inside the 20 pixels already taken from the left.
        const Rect box = Rect::fromSize(5, c.top + c.height() / 2 - 7, 14, 14);
        DrawRectangle(image, box, clBtnShadow);
        if (checked_) DrawCheckMark(image, box.left + 4, box.top + 3, clBtnText);
    }
    gfx::Font font = DefaultFont();
    font.charset = SkinCharset(SkinData(), DefaultFont());
    drawCaptionText(image, font, c, defaultAlignment_, 2, false);
    // The arrow fills the 10 pixels taken from c.right above, so the caption area and the arrow do
    // not overlap.
    if (rollUpMode_)
        DrawArrowMark(image, {c.right, c.top, c.right + 10, c.bottom}, rollUpState_ ? akDown : akUp,
                      clBtnText);
}

void TskSkinPanel::PaintSkinImage(Bitmap& image) {
    if (TilesClientPieceOnly()) {
        TileBoth(*SkinPicture, ClientPiece(), image, image.rect());
        return;
    }
    TskSkinCustomControl::PaintSkinImage(image);
    // Has to be set before paintSkinCaption, which lays out everything from it. Below mode 1 the
    // skin's rectangle is used as it stands; otherwise it is mapped to the panel's size.
    CurCaptionRect = SkinResizeMode < 1 ? SkinCaptionRect : MapSkinRect(SkinCaptionRect);
    paintSkinCaption(image);
}

void TskSkinPanel::paintSkinCaption(Bitmap& image) {
    if (caption().empty() || SkinCaptionRect.isEmpty() || !SkinPicture) return;
    Rect t = CurCaptionRect;
    // Room for the 10 pixel arrow and a gap of 2 before it.
    if (rollUpMode_) t.right -= 12;
    if (checkedMode_ && !SkinCheckImageRect.isEmpty()) {
        const Rect& source = checked_ ? SkinCheckImageRect : SkinUncheckImageRect;
        // Both states use the checked picture's size and differ just in where they are read from,
        // so the caption does not shift when the check changes.
        const Rect mark =
            Rect::fromSize(source.left, source.top, SkinCheckImageRect.width(), SkinCheckImageRect.height());
        DrawPieceTransparent(*SkinPicture, mark, image, {t.left, t.top + t.height() / 2 - mark.height() / 2});
        t.left += mark.width() + 2;
    }
    const gfx::Font font = CaptionFont(UseSkinFont, SkinFontName, SkinFontHeight, SkinFontStyle,
                                       SkinFontColor, DefaultFont(), SkinData());
    if (rollUpMode_) {
        const Rect m{t.right, t.top, t.right + 10, t.bottom};
        if (!SkinMarkFrameRect.isEmpty())
            StretchCopy(*SkinPicture, SkinMarkFrameRect, image,
                        {m.left, m.top, m.left + SkinMarkFrameRect.width(),
                         SkinCaptionRect.top + SkinMarkFrameRect.height()});
        DrawArrowMark(image, m, rollUpState_ ? akDown : akUp, SkinFontColor);
    }
    drawCaptionText(image, font, t, SkinAlignment, 0, true);
}

// The glyph and the caption in the area, placed by the alignment; with
// `framed`, over the skin's caption strip ("framerect") when it has one.
void TskSkinPanel::drawCaptionText(Bitmap& image, const gfx::Font& font, Rect area, TAlignment alignment,
                                   int indent, bool framed) {
    // Glyph, spacing and text are aligned as one block. Centred in an area from 0 to 100 without
    // indent, a 16 pixel glyph, spacing 4 and a 40 pixel text make a block of 60: the glyph starts
    // at 20 and the text at 40.
    const int textWidth = TextWidth(font, caption());
    const int textHeight = TextHeight(font);
    const int glyphWidth = glyph_.isEmpty() ? 0 : glyph_.width() / numGlyphs_;
    const int blockWidth = textWidth + (glyph_.isEmpty() ? 0 : glyphWidth + spacing_);
    int x = alignment == taCenter         ? area.left + indent + area.width() / 2 - blockWidth / 2
            : alignment == taRightJustify ? area.right - blockWidth
                                          : area.left + indent;
    int glyphX = x;
    int textX = glyph_.isEmpty() ? x : x + glyphWidth + spacing_;
    if (framed && !SkinFrameRect.isEmpty()) {
        // The part of the strip that is not text room. A frame 30 wide whose text rectangle runs
        // from 10 to 20 has 20 extra, so a text of 50 gets a strip of 70.
        const int extra = SkinFrameRect.width() - SkinFrameTextRect.width();
        int stripX = textX;
        if (alignment == taLeftJustify) {
            textX += SkinFrameTextRect.left;
        } else {
            // The strip grows to the left here, and the glyph moves with it. For right-aligned
            // text the strip then still ends at area.right: it starts 20 pixels earlier and is 20
            // pixels wider than the text.
            stripX = textX - extra;
            glyphX -= extra;
            textX = stripX + SkinFrameTextRect.left;
        }
        Bitmap strip;
        BuildHorzSkinStrip(SkinFrameLeftOffset, SkinFrameRightOffset, strip, *SkinPicture, SkinFrameRect,
                           textWidth + extra, false);
        StretchCopy(strip, strip.rect(), image, strip.rect().translated(stripX, SkinCaptionRect.top));
    }
    const int y = area.top + area.height() / 2 - textHeight / 2;
    gfx::drawTextLine(image, font, gfx::gbkToWide(caption()), {textX, y}, area);
    if (!glyph_.isEmpty()) {
        // Frames count from 1. The second one is used just for a disabled panel whose glyph holds
        // exactly two.
        const int frame = !enabled() && numGlyphs_ == 2 ? 2 : 1;
        DrawStripGlyph(image, glyphX, area.top + area.height() / 2 - glyph_.height() / 2, glyph_, numGlyphs_,
                       frame);
    }
}

} // namespace skin
