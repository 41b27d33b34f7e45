/*
 * Sends the messages that go with presses, cancelled modes, context menus and window placement.
 * Handlers run inside perform and may destroy windows, so the walk up the parents holds life
 * tokens. The placement messages carry a pointer to a local structure, valid only during the call.
 */
#include "WindowNotifications_p.h"

#include "Application.h"
#include "Form.h"
#include "WinControl.h"

#include <algorithm>

namespace platform::ui {

namespace {

bool isWithin(const Control* control, const WinControl& window) {
    for (const Control* c = control; c; c = c->parent())
        if (c == &window) return true;
    return false;
}

// A move from (10, 10) to (20, 10) at the same size gives SWP_NOSIZE alone.
unsigned placementFlags(const Rect& placed, const Rect& old) {
    return (placed.topLeft() == old.topLeft() ? SWP_NOMOVE : 0u) |
           (sizeOf(placed) == sizeOf(old) ? SWP_NOSIZE : 0u);
}

} // namespace

void notifyParentsOfPress(WinControl& pressed, unsigned buttonMsg, Point screen) {
    auto token = pressed.lifeToken();
    for (WinControl* parent = pressed.parent(); parent && !token.expired(); parent = parent->parent()) {
        Point p = parent->screenToClient(screen);
        auto parentToken = parent->lifeToken();
        parent->perform(WM_PARENTNOTIFY, makeWParam(static_cast<int>(buttonMsg), 0), makeLParam(p.x, p.y));
        // The loop step reads the parent next, so a parent freed by its handler ends the walk.
        if (parentToken.expired()) return;
    }
}

void cancelModeForPress(Control& pressed) {
    Form* form = pressed.parentForm();
    if (!form || !form->active() || !form->activeControl()) return;
    // The pressed control goes along in lParam, so the receiver can compare it with itself;
    // cancelMode passes none.
    form->activeControl()->perform(CM_CANCELMODE, 0, toLParam(&pressed));
}

void cancelModeForDeactivation(Form& form) {
    form.perform(WM_CANCELMODE);
}

void cancelMode(WinControl& window) {
    Application& app = Application::instance();
    // Capture held outside this window and its descendants stays; with no capture the test is
    // false.
    if (isWithin(app.captureControl(), window)) app.setCaptureControl(nullptr);
    auto* form = dynamic_cast<Form*>(&window);
    if (form && form->activeControl()) form->activeControl()->perform(CM_CANCELMODE);
}

bool contextMenuFromInput(WinControl& window, const Message& m) {
    LPARAM where = kContextMenuFromKeyboard;
    switch (m.msg) {
    case WM_RBUTTONUP: {
        Point screen = window.clientToScreen({xOfLParam(m.lParam), yOfLParam(m.lParam)});
        where = makeLParam(screen.x, screen.y);
        break;
    }
    case WM_KEYUP:
        // The menu key acts on its release, Shift+F10 on the press; both keep the keyboard marker
        // instead of a point.
        if (m.wParam != VK_APPS) return false;
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (m.wParam != VK_F10 || !(Application::instance().keyboardState() & ssShift)) return false;
        break;
    default:
        return false;
    }
    window.perform(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(&window), where);
    return true;
}

Rect windowPosChanging(WinControl& window, const Rect& requested, const Rect& old) {
    WindowPos pos{requested.left, requested.top, requested.width(), requested.height(),
                  placementFlags(requested, old)};
    window.perform(WM_WINDOWPOSCHANGING, 0, toLParam(&pos));
    // The handler may have changed the numbers through the pointer, so they are read back; a width
    // of -5 becomes 0.
    return Rect::fromSize(pos.x, pos.y, std::max(0, pos.cx), std::max(0, pos.cy));
}

void windowPosChanged(WinControl& window, const Rect& placed, const Rect& old) {
    WindowPos pos{placed.left, placed.top, placed.width(), placed.height(), placementFlags(placed, old)};
    window.perform(WM_WINDOWPOSCHANGED, 0, toLParam(&pos));
}

} // namespace platform::ui
