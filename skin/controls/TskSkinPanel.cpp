/*
 * Keeps a panel's caption, check and roll-up state and works out the area left to its children.
 * Setters store their value and repaint, and those that change the client area realign the
 * children too; settings of the default look take effect at once only while SkinIndex is -1. A
 * left click released on the caption leads to SetChecked and SetRollUpState, and the latter folds
 * or unfolds the panel. The height before folding lives in realHeight_, whose -1 means not folded.
 * Measuring code calls LoadSkinParams first, so that it works with the current skin's values.
 */
#include "TskSkinPanel.h"

#include <algorithm>

#include "skin/draw/SkinRects.h"

namespace skin {

namespace ui = platform::ui;

TskSkinPanel::TskSkinPanel(ui::Component* owner) : TskSkinCustomControl(owner) {
    setControlStyle(ui::csCaptureMouse | ui::csClickEvents | ui::csDoubleClicks | ui::csOpaque);
    PaintInParts = true;
    SetSkinDataName("panel");
    setBounds(left(), top(), 150, 150);
}

void TskSkinPanel::SetCheckedMode(bool value) {
    checkedMode_ = value;
    invalidate();
}

void TskSkinPanel::SetChecked(bool value) {
    checked_ = value;
    if (checkedMode_) invalidate();
    // Walks a copy of the child list, because handlers run by setEnabled may add or remove
    // children and so change the list during the loop.
    if (AutoEnabledControls && checkedMode_)
        for (ui::Control* child : std::vector<ui::Control*>(controls()))
            child->setEnabled(value);
    if (OnChecked) OnChecked(*this);
}

void TskSkinPanel::SetGlyph(const platform::gfx::Bitmap& value) {
    glyph_ = value;
    invalidate();
}

void TskSkinPanel::SetNumGlyphs(int value) {
    // Only one or two frames are possible: 0 becomes 1 and 5 becomes 2.
    numGlyphs_ = std::clamp(value, 1, 2);
    invalidate();
}

void TskSkinPanel::SetSpacing(int value) {
    spacing_ = value;
    invalidate();
}

// Switching the mode off does not unfold a folded panel; that waits for SetRollUpState(false).
void TskSkinPanel::SetRollUpMode(bool value) {
    rollUpMode_ = value;
    if (SkinIndex == -1 && captionMode_) invalidate();
}

void TskSkinPanel::SetDefaultAlignment(TAlignment value) {
    defaultAlignment_ = value;
    if (SkinIndex == -1 && captionMode_) invalidate();
}

void TskSkinPanel::SetDefaultCaptionHeight(int value) {
    defaultCaptionHeight_ = value;
    if (SkinIndex == -1 && captionMode_) repaintAndRealign();
}

void TskSkinPanel::SetBorderStyle(TskSkinBorderStyle value) {
    borderStyle_ = value;
    if (SkinIndex == -1) repaintAndRealign();
}

void TskSkinPanel::SetCaptionMode(bool value) {
    captionMode_ = value;
    repaintAndRealign();
}

void TskSkinPanel::repaintAndRealign() {
    invalidate();
    alignControls();
}

// Folding puts the constraints and the showing children aside; unfolding,
// also with roll-up mode switched off meanwhile, gives back exactly those.
void TskSkinPanel::SetRollUpState(bool value) {
    if (value == rollUpState_) return;
    // With the mode off nothing folds: true leaves the state false, and false gives a folded panel
    // its height back. Neither fires OnChangeRollUpState.
    if (!rollUpMode_) {
        unfold();
        rollUpState_ = false;
        return;
    }
    rollUpState_ = value;
    if (value)
        fold();
    else
        unfold();
    if (OnChangeRollUpState) OnChangeRollUpState(*this);
}

void TskSkinPanel::fold() {
    // A second fold would store the folded height as the real one.
    if (realHeight_ != -1) return;
    realHeight_ = height();
    // Measured while the panel still has its full size. The constraints are put aside before
    // setHeight, as a minimum height could otherwise stop the panel from shrinking.
    const int folded = FoldedHeight();
    folded_.Fold(*this);
    setHeight(folded);
}

void TskSkinPanel::unfold() {
    if (realHeight_ == -1) return;
    const int unfolded = realHeight_;
    // Cleared before the resize, so code run by setHeight already sees an unfolded panel.
    // Constraints and children return once the full height is back.
    realHeight_ = -1;
    setHeight(unfolded);
    folded_.Unfold(*this);
}

// The default look needs the caption and one pixel more: 22 gives 23. With a skin it is all that
// is not client area: a height of 150 with a client area 120 high gives 30.
int TskSkinPanel::FoldedHeight() {
    LoadSkinParams();
    if (SkinIndex == -1) return defaultCaptionHeight_ + 1;
    int w = width(), h = height();
    CalcSize(w, h);
    return height() - CurClientRect.height();
}

void TskSkinPanel::LoadSkinParams() {
    TskSkinCustomControl::LoadSkinParams();
    // Reset first, so an index from the previous skin cannot remain. The other copies keep their
    // last values when there is no description, so check SkinIndex before using them.
    SkinBgPictureIndex = -1;
    const auto* d = SkinIndex == -1 ? nullptr : Description<TskDataSkinPanelControl>();
    if (!d) return;
    SkinCaptionRect = d->captionrect;
    SkinAlignment = d->alignment;
    SkinFontName = d->fontname;
    SkinFontColor = d->fontcolor;
    SkinFontStyle = d->fontstyle;
    SkinFontHeight = d->fontheight;
    if (SkinData()->ActivePicture(d->bgpictureindex)) SkinBgPictureIndex = d->bgpictureindex;
    SkinCheckImageRect = d->checkimagerect;
    SkinUncheckImageRect = d->uncheckimagerect;
    SkinMarkFrameRect = d->markframerect;
    SkinFrameRect = d->framerect;
    SkinFrameTextRect = d->frametextrect;
    SkinFrameLeftOffset = d->frameleftoffset;
    SkinFrameRightOffset = d->framerightoffset;
}

const platform::gfx::Bitmap* TskSkinPanel::BgPicture() const {
    return SkinIndex == -1 || SkinBgPictureIndex == -1 ? nullptr
                                                       : SkinData()->ActivePicture(SkinBgPictureIndex);
}

void TskSkinPanel::ApplySkinData() {
    TskSkinCustomControl::ApplySkinData();
    // A folded panel only changes its folded height; realHeight_ stays, so unfolding under the new
    // skin restores the earlier height.
    if (realHeight_ == -1)
        alignControls();
    else
        setHeight(FoldedHeight());
}

void TskSkinPanel::setBounds(int left, int top, int width, int height) {
    TskSkinCustomControl::setBounds(left, top, width, height);
    if (SkinIndex == -1) invalidate();
}

void TskSkinPanel::adjustClientRect(Rect& rect) {
    LoadSkinParams();
    if (SkinIndex == -1) {
        // With a border and a caption of 22, a rectangle of 0, 0, 150, 150 becomes 1, 23, 149,
        // 149.
        if (borderStyle_ != bvNone) rect = {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
        if (captionMode_) rect.top += defaultCaptionHeight_;
        return;
    }
    // In these cases the children get the whole rectangle, with no room kept for a frame.
    if (SkinBgPictureIndex != -1 || (borderStyle_ == bvNone && !captionMode_ && SkinResizeMode == 1)) return;
    int w = width(), h = height();
    CalcSize(w, h);
    rect = CurClientRect;
    // A panel without a caption keeps no room for one: the skin's caption
    // strip above the client area goes to the children.
    if (!captionMode_ && !SkinCaptionRect.isEmpty()) {
        // Below resize mode 1 the skin's rectangle is used as it is; otherwise it is mapped to the
        // current size. With a caption from 4 to 24 and a client top of 26, the children start at
        // 4. A caption that reaches into the client area changes nothing.
        const Rect caption = SkinResizeMode < 1 ? SkinCaptionRect : MapSkinRect(SkinCaptionRect);
        if (caption.bottom <= rect.top) rect.top = std::min(rect.top, caption.top);
    }
}

void TskSkinPanel::wndProc(ui::Message& message) {
    TskSkinCustomControl::wndProc(message);
    if (message.msg == ui::CM_ENABLEDCHANGED || (message.msg == ui::CM_TEXTCHANGED && captionMode_))
        invalidate();
}

void TskSkinPanel::mouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    if (button == ui::MouseButton::Left && captionMode_ && (rollUpMode_ || checkedMode_)) {
        // The clickable area follows the look in force. With both modes on, one click toggles the
        // check first and then the fold.
        const Rect caption =
            SkinIndex != -1 ? CurCaptionRect : Rect{1, 1, width() - 1, defaultCaptionHeight_};
        if (caption.contains({x, y})) {
            if (checkedMode_) SetChecked(!checked_);
            if (rollUpMode_) SetRollUpState(!rollUpState_);
        }
    }
    TskSkinCustomControl::mouseUp(button, shift, x, y);
}

} // namespace skin
