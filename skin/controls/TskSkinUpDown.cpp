/*
 * Turns mouse and timer messages into steps of a bounded integer. The window procedure passes
 * moves, presses and releases to trackPointer(), pressed() and released(), which share the Buttons
 * flags and PressedButton with the painting code. A press starts the timer, ticks step while the
 * button is held, and a release over the button steps once more. Losing the capture, cancelling,
 * disabling or hiding ends the hold without that step.
 */
#include "TskSkinUpDown.h"

#include "RepeatTimings.h"

using namespace platform::ui;

namespace skin {

TskSkinUpDown::TskSkinUpDown(Component* owner) : TskSkinCustomControl(owner) {
    SetSkinDataName("hupdown");
    setBounds(left(), top(), 50, 25);
}

void TskSkinUpDown::SetOrientation(TUDOrientation orientation) {
    orientation_ = orientation;
    CalcButtonRects();
    invalidate();
}

void TskSkinUpDown::SetPosition(int position) {
    // A value out of range is refused, not clamped: with Max 100 and Increment 5, a step up from
    // 98 asks for 103 and leaves 98. OnChange fires for every accepted value, even an unchanged
    // one.
    if (position > max_ || position < min_) return;
    position_ = position;
    if (OnChange) OnChange(*this);
}

void TskSkinUpDown::SetMin(int min) {
    min_ = min;
    // Pulls the position in directly, so OnChange doesn't fire; SetMax does the same.
    if (position_ < min) position_ = min;
}

void TskSkinUpDown::SetMax(int max) {
    max_ = max;
    if (position_ > max) position_ = max;
}

void TskSkinUpDown::LoadSkinParams() {
    TskSkinCustomControl::LoadSkinParams();
    if (const auto* d = Description<TskDataSkinUpDownControl>()) {
        SkinUpButtonRect = d->upbuttonrect;
        SkinActiveUpButtonRect = d->activeupbuttonrect;
        // A skin without a pressed piece shows its hovered piece for a pressed button.
        SkinDownUpButtonRect = d->downupbuttonrect.isEmpty() ? d->activeupbuttonrect : d->downupbuttonrect;
        SkinDownButtonRect = d->downbuttonrect;
        SkinActiveDownButtonRect = d->activedownbuttonrect;
        SkinDownDownButtonRect =
            d->downdownbuttonrect.isEmpty() ? d->activedownbuttonrect : d->downdownbuttonrect;
    }
    CornerLeftTop = CornerRightTop = CornerLeftBottom = CornerRightBottom = {};
    SkinClientRect = {};
    CalcButtonRects();
}

void TskSkinUpDown::CalcSize(int& width, int& height) {
    // With a free size the caller's width and height stay as passed.
    if (UseSkinSize) TskSkinCustomControl::CalcSize(width, height);
}

void TskSkinUpDown::UpdateRegion() {
    if (UseSkinSize) TskSkinCustomControl::UpdateRegion();
}

// Horizontally the up button is the right half. An odd size gives the spare pixel to the right or
// lower button: a width of 51 splits into 25 and 26.
void TskSkinUpDown::CalcButtonRects() {
    const int W = width(), H = height();
    if (SkinIndex != -1 && UseSkinSize) {
        Buttons[0].rect = SkinUpButtonRect;
        Buttons[1].rect = SkinDownButtonRect;
    } else if (orientation_ == TUDOrientation::udVertical) {
        Buttons[0].rect = {0, 0, W, H / 2};
        Buttons[1].rect = {0, H / 2, W, H};
    } else {
        Buttons[1].rect = {0, 0, W / 2, H};
        Buttons[0].rect = {W / 2, 0, W, H};
    }
}

int TskSkinUpDown::buttonAt(Point p) const {
    for (int i = 0; i < 2; ++i) {
        const Rect& r = Buttons[i].rect;
        // Edges included.
        if (p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom) {
            // While one button is held the other can't be hit, so dragging across never makes it
            // hot or steps it.
            if (PressedButton != -1 && PressedButton != i) return -1;
            return i;
        }
    }
    return -1;
}

void TskSkinUpDown::trackPointer(Point p) {
    const int hit = buttonAt(p);
    if (hit == ActiveButton) return;
    OldActiveButton = ActiveButton;
    ActiveButton = hit;
    if (OldActiveButton != -1) {
        Button& old = Buttons[OldActiveButton];
        old.MouseIn = false;
        // Leaving a held button pauses the repeat but keeps it pressed; coming back starts the
        // timer again below with the shorter return interval.
        if (increment_ != 0 && old.Down) killTimer(kRepeatTimer);
    }
    if (hit != -1) {
        Buttons[1 - hit].MouseIn = false;
        Buttons[hit].MouseIn = true;
        if (increment_ != 0 && Buttons[hit].Down) setTimer(kRepeatTimer, kRepeatReturnMs);
    }
    invalidate();
}

void TskSkinUpDown::pressed(Point p) {
    trackPointer(p);
    const int hit = buttonAt(p);
    Buttons[hit == -1 ? 0 : 1 - hit].MouseIn = false;
    if (hit != -1) {
        PressedButton = hit;
        Buttons[hit].MouseIn = Buttons[hit].Down = true;
        if (increment_ != 0) {
            // Button 0 counts up, which is mode 2. With an increment of 0 there is no timer, and
            // only the click events are raised.
            RepeatMode = hit == 0 ? 2 : 1;
            FirstTick = true;
            setTimer(kRepeatTimer, kRepeatFirstDelayMs);
        }
    }
    invalidate();
}

void TskSkinUpDown::released(Point p) {
    if (PressedButton == -1) return;
    const int button = PressedButton;
    if (increment_ != 0) {
        killTimer(kRepeatTimer);
        RepeatMode = 0;
    }
    Buttons[button].Down = false;
    // Tested before PressedButton is cleared, as buttonAt() depends on it. Releasing elsewhere
    // ends the hold without a step.
    const bool over = buttonAt(p) == button;
    if (!over) Buttons[button].MouseIn = false;
    invalidate();
    PressedButton = -1;
    if (over) step(button);
}

void TskSkinUpDown::step(int button) {
    // The OnChange handler may destroy the control, so the token is checked before the click event
    // is touched.
    auto token = lifeToken();
    if (button == 0) {
        if (increment_ != 0) SetPosition(position_ + increment_);
        if (!token.expired() && OnUpButtonClick) OnUpButtonClick(*this);
    } else {
        if (increment_ != 0) SetPosition(position_ - increment_);
        if (!token.expired() && OnDownButtonClick) OnDownButtonClick(*this);
    }
}

void TskSkinUpDown::tick() {
    // The first tick only swaps the long first delay for the repeat interval; stepping begins with
    // the next one.
    if (FirstTick) {
        FirstTick = false;
        setTimer(kRepeatTimer, kRepeatIntervalMs);
        return;
    }
    if (RepeatMode == 1) SetPosition(position_ - increment_);
    if (RepeatMode == 2) SetPosition(position_ + increment_);
}

void TskSkinUpDown::stopRepeat() {
    // Nothing held means nothing to undo, so a capture change after a finished release has no
    // effect.
    if (PressedButton == -1 && RepeatMode == 0) return;
    killTimer(kRepeatTimer);
    RepeatMode = 0;
    FirstTick = false;
    for (Button& b : Buttons)
        b.Down = false;
    PressedButton = -1;
    invalidate();
}

void TskSkinUpDown::wndProc(Message& m) {
    const Point p{xOfLParam(m.lParam), yOfLParam(m.lParam)};
    switch (m.msg) {
    case WM_MOUSEMOVE:
        trackPointer(p);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        pressed(p);
        break;
    case WM_LBUTTONUP:
        released(p);
        break;
    case WM_TIMER:
        if (m.wParam == kRepeatTimer) {
            tick();
            return;
        }
        break;
    case WM_SIZE:
        CalcButtonRects();
        break;
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
    case CM_CANCELMODE:
        stopRepeat();
        break;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
        // Forgetting the active button makes the next move count as a change, so hovering is set
        // up afresh.
        OldActiveButton = ActiveButton = -1;
        if (m.msg == CM_MOUSELEAVE) {
            for (Button& b : Buttons)
                b.MouseIn = false;
            invalidate();
        }
        break;
    default:
        break;
    }
    auto token = lifeToken();
    TskSkinCustomControl::wndProc(m);
    if (token.expired()) return;
    // Checked after the base has handled the message, so the new state is what is read.
    if ((m.msg == CM_ENABLEDCHANGED && !enabled()) || (m.msg == CM_VISIBLECHANGED && !visible()))
        stopRepeat();
}

} // namespace skin
