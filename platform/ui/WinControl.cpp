/*
 * Carries out placement, layout, painting, focus, timers and message routing for a windowed
 * control. New bounds go through placeWindow, which settles the client area by WM_NCCALCSIZE,
 * hands the geometry to the bridge and then reports the changes; WM_SIZE runs alignControls, and
 * the children it places that are windowed go the same way. wndProc passes what it does not finish
 * itself to Control::wndProc. Handlers may free the control in the middle of such a sequence,
 * which is why life tokens are taken before messages go out.
 */
#include "WinControl.h"

#include "Application.h"
#include "Canvas.h"
#include "DefaultWindowProc.h"
#include "Form.h"
#include "Keyboard.h"
#include "WindowBridge_p.h"
#include "WindowNotifications_p.h"
#include "platform/qt/QtText_p.h"

#include <algorithm>
#include <stdexcept>

namespace platform::ui {

WinControl::WinControl(Component* owner) : Control(owner), bridge_(std::make_unique<WindowBridge>(*this)) {}

// By now virtual calls reach only WinControl's own overrides, so a derived class that wants to
// handle WM_DESTROY itself has to call destroyWindow from its own destructor; the call here then
// returns at once. The loop over the remaining children relies on setParent taking each one out of
// controls_.
WinControl::~WinControl() {
    destroyWindow();
    destroying();
    destroyComponents();
    // Children that belong to other owners stay alive, without a parent.
    while (!controls_.empty())
        controls_.back()->setParent(nullptr);
    setParent(nullptr);
}

void WinControl::destroyWindow() {
    if (windowDestroyed_) return;
    // Set before any message goes out, so a WM_DESTROY handler can neither start this again nor
    // set a new timer.
    windowDestroyed_ = true;
    releaseInput();
    if (auto* app = Application::current()) app->caret().windowDestroyed(*this);
    perform(WM_DESTROY);
    for (auto& [id, timer] : timers_)
        if (auto* app = Application::current()) app->clock().stopTimer(timer);
    timers_.clear();
}

// Writes the flag directly, without sending CM_VISIBLECHANGED as a later change would be
// announced.
void WinControl::setInitialVisible(bool visible) {
    visible_ = visible;
    syncWindowVisibility();
}

WindowBridge& bridgeOf(const WinControl& control) {
    return *control.bridge_;
}

void WinControl::insertControl(Control* control) {
    controls_.push_back(control);
    // A windowless child is only listed, since this window paints it. A windowed one has its
    // widget moved into the client widget and its geometry applied there.
    if (control->isWindowed()) {
        auto* child = static_cast<WinControl*>(control);
        child->bridge_->setParentWidget(bridge_->client());
        child->bridge_->setGeometry(child->boundsRect(), child->clientOffset_, child->clientSize_);
    }
}

void WinControl::removeControl(Control* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    if (!control->isWindowed()) return;
    auto* child = static_cast<WinControl*>(control);
    if (Form* form = parentForm()) {
        // Walks up from the active control, so removing a panel also clears the form's focus when
        // an edit inside that panel holds it.
        for (WinControl* c = form->activeControl(); c; c = c->parent())
            if (c == child) {
                form->focusedControlChanged(nullptr);
                break;
            }
    }
    child->bridge_->setParentWidget(nullptr);
}

void WinControl::moveToFront(Control* control) {
    auto it = std::find(controls_.begin(), controls_.end(), control);
    if (it == controls_.end()) return;
    // The end of the list is the top of the z-order, and the others keep their order: bringing A
    // forward in A, B, C gives B, C, A.
    std::rotate(it, it + 1, controls_.end());
    if (control->isWindowed())
        static_cast<WinControl*>(control)->bridge_->host()->raise();
    else
        control->invalidate();
}

void WinControl::parentChanged() {
    if (!parent() && popup_) bridge_->setPopup(true);
    syncWindowVisibility();
}

// Searches from the top down. Hidden and disabled children are passed over, so the point can fall
// to a sibling beneath them or, with null, to the window itself.
Control* WinControl::controlAtPos(Point p) const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        Control* c = *it;
        if (!c->isWindowed() && c->visible() && c->enabled() && c->boundsRect().contains(p)) return c;
    }
    return nullptr;
}

