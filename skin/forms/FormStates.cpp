// The skinner's own window states: it minimizes, maximizes and restores the
// form by moving and sizing it (the form's system state stays normal), and
// places the form when first shown.

#include "FormMessages.h"
#include "TskSkinForm.h"

#include "skin/controls/TskSkinStatusBar.h"

#include "platform/ui/Application.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MdiClient.h"

#include <algorithm>

namespace skin {

using namespace platform::ui;

namespace {

Monitor monitorOf(const Form& form) {
    return Application::instance().desktop().monitorFromRect(form.windowRect());
}

// Null for a null form, for a form without a skinner, and for a skinner of another class.
TskSkinForm* skinnerOf(Form* form) {
    return form ? dynamic_cast<TskSkinForm*>(FindSkinForm(form)) : nullptr;
}

} // namespace

// The new state is stored before the form is moved, so code that runs during the resize already
// sees it. The main form is minimized through the application and keeps its stored state, so a
// later request to minimize it is not taken for a repeat.
void TskSkinForm::SetWindowState(TskWindowState state) {
    if (state == windowState_) return;
    const bool mainForm = Application::instance().mainForm() == &form_;
    if (!(mainForm && state == TskWindowState::Minimized)) windowState_ = state;
    switch (state) {
    case TskWindowState::Minimized:
        MinimizeForm();
        break;
    case TskWindowState::Maximized:
        MaximizeForm();
        break;
    case TskWindowState::Normal:
        RestoreForm();
        break;
    }
}

// Resizing and events can run code that frees the skinner, so the life token is tested before
// members are touched again.
void TskSkinForm::MinimizeForm() {
    auto token = lifeToken();
    if (Application::instance().mainForm() == &form_) {
        Application::instance().minimize();
    } else {
        // Bounds are stored only when none are held. A form that goes from normal to maximized to
        // minimized thus keeps its normal bounds, and RestoreForm brings those back, not the
        // maximized ones.
        if (oldBounds_.isEmpty()) oldBounds_ = form_.boundsRect();
        const Point p = PlaceMinimized();
        form_.setBounds(p.x, p.y, GetMinimumWidth(), GetMinimumHeight());
        if (token.expired()) return;
        if (form_.formStyle() == FormStyle::MDIChild) TellMdiForm(SKIN_MSG_MDICHILDRESTORED);
    }
    if (!token.expired() && OnMinimize) OnMinimize();
}

void TskSkinForm::TellMdiForm(unsigned msg) {
    if (Form* mdiForm = mdi_.MdiForm()) mdiForm->perform(msg);
}

// Works out the room that the visible aligned controls leave in the MDI form. With a client width
// of 800, a left panel ending at 60 and right panels starting at 700 and 650, the result runs from
// 60 to 650. The rect is empty when there is no MDI form.
Rect TskSkinForm::GetMDIClientRect() const {
    Form* mdiForm = mdi_.MdiForm();
    if (!mdiForm) return {};
    Rect r{0, 0, mdiForm->clientWidth(), mdiForm->clientHeight()};
    bool right = false, bottom = false;
    for (Control* c : mdiForm->controls()) {
        if (!c->visible()) continue;
        const Rect b = c->boundsRect();
        switch (c->align()) {
        case Align::Left:
            r.left = std::max(r.left, b.right);
            break;
        case Align::Top:
            r.top = std::max(r.top, b.bottom);
            break;
        case Align::Right:
            // The first right-aligned control replaces the client width outright; later ones can
            // only move the edge further left. The bottom edge works the same way.
            r.right = right ? std::min(r.right, b.left) : b.left;
            right = true;
            break;
        case Align::Bottom:
            r.bottom = bottom ? std::min(r.bottom, b.top) : b.top;
            bottom = true;
            break;
        default:
            break;
        }
    }
    return r;
}

// Looks for a free slot from the bottom left, along the row and then one row up. With slots of 160
// by 30 in an area 500 wide and 700 high, x takes 0, 160 and 320 at y 670; 480 would end at 640,
// so the search goes on at x 0, y 640.
Point TskSkinForm::PlaceMinimized() {
    // A minimum of 0 counts as 1, so the search always moves on.
    const int w = std::max(1, GetMinimumWidth()), h = std::max(1, GetMinimumHeight());
    const bool mdiChild = form_.formStyle() == FormStyle::MDIChild;
    Rect area;
    std::vector<Form*> others;
    if (mdiChild) {
        const Rect client = GetMDIClientRect();
        // An MDI child is placed relative to the MDI client window, so only the size of the rect
        // matters and the area starts at 0, 0.
        area = {0, 0, client.width(), client.height()};
        if (Form* mdiForm = mdi_.MdiForm())
            for (Control* c : mdiForm->mdiClient()->controls())
                if (auto* child = dynamic_cast<Form*>(c)) others.push_back(child);
    } else {
        area = monitorOf(form_).workArea;
        others = Application::instance().forms();
        // The main form minimizes through the application and never takes a slot here.
        std::erase(others, Application::instance().mainForm());
    }
    // A slot counts as taken only by a visible, minimized form whose top left corner is exactly
    // there; one that was moved away frees its slot.
    auto occupied = [&](int x, int y) {
        return std::any_of(others.begin(), others.end(), [&](Form* other) {
            TskSkinForm* skinner = skinnerOf(other);
            return other != &form_ && other->visible() && skinner &&
                   skinner->WindowState() == TskWindowState::Minimized && other->left() == x &&
                   other->top() == y;
        });
    };
    int x = area.left, y = area.bottom - h;
    while (occupied(x, y)) {
        x += w;
        if (x + w > area.right) {
            x = area.left;
            y -= h;
        }
        // When the rows run past the top of the area, the bottom row is used again and minimized
        // forms may overlap.
        if (y < area.top) return {x, area.bottom - h};
    }
    return {x, y};
}

// Changes the width by one pixel and back, to put the form through a resize when its size would
// otherwise stay the same. It shrinks first unless that would go below the minimum: at a minimum
// of 120, a width of 120 goes to 121 and back.
void TskSkinForm::NudgeWidth() {
    const int w = form_.width();
    const int nudge = w - 1 < GetMinimumWidth() ? 1 : -1;
    form_.setWidth(w + nudge);
    form_.setWidth(w);
}

void TskSkinForm::MaximizeForm() {
    auto token = lifeToken();
    if (oldBounds_.isEmpty()) oldBounds_ = form_.boundsRect();
    if (form_.formStyle() == FormStyle::MDIChild) {
        // DrawObject draws nothing for a maximized MDI child, so hover tracking stops and the
        // current hover is dropped. RestoreForm starts the timer again.
        hoverTimer_->setEnabled(false);
        TrackObjects(-1, -1, false);
        const Rect r = GetMDIClientRect();
        const Rect before = form_.boundsRect();
        form_.setBounds(0, 0, r.width(), r.height());
        if (token.expired()) return;
        // A child that already filled the area gets no size change from setBounds, so the nudge
        // makes one.
        if (sizeOf(before) == sizeOf(form_.boundsRect())) NudgeWidth();
        TellMdiForm(SKIN_MSG_MDICHILDMAXIMIZED);
    } else {
        const Monitor monitor = monitorOf(form_);
        // The inset below applies only when the work area is the whole monitor and that monitor is
        // the whole desktop: 1920 by 1080 then becomes 1918 by 1078 at 1, 1.
        Rect r = MaximizeOnFullScreen ? monitor.bounds : monitor.workArea;
        // A panel hidden at any edge stays reachable.
        if (!MaximizeOnFullScreen && monitor.workArea == monitor.bounds &&
            monitor.bounds == Application::instance().desktop().desktopArea())
            r = r.inflated(-1, -1);
        form_.setBounds(r.left, r.top, r.width(), r.height());
    }
    if (token.expired()) return;
    if (statusBar_ && statusBar_->SizeGrip()) statusBar_->SetSizeGripVisible(false);
    if (OnMaximize) OnMaximize();
}

// Takes the height before the width, so check the order when calling. In an area 1920 wide, a form
// 800 wide gets left 960 - 400 = 560.
Point TskSkinForm::CenteredPosition(int x, int y, int height, int width) const {
    if (PositionInMonitor == TskPositionInMonitor::skpDefault) return {x, y};
    const Monitor monitor = monitorOf(form_);
    const Rect area =
        PositionInMonitor == TskPositionInMonitor::skpScreenCenter ? monitor.bounds : monitor.workArea;
    return {area.left + area.width() / 2 - width / 2, area.top + area.height() / 2 - height / 2};
}

void TskSkinForm::CenterOnMonitor() {
    if (PositionInMonitor == TskPositionInMonitor::skpDefault) return;
    const Point p = CenteredPosition(form_.left(), form_.top(), form_.height(), form_.width());
    form_.setBounds(p.x, p.y, form_.width(), form_.height());
}

void TskSkinForm::RestoreForm() {
    auto token = lifeToken();
    states_.ForgetRolledUpMaximized();
    const Rect before = form_.boundsRect();
    if (!oldBounds_.isEmpty()) {
        Point at = oldBounds_.topLeft();
        // FormShowing leaves the flag set for a form first shown minimized or maximized with a
        // centred position. Its first restore is then centred by the stored size, and later
        // restores go back to the stored place.
        if (firstRestore_) {
            firstRestore_ = false;
            at = CenteredPosition(oldBounds_.left, oldBounds_.top, oldBounds_.height(), oldBounds_.width());
        }
        form_.setBounds(at.x, at.y, oldBounds_.width(), oldBounds_.height());
        if (token.expired()) return;
    }
    hoverTimer_->setEnabled(true);
    if (sizeOf(before) == sizeOf(form_.boundsRect())) NudgeWidth();
    if (token.expired()) return;
    form_.invalidate();
    if (form_.formStyle() == FormStyle::MDIChild) TellMdiForm(SKIN_MSG_MDICHILDRESTORED);
    oldBounds_ = {};
    if (token.expired()) return;
    if (statusBar_ && statusBar_->SizeGrip()) statusBar_->SetSizeGripVisible(true);
    if (OnRestore) OnRestore();
}

// ---- Showing: place, nudge and fade in

void TskSkinForm::FormShowing(bool showing) {
    if (!showing) {
        states_.StopFade();
        return;
    }
    // The first showing uses up the flag unless a centred form starts in another state; that form
    // is centred by RestoreForm instead.
    if (firstRestore_ && PositionInMonitor == TskPositionInMonitor::skpDefault) {
        firstRestore_ = false;
    } else if (firstRestore_ && windowState_ == TskWindowState::Normal) {
        firstRestore_ = false;
        CenterOnMonitor();
    }
    if (IsMdiForm()) mdi_.HookMdiClient();
    // The form is at its final place by now, so the nudge resizes it there, before the fade makes
    // the window transparent.
    NudgeWidth();
    states_.StartFade();
}

} // namespace skin
