/*
 * Folds a captioned panel down to a strip and back, and runs the two caption buttons. realWidth_
 * and realHeight_ hold the size to return to and, being non-zero, also tell which way the panel is
 * rolled. SetRollState makes the change under InRollChange, the flag that stops setBounds from
 * forcing the rolled size back. The mouse handlers go through trackHover, which keeps ActivePart
 * and the buttons' hover flags; a press is remembered in DownPart, and the release over the same
 * button closes or rolls.
 */
#include "TskSkinExPanel.h"

#include <algorithm>
#include <utility>

namespace skin {

namespace ui = platform::ui;

TskSkinExPanel::TskSkinExPanel(ui::Component* owner) : TskSkinCustomControl(owner) {
    setControlStyle(ui::csCaptureMouse | ui::csClickEvents | ui::csDoubleClicks | ui::csOpaque);
    PaintInParts = true;
    TileClientArea = true;
    SetSkinDataName("expanel");
    setBounds(left(), top(), 150, 100);
}

void TskSkinExPanel::SetGlyph(const platform::gfx::Bitmap& value) {
    glyph_ = value;
    invalidate();
}

void TskSkinExPanel::SetNumGlyphs(int value) {
    numGlyphs_ = std::clamp(value, 1, 2);
    invalidate();
}

void TskSkinExPanel::SetSpacing(int value) {
    spacing_ = value;
    invalidate();
}

void TskSkinExPanel::SetShowRollButton(bool value) {
    showRollButton_ = value;
    invalidate();
}

void TskSkinExPanel::SetShowCloseButton(bool value) {
    showCloseButton_ = value;
    invalidate();
}

void TskSkinExPanel::SetRollKind(TskExPanelRollKind value) {
    rollKind_ = value;
    invalidate();
}

void TskSkinExPanel::SetDefaultCaptionHeight(int value) {
    defaultCaptionHeight_ = value;
    // With a skin, the client area and the rolled size come from the description, not from this
    // value.
    if (SkinIndex != -1) return;
    invalidate();
    alignControls();
}

int TskSkinExPanel::RolledHeight() const {
    return SkinIndex == -1 ? defaultCaptionHeight_ : SkinRollVSkinRect.height();
}

int TskSkinExPanel::RolledWidth() const {
    return SkinIndex == -1 ? defaultCaptionHeight_ : SkinRollHSkinRect.width();
}

// Rolling puts the constraints and the showing children aside and
// remembers the size; unrolling undoes the roll that was made, whatever
// RollKind says now.
void TskSkinExPanel::SetRollState(bool value) {
    if (value == rollState_) return;
    rollState_ = value;
    InRollChange = true;
    // RolledHeight and RolledWidth read the skin rects, so these are refreshed first.
    LoadSkinParams();
    if (value) {
        PaintInParts = false;
        folded_.Fold(*this);
        if (rollKind_ == rkRollVertical && realHeight_ == 0) {
            // The old size must be stored before the resize: unskinned, a height of 100 goes to
            // realHeight_ and the panel shrinks to the default 21.
            realHeight_ = height();
            setHeight(RolledHeight());
        } else if (rollKind_ == rkRollHorizontal && realWidth_ == 0) {
            realWidth_ = width();
            setWidth(RolledWidth());
        }
    } else {
        PaintInParts = true;
        // The exchange zeroes the remembered size before the setter runs, so the panel no longer
        // counts as rolled that way while it grows. The children come back last, into the full
        // size.
        if (rolledSideways()) setWidth(std::exchange(realWidth_, 0));
        if (rolledUpward()) setHeight(std::exchange(realHeight_, 0));
        folded_.Unfold(*this);
    }
    InRollChange = false;
    if (OnChangeRollState) OnChangeRollState(*this);
}

void TskSkinExPanel::Close() {
    hide();
    if (OnClose) OnClose(*this);
}

void TskSkinExPanel::LoadSkinParams() {
    TskSkinCustomControl::LoadSkinParams();
    const auto* d = SkinIndex == -1 ? nullptr : Description<TskDataSkinExPanelControl>();
    if (!d) return;
    SkinRollHSkinRect = d->rollhskinrect;
    SkinRollVSkinRect = d->rollvskinrect;
    SkinRollLeftOffset = d->rollleftoffset;
    SkinRollRightOffset = d->rollrightoffset;
    SkinRollTopOffset = d->rolltopoffset;
    SkinRollBottomOffset = d->rollbottomoffset;
    SkinRollVCaptionRect = d->rollvcaptionrect;
    SkinRollHCaptionRect = d->rollhcaptionrect;
    SkinCloseButtonRect = d->closebuttonrect;
    SkinCloseButtonActiveRect = d->closebuttonactiverect;
    SkinCloseButtonDownRect = d->closebuttondownrect;
    // An empty active image takes the normal one, an empty down image the active one.
    const auto set = [](Rect& normal, Rect& active, Rect& down, const Rect& n, const Rect& a,
                        const Rect& dn) {
        // With only n given, all three states show n; with n and a, the down state shows a.
        normal = n;
        active = a.isEmpty() ? n : a;
        down = dn.isEmpty() ? active : dn;
    };
    set(SkinHRollButtonRect, SkinHRollButtonActiveRect, SkinHRollButtonDownRect, d->hrollbuttonrect,
        d->hrollbuttonactiverect, d->hrollbuttondownrect);
    set(SkinHRestoreButtonRect, SkinHRestoreButtonActiveRect, SkinHRestoreButtonDownRect,
        d->hrestorebuttonrect, d->hrestorebuttonactiverect, d->hrestorebuttondownrect);
    set(SkinVRollButtonRect, SkinVRollButtonActiveRect, SkinVRollButtonDownRect, d->vrollbuttonrect,
        d->vrollbuttonactiverect, d->vrollbuttondownrect);
    set(SkinVRestoreButtonRect, SkinVRestoreButtonActiveRect, SkinVRestoreButtonDownRect,
        d->vrestorebuttonrect, d->vrestorebuttonactiverect, d->vrestorebuttondownrect);
    SkinCaptionRect = d->captionrect;
    SkinFontName = d->fontname;
    SkinFontStyle = d->fontstyle;
    SkinFontHeight = d->fontheight;
    SkinFontColor = d->fontcolor;
}

void TskSkinExPanel::ApplySkinData() {
    TskSkinCustomControl::ApplySkinData();
    // A new skin can bring another strip size, so a rolled panel is resized to it; the flag lets
    // these sizes through setBounds. Children are realigned only when unrolled, since a roll puts
    // them aside.
    InRollChange = true;
    if (rolledUpward()) setHeight(RolledHeight());
    if (rolledSideways()) setWidth(RolledWidth());
    InRollChange = false;
    if (!rollState_) alignControls();
}

// While rolled, the rolled dimension keeps its rolled size.
void TskSkinExPanel::setBounds(int left, int top, int width, int height) {
    // Unskinned and rolled upward with caption height 21, a request for 200 by 300 becomes 200 by
    // 21. InRollChange lets the panel's own rolling sizes pass.
    if (rollState_ && !InRollChange) {
        LoadSkinParams();
        if (rolledSideways()) width = RolledWidth();
        if (rolledUpward()) height = RolledHeight();
    }
    TskSkinCustomControl::setBounds(left, top, width, height);
}

void TskSkinExPanel::adjustClientRect(Rect& rect) {
    LoadSkinParams();
    if (SkinIndex == -1) {
        // A 150 by 100 panel with caption height 21 leaves its children the area from 1, 21 to
        // 149, 99.
        rect = {rect.left + 1, rect.top + defaultCaptionHeight_, rect.right - 1, rect.bottom - 1};
        return;
    }
    // CalcSize may change its arguments, so it gets copies; it is called for CurClientRect at the
    // present size.
    int w = width(), h = height();
    CalcSize(w, h);
    rect = CurClientRect;
}

void TskSkinExPanel::wndProc(ui::Message& message) {
    TskSkinCustomControl::wndProc(message);
    switch (message.msg) {
    case ui::CM_TEXTCHANGED:
        invalidate();
        break;
    case ui::CM_MOUSEENTER:
        // The point hits no button and so clears ActivePart. CM_MOUSELEAVE drops only the mouseIn
        // flags; without this reset, coming back onto the same button would look unchanged to
        // trackHover and leave it unlit.
        trackHover({-1, -1});
        break;
    case ui::CM_MOUSELEAVE:
        for (CaptionButton& b : buttons_)
            if (std::exchange(b.mouseIn, false)) invalidate();
        break;
    default:
        break;
    }
}

// The shown button under the point (the close button first); while one is
// pressed, another one counts as none.
void TskSkinExPanel::trackHover(ui::Point p) {
    if (!showCloseButton_ && !showRollButton_) return;
    OldActivePart = ActivePart;
    ActivePart = -1;
    for (int i : {kCloseButton, kRollButton})
        if (shown(i) && buttons_[static_cast<std::size_t>(i)].rect.contains(p)) {
            ActivePart = i;
            break;
        }
    // With the close button (0) held and the pointer on the roll button (1), ActivePart becomes
    // -1, so the roll button does not light up.
    if (DownPart != -1 && ActivePart != DownPart) ActivePart = -1;
    if (ActivePart == OldActivePart) return;
    if (OldActivePart != -1) buttons_[static_cast<std::size_t>(OldActivePart)].mouseIn = false;
    if (ActivePart != -1) buttons_[static_cast<std::size_t>(ActivePart)].mouseIn = true;
    invalidate();
}

void TskSkinExPanel::mouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    // ActivePart must match the click's point before it is taken as DownPart.
    trackHover({x, y});
    if (ActivePart != -1) {
        DownPart = ActivePart;
        CaptionButton& b = buttons_[static_cast<std::size_t>(DownPart)];
        b.mouseIn = b.pressed = true;
        invalidate();
    }
    TskSkinCustomControl::mouseDown(button, shift, x, y);
}

void TskSkinExPanel::mouseMove(ui::ShiftState shift, int x, int y) {
    TskSkinCustomControl::mouseMove(shift, x, y);
    trackHover({x, y});
}

void TskSkinExPanel::mouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    TskSkinCustomControl::mouseUp(button, shift, x, y);
    // Cleared first, so that a close or roll handler run from here finds no button held.
    const int part = std::exchange(DownPart, -1);
    if (part == -1) return;
    CaptionButton& b = buttons_[static_cast<std::size_t>(part)];
    b.pressed = false;
    if (part != ActivePart) b.mouseIn = false;
    invalidate();
    // mouseIn is false when the pointer left the pressed button, which cancels the click.
    if (!b.mouseIn) return;
    if (part == kCloseButton) {
        // The handler may free the panel: nothing touches it afterwards.
        Close();
        return;
    }
    SetRollState(!rollState_);
    trackHover({x, y});
}

} // namespace skin
