// The looks of the skinned check and radio box: flat over the parent's
// background, framed without a skin, and framed from the skin with the
// morph between its normal and hot look.

#include "SkinFont.h"
#include "SkinPieces.h"
#include "TskSkinCheckRadioBox.h"

#include "skin/draw/EffectBmp.h"
#include "skin/draw/EffectMaps.h"
#include "skin/draw/Glyphs.h"
#include "skin/draw/Pen.h"
#include "skin/draw/PixelCopy.h"
#include "skin/draw/SkinText.h"
#include "skin/window/ParentBackground.h"

namespace skin {

namespace gfx = platform::gfx;
using gfx::Bitmap;

namespace {

// Frames the default mark while MouseIn is set; clBtnShadow frames it otherwise.
constexpr gfx::Color kNavy = 0x800000;

} // namespace

// The skin's font needs both a skin and UseSkinFont; otherwise DefaultFont serves. Callers get a
// copy and set the colour for the current state themselves.
gfx::Font TskSkinCheckRadioBox::textFont() const {
    const bool skinFont = SkinIndex != -1 && UseSkinFont;
    gfx::Font font = skinFont ? DescriptionFont(SkinFontName, SkinFontHeight, SkinFontStyle, SkinFontColor)
                              : DefaultFont();
    // Replaces the charset of either font, so the choice above does not decide it.
    font.charset = SkinCharset(SkinData(), DefaultFont());
    return font;
}

void TskSkinCheckRadioBox::paint(platform::ui::Canvas& canvas) {
    if (width() < 1 || height() < 1) return;
    // Has to come before the choice of look, since paintFlat reads the skin's rectangles and
    // colours too.
    LoadSkinParams();
    if (flat_)
        paintFlat(canvas);
    else
        TskSkinCustomControl::paint(canvas);
}

// Composes the whole control in a bitmap, from the parent's background up to the focus rectangle,
// and puts it on the canvas in one draw at the end. Later steps cover earlier ones, so their order
// matters.
void TskSkinCheckRadioBox::paintFlat(platform::ui::Canvas& canvas) {
    const int w = width(), h = height();
    Bitmap image(w, h);
    {
        platform::ui::Canvas background(image);
        PaintParentBackground(this, background);
    }
    const bool skinned = SkinIndex != -1 && SkinPicture;
    gfx::Font font = textFont();
    const int textHeight = TextHeight(font);
    // Leaves room for the mark, which starts at x = 3. A 13-pixel skin image ends at 16 and the
    // text starts at 20; the default box ends at 17 and the text starts at 22.
    Rect text = Rect::fromSize(skinned ? SkinCheckImageRect.width() + 7 : 22, h / 2 - textHeight / 2,
                               TextWidth(font, caption()), textHeight);
    text.right = std::min(text.right, w - 2);
    // An index outside the list, such as -1, means no image, just as a missing list does.
    const bool hasImage = images_ && imageIndex_ >= 0 && imageIndex_ < images_->count();
    Rect picture;
    if (hasImage) {
        picture =
            Rect::fromSize(text.left, h / 2 - images_->height() / 2, images_->width(), images_->height());
        {
            platform::ui::Canvas c(image);
            images_->draw(c, picture.left, picture.top, imageIndex_, enabled());
        }
        // The image took the caption's left edge, so the caption moves right by the image's width
        // and a gap of 5: 21 pixels for a 16-pixel image.
        text = text.translated(images_->width() + 5, 0);
    }
    if (skinned)
        font.color = enabled() ? SkinFrameFontColor : SkinUnenabledFontColor;
    else if (!enabled())
        font.color = gfx::clBtnShadow;
    DrawTextLineVCenter(image, font, caption(), text);
    if (skinned)
        paintSkinMark(image, 3, h / 2);
    else
        paintDefaultMark(image, MouseIn);
    // The focus rectangle goes round the caption, or round the image when the caption is empty.
    // With neither, nothing shows the focus here.
    if (focused() && canFocused_) {
        platform::ui::Canvas c(image);
        if (!caption().empty())
            c.drawFocusRect({text.left - 2, text.top - 1, text.right + 3, text.bottom + 1});
        else if (hasImage)
            c.drawFocusRect({picture.left - 1, picture.top - 1, picture.right + 1, picture.bottom + 1});
    }
    canvas.draw(0, 0, image);
}

// The 14-pixel box with its mark: a check, a grey check when grayed, a
// square for a radio box.
void TskSkinCheckRadioBox::paintDefaultMark(Bitmap& image, bool frameHot) {
    const int h = image.height();
    // In an image 20 pixels high the box spans 3 to 17 both across and down.
    DrawRectangle(image, {3, h / 2 - 7, 17, h / 2 + 7}, frameHot ? kNavy : gfx::clBtnShadow);
    const gfx::Color mark = enabled() ? gfx::clBlack : gfx::clBtnShadow;
    // Tested before checked_, so a grayed check box gets the grey mark whatever checked_ says. A
    // radio box ignores the grayed state.
    if (!radio_ && state_ == cbGrayed)
        DrawCheckMark(image, 7, h / 2 - 4, gfx::clGrayText);
    else if (checked_ && radio_)
        DrawSquareMark(image, 7, h / 2 - 3, mark);
    else if (checked_)
        DrawCheckMark(image, 7, h / 2 - 4, mark);
}

// The check image of the state, vertically centred on `centreY`; a grayed
// box shows its checked image lightened.
void TskSkinCheckRadioBox::paintSkinMark(Bitmap& image, int x, int centreY) {
    const bool grayed = !radio_ && state_ == cbGrayed;
    const bool on = checked_ || grayed;
    // Disabled outranks MouseIn, so a disabled box keeps its disabled image under the pointer.
    const Rect& source = !enabled() ? (on ? SkinUnenabledCheckImageRect : SkinUnenabledUncheckImageRect)
                         : MouseIn  ? (on ? SkinActiveCheckImageRect : SkinActiveUncheckImageRect)
                                    : (on ? SkinCheckImageRect : SkinUncheckImageRect);
    if (source.isEmpty() || !SkinPicture) return;
    // With centreY 10, an image 13 pixels high starts at 10 - 6 = 4.
    const gfx::Point at{x, centreY - source.height() / 2};
    if (!grayed) {
        DrawPieceTransparent(*SkinPicture, source, image, at);
        return;
    }
    // Brightness works on a copy of the piece, because SkinPicture is the source for later paints
    // as well.
    Bitmap piece(source.width(), source.height());
    StretchCopy(*SkinPicture, source, piece, piece.rect());
    TskEffectBmp lighter(piece);
    lighter.Brightness(0.5);
    lighter.Draw(piece, 0, 0);
    DrawPieceTransparent(piece, piece.rect(), image, at);
}

void TskSkinCheckRadioBox::PaintDefaultImage(Bitmap& image) {
    TskSkinCustomControl::PaintDefaultImage(image);
    // The outer frame appears for focus or for MouseIn; the box's own frame reacts to MouseIn
    // alone.
    if ((focused() && canFocused_) || MouseIn) DrawRectangle(image, image.rect(), gfx::clBtnShadow);
    paintDefaultMark(image, MouseIn);
    gfx::Font font = textFont();
    if (!enabled()) font.color = gfx::clBtnShadow;
    // The text starts at 19, two pixels after the box's right edge at 17.
    DrawTextLineVCenter(image, font, caption(), {19, 0, image.width(), image.height()});
}

void TskSkinCheckRadioBox::PaintSkinImage(Bitmap& image) {
    if (!SkinPicture) {
        TskSkinCustomControl::PaintSkinImage(image);
        return;
    }
    // Only steps 1 to 4 blend the two looks. At 0 or 5, or with no morph active, a single look is
    // painted below, which spares the two extra bitmaps.
    if (morphActive() && morphFifths_ > 0 && morphFifths_ < 5) {
        Bitmap normal(image.width(), image.height()), hotLook(image.width(), image.height());
        // Each look is painted whole, caption included, so the text colour morphs together with
        // the picture.
        paintStateImage(normal, SkinPictureRect, false);
        paintStateImage(hotLook, SkinActiveSkinRect, true);
        TskEffectBmp morphed(normal);
        MorphByKind(morphed, TskEffectBmp(hotLook), MorphFactor(), SkinMorphKind);
        morphed.Draw(image, 0, 0);
        return;
    }
    const bool hotLook = hot();
    paintStateImage(image, hotLook ? SkinActiveSkinRect : SkinPictureRect, hotLook);
}

// `source` and `hotLook` come from the caller, so a morph can ask for both looks in one paint. The
// mark is chosen apart from them, by paintSkinMark from MouseIn and the control's state.
void TskSkinCheckRadioBox::paintStateImage(Bitmap& image, const Rect& source, bool hotLook) {
    PaintSkinPicture(image, SkinPicture, source);
    // Passes the middle of the mark's place, not its top, so a state image of another height stays
    // centred: top 4 and height 13 give 10.
    paintSkinMark(image, CurCheckImageRect.left, CurCheckImageRect.top + CurCheckImageRect.height() / 2);
    gfx::Font font = textFont();
    font.color = !enabled() ? SkinUnenabledFontColor : hotLook ? SkinActiveFontColor : SkinFontColor;
    DrawTextLineVCenter(image, font, caption(), CurTextArea);
}

} // namespace skin