void WinControl::broadcast(Message& message) {
    // Works on a copy because handlers may add or remove children; each pointer is looked up in
    // the live list before it is used, as the child may be gone.
    auto children = controls_;
    for (Control* c : children) {
        if (std::find(controls_.begin(), controls_.end(), c) == controls_.end()) continue;
        c->windowProc(message);
        if (message.result != 0) return;
    }
}

// Climbs the parents through windowRect. A form at (100, 100) with client offset (4, 24) puts a
// child at (10, 10) on the screen at (114, 134).
Point WinControl::clientOrigin() const {
    return windowRect().topLeft() + clientOffset_;
}

Rect WinControl::windowRect() const {
    Rect r = boundsRect();
    if (!parent()) return r;
    Point origin = parent()->clientOrigin();
    return r.translated(origin.x, origin.y);
}

void WinControl::applyBounds(const Rect& bounds) {
    placeWindow(bounds, false);
}

void WinControl::frameChanged() {
    placeWindow(boundsRect(), true);
}

// The bounds, the client area and the bridge's geometry are all settled before WM_MOVE and WM_SIZE
// go out, so their handlers read the new state. The rectangle applied is the one windowPosChanging
// returns, which may differ from the request.
void WinControl::placeWindow(const Rect& requested, bool frameChanged) {
    const Rect old = boundsRect();
    auto token = lifeToken();
    const Rect r = windowPosChanging(*this, requested, old);
    if (token.expired()) return;
    const Size oldClient = clientSize_;
    const Point oldOffset = clientOffset_;
    bounds_ = r;

    NcCalcSizeParams params{};
    params.rgrc[0] = r;
    perform(WM_NCCALCSIZE, 1, toLParam(&params));
    Rect client = params.rgrc[0];
    client.right = std::max(client.right, client.left);
    client.bottom = std::max(client.bottom, client.top);
    // Bounds of (10, 10, 210, 110) with a client area of (14, 34, 206, 106) give offset (4, 24)
    // and size 192x72.
    clientOffset_ = client.topLeft() - r.topLeft();
    clientSize_ = sizeOf(client);

    bool windowResized = sizeOf(r) != sizeOf(old);
    // Only a window with a frame around its client area keeps a picture of it:
    // most controls have none, and the picture is as large as the window.
    framed_ = clientOffset_ != Point{} || clientSize_ != sizeOf(r);
    if (!framed_ || windowResized) nonClientImage_.clear();
    bridge_->setGeometry(r, clientOffset_, clientSize_);

    windowPosChanged(*this, r, old);
    if (token.expired()) return;
    // The corner sent is the client area's in parent coordinates, so a frame that changes its top
    // or left thickness counts as a move even when the window stays put.
    if (r.topLeft() != old.topLeft() || clientOffset_ != oldOffset)
        perform(WM_MOVE, 0, makeLParam(client.left, client.top));
    if (token.expired()) return;
    // A client area that shrinks inside an unchanged window, as when a scroll bar appears, also
    // sends WM_SIZE and so lays out the children again.
    if (windowResized || clientSize_ != oldClient)
        perform(WM_SIZE, SIZE_RESTORED, makeLParam(clientSize_.width, clientSize_.height));
    if (token.expired()) return;
    if (windowResized || frameChanged || clientOffset_ != oldOffset) sendNonClientPaint();
}

void WinControl::sendNonClientPaint() {
    if (isShowing()) perform(WM_NCPAINT, 1);
}

void WinControl::invalidate() {
    bridge_->client()->update();
}

void WinControl::invalidateRect(const Rect& area) {
    bridge_->client()->update(area.left, area.top, area.width(), area.height());
}

// The client area is painted at once, while the host's update waits for the event loop.
void WinControl::repaint() {
    bridge_->host()->update();
    bridge_->client()->repaint();
}

