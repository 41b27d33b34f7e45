/*
 * Carries the behaviour controls share: place in the parent, appearance, and the path of messages.
 * A message enters through perform() or windowProc(), is shown to the application, and goes
 * through the hooks to wndProc(), which turns mouse input into events and hands what is left to
 * defaultHandler(). Setters such as setFont() ignore an unchanged value, otherwise store it,
 * announce it with a CM_ message and invalidate. Bounds pass through the constraints before they
 * are applied, and then the parent realigns. Event handlers may free the control, so button
 * handling checks a life token after calling them.
 */
#include "Control.h"

#include "Application.h"
#include "Canvas.h"
#include "Form.h"
#include "MdiClient.h"
#include "WinControl.h"

namespace platform::ui {

ShiftState keysToShiftState(WPARAM keys) {
    ShiftState s = 0;
    if (keys & MK_SHIFT) s |= ssShift;
    if (keys & MK_CONTROL) s |= ssCtrl;
    if (keys & MK_LBUTTON) s |= ssLeft;
    if (keys & MK_RBUTTON) s |= ssRight;
    if (keys & MK_MBUTTON) s |= ssMiddle;
    return s;
}

Control::Control(Component* owner) : Component(owner) {}

// Owner and parent are separate links: the parent is let go here, while the fields setParent()
// reads still exist, and the owner in the base destructor.
Control::~Control() {
    destroying();
    destroyComponents();
    if (auto* app = Application::current()) app->controlDestroyed(this);
    setParent(nullptr);
}

// Runs the handlers before returning, with no queue. The message is a local, so its result can be
// read even if a handler freed the control.
LRESULT Control::perform(unsigned msg, WPARAM wParam, LPARAM lParam) {
    Message m{msg, wParam, lParam, 0};
    windowProc(m);
    return m.result;
}

void Control::windowProc(Message& message) {
    if (auto* app = Application::current()) app->observeMessage(*this, message);
    hooks_.dispatch(message, [this](Message& m) { wndProc(m); });
}

// Finds the outermost form, counting the control itself: the walk goes on past a form embedded in
// another and stops early only at an MDI child. Null when there is no form on the way up.
Form* Control::parentForm() const {
    const Control* c = this;
    Form* found = nullptr;
    while (c) {
        if (auto* form = dynamic_cast<const Form*>(c)) found = const_cast<Form*>(form);
        // An MDI child is a form of its own inside its MDI form.
        if (isMdiChild(*c)) break;
        c = c->parent_;
    }
    return found;
}

void Control::setParent(WinControl* parent) {
    if (parent == parent_) return;
    if (parent_) {
        // Must come while parent_ is still the old parent, whose area has to be redrawn;
        // invalidate() does nothing without one.
        if (visible_ && !isWindowed()) invalidate();
        parent_->removeControl(this);
    }
    parent_ = parent;
    if (parent_) parent_->insertControl(this);
    parentChanged();
    if (parent_) {
        // Anchors measure from the new parent's client size, so this has to follow the insertion
        // and precede the alignment.
        rememberAnchorDistances();
        requestAlign();
        if (!isWindowed()) invalidate();
    }
}

void Control::setBounds(int left, int top, int width, int height) {
    // Constrained before the comparison: with maxWidth 200 and a width of 200, asking for 300
    // gives 200 again and nothing happens.
    const Size size = constrainedSize(std::max(0, width), std::max(0, height));
    Rect r = Rect::fromSize(left, top, size.width, size.height);
    if (r == bounds_) return;
    applyBounds(r);
    rememberAnchorDistances();
    requestAlign();
}

void Control::setConstraints(const SizeConstraints& constraints) {
    constraints_ = constraints;
    // Goes through setBounds() so that the current size is fitted to the new limits at once.
    setBounds(left(), top(), width(), height());
}

Size Control::constrainedSize(int width, int height) {
    // The handler adjusts a copy, so its changes hold for this call only.
    SizeConstraints limits = constraints_;
    if (onConstrainedResize) onConstrainedResize(*this, limits);
    // A maximum of zero means no limit. The minimum is applied last and wins a conflict: with
    // maximum 50 and minimum 100, a width of 80 becomes 50, then 100.
    if (limits.maxWidth > 0) width = std::min(width, limits.maxWidth);
    if (limits.maxHeight > 0) height = std::min(height, limits.maxHeight);
    return {std::max(width, limits.minWidth), std::max(height, limits.minHeight)};
}

void Control::applyBounds(const Rect& bounds) {
    bool resizedNow = sizeOf(bounds) != sizeOf(bounds_);
    // Invalidates the old place and, after the assignment, the new one. A move without a change of
    // size does not call resized().
    if (visible_ && parent_) invalidate();
    bounds_ = bounds;
    if (visible_ && parent_) invalidate();
    if (resizedNow) resized();
}

void Control::setClientSize(int width, int height) {
    Rect client = clientRect();
    // Adds what the client area lacks to the outer size: outer 200, client 190 and a wanted 300
    // give 310. Constraints still apply.
    setBounds(left(), top(), this->width() + width - client.width(),
              this->height() + height - client.height());
}

Point Control::clientOrigin() const {
    if (!parent_) return bounds_.topLeft();
    return parent_->clientOrigin() + bounds_.topLeft();
}

void Control::setAlign(Align align) {
    if (align == align_) return;
    align_ = align;
    requestAlign();
}

void Control::setAnchors(Anchors anchors) {
    anchors_ = anchors;
    rememberAnchorDistances();
}

// Both values are taken together, so the bounds belong to the parent size they were measured in.
void Control::rememberAnchorDistances() {
    if (!parent_) return;
    anchorParentSize_ = sizeOf(parent_->clientRect());
    anchorBounds_ = bounds_;
}

void Control::requestAlign() {
    if (parent_) parent_->alignControls();
}

void Control::setVisible(bool visible) {
    if (visible == visible_) return;
    // invalidate() acts only while visible_ is true, so hiding needs the call before the flag
    // changes and showing needs it after.
    if (visible_ && !isWindowed()) invalidate();
    visible_ = visible;
    if (visible_ && !isWindowed()) invalidate();
    perform(CM_VISIBLECHANGED, visible ? 1 : 0);
    if (align_ != Align::None) requestAlign();
}

void Control::bringToFront() {
    if (parent_) parent_->moveToFront(this);
}

bool Control::isShowing() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    perform(CM_ENABLEDCHANGED);
    invalidate();
}

