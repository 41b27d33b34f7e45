/*
 * Answers the messages that reach the end of a window's handling. The switch either writes a
 * result or turns the message into a more specific one: a press on the frame becomes
 * WM_SYSCOMMAND, and that starts the size and move loop, changes a form's state or sends WM_CLOSE.
 * Such follow-up messages go through perform, so hooks and overrides see them before the default
 * acts on them. No state is kept here between messages; what a case needs comes from the window,
 * the message or the Application.
 */
#include "DefaultWindowProc.h"

#include "Application.h"
#include "Canvas.h"
#include "Form.h"
#include "Input_p.h"
#include "MdiClient.h"
#include "SizeMoveLoop.h"
#include "WinControl.h"
#include "WinControl_p.h"
#include "WindowNotifications_p.h"

#include <algorithm>

namespace platform::ui {

namespace {

Cursor cursorOfHit(int hit) {
    switch (hit) {
    case HTLEFT:
    case HTRIGHT:
        return Cursor::SizeWE;
    case HTTOP:
    case HTBOTTOM:
        return Cursor::SizeNS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        return Cursor::SizeNWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return Cursor::SizeNESW;
    default:
        return Cursor::Arrow;
    }
}

// 0 means the hit is no sizing border, and nonClientButtonDown relies on that. The other values
// fit in the low four bits that SC_SIZE leaves free.
unsigned sizingEdgeOf(int hit) {
    switch (hit) {
    case HTLEFT:
        return WMSZ_LEFT;
    case HTRIGHT:
        return WMSZ_RIGHT;
    case HTTOP:
        return WMSZ_TOP;
    case HTTOPLEFT:
        return WMSZ_TOPLEFT;
    case HTTOPRIGHT:
        return WMSZ_TOPRIGHT;
    case HTBOTTOM:
        return WMSZ_BOTTOM;
    case HTBOTTOMLEFT:
        return WMSZ_BOTTOMLEFT;
    case HTBOTTOMRIGHT:
        return WMSZ_BOTTOMRIGHT;
    default:
        return 0;
    }
}

// Relies on the numeric order of the message codes: each range also takes in the codes between its
// ends, such as WM_COPY and WM_PASTE between WM_CUT and WM_UNDO.
bool isInputMessage(unsigned msg) {
    return (msg >= WM_KEYDOWN && msg <= WM_SYSCHAR) || (msg >= WM_MOUSEMOVE && msg <= WM_MOUSEWHEEL) ||
           (msg >= WM_CUT && msg <= WM_UNDO);
}

// Cursor::Default means "no choice of my own": in the client area the control under the mouse
// decides first, then the window, then the arrow. The control counts only when it sits directly on
// this window.
void setCursor(WinControl& w, const Message& m) {
    int hit = loWord(static_cast<std::uintptr_t>(m.lParam));
    Cursor cursor = cursorOfHit(hit);
    if (hit == HTCLIENT) {
        Control* under = Application::instance().mouseControl();
        if (under && under->parent() == &w && under->cursor() != Cursor::Default)
            cursor = under->cursor();
        else if (w.cursor() != Cursor::Default)
            cursor = w.cursor();
    }
    bridgeOf(w).setCursor(cursor);
}

void systemCommand(WinControl& w, Message& m) {
    // The low four bits carry a parameter, not the command. SC_SIZE with WMSZ_BOTTOMRIGHT is
    // 0xF008: the mask leaves 0xF000 to switch on, and the SC_SIZE case takes the 8 as the edge.
    unsigned command = static_cast<unsigned>(m.wParam) & 0xFFF0;
    auto* form = dynamic_cast<Form*>(&w);
    Point cursor{xOfLParam(m.lParam), yOfLParam(m.lParam)};
    switch (command) {
    case SC_MOVE:
        runSizeMoveLoop(w, 0, cursor);
        break;
    case SC_SIZE:
        runSizeMoveLoop(w, static_cast<unsigned>(m.wParam) & 0x000F, cursor);
        break;
    case SC_CLOSE:
        // Sent as a message, so that a form goes through Form::close with its close handlers.
        w.perform(WM_CLOSE);
        break;
    case SC_MINIMIZE:
        // The main form stands for the application: minimizing it, by the
        // program or by the window manager, minimizes the application, whose
        // hooks (the tray icon's) hear of it.
        if (form && form == Application::instance().mainForm())
            Application::instance().minimize();
        else if (form)
            form->setWindowState(WindowState::Minimized);
        break;
    case SC_MAXIMIZE:
        if (form) form->setWindowState(WindowState::Maximized);
        break;
    case SC_RESTORE:
        if (form) form->setWindowState(WindowState::Normal);
        break;
    default:
        break;
    }
}

// The form a child window sits on, the nearest one.
Form* formUnder(const WinControl& w) {
    // The search starts at the parent, so a form asking about itself gets the form around it.
    for (WinControl* p = w.parent(); p; p = p->parent())
        if (auto* form = dynamic_cast<Form*>(p)) return form;
    return nullptr;
}

void nonClientButtonDown(WinControl& w, const Message& m) {
    int hit = static_cast<int>(m.wParam);
    if (w.parent() && !isMdiChild(w)) {
        // Other child windows stay where they are; a size grip sizes their form.
        Form* form = hit == HTBOTTOMRIGHT ? formUnder(w) : nullptr;
        if (form && form->isSizeable())
            form->perform(WM_SYSCOMMAND, SC_SIZE | static_cast<unsigned>(WMSZ_BOTTOMRIGHT), m.lParam);
        return;
    }
    // A top-level window or an MDI child: the caption moves it, a border sizes it. A fixed form
    // ignores its borders, while a window that is no form has no such check.
    if (hit == HTCAPTION) {
        w.perform(WM_SYSCOMMAND, SC_MOVE | static_cast<unsigned>(HTCAPTION), m.lParam);
    } else if (unsigned edge = sizingEdgeOf(hit)) {
        auto* form = dynamic_cast<Form*>(&w);
        if (!form || form->isSizeable()) w.perform(WM_SYSCOMMAND, SC_SIZE | edge, m.lParam);
    }
}

// The size loop keeps the window within its constraints.
void limitTrackSize(const WinControl& w, MinMaxInfo& info) {
    // Limits only ever tighten: with a minimum track width of 100, a minWidth of 150 gives 150 and
    // a minWidth of 80 leaves 100. A limit of 0 is skipped, or a maximum of 0 would shrink the
    // window to nothing.
    const SizeConstraints& c = w.constraints();
    if (c.minWidth > 0) info.minTrackSize.x = std::max(info.minTrackSize.x, c.minWidth);
    if (c.minHeight > 0) info.minTrackSize.y = std::max(info.minTrackSize.y, c.minHeight);
    if (c.maxWidth > 0) info.maxTrackSize.x = std::min(info.maxTrackSize.x, c.maxWidth);
    if (c.maxHeight > 0) info.maxTrackSize.y = std::min(info.maxTrackSize.y, c.maxHeight);
}

// Frames drawn by WM_NCPAINT handlers, the window's and its windowed children's.
void paintNonClientTree(WinControl& w) {
    // A wParam of 1 asks for the whole frame instead of an update region.
    if (w.isShowing()) w.perform(WM_NCPAINT, 1);
    for (Control* c : w.controls())
        if (c->isWindowed()) paintNonClientTree(*static_cast<WinControl*>(c));
}

void nonClientDoubleClick(WinControl& w, const Message& m) {
    auto* form = dynamic_cast<Form*>(&w);
    // Only a sizeable form with a maximize icon reacts, and only to its caption.
    if (!form || m.wParam != HTCAPTION || !form->isSizeable() || !(form->borderIcons() & biMaximize)) return;
    form->perform(WM_SYSCOMMAND, form->windowState() == WindowState::Maximized ? SC_RESTORE : SC_MAXIMIZE,
                  m.lParam);
}

} // namespace

void defaultWindowProc(WinControl& w, Message& m) {
    // Noted before the switch, so input messages without a case below count too.
    if (isInputMessage(m.msg)) noteDefaultReached(w);
    switch (m.msg) {
    case WM_NCHITTEST: {
        // The message carries screen coordinates: with the client origin at (100, 50), the point
        // (130, 60) is tested as (30, 10).
        Point p = Point{xOfLParam(m.lParam), yOfLParam(m.lParam)} - w.clientOrigin();
        m.result = w.clientRect().contains(p) ? HTCLIENT : HTNOWHERE;
        break;
    }
    case WM_SETCURSOR:
        setCursor(w, m);
        m.result = 1;
        break;
    case WM_MOUSEACTIVATE:
        // The question climbs from parent to parent, so a handler further up can answer for its
        // children. A window without a parent falls back to MA_ACTIVATE.
        m.result = w.parent() ? w.parent()->perform(WM_MOUSEACTIVATE, m.wParam, m.lParam) : 0;
        if (m.result == 0) m.result = MA_ACTIVATE;
        break;
    case WM_NCACTIVATE:
        m.result = 1;
        break;
    case WM_ERASEBKGND:
        // wParam holds a Canvas here. Without one nothing is filled, yet the background still
        // counts as erased.
        if (auto* canvas = fromParam<Canvas>(m.wParam)) canvas->fillRect(w.clientRect(), w.color());
        m.result = 1;
        break;
    case WM_NCLBUTTONDOWN:
        nonClientButtonDown(w, m);
        break;
    case WM_NCLBUTTONDBLCLK:
        nonClientDoubleClick(w, m);
        break;
    case WM_SYSCOMMAND:
        systemCommand(w, m);
        break;
    case WM_RBUTTONUP:
    case WM_KEYUP:
    case WM_KEYDOWN:
        contextMenuFromInput(w, m);
        break;
    case WM_CONTEXTMENU:
        // Climbs the parents until a handler takes it; at the top it ends without a menu.
        if (w.parent()) m.result = w.parent()->perform(WM_CONTEXTMENU, m.wParam, m.lParam);
        break;
    case WM_CANCELMODE:
        cancelMode(w);
        break;
    case WM_SYNCPAINT:
        paintNonClientTree(w);
        w.invalidate();
        break;
    case WM_SYSKEYDOWN:
        contextMenuFromInput(w, m);
        // Alt+F4 arrives at the focused window, often a child, so the close command goes to the
        // topmost parent.
        if (m.wParam == VK_F4 && (m.lParam & KF_ALTDOWN_BIT)) {
            WinControl* top = &w;
            while (top->parent())
                top = top->parent();
            top->perform(WM_SYSCOMMAND, SC_CLOSE);
        }
        break;
    case WM_MOVING:
    case WM_SIZING:
        m.result = 1;
        break;
    case CM_MDICHILDCHOSEN:
        if (auto* form = dynamic_cast<Form*>(&w)) {
            // Restored before it is shown, because Form::show does not activate a minimized form.
            if (form->windowState() == WindowState::Minimized) form->setWindowState(WindowState::Normal);
            form->show();
        }
        break;
    case WM_GETMINMAXINFO:
        if (auto* info = fromParam<MinMaxInfo>(m.lParam)) limitTrackSize(w, *info);
        break;
    default:
        break;
    }
}

} // namespace platform::ui
