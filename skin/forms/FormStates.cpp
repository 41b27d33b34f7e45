// The skinner's own window states: it minimizes, maximizes, restores and
// rolls up the form by moving and sizing it (the form's system state stays
// normal), minimizes to the tray, places the form when first shown, and
// fades it in.

#include "FormMessages.h"
#include "TskSkinForm.h"

#include "skin/controls/TskSkinStatusBar.h"
#include "skin/popups/TskSkinPopupMenu.h"
#include "skin/popups/TskTrayIcon.h"

#include "platform/menus/MenuItem.h"
#include "platform/ui/Application.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MdiClient.h"
#include "platform/ui/WindowAlpha.h"

#include <algorithm>

namespace skin {

using namespace platform::ui;
using platform::menus::MenuItem;

namespace {

constexpr int kFadeStep = 5;

Monitor monitorOf(const Form& form) {
    return Application::instance().desktop().monitorFromRect(form.windowRect());
}

TskSkinForm* skinnerOf(Form* form) {
    return form ? dynamic_cast<TskSkinForm*>(FindSkinForm(form)) : nullptr;
}

void tellMainForm(unsigned msg) {
    if (Form* main = Application::instance().mainForm()) main->perform(msg);
}

} // namespace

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

void TskSkinForm::MinimizeForm() {
    auto token = lifeToken();
    if (Application::instance().mainForm() == &form_) {
        Application::instance().minimize();
    } else {
        if (oldBounds_.isEmpty()) oldBounds_ = form_.boundsRect();
        const Point p = PlaceMinimized();
        form_.setBounds(p.x, p.y, GetMinimumWidth(), GetMinimumHeight());
        if (token.expired()) return;
        if (form_.formStyle() == FormStyle::MDIChild) tellMainForm(SKIN_MSG_MDICHILDRESTORED);
    }
    if (!token.expired() && OnMinimize) OnMinimize();
}

Rect TskSkinForm::GetMDIClientRect() {
    Form* main = Application::instance().mainForm();
    if (!main) return {};
    Rect r{0, 0, main->clientWidth(), main->clientHeight()};
    bool right = false, bottom = false;
    for (Control* c : main->controls()) {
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

Point TskSkinForm::PlaceMinimized() {
    // A minimum of 0 counts as 1, so the search always moves on.
    const int w = std::max(1, GetMinimumWidth()), h = std::max(1, GetMinimumHeight());
    const bool mdiChild = form_.formStyle() == FormStyle::MDIChild;
    Rect area;
    std::vector<Form*> others;
    if (mdiChild) {
        const Rect client = GetMDIClientRect();
        area = {0, 0, client.width(), client.height()};
        if (Form* main = Application::instance().mainForm(); main && main->mdiClient())
            for (Control* c : main->mdiClient()->controls())
                if (auto* child = dynamic_cast<Form*>(c)) others.push_back(child);
    } else {
        area = monitorOf(form_).workArea;
        others = Application::instance().forms();
        std::erase(others, Application::instance().mainForm());
    }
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
        if (y < area.top) return {x, area.bottom - h};
    }
    return {x, y};
}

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
        hoverTimer_->setEnabled(false);
        TrackObjects(-1, -1, false);
        const Rect r = GetMDIClientRect();
        const Rect before = form_.boundsRect();
        form_.setBounds(0, 0, r.width(), r.height());
        if (token.expired()) return;
        if (sizeOf(before) == sizeOf(form_.boundsRect())) NudgeWidth();
        tellMainForm(SKIN_MSG_MDICHILDMAXIMIZED);
    } else {
        const Monitor monitor = monitorOf(form_);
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
    rolledUpMaximized_ = false;
    const Rect before = form_.boundsRect();
    if (!oldBounds_.isEmpty()) {
        Point at = oldBounds_.topLeft();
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
    if (form_.formStyle() == FormStyle::MDIChild) tellMainForm(SKIN_MSG_MDICHILDRESTORED);
    oldBounds_ = {};
    if (token.expired()) return;
    if (statusBar_ && statusBar_->SizeGrip()) statusBar_->SetSizeGripVisible(true);
    if (OnRestore) OnRestore();
}

void TskSkinForm::SetRollUpState(bool rolledUp) {
    if (rolledUp == rollUpState_ || !(borderIcons_ & biRollUp) || windowState_ == TskWindowState::Minimized ||
        (rollUpState_ && windowState_ == TskWindowState::Maximized && !rolledUpMaximized_))
        return;
    auto token = lifeToken();
    if (windowState_ == TskWindowState::Maximized) rolledUpMaximized_ = rolledUp;
    rollUpState_ = rolledUp;
    if (rolledUp) {
        rollUpHeight_ = form_.height();
        form_.setHeight(GetMinimumHeight());
    } else {
        form_.setHeight(rollUpHeight_);
    }
    if (token.expired()) return;
    PaintFrame();
    if (OnChangeRollUpState) OnChangeRollUpState();
}

// ---- Showing: place, nudge and fade in

void TskSkinForm::FormShowing(bool showing) {
    if (!showing) {
        StopFade();
        return;
    }
    if (firstRestore_ && PositionInMonitor == TskPositionInMonitor::skpDefault) {
        firstRestore_ = false;
    } else if (firstRestore_ && windowState_ == TskWindowState::Normal) {
        firstRestore_ = false;
        CenterOnMonitor();
    }
    if (IsMdiForm()) HookMdiClient();
    NudgeWidth();
    if ((alphaBlend_ || AlphaBlendAnimation) && supportsLayeredAlpha()) {
        setWindowAlpha(form_, 0);
        fadeTimer_->setEnabled(true);
    }
}

int TskSkinForm::FadeTarget() const {
    return AlphaBlendAnimation && !alphaBlend_ ? 255 : alphaBlendValue_;
}

void TskSkinForm::StepFade() {
    const int target = FadeTarget();
    const int alpha = AlphaBlendAnimation ? std::min(target, windowAlpha(form_) + kFadeStep) : target;
    setWindowAlpha(form_, alpha);
    if (alpha >= target) fadeTimer_->setEnabled(false);
}

// A form hidden or freed while fading is left opaque, unless it is to stay see-through.
void TskSkinForm::StopFade() {
    fadeTimer_->setEnabled(false);
    setWindowAlpha(form_, 255);
}

void TskSkinForm::SetAlphaBlend(bool on) {
    if (on == alphaBlend_) return;
    alphaBlend_ = on;
    if (isLoading()) return;
    setWindowAlpha(form_, on ? alphaBlendValue_ : 255);
}

void TskSkinForm::SetAlphaBlendValue(unsigned char value) {
    if (value == alphaBlendValue_) return;
    alphaBlendValue_ = value;
    if (alphaBlend_ && !isLoading()) setWindowAlpha(form_, value);
}

// ---- The tray

void TskSkinForm::MinimizeToTray() {
    if (!trayIcon_) return;
    trayIcon_->MinimizeToTray = true;
    Application::instance().minimize();
    if (OnMinimizeToTray) OnMinimizeToTray();
}

void TskSkinForm::RestoreFromTray() {
    if (!trayIcon_) return;
    trayIcon_->MinimizeToTray = false;
    trayIcon_->ShowMainForm();
    Application::instance().restore();
    if (trayIcon_ && !AlwaysShowInTray) trayIcon_->SetIconVisible(false);
    if (OnRestoreFromTray) OnRestoreFromTray();
}

void TskSkinForm::SetTrayIcon(TskTrayIcon* icon) {
    if (icon == trayIcon_) return;
    ReleaseTrayIcon();
    trayIcon_ = icon;
    if (!trayIcon_) return;
    trayIcon_->freeNotification(this);
    if (!AlwaysShowInTray) trayIcon_->SetIconVisible(false);
    trayIcon_->MinimizeToTray = false;
    if (!trayIcon_->PopupMenu()) trayIcon_->SetPopupMenu(trayPopupMenu_);
    if (!trayIcon_->OnDblClick) {
        trayIcon_->OnDblClick = [this](Component&) { RestoreFromTray(); };
        gaveDblClick_ = true;
    }
}

// Takes back the menu and the double-click handler the skinner gave the icon.
void TskSkinForm::ReleaseTrayIcon() {
    if (!trayIcon_) return;
    if (trayIcon_->PopupMenu() == trayPopupMenu_) trayIcon_->SetPopupMenu(nullptr);
    if (gaveDblClick_) trayIcon_->OnDblClick = nullptr;
    gaveDblClick_ = false;
    trayIcon_->removeFreeNotification(this);
    trayIcon_ = nullptr;
}

void TskSkinForm::BuildTrayPopupMenu() {
    MenuItem& root = trayPopupMenu_->items();
    auto* restore = new MenuItem(&root, "\xBB\xD6\xB8\xB4"); // 恢复
    restore->setName("TRAY_SKF_RESTORE");
    restore->onClick = [this](Component&) { RestoreFromTray(); };
    new MenuItem(&root, "-");
    auto* close = new MenuItem(&root, "\xB9\xD8\xB1\xD5"); // 关闭
    close->setName("TRAY_SKF_CLOSE");
    close->setShortCut(form_.formStyle() == FormStyle::MDIChild ? platform::menus::shortCut(VK_F4, ssCtrl)
                                                                : platform::menus::shortCut(VK_F4, ssAlt));
    close->onClick = [this](Component&) { form_.close(); };
}

} // namespace skin