void Control::setCaption(const std::string& caption) {
    if (caption == caption_) return;
    // The text is stored at the end of the message path, in defaultHandler(), so hooks see it
    // first. The pointer belongs to the caller's string: a handler that keeps the text must copy
    // it.
    perform(WM_SETTEXT, 0, toLParam(caption.c_str()));
    perform(CM_TEXTCHANGED);
}

void Control::storeCaption(const char* text) {
    caption_ = text ? text : "";
}

// The nearest control with showHint_ set decides for yes; one that neither sets it nor follows its
// parent ends the search with no.
bool Control::effectiveShowHint() const {
    for (const Control* c = this; c; c = c->parent_) {
        if (c->showHint_) return true;
        if (!c->parentShowHint_) return false;
    }
    return false;
}

void Control::setFont(const gfx::Font& font) {
    if (font == font_) return;
    font_ = font;
    perform(CM_FONTCHANGED);
    invalidate();
}

void Control::setColor(gfx::Color color) {
    if (color == color_) return;
    color_ = color;
    perform(CM_COLORCHANGED);
    invalidate();
}

void Control::setCursor(Cursor cursor) {
    if (cursor == cursor_) return;
    cursor_ = cursor;
    perform(CM_CURSORCHANGED);
}

void Control::invalidate() {
    if (parent_ && visible_) parent_->invalidateRect(bounds_);
}

void Control::repaint() {
    invalidate();
    if (parent_) parent_->repaint();
}

bool Control::mouseCapture() const {
    auto* app = Application::current();
    return app && app->captureControl() == this;
}

void Control::setMouseCapture(bool capture) {
    auto* app = Application::current();
    if (!app) return;
    if (capture)
        app->setCaptureControl(this);
    else if (app->captureControl() == this)
        app->setCaptureControl(nullptr);
}

