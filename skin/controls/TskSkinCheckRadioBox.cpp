/*
 * Keeps the checked state of a check or radio box and runs its change between normal and hot look.
 * In wndProc some messages are handled or dropped at once; the others go to the base class and
 * then to takeAction, which updates the look. Space, an accelerator and a left release lead to
 * Toggle and on to SetChecked, which also unchecks the group and fires the click event; the step
 * into the grayed state is made in mouseUp itself. Framed boxes change look through a timer that
 * moves morphFifths_ towards what hot() says, while flat ones just repaint.
 */
#include "TskSkinCheckRadioBox.h"

#include "Accelerator.h"

#include "platform/ui/Action.h"

#include <utility>

namespace skin {

namespace ui = platform::ui;

namespace {

constexpr unsigned kMorphTimer = 1;
// Five steps at 20 ms make a full change of look last about 100 ms.
constexpr int kMorphIntervalMs = 20;

} // namespace

TskSkinCheckRadioBox::TskSkinCheckRadioBox(ui::Component* owner) : TskSkinCustomControl(owner) {
    SetSkinDataName("checkbox");
    setBounds(left(), top(), 150, 25);
    setTabStop(false);
}

void TskSkinCheckRadioBox::SetAllowGrayed(bool value) {
    allowGrayed_ = value;
    invalidate();
}

void TskSkinCheckRadioBox::fireClick(bool isCheck) {
    if (isCheck && !followingAction_ && OnClick) OnClick(*this);
}

// There is no test for an unchanged value: assigning the present state again still repaints and
// can fire the event.
void TskSkinCheckRadioBox::SetChecked(bool value) {
    checked_ = value;
    // A grayed box unchecked by assignment stays grayed.
    if (value || state_ == cbChecked) state_ = value ? cbChecked : cbUnchecked;
    invalidate();
    if (checked_ && GroupIndex != 0 && parent()) {
        // Runs over a copy of the list, because unchecking a sibling can fire its click event, and
        // a handler that changes the parent's controls would upset the iteration. The recursion is
        // one level deep, since a call with false skips this block. Example: checking B while A is
        // checked in the same group unchecks A first, so A's event, if A is a check box, comes
        // before B's.
        for (ui::Control* sibling : std::vector<ui::Control*>(parent()->controls())) {
            auto* other = dynamic_cast<TskSkinCheckRadioBox*>(sibling);
            if (other && other != this && other->GroupIndex == GroupIndex && other->checked_)
                other->SetChecked(false);
        }
    }
    fireClick(!radio_ || checked_);
}

// checked_ follows the state, so grayed counts as unchecked. Unlike SetChecked, this leaves the
// siblings of the group as they are, and the event fires for each value, also in a radio box.
void TskSkinCheckRadioBox::SetState(TCheckBoxState value) {
    state_ = value;
    checked_ = value == cbChecked;
    invalidate();
    fireClick(true);
}

void TskSkinCheckRadioBox::Toggle() {
    if (!radio_)
        SetChecked(!checked_);
    else if (!checked_)
        SetChecked(true);
}

void TskSkinCheckRadioBox::SetRadio(bool value) {
    radio_ = value;
    invalidate();
}

void TskSkinCheckRadioBox::SetImages(platform::controls::ImageList* value) {
    if (images_) images_->removeFreeNotification(this);
    images_ = value;
    if (images_) images_->freeNotification(this);
    invalidate();
}

void TskSkinCheckRadioBox::SetImageIndex(int value) {
    imageIndex_ = value;
    invalidate();
}

// Whether the box morphs and keeps its mask picture is worked out from flat_ in LoadSkinParams, so
// those two follow a change only at the next load.
void TskSkinCheckRadioBox::SetFlat(bool value) {
    flat_ = value;
    invalidate();
}

void TskSkinCheckRadioBox::SetCanFocused(bool value) {
    canFocused_ = value;
    setTabStop(value);
}

void TskSkinCheckRadioBox::notification(ui::Component* component, ui::Operation operation) {
    TskSkinCustomControl::notification(component, operation);
    if (operation == ui::Operation::Remove && component == images_) images_ = nullptr;
}

void TskSkinCheckRadioBox::LoadSkinParams() {
    TskSkinCustomControl::LoadSkinParams();
    // Without a picture or a matching description the copies keep the values of the last
    // successful load.
    const auto* d = SkinIndex == -1 ? nullptr : Description<TskDataSkinCheckRadioControl>();
    if (!d) return;
    SkinFontName = d->fontname;
    SkinFontStyle = d->fontstyle;
    SkinFontHeight = d->fontheight;
    SkinFontColor = d->fontcolor;
    SkinActiveFontColor = d->activefontcolor;
    SkinFrameFontColor = d->framefontcolor;
    SkinUnenabledFontColor = d->unenabledfontcolor;
    SkinActiveSkinRect = d->activeskinrect.isEmpty() ? d->skinrect : d->activeskinrect;
    SkinCheckImageArea = d->checkimagearea;
    SkinTextArea = d->textarea;
    SkinCheckImageRect = d->checkimagerect;
    SkinUncheckImageRect = d->uncheckimagerect;
    // Hot and disabled marks are optional in a description: an empty rectangle falls back to the
    // plain mark of the same checked state.
    const auto orElse = [](const Rect& r, const Rect& fallback) { return r.isEmpty() ? fallback : r; };
    SkinActiveCheckImageRect = orElse(d->activecheckimagerect, d->checkimagerect);
    SkinActiveUncheckImageRect = orElse(d->activeuncheckimagerect, d->uncheckimagerect);
    SkinUnenabledCheckImageRect = orElse(d->unenabledcheckimagerect, d->checkimagerect);
    SkinUnenabledUncheckImageRect = orElse(d->unenableduncheckimagerect, d->uncheckimagerect);
    SkinMorphing = d->morphing && !flat_;
    SkinMorphKind = d->morphkind;
    // A flat box shows the parent through its corners: no window region.
    if (flat_) SkinMaskPicture = nullptr;
}

void TskSkinCheckRadioBox::ApplySkinData() {
    if (!flat_) {
        TskSkinCustomControl::ApplySkinData();
        return;
    }
    LoadSkinParams();
    invalidate();
}

void TskSkinCheckRadioBox::CalcSize(int& width, int& height) {
    if (flat_) return;
    TskSkinCustomControl::CalcSize(width, height);
    if (SkinIndex == -1) return;
    // dW is how much wider the control is than its picture. The text area takes up the extra
    // width, and a mark area to the right of the text moves by all of it. With a picture of 100
    // and a control of 150, a text area from 5 to 75 ends at 125, and a mark area from 80 to 95
    // moves to 130 to 145.
    const int dW = width - SkinWidth();
    CurTextArea = SkinTextArea;
    CurTextArea.right += dW;
    Rect area = SkinCheckImageArea;
    if (SkinTextArea.right < SkinCheckImageArea.right) area = area.translated(dW, 0);
    const int w = SkinCheckImageRect.width(), h = SkinCheckImageRect.height();
    // The mark is centred in its area with whole-number halves: 13 pixels wide in an area from 0
    // to 20, it starts at 10 - 6 = 4.
    CurCheckImageRect =
        Rect::fromSize(area.left + area.width() / 2 - w / 2, area.top + area.height() / 2 - h / 2, w, h);
}

bool TskSkinCheckRadioBox::morphActive() const {
    return !flat_ && SkinMorphing && SkinEffectsOn(SkinData()) && Description<TskDataSkinCheckRadioControl>();
}

void TskSkinCheckRadioBox::startMorph() {
    if (!morphActive()) {
        invalidate();
        return;
    }
    // A running timer is left alone; morphTick finds out about a change of direction by itself.
    if (morphRunning_) return;
    morphRunning_ = true;
    setTimer(kMorphTimer, kMorphIntervalMs);
}

void TskSkinCheckRadioBox::stopMorph() {
    morphRunning_ = false;
    killTimer(kMorphTimer);
}

// Five ticks either way; the tick after the end sets the factor exactly and stops.
void TskSkinCheckRadioBox::morphTick() {
    // Read anew at each tick, so a pointer that leaves at three fifths turns the morph back to two
    // fifths without a restart.
    const bool towardsHot = hot();
    // Morphing may have been switched off while the timer ran; the factor then jumps to its end
    // value.
    if (!morphActive()) {
        morphFifths_ = towardsHot ? 5 : 0;
        stopMorph();
        return;
    }
    if (towardsHot && morphFifths_ < 5) {
        ++morphFifths_;
    } else if (!towardsHot && morphFifths_ > 0) {
        --morphFifths_;
    } else {
        morphFifths_ = towardsHot ? 5 : 0;
        stopMorph();
    }
    invalidate();
}

void TskSkinCheckRadioBox::enterMouse() {
    MouseIn = true;
    startMorph();
}

// ClicksDisabled makes wndProc drop the command notice that may come while the focus moves. The
// answer is read from focused() afterwards, because the focus change can be refused.
bool TskSkinCheckRadioBox::focusForClick() {
    if (focused()) return true;
    if (!canFocus()) return false;
    ClicksDisabled = true;
    setFocus();
    ClicksDisabled = false;
    return focused();
}

void TskSkinCheckRadioBox::wndProc(ui::Message& m) {
    if (canFocused_) {
        switch (m.msg) {
        case ui::WM_KEYUP:
            if (m.wParam == ui::VK_SPACE && focused()) Toggle();
            break;
        case ui::WM_LBUTTONDOWN:
        case ui::WM_LBUTTONDBLCLK:
            // A dropped press never reaches the base class. The flag remembers it until the
            // release, which would otherwise go through mouseUp and toggle the box.
            pressDropped_ = !focusForClick();
            if (pressDropped_) return;
            break;
        case ui::WM_LBUTTONUP:
            // The release of a dropped press is dropped with it.
            if (std::exchange(pressDropped_, false)) return;
            break;
        case ui::CN_COMMAND:
            if (ClicksDisabled) return;
            break;
        default:
            break;
        }
    }
    switch (m.msg) {
    case ui::WM_TIMER:
        if (m.wParam == kMorphTimer) {
            morphTick();
            return;
        }
        break;
    case ui::CM_DIALOGCHAR:
        if (dialogChar(m)) return;
        break;
    case ui::CM_ACTIONCHANGED: {
        const auto* action = reinterpret_cast<const ui::Action*>(m.lParam);
        // On linking, a box checked already keeps its own state.
        if (action && (m.wParam == 0 || !checked_)) {
            // The flag silences only this box. Siblings that SetChecked unchecks on the way have
            // their own flag and still fire their events.
            followingAction_ = true;
            SetChecked(action->checked());
            followingAction_ = false;
        }
        return;
    }
    default:
        break;
    }
    // The base class goes first, so that takeAction works on the outcome of the message, such as
    // the new focus that hot() asks for.
    TskSkinCustomControl::wndProc(m);
    takeAction(m);
}

// What follows the base's handling of a message.
void TskSkinCheckRadioBox::takeAction(ui::Message& m) {
    switch (m.msg) {
    case ui::WM_SETFOCUS:
    case ui::WM_KILLFOCUS:
        if (!canFocused_) break;
        if (flat_)
            invalidate();
        else
            startMorph();
        break;
    case ui::WM_MOVE:
        // Its background is the parent's.
        if (flat_) invalidate();
        break;
    case ui::CM_ENABLEDCHANGED:
        // Applies to enabling as well as disabling: the box returns to the normal look at once,
        // without stepping back through the fifths.
        if (morphActive()) {
            stopMorph();
            morphFifths_ = 0;
        }
        MouseIn = false;
        invalidate();
        break;
    case ui::CM_TEXTCHANGED:
        invalidate();
        break;
    case ui::CM_MOUSEENTER:
        enterMouse();
        break;
    case ui::CM_MOUSELEAVE:
        MouseIn = false;
        startMorph();
        break;
    default:
        break;
    }
}

void TskSkinCheckRadioBox::mouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    // MouseIn can be false with the pointer on the box, for instance after CM_ENABLEDCHANGED
    // cleared it. mouseUp ignores a release without it, so the press sets it again.
    if (!MouseIn) enterMouse();
    TskSkinCustomControl::mouseDown(button, shift, x, y);
}

void TskSkinCheckRadioBox::mouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    TskSkinCustomControl::mouseUp(button, shift, x, y);
    if (button != ui::MouseButton::Left || !MouseIn) return;
    // With AllowGrayed, mouse clicks take a check box from unchecked to grayed, then to checked,
    // then back to unchecked. The last two steps are Toggle's, as grayed has checked_ false. Space
    // and the accelerator call Toggle directly and skip the grayed state.
    if (!radio_ && allowGrayed_ && state_ == cbUnchecked) {
        state_ = cbGrayed;
        invalidate();
        fireClick(true);
        return;
    }
    Toggle();
}

bool TskSkinCheckRadioBox::dialogChar(ui::Message& m) {
    // Answering false lets wndProc pass the character on to the base class; a match takes the
    // focus before the box changes and is reported as used through the result.
    if (!IsAccel(static_cast<unsigned char>(m.wParam), caption()) || !canFocus() || !canFocused_)
        return false;
    setFocus();
    Toggle();
    m.result = 1;
    return true;
}

} // namespace skin
