// How the skinned edit paints: the frame into the non-client area, the text
// area's background (and, while disabled, its text) into the client area.

#include "TskSkinCustomEdit.h"

#include "HotLook.h"
#include "skin/draw/ImageBuilders.h"

#include "platform/gfx/TextRender.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

using namespace platform::ui;
using platform::gfx::Bitmap;
using platform::gfx::Color;
using platform::gfx::Font;
using platform::gfx::Rect;

namespace skin {

// Used by both the frame and the text area, so the two switch to the active look together.
const Rect& TskSkinCustomEdit::currentSkinRect() const {
    return MouseIn || focused() ? ActiveSkinRect : SkinPictureRect;
}

void TskSkinCustomEdit::PaintDefaultFrame(Bitmap& target) {
    Canvas canvas(target);
    const int W = width(), H = height();
    // The frame stops where the button begins: at width 120 with a button 20 wide it covers 0 to
    // 100.
    const Rect frame{0, 0, W - (buttonMode_ ? ButtonRect.width() : 0), H};
    canvas.fillRect(frame, defaultColor_);
    canvas.frameRect(frame, platform::gfx::clBtnShadow);
    canvas.frameRect(frame.inflated(-1, -1), platform::gfx::clBtnFace);
    if (buttonMode_) PaintHotPart(canvas, ButtonRect, ButtonActive, ButtonDown);
}

void TskSkinCustomEdit::PaintSkinStripAndButton(Bitmap& target, int height) {
    target.setSize(width(), height);
    // Without a picture this plain fill is the whole result.
    target.fill(defaultColor_);
    if (!SkinPicture) return;
    BuildHorzSkinStrip(LeftEndWidth, RightEndWidth, target, *SkinPicture, currentSkinRect(), width(),
                       StretchParts);
    if (!buttonMode_) return;
    PaintButtonPiece(*SkinPicture, {SkinUnEnabledButtonRect, SkinDownButtonRect, SkinActiveButtonRect},
                     enabled(), ButtonDown, ButtonActive, target, ButtonRect.topLeft());
}

Bitmap TskSkinCustomEdit::PaintEditFrame() {
    Bitmap frame(width(), height());
    if (!skinned())
        PaintDefaultFrame(frame);
    else
        PaintSkinStripAndButton(frame, currentSkinRect().height());
    return frame;
}

Bitmap TskSkinCustomEdit::PaintEditFrameStretched() {
    Bitmap strip;
    // The strip and button are drawn at the picture's height and stretched together: a picture 24
    // high on a control 30 high is scaled from 24 to 30.
    PaintSkinStripAndButton(strip, SkinPictureRect.height());
    Bitmap frame(width(), height());
    StretchCopy(strip, strip.rect(), frame, frame.rect());
    return frame;
}

void TskSkinCustomEdit::PaintFrameInto(Canvas& canvas) {
    LoadSkinParams();
    if (width() <= 0 || height() <= 0) return;
    CalcRects();
    canvas.save();
    // The text area belongs to the client painting; without this clip the frame would be drawn
    // over the text.
    canvas.excludeClipRect(TextRect);
    canvas.draw(0, 0, skinned() && !useSkinFont_ ? PaintEditFrameStretched() : PaintEditFrame());
    canvas.restore();
}

Bitmap TskSkinCustomEdit::PaintTextArea() {
    LoadSkinParams();
    CalcRects();
    if (TextRect.isEmpty()) return {};
    Bitmap area(TextRect.width(), TextRect.height());
    area.fill(defaultColor_);
    if (skinned() && SkinPicture) {
        const Rect look = currentSkinRect();
        // The client piece is given relative to a look, so it moves with the look now shown.
        const Rect piece = SkinClientRect.translated(look.left, look.top);
        const int SW = SkinPictureRect.width();
        // Only the parts of the ends that reach into the client piece stay fixed. With
        // LeftEndWidth 10 and a client left of 3, 7 pixels remain; a client piece starting beyond
        // the end gives 0. The right side mirrors this: width 100, RightEndWidth 10 and a client
        // right of 96 give 6.
        const int left = std::max(LeftEndWidth - SkinClientRect.left, 0);
        const int right = std::max(SkinClientRect.right - (SW - RightEndWidth), 0);
        Bitmap strip;
        BuildHorzSkinStrip(left, right, strip, *SkinPicture, piece, TextRect.width(), StretchParts);
        if (useSkinFont_)
            area = std::move(strip);
        else
            StretchCopy(strip, strip.rect(), area, area.rect());
    }
    if (!enabled()) PaintDisabledText(area);
    return area;
}

void TskSkinCustomEdit::PaintDisabledText(Bitmap& target) {
    Font f = skinned() && useSkinFont_ ? font() : defaultFont_;
    f.color = platform::gfx::clGrayText;
    // Both colours at zero count as not given by the skin, and the grey stays. If only the
    // disabled colour is zero, it is used as it is.
    if (skinned() && (SkinDisabledFontColor != 0 || SkinFontColor != 0)) f.color = SkinDisabledFontColor;
    f.charset = resourceCharset();
    const std::u16string text = platform::gfx::gbkToWide(caption());
    const int textWidth = platform::gfx::textWidth(f, text);
    const int W = target.width();
    // Left-aligned text starts at 2. With an area 100 wide and text 40 wide, right alignment
    // starts at 59 and centring at 30; text wider than the area can make x negative, so its
    // beginning is what falls outside.
    int x = 2;
    if (alignment() == platform::controls::TextAlign::Right)
        x = W - textWidth - 1;
    else if (alignment() == platform::controls::TextAlign::Center)
        x = W / 2 - textWidth / 2;
    platform::gfx::drawTextLine(target, f, text, {x, 0}, target.rect());
}

} // namespace skin