void Control::wndProc(Message& m) {
    switch (m.msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
        // A handler may free the control: then nothing touches it any more.
        auto token = lifeToken();
        mouseButtonMessage(m);
        if (token.expired()) return;
        break;
    }
    case WM_MOUSEMOVE:
        mouseMove(keysToShiftState(m.wParam), xOfLParam(m.lParam), yOfLParam(m.lParam));
        break;
    case CM_MOUSEENTER:
        if (onMouseEnter) onMouseEnter(*this);
        break;
    case CM_MOUSELEAVE:
        if (onMouseLeave) onMouseLeave(*this);
        break;
    case WM_PAINT:
        if (!isWindowed()) {
            // A control without a window gets its canvas in wParam, and its painting ends here
            // without defaultHandler().
            if (auto* canvas = fromParam<Canvas>(m.wParam)) paint(*canvas);
            return;
        }
        break;
    default:
        break;
    }
    defaultHandler(m);
}

// Turns button messages into events. With csClickEvents, a double click inside the control gives
// mouseDown, click, mouseUp, dblClick, mouseDown, click, mouseUp: the second press sets clicked_
// again.
void Control::mouseButtonMessage(Message& m) {
    MouseButton button = MouseButton::Left;
    bool down = false;
    bool dbl = false;
    switch (m.msg) {
    case WM_LBUTTONDOWN:
        down = true;
        break;
    case WM_RBUTTONDOWN:
        button = MouseButton::Right;
        down = true;
        break;
    case WM_MBUTTONDOWN:
        button = MouseButton::Middle;
        down = true;
        break;
    case WM_LBUTTONDBLCLK:
        down = dbl = true;
        break;
    case WM_RBUTTONDBLCLK:
        button = MouseButton::Right;
        down = dbl = true;
        break;
    case WM_MBUTTONDBLCLK:
        button = MouseButton::Middle;
        down = dbl = true;
        break;
    case WM_RBUTTONUP:
        button = MouseButton::Right;
        break;
    case WM_MBUTTONUP:
        button = MouseButton::Middle;
        break;
    default:
        break;
    }
    ShiftState shift = keysToShiftState(m.wParam) | (dbl ? ShiftState{ssDouble} : 0u);
    int x = xOfLParam(m.lParam), y = yOfLParam(m.lParam);
    // Taken before any handler runs, since a freed control can no longer be asked for it.
    auto token = lifeToken();
    if (down) {
        if ((style_ & csCaptureMouse) && Application::current())
            Application::current()->setCaptureControl(this, true);
        if (button == MouseButton::Left && (style_ & csClickEvents)) clicked_ = true;
        if (dbl && button == MouseButton::Left && (style_ & csClickEvents)) dblClick();
        if (token.expired()) return;
        mouseDown(button, shift, x, y);
        return;
    }
    // Released before click(), so a handler can take the capture for itself and keep it.
    if (style_ & csCaptureMouse) setMouseCapture(false);
    if (button == MouseButton::Left && clicked_) {
        // Cleared first, because click() may free the control.
        clicked_ = false;
        // A release outside the client area gives no click, but mouseUp() still follows.
        if (clientRect().contains({x, y})) click();
        if (token.expired()) return;
    }
    mouseUp(button, shift, x, y);
}

void Control::defaultHandler(Message& m) {
    if (m.msg == WM_SETTEXT) {
        storeCaption(fromParam<const char>(m.lParam));
        // Reports the text as accepted; other messages keep the result they came with.
        m.result = 1;
    }
}

// From here on the methods only pass an event to its handler, if one is set, and touch nothing
// afterwards, so a handler may free the control.
void Control::click() {
    if (onClick) onClick(*this);
}

void Control::dblClick() {
    if (onDblClick) onDblClick(*this);
}

void Control::resized() {
    if (onResize) onResize(*this);
}

void Control::mouseDown(MouseButton button, ShiftState shift, int x, int y) {
    if (onMouseDown) onMouseDown(*this, button, shift, x, y);
}

void Control::mouseUp(MouseButton button, ShiftState shift, int x, int y) {
    if (onMouseUp) onMouseUp(*this, button, shift, x, y);
}

void Control::mouseMove(ShiftState shift, int x, int y) {
    if (onMouseMove) onMouseMove(*this, shift, x, y);
}

} // namespace platform::ui
