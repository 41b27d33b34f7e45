/*
 * Manages the child forms of an MDI form: their stacking, activation, arrangement and window
 * states. The order of the controls is the stacking order, last in front, and the front visible
 * child is the one that should be active. Changes of order or visibility therefore end in
 * activateFront, which brings the active flags in line and tells the form through
 * CM_MDICHILDRENCHANGED. Bounds of children that left the normal state are kept in normalBounds_
 * until they return to it or leave.
 */
#include "MdiClient.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform::ui {

namespace {

constexpr int kCascadeStep = 24;
constexpr int kMinimizedWidth = 160;
// A minimized child without a frame still shows this much.
constexpr int kMinimizedHeight = 22;

bool isNormalChild(const Form* child) {
    return child->windowState() != WindowState::Minimized;
}

} // namespace

MdiClient::MdiClient(Form& mdiForm) : WinControl(&mdiForm), form_(mdiForm) {
    setColor(gfx::clAppWorkSpace);
    setAlign(Align::Client);
    setParent(&mdiForm);
}

// Includes hidden children, back to front, but leaves out those being destroyed.
std::vector<Form*> MdiClient::childForms() const {
    std::vector<Form*> result;
    for (Control* c : controls())
        if (auto* form = dynamic_cast<Form*>(c); form && !form->isDestroying()) result.push_back(form);
    return result;
}

// Reversed, so the front child comes first; activeChild and the arranging methods rely on this.
std::vector<Form*> MdiClient::children() const {
    std::vector<Form*> result;
    auto all = childForms();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->visible()) result.push_back(*it);
    return result;
}

Form* MdiClient::activeChild() const {
    auto visible = children();
    return visible.empty() ? nullptr : visible.front();
}

void MdiClient::activateChild(Form& child, unsigned how) {
    child.bringToFront();
    activateFront(how);
}

void MdiClient::activateFront(unsigned how) {
    auto token = lifeToken();
    Form* front = activeChild();
    // Held as life tokens, since one child's deactivation handler may destroy another child still
    // in the list.
    std::vector<std::weak_ptr<Component*>> others;
    for (Form* c : childForms())
        if (c != front && c->active()) others.push_back(c->lifeToken());
    for (auto& other : others)
        if (auto alive = other.lock()) static_cast<Form*>(*alive)->activeStateChanged(false, WA_INACTIVE);
    // The handlers may have destroyed this window too. The old child is told before the new one,
    // so two are not active at once.
    if (token.expired()) return;
    if (front && !front->active() && activeChild() == front) front->activeStateChanged(true, how);
    if (!token.expired()) childrenChanged();
}

void MdiClient::next() {
    auto visible = children();
    if (visible.size() < 2) return;
    // The front one ends at the back: the others come forward, the back one first.
    for (auto it = visible.rbegin(); it + 1 != visible.rend(); ++it)
        (*it)->bringToFront();
    activateFront(WA_ACTIVE);
}

void MdiClient::previous() {
    auto visible = children();
    if (visible.size() < 2) return;
    // A, B, C from front to back becomes C, A, B.
    visible.back()->bringToFront();
    activateFront(WA_ACTIVE);
}

void MdiClient::cascade() {
    std::vector<Form*> list;
    auto visible = children();
    // Goes from back to front, so the front child gets the largest offset and leaves the title
    // bars behind it in view.
    for (auto it = visible.rbegin(); it != visible.rend(); ++it)
        if (isNormalChild(*it)) list.push_back(*it);
    if (list.empty()) return;
    // Three children in a client area of 800 by 600 give a spread of 48, so each is 752 by 552, at
    // offsets 0, 24 and 48.
    const int spread = static_cast<int>(list.size() - 1) * kCascadeStep;
    const int width = std::max(clientWidth() - spread, 3 * kCascadeStep);
    const int height = std::max(clientHeight() - spread, 3 * kCascadeStep);
    int offset = 0;
    for (Form* child : list) {
        child->setWindowState(WindowState::Normal);
        child->setBounds(offset, offset, width, height);
        offset += kCascadeStep;
    }
}

