/*
 * Keeps an icon in the system tray and turns the mouse messages of its host into events, popup
 * menus and the hiding of the main form. The messages pass through a helper window to iconMessage,
 * where a timer tells single from double clicks. Hooks on the application and on an owner window
 * watch for minimizing, a new taskbar and the owner being shown. Setters store their value and
 * hand it to the host only while the icon is visible. Hooks and timers capture the object, so the
 * destructor has to end them.
 */
#include "TskTrayIcon.h"

#include "PopupMessages.h"
#include "TskSkinPopupMenu.h"

#include "platform/controls/ImageList.h"
#include "platform/text/Gbk.h"
#include "platform/tray/TrayHost.h"
#include "platform/ui/Form.h"

#include <algorithm>

namespace skin {

using platform::ui::Application;
using platform::ui::Component;
using platform::ui::Message;
using platform::ui::MouseButton;

namespace {
constexpr std::size_t kTipBytes = 127;
constexpr unsigned kBalloonClicked = 1029;
} // namespace

TskTrayIcon::TskTrayIcon(Component* owner, platform::tray::TrayHost& host) : Component(owner), host_(host) {
    Application& app = Application::instance();
    // The number is assigned at run time, so applicationMessage compares with the stored value.
    taskbarCreated_ = app.windowMessages().registerName("TaskbarCreated");
    iconWindow_ = new platform::ui::WinControl(this);
    iconWindow_->hookWindowProc([this](Message& message, const platform::ui::WindowProc& next) {
        if (message.msg != SKIN_MSG_TRAYICON) return next(message);
        // While disabled, tray messages are still swallowed here but cause no events.
        if (Enabled) iconMessage(static_cast<unsigned>(message.lParam));
    });
    host_.onMouse = [window = iconWindow_](unsigned mouseMessage) {
        window->perform(SKIN_MSG_TRAYICON, 1, mouseMessage);
    };
    if (icon_.isEmpty()) icon_ = app.icon();
    appHook_ = app.hookMainWindow([this](Message& message) { return applicationMessage(message); });
    if (auto* window = dynamic_cast<platform::ui::WinControl*>(owner)) {
        ownerWindow_ = window;
        ownerLife_ = window->lifeToken();
        ownerHook_ = window->hookWindowProc([this](Message& message, const platform::ui::WindowProc& next) {
            ownerMessage(message);
            next(message);
        });
    }
}

TskTrayIcon::~TskTrayIcon() {
    destroying();
    SetIconVisible(false);
    // The callback holds the helper window, which destroyComponents frees below, so it must be
    // gone first.
    host_.onMouse = nullptr;
    stopTimer(cycleTimer_);
    stopTimer(dblClickTimer_);
    Application::instance().unhookMainWindow(appHook_);
    // An owner freeing its components is going but still there, and still
    // handles messages on its way out: the hook leaves it all the same.
    if (ownerHook_ && (owner() == ownerWindow_ || !ownerLife_.expired()))
        ownerWindow_->unhookWindowProc(ownerHook_);
    destroyComponents();
}

// The owner shown again (from the tray, or by the program) comes back as a
// whole: the application restored and in front, the owner in front of it.
// The focus going back to the active control on activation is the form's own.
void TskTrayIcon::ownerMessage(const Message& message) {
    // A zero lParam means that the window was shown by a call, not because its parent changed
    // state.
    if (message.msg != platform::ui::WM_SHOWWINDOW || message.wParam != 1 || message.lParam != 0) return;
    // Brought to the front once the window is really shown.
    Application::instance().post([life = lifeToken(), this] {
        // Both tokens are checked before any member is used: the icon or its owner may be freed
        // before the posted call runs.
        if (life.expired() || ownerLife_.expired()) return;
        Application& app = Application::instance();
        app.restore();
        auto* form = dynamic_cast<platform::ui::Form*>(ownerWindow_);
        if (form && form->windowState() == platform::ui::WindowState::Minimized)
            form->setWindowState(platform::ui::WindowState::Normal);
        app.bringToFront();
        if (form && form->visible()) form->activate(platform::ui::WA_ACTIVE);
    });
}

// Zeroes the caller's id as well; iconMessage reads a zero dblClickTimer_ as the double-click time
// having run out.
void TskTrayIcon::stopTimer(platform::ui::Clock::TimerId& timer) {
    if (timer) Application::instance().clock().stopTimer(timer);
    timer = 0;
}

void TskTrayIcon::loaded() {
    if (dynamic_cast<platform::ui::WinControl*>(owner()) && MinimizedOnStart) {
        // A start in the tray forces the icon on, so the hidden form leaves something to come back
        // from.
        iconVisible_ = true;
        MinimizeToTray = true;
        HideMainForm();
    }
    ModifyIcon();
    SetIconVisible(iconVisible_);
}

void TskTrayIcon::notification(Component* component, platform::ui::Operation operation) {
    Component::notification(component, operation);
    if (operation != platform::ui::Operation::Remove) return;
    // Matches the freeNotification calls in the setters: without this the pointers would outlive
    // the menu and the list.
    if (component == popupMenu_) popupMenu_ = nullptr;
    if (component == iconList_) iconList_ = nullptr;
}

std::string TskTrayIcon::TipText() const {
    if (hint_.empty() || !showHint_) return {};
    // The limit counts bytes, not characters: a hint of two-byte characters has room for 63.
    return std::string(platform::text::cutBytes(hint_, kTipBytes));
}

void TskTrayIcon::ShowIcon() {
    // Does not return early when the flag is already set, because applicationMessage calls this to
    // add the icon again to a new taskbar.
    iconVisible_ = true;
    host_.add(icon_, iconTransparent_, TipText());
}

void TskTrayIcon::HideIcon() {
    iconVisible_ = false;
    host_.remove();
}

void TskTrayIcon::ModifyIcon() {
    if (iconVisible_) host_.modify(icon_, iconTransparent_, TipText());
}

void TskTrayIcon::SetIconVisible(bool visible) {
    if (visible)
        ShowIcon();
    else
        HideIcon();
}

void TskTrayIcon::SetIcon(const platform::gfx::Bitmap& icon) {
    icon_ = icon;
    // Drops the transparent colour that an earlier list image may have left.
    iconTransparent_ = platform::gfx::clNone;
    ModifyIcon();
}

void TskTrayIcon::SetHint(const std::string& hint) {
    hint_ = hint;
    ModifyIcon();
}

void TskTrayIcon::SetShowHint(bool showHint) {
    showHint_ = showHint;
    ModifyIcon();
}

void TskTrayIcon::SetPopupMenu(TskSkinPopupMenu* menu) {
    if (popupMenu_) {
        // Dropping the link also drops the one the menu keeps to the icon it was opened for.
        if (popupMenu_->popupComponent() == this) popupMenu_->setPopupComponent(nullptr);
        popupMenu_->removeFreeNotification(this);
    }
    popupMenu_ = menu;
    if (popupMenu_) popupMenu_->freeNotification(this);
}

void TskTrayIcon::SetIconList(platform::controls::ImageList* list) {
    if (iconList_) iconList_->removeFreeNotification(this);
    iconList_ = list;
    if (iconList_) iconList_->freeNotification(this);
    // A new list starts at its first image; with a null or empty one the present icon stays.
    SetIconIndex(0);
}

void TskTrayIcon::SetIconIndex(int index) {
    // An empty list keeps the icon there is.
    if (iconList_ && iconList_->count() > 0) {
        // With 3 images, 7 becomes 2 and -1 becomes 0.
        iconIndex_ = std::clamp(index, 0, iconList_->count() - 1);
        takeListImage(iconIndex_);
    } else {
        iconIndex_ = 0;
    }
    ModifyIcon();
}

void TskTrayIcon::SetCycleIcons(bool cycle) {
    cycleIcons_ = cycle;
    if (cycle) SetIconIndex(0);
    // Stopped in every case, so calling this again, as SetAnimateTimerInterval does, leaves one
    // timer at most. An interval of 0 or less starts none.
    stopTimer(cycleTimer_);
    if (cycle && animateInterval_ > 0)
        cycleTimer_ = Application::instance().clock().startTimer(animateInterval_, [this] { CycleIcon(); });
}

void TskTrayIcon::SetAnimateTimerInterval(int ms) {
    animateInterval_ = ms;
    if (cycleIcons_) SetCycleIcons(true);
}

void TskTrayIcon::takeListImage(int index) {
    icon_ = iconList_->image(index);
    iconTransparent_ = iconList_->transparentColor(index);
}

int TskTrayIcon::nextCycleIndex() const {
    // With 3 images the index runs 0, 1, 2 and back to 0; the comparison also brings back an index
    // beyond a list that has shrunk.
    if (!iconList_ || iconIndex_ >= iconList_->count() - 1) return 0;
    return iconIndex_ + 1;
}

void TskTrayIcon::CycleIcon() {
    if (!iconList_ || iconList_->count() == 0) return;
    takeListImage(std::min(iconIndex_, iconList_->count() - 1));
    int next = nextCycleIndex();
    // The handler hears the coming index before the icon changes. It may alter the list, and
    // SetIconIndex checks the index against it again.
    DoCycle(next);
    ModifyIcon();
    SetIconIndex(next);
}

void TskTrayIcon::ShowMainForm() {
    Application& app = Application::instance();
    platform::ui::Form* main = app.mainForm();
    // Works on the application's main form, which need not be the owner, but only if the owner is
    // a window.
    if (!dynamic_cast<platform::ui::WinControl*>(owner()) || !main) return;
    app.restore();
    main->show();
    if (main->windowState() == platform::ui::WindowState::Minimized)
        main->setWindowState(platform::ui::WindowState::Normal);
}

void TskTrayIcon::HideMainForm() {
    platform::ui::Form* main = Application::instance().mainForm();
    if (!dynamic_cast<platform::ui::WinControl*>(owner()) || !main) return;
    main->hide();
}

void TskTrayIcon::PopupAtCursor() {
    if (!popupMenu_ || !popupMenu_->autoPopup()) return;
    Application& app = Application::instance();
    auto life = lifeToken();
    // Pending messages may free the icon or its menu.
    app.processMessages();
    if (life.expired() || !popupMenu_) return;
    // Read after the pending messages, so the menu opens where the pointer is by then.
    platform::ui::Point at = app.desktop().cursorPos();
    popupMenu_->setPopupComponent(this);
    popupMenu_->popup(at.x, at.y);
}

void TskTrayIcon::iconMessage(unsigned mouseMessage) {
    using namespace platform::ui;
    Application& app = Application::instance();
    // The tray message carries only the kind of mouse event, so position and keys are read from
    // the system.
    Point at = app.desktop().cursorPos();
    ShiftState shift = app.keyboardState();
    switch (mouseMessage) {
    case WM_MOUSEMOVE:
        DoMouseMove(shift, at.x, at.y);
        break;
    case WM_LBUTTONDOWN:
        // A single click waits for this timer. Press and release set clickPending_, and the tick
        // then raises the click. In a double click the second press arrives as WM_LBUTTONDBLCLK,
        // which clears clickPending_ and sets inDoubleClick_, so the tick raises nothing.
        stopTimer(dblClickTimer_);
        dblClickTimer_ =
            app.clock().startTimer(app.desktop().doubleClickTimeMs(), [this] { dblClickTimerTick(); });
        DoMouseDown(MouseButton::Left, shift | ssLeft, at.x, at.y);
        leftDownSeen_ = true;
        if (PopupByLeftButton) PopupAtCursor();
        break;
    case WM_LBUTTONUP:
        // The release that ends a double click finds this flag cleared by the first release and
        // does not count as another click.
        if (leftDownSeen_) {
            clickPending_ = true;
            // Held longer than the double-click time: the click counts at once.
            if (!dblClickTimer_) {
                clickPending_ = false;
                leftDownSeen_ = false;
                DoClick();
            }
        }
        leftDownSeen_ = false;
        DoMouseUp(MouseButton::Left, shift, at.x, at.y);
        break;
    case WM_LBUTTONDBLCLK:
        clickPending_ = false;
        inDoubleClick_ = true;
        DoDblClick();
        // With PopupByLeftButton the first press has already asked for the menu, so the default
        // item runs only without it.
        if (popupMenu_ && popupMenu_->autoPopup() && !PopupByLeftButton) {
            platform::menus::MenuItem& items = popupMenu_->items();
            for (int i = 0; i < items.count(); ++i)
                if (items.item(i)->isDefault()) {
                    items.item(i)->click();
                    // Leaves the loop at once: only the first default item runs, and its handler
                    // may have changed the menu.
                    break;
                }
        }
        break;
    case WM_RBUTTONDOWN:
        DoMouseDown(MouseButton::Right, shift | ssRight, at.x, at.y);
        PopupAtCursor();
        break;
    case WM_RBUTTONUP:
        DoMouseUp(MouseButton::Right, shift, at.x, at.y);
        break;
    case WM_MBUTTONDOWN:
        DoMouseDown(MouseButton::Middle, shift | ssMiddle, at.x, at.y);
        break;
    case WM_MBUTTONUP:
        DoMouseUp(MouseButton::Middle, shift, at.x, at.y);
        break;
    case kBalloonClicked:
        if (OnBalloonHintClick) OnBalloonHintClick(*this);
        break;
    default:
        break;
    }
}

void TskTrayIcon::dblClickTimerTick() {
    // The clock repeats its timers, so this one ends itself. It does so before DoClick, as a
    // handler with a modal loop could otherwise meet further ticks.
    stopTimer(dblClickTimer_);
    if (!inDoubleClick_ && clickPending_) {
        clickPending_ = false;
        DoClick();
    }
    inDoubleClick_ = false;
}

bool TskTrayIcon::applicationMessage(Message& message) {
    using namespace platform::ui;
    Application& app = Application::instance();
    if (message.msg == WM_SIZE && message.wParam == SIZE_MINIMIZED && MinimizeToTray) {
        DoMinimizeToTray();
    } else if (message.msg == WM_WINDOWPOSCHANGED && firstPosChange_ && app.mainForm()) {
        // Checked once, at the first position change after a main form exists.
        if (app.mainForm()->formStyle() == FormStyle::MDIForm && MinimizedOnStart) HideMainForm();
        firstPosChange_ = false;
    } else if (taskbarCreated_ && message.msg == taskbarCreated_ && iconVisible_) {
        // A newly created taskbar has no icons, so a visible one is added again. The test for zero
        // keeps a failed registration from matching.
        ShowIcon();
    }
    // False for every message, as the hook only watches.
    return false;
}

void TskTrayIcon::DoClick() {
    if (OnClick) OnClick(*this);
}

void TskTrayIcon::DoDblClick() {
    if (OnDblClick) OnDblClick(*this);
}

void TskTrayIcon::DoCycle(int nextIndex) {
    if (OnCycle) OnCycle(*this, nextIndex);
}

void TskTrayIcon::DoMouseDown(MouseButton button, platform::ui::ShiftState shift, int x, int y) {
    if (OnMouseDown) OnMouseDown(*this, button, shift, x, y);
}

void TskTrayIcon::DoMouseUp(MouseButton button, platform::ui::ShiftState shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(*this, button, shift, x, y);
}

void TskTrayIcon::DoMouseMove(platform::ui::ShiftState shift, int x, int y) {
    if (OnMouseMove) OnMouseMove(*this, shift, x, y);
}

void TskTrayIcon::DoMinimizeToTray() {
    HideMainForm();
    // Turns the icon on even if it was hidden before, and ShowMainForm does not turn it off again.
    SetIconVisible(true);
}

} // namespace skin
