/*
 * Turns window messages into presses, clicks and looks of a push button. wndProc offers each
 * message to KeyboardMessage first, which may end the handling; what is left goes to the base
 * class, with the hover, focus and enabled hooks run around that call. Mouse presses are passed to
 * TskButtonCore, which works on this same control through the references given in the constructor.
 * default_ is the role assigned to the button, while ActsAsDefault follows the focus and decides
 * whether Enter clicks it.
 */
#include "TskSkinButton.h"

#include "Accelerator.h"

#include "platform/controls/ImageList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keyboard.h"

namespace skin {

namespace gfx = platform::gfx;
namespace ui = platform::ui;

TskSkinButton::TskSkinButton(ui::Component* owner)
    : TskSkinCustomControl(owner),
      TskButtonCore(static_cast<ui::Control&>(*this), static_cast<TskSkinDataUser&>(*this),
                    static_cast<TskCustomSkinLook&>(*this)) {
    setControlStyle(controlStyle() & ~ui::csClickEvents);
    SetSkinDataName("button");
    setTabStop(true);
    setBounds(left(), top(), 75, 25);
}

// The action must not keep a link to a destroyed button. If the action goes first, notification
// has already cleared the pointer.
TskSkinButton::~TskSkinButton() {
    if (action_) action_->unlink(*this);
}

// The value put into ActsAsDefault is provisional. The form is sent its focus notice again with
// the present active control, the same message that focusChanged answers by working the flag out
// anew.
void TskSkinButton::SetDefault(bool isDefault) {
    default_ = isDefault;
    ActsAsDefault = isDefault;
    if (!canFocused_) return;
    if (ui::Form* form = parentForm())
        form->perform(ui::CM_FOCUSCHANGED, 0, ui::toLParam(form->activeControl()));
}

void TskSkinButton::SetCanFocused(bool canFocused) {
    canFocused_ = canFocused;
    setTabStop(canFocused);
}

// Going back to index 0 does not make the button focusable again; that takes a call of
// SetCanFocused(true).
void TskSkinButton::SetGroupIndex(int index) {
    TskButtonCore::SetGroupIndex(index);
    if (index != 0) SetCanFocused(false);
}

// The old action is unlinked first, and a null action stops there. The free notification lets
// notification clear action_ when the action is destroyed before the button.
void TskSkinButton::SetAction(ui::Action* action, const platform::controls::ImageList* images) {
    if (action_) action_->unlink(*this);
    action_ = action;
    if (!action_) return;
    action_->link(*this);
    action_->freeNotification(this);
    const int index = action_->imageIndex();
    if (!Glyph().isEmpty() || !images || index < 0 || index >= images->count()) return;
    gfx::Bitmap glyph(images->width(), images->height());
    // Pixels the picture leaves transparent keep this fuchsia ground.
    glyph.fill(gfx::clFuchsia);
    ui::Canvas canvas(glyph);
    images->draw(canvas, 0, 0, index);
    SetGlyph(glyph);
}

void TskSkinButton::notification(ui::Component* component, ui::Operation operation) {
    TskSkinCustomControl::notification(component, operation);
    if (operation == ui::Operation::Remove && component == action_) action_ = nullptr;
}

// The form gets the modal result before click() runs, so a click handler finds it set and can
// still change it. A button that cannot take the focus leaves the form's result alone.
void TskSkinButton::ButtonClick() {
    if (canFocused_)
        if (ui::Form* form = parentForm()) form->setModalResult(ModalResult);
    click();
}

void TskSkinButton::LoadSkinParams() {
    TskSkinCustomControl::LoadSkinParams();
    LoadButtonParams();
}

void TskSkinButton::ApplySkinData() {
    ResetEffects();
    TskSkinCustomControl::ApplySkinData();
    ShowActiveAfterApply();
}

// Otherwise width and height stay as the caller passed them.
void TskSkinButton::CalcSize(int& width, int& height) {
    if (FollowsSkinSize()) TskSkinCustomControl::CalcSize(width, height);
}

void TskSkinButton::PaintDefaultImage(gfx::Bitmap& image) {
    PaintButtonDefault(image);
}

void TskSkinButton::PaintSkinImage(gfx::Bitmap& image) {
    PaintButtonSkin(image);
}

void TskSkinButton::RaiseGroup() {
    RaiseGroupOf(*this);
}

void TskSkinButton::DrawFocus(gfx::Bitmap& image, const Rect& textRect) {
    if (!focused()) return;
    ui::Canvas canvas(image);
    canvas.drawFocusRect(textRect);
}

void TskSkinButton::mouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    TskSkinCustomControl::mouseDown(button, shift, x, y);
    if (button == ui::MouseButton::Left) LeftButtonPressed();
}

void TskSkinButton::mouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    // The release can run a click handler that destroys or hides the button. The token is taken
    // beforehand, and it is tested before visible() touches the object again.
    auto token = lifeToken();
    if (button == ui::MouseButton::Left) LeftButtonReleased();
    if (!token.expired() && visible()) TskSkinCustomControl::mouseUp(button, shift, x, y);
}