void MdiClient::tile() {
    std::vector<Form*> list;
    for (Form* child : children())
        if (isNormalChild(child)) list.push_back(child);
    if (list.empty()) return;
    const int count = static_cast<int>(list.size());
    // Five children give 3 columns and 2 rows. In a client area of 900 by 600 each is 300 by 300,
    // and the last, index 4, lands at (300, 300).
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const int rows = (count + columns - 1) / columns;
    const int width = clientWidth() / columns;
    const int height = clientHeight() / rows;
    for (int i = 0; i < count; ++i) {
        list[i]->setWindowState(WindowState::Normal);
        list[i]->setBounds((i % columns) * width, (i / columns) * height, width, height);
    }
}

void MdiClient::childStateChanged(Form& child, WindowState from) {
    const WindowState to = child.windowState();
    // The child must already report its new state but still have its old bounds. Going from
    // minimized to maximized saves nothing, so the earlier normal bounds survive.
    if (from == WindowState::Normal) normalBounds_[&child] = child.boundsRect();
    if (to == WindowState::Maximized) {
        child.setBounds(0, 0, clientWidth(), clientHeight());
    } else if (to == WindowState::Normal) {
        auto saved = normalBounds_.find(&child);
        if (saved != normalBounds_.end()) {
            Rect r = saved->second;
            normalBounds_.erase(saved);
            child.setBounds(r.left, r.top, r.width(), r.height());
        }
    }
    if (from == WindowState::Minimized || to == WindowState::Minimized) placeMinimized();
    childrenChanged();
}

void MdiClient::placeMinimized() {
    // At least one per row, which also keeps the divisions below valid in a narrow window.
    const int perRow = std::max(1, clientWidth() / kMinimizedWidth);
    int index = 0;
    for (Form* child : childForms()) {
        if (!child->visible() || child->windowState() != WindowState::Minimized) continue;
        // The frame's own height, that is the total less the client part.
        const int height = std::max(child->height() - child->clientHeight(), kMinimizedHeight);
        // A client width of 500 fits 3 per row, so the fourth child starts the second row from the
        // bottom, at x 0.
        const int row = index / perRow;
        child->setBounds((index % perRow) * kMinimizedWidth, clientHeight() - (row + 1) * height,
                         kMinimizedWidth, height);
        ++index;
    }
}

void MdiClient::childVisibilityChanged(Form& child) {
    if (child.visible())
        activateChild(child, WA_ACTIVE);
    else
        activateFront(WA_ACTIVE);
}

void MdiClient::childRenamed() {
    childrenChanged();
}

void MdiClient::childLeaving(Form& child) {
    // The map is keyed by address, so a stale entry could be taken for a later form at the same
    // place.
    normalBounds_.erase(&child);
    activateFront(WA_ACTIVE);
}

void MdiClient::childrenChanged() {
    if (!form_.isDestroying()) form_.perform(CM_MDICHILDRENCHANGED);
}

void MdiClient::wndProc(Message& m) {
    WinControl::wndProc(m);
    if (m.msg != WM_SIZE) return;
    // Maximized children keep filling the client area; minimized ones stay at its bottom.
    for (Form* child : childForms())
        if (child->windowState() == WindowState::Maximized)
            child->setBounds(0, 0, clientWidth(), clientHeight());
    placeMinimized();
}

// The control itself is tested first, then its parents, so the innermost enclosing child is
// returned.
Form* mdiChildOf(const Control& control) {
    for (const Control* c = &control; c; c = c->parent())
        if (isMdiChild(*c)) return static_cast<Form*>(const_cast<Control*>(c));
    return nullptr;
}

// The client window must be the direct parent; a form without a parent is not a child.
bool isMdiChild(const Control& control) {
    return dynamic_cast<const Form*>(&control) && dynamic_cast<const MdiClient*>(control.parent());
}

} // namespace platform::ui
