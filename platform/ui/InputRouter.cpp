/*
 * Turns mouse, wheel and key input into window messages and sends them to the window that should
 * get them. Each route first offers the input to whatever may take it before the control:
 * activation and parent notification for a press, message filters for wheel and keys, then short
 * cuts and dialog handling for keys. What is left goes through dispatchInput, which reports
 * whether default handling was reached. Handlers run at nearly every step and may destroy the
 * target, so its life token is checked before it is used again.
 */
#include "Application.h"
#include "Form.h"
#include "Input_p.h"
#include "MdiClient.h"
#include "WinControl.h"
#include "WindowNotifications_p.h"

#include <utility>

namespace platform::ui {

namespace {

WinControl& topLevelOf(WinControl& w) {
    WinControl* top = &w;
    while (top->parent())
        top = top->parent();
    return *top;
}

// A button's up message directly follows its down message, hence down + 1.
unsigned clientMessageOf(const MouseInput& input) {
    if (input.kind == MouseInput::Kind::Move) return WM_MOUSEMOVE;
    unsigned down = input.button == MouseButton::Left    ? WM_LBUTTONDOWN
                    : input.button == MouseButton::Right ? WM_RBUTTONDOWN
                                                         : WM_MBUTTONDOWN;
    return input.kind == MouseInput::Kind::Press ? down : down + 1;
}

constexpr unsigned kAnyButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;

unsigned buttonFlagOf(MouseButton button) {
    return button == MouseButton::Left ? MK_LBUTTON : button == MouseButton::Right ? MK_RBUTTON : MK_MBUTTON;
}

// Subtracting this from a client mouse message gives its non-client counterpart: WM_LBUTTONDOWN
// becomes WM_NCLBUTTONDOWN.
constexpr unsigned kNonClientOffset = WM_MOUSEMOVE - WM_NCMOUSEMOVE;
// The distance from down to double click is the same for the left, right and middle buttons, so
// one offset serves them.
constexpr unsigned kDoubleClickOffset = WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;

// Asks the clicked window whether the click activates its form and whether
// the click itself goes on; false when it is eaten.
bool mouseActivate(WinControl& target, int hit, unsigned msg) {
    WinControl& top = topLevelOf(target);
    auto* form = dynamic_cast<Form*>(&top);
    // A click on an MDI child behind the active one activates it too.
    Form* child = mdiChildOf(target);
    // A child that is already active needs no activation, so the click is then judged by the
    // top-level form alone.
    if (child && child->active()) child = nullptr;
    if (form && form->active() && !child) return true;
    auto token = target.lifeToken();
    LRESULT answer = target.perform(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(&top), makeLParam(hit, msg));
    if (token.expired()) return false;
    // With an inactive MDI child under the click, the child is activated in place of the top-level
    // form.
    if (child) form = child;
    if (form && (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT)) form->activate(WA_CLICKACTIVE);
    return !token.expired() && answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

// Gives the child at the point, the window itself where no child is hit, and null outside the
// client area.
Control* controlUnderMouse(WinControl& window, Point clientPoint) {
    if (!window.clientRect().contains(clientPoint)) return nullptr;
    Control* child = window.controlAtPos(clientPoint);
    return child ? child : &window;
}

bool isDialogKey(unsigned vk) {
    switch (vk) {
    case VK_TAB:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_RETURN:
    case VK_EXECUTE:
    case VK_ESCAPE:
    case VK_CANCEL:
        return true;
    default:
        return false;
    }
}

// Expects a key that passed isDialogKey. The range from VK_LEFT to VK_DOWN holds just the four
// arrows; Return, Escape and the others need DLGC_WANTALLKEYS.
unsigned dialogCodeMaskOf(unsigned vk) {
    if (vk == VK_TAB) return DLGC_WANTTAB;
    if (vk >= VK_LEFT && vk <= VK_DOWN) return DLGC_WANTARROWS;
    return DLGC_WANTALLKEYS;
}

} // namespace

bool dispatchInput(WinControl& target, Message& message) {
    // The window's record of this dispatch; a nested dispatch to the same
    // window keeps its own and gives the outer one back after.
    bool reached = false;
    // The window points at a local variable of this call, so the outer pointer must be put back
    // before returning, unless the window is gone.
    bool* outer = std::exchange(target.inputReachedDefault_, &reached);
    auto token = target.lifeToken();
    target.windowProc(message);
    if (!token.expired()) target.inputReachedDefault_ = outer;
    return reached;
}

void noteDefaultReached(const WinControl& window) {
    // The pointer is null outside a dispatch, and then there is nothing to record.
    if (window.inputReachedDefault_) *window.inputReachedDefault_ = true;
}

bool routeMouse(WinControl& receiver, const MouseInput& input) {
    Application& app = Application::instance();
    const Point screen = receiver.windowRect().topLeft() + input.windowPoint;
    // The keys already include the button now going down. Without its flag, what remains are the
    // buttons held before: a left press with the right button down passes only MK_RBUTTON.
    if (input.kind == MouseInput::Kind::Press)
        app.dropStaleCapture(input.keys & ~buttonFlagOf(input.button) & kAnyButton);
    WinControl* captured = app.captureWindow();
    WinControl& target = captured ? *captured : receiver;
    auto token = target.lifeToken();

    int hit = HTCLIENT;
    // Under capture the hit test is skipped and hit stays HTCLIENT, so the capturing window gets
    // client messages even with the pointer outside it.
    if (!captured) hit = static_cast<int>(target.perform(WM_NCHITTEST, 0, makeLParam(screen.x, screen.y)));
    if (token.expired()) return false;

    unsigned msg = clientMessageOf(input);
    if (input.kind == MouseInput::Kind::Press) {
        app.hints().cancel();
        // Done before mouseActivate, so that WM_MOUSEACTIVATE already carries the double-click
        // message.
        if (app.isDoubleClick(&target, msg, screen)) msg += kDoubleClickOffset;
        if (!mouseActivate(target, hit, msg)) return false;
    }
    const bool client = hit == HTCLIENT;
    const Point clientPoint = target.screenToClient(screen);
    // A press where the pointer stayed while the window was left (a modal
    // dialog came and went) comes without a move: it enters the control too,
    // with no hint for it.
    Control* under = client ? controlUnderMouse(target, clientPoint) : &target;
    const bool entersByPress = input.kind == MouseInput::Kind::Press && under != app.mouseControl();
    if (input.kind == MouseInput::Kind::Move || entersByPress) {
        app.trackMouseControl(under, screen);
        if (entersByPress) app.hints().cancel();
        if (token.expired()) return false;
    }
    if (!captured) {
        target.perform(WM_SETCURSOR, 0, makeLParam(hit, msg));
        if (token.expired()) return false;
    }
    if (client && input.kind == MouseInput::Kind::Press) {
        if (target.parent()) notifyParentsOfPress(target, msg, screen);
        if (token.expired()) return false;
        // Looked up again instead of reusing the earlier result, because the parents' handlers may
        // have moved or removed controls.
        if (Control* pressed = controlUnderMouse(target, clientPoint)) cancelModeForPress(*pressed);
        if (token.expired()) return false;
    }
    // Client messages carry the held keys and client coordinates; non-client ones carry the hit
    // code and screen coordinates.
    Message m =
        client ? Message{msg, input.keys, makeLParam(clientPoint.x, clientPoint.y)}
               : Message{msg - kNonClientOffset, static_cast<WPARAM>(hit), makeLParam(screen.x, screen.y)};
    return dispatchInput(target, m);
}

bool routeWheel(WinControl& receiver, const WheelInput& input) {
    Application& app = Application::instance();
    const Point screen = receiver.windowRect().topLeft() + input.windowPoint;
    Message m{WM_MOUSEWHEEL, makeWParam(static_cast<int>(input.keys), input.delta),
              makeLParam(screen.x, screen.y)};
    if (app.filterMessage(m)) return false;
    // The wheel turns what has the focus.
    Form* form = receiver.parentForm();
    WinControl* target = form && form->activeControl() ? form->activeControl() : &receiver;
    return dispatchInput(*target, m);
}

void routeMouseLeave(WinControl& receiver) {
    Application& app = Application::instance();
    Control* under = app.mouseControl();
    // The mouse may already be over a control of another window; that control must not be cleared
    // by this window's late leave.
    if (under && (under == &receiver || under->parent() == &receiver)) app.trackMouseControl(nullptr);
}

bool routeKey(WinControl& target, const KeyInput& input) {
    Application& app = Application::instance();
    auto token = target.lifeToken();
    LPARAM keyData = 1 | (input.alt ? KF_ALTDOWN_BIT : 0) | (input.autoRepeat ? (LPARAM{1} << 30) : 0);

    if (!input.press) {
        // VK_MENU is tested as well, because on the release of Alt itself the alt flag may already
        // be off.
        bool sys = input.alt || input.vk == VK_MENU || input.vk == VK_F10;
        // The two top bits mark a key that was down and is now going up.
        Message m{sys ? WM_SYSKEYUP : WM_KEYUP, input.vk, keyData | (LPARAM{3} << 30)};
        if (app.filterMessage(m)) return false;
        bool reached = dispatchInput(target, m);
        // Alt or F10 pressed and released alone enters the menu.
        bool menuKey = input.vk == VK_MENU || input.vk == VK_F10;
        // Pressing Alt, then X, makes X the last key down, so releasing Alt afterwards opens no
        // menu. The last key is therefore cleared only after this test.
        if (reached && menuKey && app.lastKeyDown() == input.vk && !token.expired())
            topLevelOf(target).perform(WM_SYSCOMMAND, SC_KEYMENU);
        app.setLastKeyDown(0);
        return reached;
    }

    if (!input.autoRepeat || app.lastKeyDown() != input.vk) app.setLastKeyDown(input.vk);
    const bool sys = input.alt || input.vk == VK_F10;
    Form* form = target.parentForm();
    bool reached = true;
    // Input that carries only typed text has no key code and goes straight to the character
    // messages.
    if (input.vk != 0) {
        Message m{sys ? WM_SYSKEYDOWN : WM_KEYDOWN, input.vk, keyData};
        if (app.filterMessage(m)) return false;
        if (form && form->isShortCut(m)) return false;
        if (token.expired()) return false;
        // The form gets a dialog key only if the control declines it twice, through
        // CM_WANTSPECIALKEY and through its dialog code. A control answering DLGC_WANTTAB thus
        // keeps Tab for itself.
        if (form && !sys && isDialogKey(input.vk) && target.perform(CM_WANTSPECIALKEY, input.vk) == 0 &&
            (target.perform(WM_GETDLGCODE, input.vk) & dialogCodeMaskOf(input.vk)) == 0 &&
            form->perform(CM_DIALOGKEY, input.vk, keyData) != 0)
            return false;
        if (token.expired()) return false;
        reached = dispatchInput(target, m);
        if (token.expired()) return false;
    }
    // Each byte is a message of its own, so a two-byte GBK character arrives as two WM_CHAR.
    // Reading them as unsigned keeps bytes above 127 from turning negative.
    for (unsigned char byte : input.chars) {
        Message c{sys ? WM_SYSCHAR : WM_CHAR, byte, keyData};
        if (app.filterMessage(c)) {
            reached = false;
            continue;
        }
        // System characters are offered to the form whatever the control wants; others only if the
        // control does not ask for characters.
        if (form && (sys || (target.perform(WM_GETDLGCODE) & DLGC_WANTCHARS) == 0) &&
            form->perform(CM_DIALOGCHAR, byte, keyData) != 0) {
            reached = false;
            continue;
        }
        if (token.expired()) return false;
        // The dispatch stands on the left so that it runs even when reached is already false; the
        // result is true only if the key message and every byte got through.
        reached = dispatchInput(target, c) && reached;
        if (token.expired()) return false;
    }
    return reached;
}

} // namespace platform::ui
