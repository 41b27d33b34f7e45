/*
 * Carries a form through showing, modal running, activation, focus changes and closing. Calls and
 * messages change the state kept in the form, which then passes it to the window system through
 * bridge(), or to the MdiClient when the form is an MDI child. Application tracks which form is
 * active and reports changes back through activeStateChanged. Event handlers may delete the form
 * while it is still working, so showModal, close and activeStateChanged hold a life token that
 * tells whether it still exists.
 */
#include "Form.h"

#include "Application.h"
#include "Keyboard.h"
#include "MdiClient.h"
#include "WinControl_p.h"
#include "WindowBridge_p.h"

#include <algorithm>
#include <stdexcept>

namespace platform::ui {

namespace {
// How long the window system may take to grant an activation once it has
// shown the window; X window managers answer within milliseconds.
constexpr int kActivationGraceMs = 500;
} // namespace

Form::Form(Component* owner) : WinControl(owner) {
    // Controls are visible by default; a form waits for show, so that its first showing runs the
    // CM_VISIBLECHANGED steps in wndProc.
    setInitialVisible(false);
    setTabStop(false);
    applyWindowFlags();
    Application::instance().formCreated(this);
}

Form::~Form() {
    // The timer's callback holds a bare pointer to this form, so it must stop before anything is
    // torn down. The Application may already be gone, hence current() and the null check here and
    // below.
    if (auto* app = Application::current()) app->clock().stopTimer(activationCheck_);
    destroyWindow();
    destroying();
    if (auto* client = dynamic_cast<MdiClient*>(parent())) client->childLeaving(*this);
    // Cleared before the components go, so that activeMDIChild answers null while they are being
    // destroyed.
    mdiClient_ = nullptr;
    destroyComponents();
    if (auto* app = Application::current()) app->formDestroyed(this);
}

void Form::setBorderStyle(BorderStyle style) {
    if (style == borderStyle_) return;
    borderStyle_ = style;
    applyWindowFlags();
}

void Form::setBorderIcons(BorderIcons icons) {
    if (icons == borderIcons_) return;
    borderIcons_ = icons;
    applyWindowFlags();
}

void Form::setOwnerDrawnFrame(bool ownerDrawn) {
    if (ownerDrawn == ownerDrawnFrame_) return;
    ownerDrawnFrame_ = ownerDrawn;
    applyWindowFlags();
    frameChanged();
}

void Form::applyWindowFlags() {
    // A form on a control stays a child window: the window manager neither
    // frames nor places it, whatever frame the form draws itself.
    if (parent()) return;
    // A form without a border is passed on the same way as one that draws its own frame.
    bridge().setFrame(borderStyle_, borderIcons_, ownerDrawnFrame_ || borderStyle_ == BorderStyle::None,
                      formStyle_ == FormStyle::StayOnTop);
    // The window manager's frame offers no sizing for a fixed border.
    bridge().setFixedSize(!isSizeable() && !ownerDrawnFrame_ && borderStyle_ != BorderStyle::None);
}

void Form::parentChanged() {
    // A form placed on a control is a child window; taken off, a window again.
    applyWindowFlags();
    WinControl::parentChanged();
}

// Control::show is not virtual, so a call through a Control reference makes the form visible
// without activating it.
void Form::show() {
    setVisible(true);
    if (windowState_ != WindowState::Minimized) activate(WA_ACTIVE);
}

// Blocks in its own message loop until a handler sets modalResult_ and the close handlers agree,
// until the application terminates or until the form is deleted. It never returns mrNone: an end
// without a choice counts as mrCancel.
int Form::showModal() {
    if (visible() || modal_) throw std::logic_error("showModal: the form is already shown");
    Application& app = Application::instance();
    auto token = lifeToken();
    modal_ = true;
    modalResult_ = mrNone;
    bridge().setModal(true);
    show();
    int result = mrNone;
    while (!token.expired() && !app.terminated()) {
        app.waitForMessages();
        if (token.expired() || modalResult_ == mrNone) continue;
        // The close handlers may keep the form open.
        if (!closeQuery()) {
            // Without the reset, the close handlers would be asked again after the next messages
            // although nobody chose anything.
            modalResult_ = mrNone;
            continue;
        }
        CloseAction action = CloseAction::Hide;
        if (onClose) onClose(*this, action);
        if (token.expired()) break;
        if (action == CloseAction::None) {
            modalResult_ = mrNone;
            continue;
        }
        result = modalResult_;
        // The deletion is only posted, so the form still exists for the lines after the loop.
        if (action == CloseAction::Free) release();
        break;
    }
    // The form is gone, so from here only local variables may be used.
    if (token.expired()) return result == mrNone ? mrCancel : result;
    hide();
    bridge().setModal(false);
    modal_ = false;
    return result == mrNone ? mrCancel : result;
}

bool Form::closeQuery() {
    bool canClose = true;
    if (onCloseQuery) onCloseQuery(*this, canClose);
    return canClose;
}

void Form::close() {
    // Only the result is set. The loop in showModal then runs the close handlers, which would
    // otherwise be asked twice.
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    auto token = lifeToken();
    if (!closeQuery() || token.expired()) return;
    CloseAction action = CloseAction::Hide;
    if (onClose) onClose(*this, action);
    if (token.expired() || action == CloseAction::None) return;
    Application& app = Application::instance();
    // For the main form any action but None ends the application, even Hide or Minimize.
    if (app.mainForm() == this) {
        app.terminate();
        return;
    }
    switch (action) {
    case CloseAction::Hide:
        hide();
        break;
    case CloseAction::Minimize:
        setWindowState(WindowState::Minimized);
        break;
    case CloseAction::Free:
        release();
        break;
    case CloseAction::None:
        break;
    }
}

// Hides the form now and deletes it from a posted call, so that handlers of this form still on the
// stack can finish first. The flag keeps a second call from posting again.
void Form::release() {
    if (releasing_) return;
    releasing_ = true;
    hide();
    // The weak token covers a form deleted by other means before the call runs; then there is
    // nothing left to do.
    Application::instance().post([token = lifeToken()] {
        if (auto alive = token.lock()) delete *alive;
    });
}

void Form::setActiveControl(WinControl* control) {
    if (control && control->parentForm() != this)
        throw std::invalid_argument("setActiveControl: not on this form");
    // On an active form the focus really moves. Otherwise the control is only remembered, and
    // activeStateChanged focuses it once the form becomes active. Null clears the memory.
    if (control && active_ && control->isShowing())
        control->setFocus();
    else
        activeControl_ = control;
}

void Form::focusedControlChanged(WinControl* control) {
    if (control == activeControl_) return;
    WinControl* old = activeControl_;
    // Changed before any message goes out, so a handler that moves the focus again starts from the
    // right control.
    activeControl_ = control;
    if (old && !old->isDestroying()) old->perform(CM_EXIT);
    perform(CM_FOCUSCHANGED, 0, toLParam(control));
    // The handlers of CM_EXIT and CM_FOCUSCHANGED may have moved the focus on; then this control
    // was never really entered.
    if (control && activeControl_ == control) control->perform(CM_ENTER);
}

// Lists the tab stops depth first, a window before its children, in the order of controls(). A
// hidden or disabled window drops out with everything on it, while one that is merely no tab stop
// still has its children searched.
void Form::collectFocusable(WinControl* from, std::vector<WinControl*>& list) {
    for (Control* c : from->controls()) {
        if (!c->isWindowed() || !c->visible() || !c->enabled()) continue;
        auto* w = static_cast<WinControl*>(c);
        if (w->tabStop()) list.push_back(w);
        collectFocusable(w, list);
    }
}

void Form::selectNext(WinControl* from, bool forward) {
    std::vector<WinControl*> list;
    collectFocusable(this, list);
    if (list.empty()) return;
    // Wraps around at both ends. With three stops, going back from index 0 gives (0 + 3 - 1) % 3 =
    // 2; adding the size first keeps the unsigned index from going below zero. If the start is not
    // in the list, the search begins at the first or last stop.
    auto it = std::find(list.begin(), list.end(), from);
    std::size_t index;
    if (it == list.end())
        index = forward ? 0 : list.size() - 1;
    else if (forward)
        index = (static_cast<std::size_t>(it - list.begin()) + 1) % list.size();
    else
        index = (static_cast<std::size_t>(it - list.begin()) + list.size() - 1) % list.size();
    list[index]->setFocus();
}

bool Form::isShortCut(Message& message) {
    bool handled = false;
    if (onShortCut) onShortCut(message, handled);
    return handled;
}

void Form::setWindowState(WindowState state) {
    if (state == windowState_) return;
    const WindowState from = windowState_;
    windowState_ = state;
    // An MDI child is minimized and maximized inside its client window.
    if (auto* client = dynamic_cast<MdiClient*>(parent()))
        client->childStateChanged(*this, from);
    else
        applyWindowState();
}

void Form::applyWindowState() {
    // A hidden form only remembers its state; wndProc applies it when the form is shown.
    if (visible() && !parent()) bridge().showState(windowState_);
}

void Form::setFormStyle(FormStyle style) {
    if (style == formStyle_) return;
    if (formStyle_ == FormStyle::MDIForm || formStyle_ == FormStyle::MDIChild)
        throw std::logic_error("setFormStyle: an MDI form or child keeps its style");
    if (style == FormStyle::MDIChild) {
        // The client window exists only once the main form has the MDIForm style, so that style
        // must be set before the first child asks for its own.
        Form* main = Application::instance().mainForm();
        if (!main || main == this || !main->mdiClient_)
            throw std::logic_error("setFormStyle: an MDI child needs an MDI main form: " + name());
        // Set before setParent, so that code run by the change of parent already sees an MDI
        // child.
        formStyle_ = style;
        setParent(main->mdiClient_);
        return;
    }
    formStyle_ = style;
    if (style == FormStyle::MDIForm) mdiClient_ = new MdiClient(*this);
    applyWindowFlags();
}

void Form::setIcon(const gfx::Bitmap& icon) {
    icon_ = icon;
    bridge().setIcon(icon_);
}

void Form::setMenu(Component* menu) {
    if (menu == menu_) return;
    if (menu_) menu_->removeFreeNotification(this);
    menu_ = menu;
    // The form keeps only a plain pointer to the menu; this request lets notification clear it
    // when the menu is destroyed.
    if (menu_) menu_->freeNotification(this);
}

void Form::notification(Component* component, Operation operation) {
    WinControl::notification(component, operation);
    if (operation == Operation::Remove && component == menu_) menu_ = nullptr;
}

void Form::placeAtFirstShow() {
    if (placed_ || parent()) return;
    // Set even when the position is left alone below, so a form shown again stays where the user
    // put it.
    placed_ = true;
    Application& app = Application::instance();
    Form* main = app.mainForm();
    Rect area;
    if (position_ == FormPosition::MainFormCenter && main && main != this && main->visible())
        area = main->boundsRect();
    else if (position_ != FormPosition::Default)
        area = app.screen().monitorFromRect(boundsRect()).bounds;
    else
        return;
    // Centres the form in the area: one 400 wide in an area starting at 100 and 800 wide gets left
    // = 100 + (800 - 400) / 2 = 300.
    setBounds(area.left + (area.width() - width()) / 2, area.top + (area.height() - height()) / 2, width(),
              height());
}

Form* Form::activeMDIChild() const {
    return mdiClient_ ? mdiClient_->activeChild() : nullptr;
}

void Form::systemWindowStateChanged(WindowState state) {
    // Compared with the last state the system reported, not with windowState_: setWindowState has
    // changed that one already, and the WM_SIZE for a minimize requested by the program would be
    // lost.
    if (state == systemState_) return;
    WindowState previous = systemState_;
    systemState_ = windowState_ = state;
    // Leaving the minimized state brings the client size back.
    if (state == WindowState::Minimized)
        perform(WM_SIZE, SIZE_MINIMIZED);
    else if (previous == WindowState::Minimized)
        perform(WM_SIZE, state == WindowState::Maximized ? SIZE_MAXIMIZED : SIZE_RESTORED,
                makeLParam(clientWidth(), clientHeight()));
}

void Form::activate(unsigned how) {
    if (auto* client = dynamic_cast<MdiClient*>(parent())) {
        // The child becomes active inside the client first, then the MDI form as a window.
        client->activateChild(*this, how);
        client->mdiForm().activate(how);
        return;
    }
    if (parent()) {
        // A form placed on a control is active with the form it sits on.
        if (Form* top = parentForm(); top && top != this) top->activate(how);
        return;
    }
    // The form counts as active before the window system has agreed; awaitActivation checks later
    // whether it did.
    Application::instance().setActiveForm(this, how);
    bridge().raiseAndActivate();
    awaitActivation();
}

void Form::awaitActivation() {
    Clock& clock = Application::instance().clock();
    // A new activation starts the waiting time afresh instead of adding a second timer.
    clock.stopTimer(activationCheck_);
    activationCheck_ = clock.startTimer(kActivationGraceMs, [this] { confirmActivation(); });
}

void Form::confirmActivation() {
    // Returns without stopping the timer, since a window not yet shown cannot have been refused.
    if (active_ && !bridge().isExposed()) return; // the window system has not shown it yet
    Application& app = Application::instance();
    app.clock().stopTimer(activationCheck_);
    activationCheck_ = 0;
    if (!active_ || bridge().isActiveWindow()) return;
    // The system did not activate this form: the active form becomes the top-level one that really
    // has the activation, or none when no form of the application has it.
    Form* granted = nullptr;
    for (Form* form : app.forms())
        if (!form->parent() && form->bridge().isActiveWindow()) granted = form;
    app.setActiveForm(granted, WA_ACTIVE);
}

void Form::activeStateChanged(bool active, unsigned how) {
    if (active == active_) return;
    // Stored first, so handlers of the messages below already see the new state, and a repeated
    // report ends at the check above.
    active_ = active;
    auto token = lifeToken();
    perform(WM_NCACTIVATE, active ? 1 : 0);
    if (token.expired()) return;
    // The active MDI child's frame follows its MDI form's.
    if (Form* child = activeMDIChild(); child && child->active())
        child->perform(WM_NCACTIVATE, active ? 1 : 0);
    if (token.expired()) return;
    perform(WM_ACTIVATE, active ? how : WA_INACTIVE);
    if (token.expired()) return;
    if (active && onActivate) onActivate(*this);
    if (!active && onDeactivate) onDeactivate(*this);
    // Gives the focus back to the control remembered while the form was inactive, last of all, so
    // that it wins over nothing a handler has focused in the form itself.
    if (active && activeControl_ && !activeControl_->focused() && activeControl_->canFocus())
        activeControl_->setFocus();
}

void Form::wndProc(Message& m) {
    switch (m.msg) {
    case CM_VISIBLECHANGED:
        if (m.wParam) {
            // Runs before placement and before the base class handles the showing, so a size set
            // by the handler still counts for the centring.
            if (onShow) onShow(*this);
            placeAtFirstShow();
            WinControl::wndProc(m);
            applyWindowState();
        } else {
            WinControl::wndProc(m);
            // Gives up the active state after the base class has handled the hiding. An MDI child
            // is left to its client window, told below.
            if (active_ && !isMdiChild(*this)) Application::instance().setActiveForm(nullptr, WA_INACTIVE);
            if (onHide) onHide(*this);
        }
        if (auto* client = dynamic_cast<MdiClient*>(parent())) client->childVisibilityChanged(*this);
        return;
    case CM_TEXTCHANGED:
        if (auto* client = dynamic_cast<MdiClient*>(parent())) client->childRenamed();
        break;
    case WM_CLOSE:
        close();
        return;
    case CM_DIALOGKEY:
        switch (m.wParam) {
        case VK_TAB:
            // Tab goes forward and Shift+Tab back, starting from the active control. A result of 1
            // marks the key as used.
            selectNext(activeControl_, !(keyDataToShiftState(m.lParam) & ssShift));
            m.result = 1;
            return;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            selectNext(activeControl_, m.wParam == VK_RIGHT || m.wParam == VK_DOWN);
            m.result = 1;
            return;
        default:
            break;
        }
        break;
    default:
        break;
    }
    WinControl::wndProc(m);
}

void Form::paint(Canvas&) {
    if (onPaint) onPaint(*this);
}

} // namespace platform::ui