gfx::Bitmap& WinControl::nonClientImage() {
    // Made when first drawn into or shown, at the size of the moment: a form
    // sized again and again while it is built fills no picture for each size.
    if (framed_ && nonClientImage_.isEmpty()) {
        nonClientImage_.setSize(bounds_.width(), bounds_.height());
        nonClientImage_.fill(color());
    }
    return nonClientImage_;
}

void WinControl::updateNonClient() {
    bridge_->host()->update();
}

void WinControl::setWindowRegion(const gfx::Region& region) {
    region_ = region;
    bridge_->setRegion(region_);
}

void WinControl::setTimer(unsigned id, int intervalMs) {
    if (windowDestroyed_) return;
    Clock& clock = Application::instance().clock();
    killTimer(id);
    // The callback holds a weak token instead of the control, so a tick arriving after the control
    // is gone does nothing. The earlier killTimer keeps it to one timer per id.
    timers_[id] = clock.startTimer(intervalMs, [token = lifeToken(), id] {
        if (auto alive = token.lock())
            Application::instance().guarded([&] { static_cast<WinControl*>(*alive)->perform(WM_TIMER, id); });
    });
}

void WinControl::killTimer(unsigned id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    Application::instance().clock().stopTimer(it->second);
    timers_.erase(it);
}

bool WinControl::canFocus() const {
    for (const Control* c = this; c; c = c->parent())
        if (!c->visible() || !c->enabled()) return false;
    return true;
}

// Throws std::logic_error if the control or any of its parents is hidden or disabled; callers that
// cannot be sure ask canFocus first.
void WinControl::setFocus() {
    if (!canFocus()) throw std::logic_error("setFocus: the control is hidden or disabled: " + name());
    Form* form = parentForm();
    if (form && !form->active()) {
        // The focus follows when the form is activated.
        form->focusedControlChanged(this);
        return;
    }
    bridge_->setFocus();
}

bool WinControl::focused() const {
    return bridge_->hasFocus();
}