// `button` is null when the focus went to something other than a TskSkinButton. Example: with a
// default button A, focusing button B takes Enter and the active look from A; moving on to an edit
// field gives A both back, at full morph instead of fading in.
void TskSkinButton::focusChanged(ui::Control* focused) {
    auto* button = dynamic_cast<TskSkinButton*>(focused);
    ActsAsDefault = button ? button == this : default_;
    if (!canFocused_ || !default_) return;
    if (button && button != this && ActiveLook) {
        ActiveLook = false;
        RequestRepaint();
    } else if (!button) {
        ActiveLook = true;
        if (CanMorph()) SetMorphFull();
        invalidate();
    }
}

void TskSkinButton::focusLookChanged(bool gained) {
    if (!canFocused_) return;
    if (Animates()) StartAnimation(gained);
    RequestRepaint();
}

bool TskSkinButton::KeyboardMessage(ui::Message& m) {
    const bool space = m.wParam == ui::VK_SPACE, enter = m.wParam == ui::VK_RETURN;
    switch (m.msg) {
    case ui::WM_KEYDOWN:
        if (!canFocused_) return false;
        // Space presses the button and clicks on release. In RepeatMode each key-down clicks as
        // well, including those the keyboard repeats while the key is held. Returning false lets
        // the base class see the key too.
        if (space) {
            StopAnimation();
            SetDown(true);
            if (RepeatMode) ButtonClick();
        } else if (enter) {
            ButtonClick();
        }
        return false;
    case ui::WM_KEYUP:
        if (canFocused_ && space) {
            SetDown(false);
            ButtonClick();
        }
        return false;
    case ui::WM_LBUTTONDOWN:
    case ui::WM_LBUTTONDBLCLK:
        if (!canFocused_ || focused()) return false;
        // While setFocus runs, the flag makes the CN_COMMAND case below swallow the command
        // notice, so that taking the focus does not count as a click.
        FocusingByClick = true;
        if (canFocus()) setFocus();
        FocusingByClick = false;
        // A click that could not take the focus (a form refusing it) is dropped.
        return !focused();
    case ui::CN_COMMAND:
        return canFocused_ && FocusingByClick;
    case ui::CM_DIALOGKEY: {
        const bool noShift =
            (ui::keyDataToShiftState(m.lParam) & (ui::ssShift | ui::ssCtrl | ui::ssAlt)) == 0;
        const bool escape = m.wParam == ui::VK_ESCAPE;
        // Enter needs only the acting default role and an enabled button; its modifiers are not
        // tested. Esc needs the Cancel flag, no Shift, Ctrl or Alt, and a button that can take the
        // focus.
        if ((enter && ActsAsDefault && enabled()) ||
            (escape && Cancel && canFocused_ && noShift && canFocus())) {
            ButtonClick();
            m.result = 1;
            return true;
        }
        return false;
    }
    case ui::CM_DIALOGCHAR:
        if (IsAccel(static_cast<unsigned char>(m.wParam), caption()) && canFocus() && canFocused_) {
            // The focus moves before the click, so the control that had it has already lost it
            // when the click handler runs.
            setFocus();
            ButtonClick();
            m.result = 1;
            return true;
        }
        return false;
    default:
        return false;
    }
}

void TskSkinButton::wndProc(ui::Message& m) {
    if (KeyboardMessage(m)) return;
    switch (m.msg) {
    case ui::WM_ERASEBKGND:
        // Nothing is painted here while InWMPaint is set. The result 1 reports the background as
        // erased, and the base class is not asked to erase it.
        if (!InWMPaint)
            if (auto* canvas = ui::fromParam<ui::Canvas>(m.wParam)) PaintSkinControl(*canvas);
        m.result = 1;
        return;
    case ui::CM_MOUSEENTER:
        TskSkinCustomControl::wndProc(m);
        PointerEntered();
        return;
    case ui::CM_MOUSELEAVE:
        TskSkinCustomControl::wndProc(m);
        // True for a default button that Enter would click while the focus is elsewhere, the same
        // state in which focusChanged turns the active look on.
        PointerLeft(canFocused_ && default_ && ActsAsDefault && !focused());
        return;
    case ui::CM_ENABLEDCHANGED:
        TskSkinCustomControl::wndProc(m);
        EnabledChanged();
        return;
    case ui::CM_TEXTCHANGED:
        TskSkinCustomControl::wndProc(m);
        invalidate();
        return;
    case ui::CM_FOCUSCHANGED:
        focusChanged(ui::fromParam<ui::Control>(m.lParam));
        break;
    case ui::WM_SETFOCUS:
        TskSkinCustomControl::wndProc(m);
        focusLookChanged(true);
        return;
    case ui::WM_KILLFOCUS:
        if (RepeatMode) StopRepeat();
        // With the focus gone, the key-up of a held Space goes elsewhere, and the button would
        // stay down. In a grouped button, down is a lasting state and is kept.
        if (!Grouped() && Down()) SetDownQuietly(false);
        TskSkinCustomControl::wndProc(m);
        focusLookChanged(false);
        return;
    default:
        break;
    }
    TskSkinCustomControl::wndProc(m);
}

} // namespace skin
