/*
 * Keeps the window effects that sit beside the skinner's own state: rolling up to the caption,
 * fading and translucency, the tray icon with its menu, and snapping to edges while the form is
 * dragged. It works on the skinner's form and settings and raises the skinner's events. A fade is
 * begun by StartFade, which makes the window transparent, and carried on by StepFade until the
 * target is reached. A drag needs its starting cursor from SizeMoveStarted before ApplyMagnetic
 * corrects positions, and the snap flags carry over from one correction to the next.
 */
#include "FormWindowStates.h"
#include "TskSkinForm.h"

#include "skin/popups/TskSkinPopupMenu.h"
#include "skin/popups/TskTrayIcon.h"

#include "platform/controls/Timer.h"
#include "platform/menus/MenuItem.h"
#include "platform/ui/Application.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MdiClient.h"
#include "platform/ui/WindowAlpha.h"

#include <algorithm>
#include <cstdlib>

namespace skin {

using namespace platform::ui;
using platform::menus::MenuItem;

namespace {

// Alpha added per step: a full fade from 0 to 255 takes 51 steps.
constexpr int kFadeStep = 5;

} // namespace

FormWindowStates::FormWindowStates(TskSkinForm& skinner, platform::controls::Timer& fadeTimer)
    : skinner_(skinner), trayPopupMenu_(new TskSkinPopupMenu(&skinner)), fadeTimer_(fadeTimer) {
    // The menu is built from the form's style, so the skinner must already be bound to its form
    // when this object is made.
    trayPopupMenu_->SetMenuForm(&skinner_.form_);
    BuildTrayPopupMenu();
}

void FormWindowStates::SetRollUpState(bool rolledUp) {
    // Refused without the roll-up button and while minimized. A maximized form can be unrolled
    // only if it was also rolled up while maximized, because rollUpHeight_ would otherwise belong
    // to its normal size.
    if (rolledUp == rollUpState_ || !(skinner_.borderIcons_ & biRollUp) ||
        skinner_.windowState_ == TskWindowState::Minimized ||
        (rollUpState_ && skinner_.windowState_ == TskWindowState::Maximized && !rolledUpMaximized_))
        return;
    auto token = skinner_.lifeToken();
    if (skinner_.windowState_ == TskWindowState::Maximized) rolledUpMaximized_ = rolledUp;
    rollUpState_ = rolledUp;
    if (rolledUp) {
        // The height is saved before the form shrinks, as unrolling has nothing else to go by: 400
        // goes to the minimum and back to 400.
        rollUpHeight_ = skinner_.form_.height();
        skinner_.form_.setHeight(skinner_.GetMinimumHeight());
    } else {
        skinner_.form_.setHeight(rollUpHeight_);
    }
    if (token.expired()) return;
    skinner_.PaintFrame();
    if (skinner_.OnChangeRollUpState) skinner_.OnChangeRollUpState();
}

// ---- Fade and translucency

void FormWindowStates::StartFade() {
    if ((alphaBlend_ || skinner_.AlphaBlendAnimation) && supportsLayeredAlpha()) {
        setWindowAlpha(skinner_.form_, 0);
        fadeTimer_.setEnabled(true);
    }
}

// Animation without translucency fades to fully opaque; in the other cases the fade ends at the
// chosen alpha value.
int FormWindowStates::FadeTarget() const {
    return skinner_.AlphaBlendAnimation && !alphaBlend_ ? 255 : alphaBlendValue_;
}

// The minimum makes the last step land exactly on the target: for 128 the alpha goes from 125 to
// 128, not 130. Without animation the first step jumps straight to the target. Reaching it stops
// the timer.
void FormWindowStates::StepFade() {
    const int target = FadeTarget();
    const int alpha =
        skinner_.AlphaBlendAnimation ? std::min(target, windowAlpha(skinner_.form_) + kFadeStep) : target;
    setWindowAlpha(skinner_.form_, alpha);
    if (alpha >= target) fadeTimer_.setEnabled(false);
}

// A form hidden or freed while fading is left opaque, unless it is to stay see-through.
void FormWindowStates::StopFade() {
    fadeTimer_.setEnabled(false);
    setWindowAlpha(skinner_.form_, 255);
}

// Stops the timer only and leaves the window at the alpha it has reached, unlike StopFade.
void FormWindowStates::CancelFade() {
    fadeTimer_.setEnabled(false);
}

void FormWindowStates::SetAlphaBlend(bool on) {
    if (on == alphaBlend_) return;
    alphaBlend_ = on;
    // While loading, the setting is only stored; StartFade reads it when the form shows.
    if (skinner_.isLoading()) return;
    setWindowAlpha(skinner_.form_, on ? alphaBlendValue_ : 255);
}

void FormWindowStates::SetAlphaBlendValue(unsigned char value) {
    if (value == alphaBlendValue_) return;
    alphaBlendValue_ = value;
    // With translucency off the value is just kept, and SetAlphaBlend applies it when turned on.
    if (alphaBlend_ && !skinner_.isLoading()) setWindowAlpha(skinner_.form_, value);
}

// ---- The tray

void FormWindowStates::MinimizeToTray() {
    if (!trayIcon_) return;
    // Set before the application minimizes, so the icon already has the flag at that moment.
    // RestoreFromTray clears it before bringing the form back.
    trayIcon_->MinimizeToTray = true;
    Application::instance().minimize();
    if (skinner_.OnMinimizeToTray) skinner_.OnMinimizeToTray();
}

void FormWindowStates::RestoreFromTray() {
    if (!trayIcon_) return;
    trayIcon_->MinimizeToTray = false;
    trayIcon_->ShowMainForm();
    Application::instance().restore();
    // The pointer is tested again because showing and restoring the form can run code that takes
    // the icon away.
    if (trayIcon_ && !skinner_.AlwaysShowInTray) trayIcon_->SetIconVisible(false);
    if (skinner_.OnRestoreFromTray) skinner_.OnRestoreFromTray();
}

// Lets go of the old icon first, then fills only the gaps of the new one: a popup menu or
// double-click handler it already has is left alone.
void FormWindowStates::SetTrayIcon(TskTrayIcon* icon) {
    if (icon == trayIcon_) return;
    ReleaseTrayIcon();
    trayIcon_ = icon;
    if (!trayIcon_) return;
    // Lets the skinner hear when the icon is freed, so the pointer kept here can be dropped in
    // time.
    trayIcon_->freeNotification(&skinner_);
    if (!skinner_.AlwaysShowInTray) trayIcon_->SetIconVisible(false);
    trayIcon_->MinimizeToTray = false;
    if (!trayIcon_->PopupMenu()) trayIcon_->SetPopupMenu(trayPopupMenu_);
    if (!trayIcon_->OnDblClick) {
        trayIcon_->OnDblClick = [this](Component&) { RestoreFromTray(); };
        gaveDblClick_ = true;
    }
}

// Takes back only what SetTrayIcon gave: the menu if it is still ours, the handler if
// gaveDblClick_ says so. The handler captures this object and must not stay on an icon that was
// let go.
void FormWindowStates::ReleaseTrayIcon() {
    if (!trayIcon_) return;
    if (trayIcon_->PopupMenu() == trayPopupMenu_) trayIcon_->SetPopupMenu(nullptr);
    if (gaveDblClick_) trayIcon_->OnDblClick = nullptr;
    gaveDblClick_ = false;
    trayIcon_->removeFreeNotification(&skinner_);
    trayIcon_ = nullptr;
}

// Makes no call on the icon, unlike ReleaseTrayIcon, so it suits an icon that is already being
// freed.
void FormWindowStates::TrayIconGone() {
    trayIcon_ = nullptr;
    gaveDblClick_ = false;
}

void FormWindowStates::BuildTrayPopupMenu() {
    MenuItem& root = trayPopupMenu_->items();
    auto* restore = new MenuItem(&root, "\xBB\xD6\xB8\xB4"); // 恢复
    restore->setName("TRAY_SKF_RESTORE");
    restore->onClick = [this](Component&) { RestoreFromTray(); };
    new MenuItem(&root, "-");
    auto* close = new MenuItem(&root, "\xB9\xD8\xB1\xD5"); // 关闭
    close->setName("TRAY_SKF_CLOSE");
    // The style is read once, when the menu is built; a form that becomes an MDI child later keeps
    // Alt+F4 here.
    close->setShortCut(skinner_.form_.formStyle() == FormStyle::MDIChild
                           ? platform::menus::shortCut(VK_F4, ssCtrl)
                           : platform::menus::shortCut(VK_F4, ssAlt));
    close->onClick = [this](Component&) { skinner_.form_.close(); };
}

// ---- Snapping

namespace {

// One edge of the magnetic move: `pos + extent` against `target`.
void snapEdge(int& pos, int extent, int target, int s, bool& snapped, int cursor, int& snapCursor) {
    // The edge must lie strictly within s of the target. With a target of 0 and s of 10, an edge
    // at 6 snaps to 0 and one at 10 does not.
    const int edge = pos + extent;
    const bool near = target - s < edge && edge < target + s;
    if (near && !snapped) {
        pos = target - extent;
        snapCursor = cursor;
    } else if (snapped) {
        // A snapped edge holds until the cursor is more than s from where it snapped, then follows
        // the cursor's full travel. With target 1000, extent 300, s 10 and a snap at cursor 500, a
        // cursor at 508 keeps pos at 700 and one at 515 gives 715.
        pos = std::abs(cursor - snapCursor) > s ? cursor + target - extent - snapCursor : target - extent;
    }
    // Taken from the position that came in, not from the corrected one, so the next call knows
    // whether the drag itself is still near.
    snapped = near;
}

} // namespace

void FormWindowStates::SizeMoveStarted(Point cursor) {
    snapCursorX_ = cursor.x;
    snapCursorY_ = cursor.y;
}

// Only the flags are reset; the cursor positions stay until the next drag or snap sets them.
void FormWindowStates::ClearSnaps() {
    snappedLeft_ = snappedTop_ = snappedRight_ = snappedBottom_ = false;
}

// Corrects left and top in place and never changes the size. An MDI child snaps to its parent's
// client area in screen coordinates, other forms to the work area of their monitor.
void FormWindowStates::ApplyMagnetic(int& left, int& top, int width, int height) {
    Rect area;
    auto* client = dynamic_cast<MdiClient*>(skinner_.form_.parent());
    if (skinner_.form_.formStyle() == FormStyle::MDIChild && client)
        area = Rect::fromSize(client->clientOrigin().x, client->clientOrigin().y, client->clientWidth(),
                              client->clientHeight());
    else
        area = Application::instance().desktop().monitorFromRect(skinner_.form_.windowRect()).workArea;
    const int s = skinner_.MagneticSize;
    const Point cursor = Application::instance().desktop().cursorPos();
    // The far edges are checked after the near ones and start from the left and top those may have
    // moved. Both edges of an axis share one snap cursor.
    snapEdge(left, 0, area.left, s, snappedLeft_, cursor.x, snapCursorX_);
    snapEdge(top, 0, area.top, s, snappedTop_, cursor.y, snapCursorY_);
    snapEdge(left, width, area.right, s, snappedRight_, cursor.x, snapCursorX_);
    snapEdge(top, height, area.bottom, s, snappedBottom_, cursor.y, snapCursorY_);
}

} // namespace skin