void WinControl::setTabStop(bool tabStop) {
    tabStop_ = tabStop;
    // Without a tab stop the control is left out of the Tab order but still takes the focus on a
    // click.
    bridge_->client()->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void WinControl::setPopup(bool popup) {
    if (popup == popup_) return;
    popup_ = popup;
    bridge_->setPopup(popup);
    syncWindowVisibility();
}

// A control with no parent that is not top-level stays hidden even when its visible flag is set;
// Qt would otherwise show its widget as a separate window.
void WinControl::syncWindowVisibility() {
    bridge_->setVisible(visible() && (parent() || isTopLevelWindow()));
}

void WinControl::enableAlign() {
    // Two disableAlign calls need two enableAlign calls, and only the last one runs the layout. A
    // surplus call finds the count at 0 and does nothing.
    if (alignDisabled_ > 0 && --alignDisabled_ == 0) alignControls();
}

void WinControl::scrollBy(int dx, int dy) {
    for (Control* c : controls_) {
        c->applyBounds(c->boundsRect().translated(dx, dy));
        // Records the anchors afresh at the new place; otherwise the next alignControls would put
        // anchored children back where they were before the scroll.
        c->rememberAnchorDistances();
    }
    invalidate();
}

// Places the anchored children first and then the aligned ones. Calls made while it runs, such as
// from a child's handler, are dropped by aligning_ and not repeated later.
void WinControl::alignControls() {
    if (aligning_ || alignDisabled_ > 0) return;
    aligning_ = true;
    const Size parentSize = clientSize_;
    for (Control* c : controls_) {
        if (c->align() != Align::None || c->anchorParentSize_ == Size{}) continue;
        // Starts from the recorded bounds and parent size, not the present ones, so a width cut to
        // 0 in a small parent comes back when the parent grows.
        Rect a = c->anchorBounds_;
        int dx = parentSize.width - c->anchorParentSize_.width;
        int dy = parentSize.height - c->anchorParentSize_.height;
        int left = a.left, top = a.top, width = a.width(), height = a.height();
        // For a parent grown from 200 to 260, dx is 60: anchored left and right the child widens
        // by 60, right alone moves it by 60, neither moves it by 30, and left alone leaves it.
        if ((c->anchors() & akLeft) && (c->anchors() & akRight))
            width += dx;
        else if (c->anchors() & akRight)
            left += dx;
        else if (!(c->anchors() & akLeft))
            left += dx / 2;
        if ((c->anchors() & akTop) && (c->anchors() & akBottom))
            height += dy;
        else if (c->anchors() & akBottom)
            top += dy;
        else if (!(c->anchors() & akTop))
            top += dy / 2;
        Rect placed = Rect::fromSize(left, top, std::max(0, width), std::max(0, height));
        if (placed != c->boundsRect()) c->applyBounds(placed);
    }

    Rect area = clientRect();
    adjustClientRect(area);
    auto place = [&](Align kind) {
        std::vector<Control*> list;
        for (Control* c : controls_)
            if (c->align() == kind && c->visible()) list.push_back(c);
        // Children on the same side stack by their present position, nearest the edge first. The
        // sort is stable, so those at equal positions keep their z-order.
        std::stable_sort(list.begin(), list.end(), [kind](Control* a, Control* b) {
            switch (kind) {
            case Align::Top:
                return a->top() < b->top();
            case Align::Bottom:
                return a->boundsRect().bottom > b->boundsRect().bottom;
            case Align::Left:
                return a->left() < b->left();
            case Align::Right:
                return a->boundsRect().right > b->boundsRect().right;
            default:
                return false;
            }
        });
        for (Control* c : list) {
            Rect r;
            // Each child takes a strip off the area left over. In a 200x100 area, a Top child 20
            // high gets (0, 0, 200, 20), and a Left child 50 wide then gets (0, 20, 50, 100).
            switch (kind) {
            case Align::Top:
                r = {area.left, area.top, area.right, area.top + c->height()};
                area.top = r.bottom;
                break;
            case Align::Bottom:
                r = {area.left, area.bottom - c->height(), area.right, area.bottom};
                area.bottom = r.top;
                break;
            case Align::Left:
                r = {area.left, area.top, area.left + c->width(), area.bottom};
                area.left = r.right;
                break;
            case Align::Right:
                r = {area.right - c->width(), area.top, area.right, area.bottom};
                area.right = r.left;
                break;
            default:
                r = area;
                break;
            }
            // Once the strips have used up the area, a rectangle could turn inside out; it is made
            // empty instead.
            r.right = std::max(r.right, r.left);
            r.bottom = std::max(r.bottom, r.top);
            if (r != c->boundsRect()) c->applyBounds(r);
        }
    };
    // The order settles the corners: Top and Bottom span the full width before Left and Right
    // share the height between them. Client comes last and takes nothing off the area, so several
    // such children overlap.
    for (Align kind : {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client})
        place(kind);
    aligning_ = false;
}

void WinControl::adjustClientRect(Rect&) {}

void WinControl::paintWindow(Canvas& canvas) {
    paint(canvas);
}

void WinControl::paintControls(Canvas& canvas) {
    for (Control* c : controls_) {
        if (c->isWindowed() || !c->visible() || c->boundsRect().isEmpty() ||
            !WindowBridge::meetsClip(canvas, c->boundsRect()))
            continue;
        canvas.save();
        // The clip is set before the translation because the bounds are in this control's
        // coordinates; afterwards the child paints with its own corner at (0, 0).
        canvas.intersectClipRect(c->boundsRect());
        canvas.translate(c->left(), c->top());
        c->perform(WM_PAINT, toLParam(&canvas));
        canvas.restore();
    }
}

bool WinControl::doKey(Message& m, KeyEvent WinControl::*handler) {
    Form* form = parentForm();
    // The form's preview comes first and can take the key before this control's handler sees it.
    // Comparing with this keeps a form from previewing its own keys again.
    if (form && form != this && form->keyPreview() && form->doKey(m, handler)) return true;
    unsigned key = static_cast<unsigned>(m.wParam);
    if (this->*handler) (this->*handler)(*this, key, keyDataToShiftState(m.lParam));
    // Written back so that a key replaced by the handler is what the default handling receives; 0
    // means it was taken.
    m.wParam = key;
    return key == 0;
}

bool WinControl::doKeyPress(Message& m) {
    Form* form = parentForm();
    if (form && form != this && form->keyPreview() && form->doKeyPress(m)) return true;
    char key = static_cast<char>(m.wParam);
    if (onKeyPress) onKeyPress(*this, key);
    // The cast through unsigned char keeps bytes from 0x80 up intact: 0xE9 stays 0xE9 where char
    // is signed, instead of being sign-extended.
    m.wParam = static_cast<unsigned char>(key);
    return key == 0;
}

void WinControl::routeClientMouse(Message& m) {
    Point p{xOfLParam(m.lParam), yOfLParam(m.lParam)};
    Control* capture = Application::instance().captureControl();
    Control* target = nullptr;
    // A windowless child holding the capture gets the mouse even outside its bounds. If this
    // window holds it, the children are bypassed; otherwise the topmost child under the point is
    // chosen.
    if (capture && capture != this && capture->parent() == this && !capture->isWindowed())
        target = capture;
    else if (capture != this)
        target = controlAtPos(p);
    if (!target) {
        Control::wndProc(m);
        return;
    }
    Message forwarded = m;
    // A point of (50, 30) reaches a child at (40, 20) as (10, 10); under capture the result may be
    // negative.
    forwarded.lParam = makeLParam(p.x - target->left(), p.y - target->top());
    auto token = lifeToken();
    target->windowProc(forwarded);
    m.result = forwarded.result;
    // A windowless child left the release alone: the window offers its menu.
    if (m.msg == WM_RBUTTONUP && m.result == 0 && !token.expired()) contextMenuFromInput(*this, m);
}

void WinControl::wndProc(Message& m) {
    switch (m.msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        routeClientMouse(m);
        return;
    case WM_PAINT:
        if (auto* canvas = fromParam<Canvas>(m.wParam)) {
            paintWindow(*canvas);
            paintControls(*canvas);
        }
        return;
    case WM_SIZE: {
        auto token = lifeToken();
        // The children are laid out before resized() runs, so an override finds them in their new
        // places.
        alignControls();
        if (token.expired()) return;
        resized();
        if (token.expired()) return;
        break;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (!doKey(m, &WinControl::onKeyDown)) defaultHandler(m);
        return;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        if (!doKey(m, &WinControl::onKeyUp)) defaultHandler(m);
        return;
    case WM_CHAR:
        if (!doKeyPress(m)) defaultHandler(m);
        return;
    case WM_SETFOCUS:
        if (Form* form = parentForm(); form && form != this) form->focusedControlChanged(this);
        break;
    case CM_VISIBLECHANGED: {
        auto token = lifeToken();
        // WM_SHOWWINDOW goes out before the widget is shown or hidden. A handler may free the
        // control, hence the check that follows.
        perform(WM_SHOWWINDOW, m.wParam);
        if (token.expired()) return;
        if (!visible()) releaseInput();
        syncWindowVisibility();
        break;
    }
    case CM_ENABLEDCHANGED:
        bridge_->setEnabled(enabled());
        break;
    case CM_ENTER:
        if (onEnter) onEnter(*this);
        break;
    case CM_EXIT:
        if (onExit) onExit(*this);
        break;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR:
    case CM_FOCUSCHANGED:
        broadcast(m);
        if (m.result != 0) return;
        break;
    default:
        break;
    }
    Control::wndProc(m);
}

void WinControl::defaultHandler(Message& m) {
    // Each control stores the caption, but only a top-level window passes it on as its window
    // title.
    if (m.msg == WM_SETTEXT) {
        storeCaption(fromParam<const char>(m.lParam));
        if (isTopLevelWindow()) bridge_->host()->setWindowTitle(qt::toWindowTitle(caption()));
        m.result = 1;
        return;
    }
    defaultWindowProc(*this, m);
}

WindowDC::WindowDC(WinControl& control)
    : control_(control), canvas_(std::make_unique<Canvas>(control.nonClientImage())) {}

WindowDC::~WindowDC() {
    // The canvas is ended first, so the drawing is complete in the image before the host is asked
    // to show it. The control has to outlive this object.
    canvas_.reset();
    control_.updateNonClient();
}

} // namespace platform::ui
