/*
 * Keeps the open pop-up windows as a stack in which a window's index is its menu level. Popup and
 * PopupMerged go through open, which closes the previous menu, records opener, skin and monitor,
 * and then shows level 0. ItemClick either opens a deeper level, starts the sub-menu wait or
 * closes the menu and runs a command. CloseLevels pops windows from the back and, at level 0, also
 * resets the shared state and tells the opener. Handlers and messages may free objects, so life
 * tokens are taken before such calls and tested after them.
 */
#include "TskSkinMenu.h"

#include "PopupMessages.h"
#include "TskSkinMenuItem.h"
#include "TskSkinPopupWindow.h"

#include "platform/menus/MenuItem.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "skin/data/TskSkinData.h"

#include <algorithm>
#include <utility>

namespace skin {

using platform::menus::MenuItem;
using platform::ui::Application;
using platform::ui::Control;
using platform::ui::Rect;

namespace {
// How long the highlight must stay on an item with sub-items before they open by themselves.
constexpr int kSubmenuDelayMs = 500;
} // namespace

// What a level needs to open. The rectangle is in screen coordinates, second is null except for a
// merged menu, and submenu is true only for levels opened from an item.
struct TskSkinMenu::Anchor {
    Rect rect;
    MenuItem* first;
    MenuItem* second;
    int startIndex;
    bool popupUp;
    bool submenu;
};

// The hook captures this, so the destructor has to remove it.
TskSkinMenu::TskSkinMenu(platform::ui::Component* owner, platform::ui::Form& ownerForm)
    : Component(owner), ownerForm_(ownerForm) {
    // A menu drawn from a skin that is about to change closes before its pictures go.
    skinHook_ = ownerForm.hookWindowProc(
        [this](platform::ui::Message& message, const platform::ui::WindowProc& next) {
            // wParam carries the address of the changing skin, so a menu drawn from another skin
            // stays open. Closing comes before next(message), while the old pictures still exist.
            if (message.msg == SKIN_MSG_CHANGING && isOpen_ && currentSkinData_ &&
                message.wParam == reinterpret_cast<platform::ui::WPARAM>(currentSkinData_))
                CloseAll();
            next(message);
        });
}

// Uses CloseLevels(0) rather than CloseAll: the opener and the close handler still hear of the
// closing, but the form gets no SKIN_MSG_MENUCLOSED from here.
TskSkinMenu::~TskSkinMenu() {
    destroying();
    ownerForm_.unhookWindowProc(skinHook_);
    CloseLevels(0);
    stopSubmenuTimer();
    destroyComponents();
}

// opener_ may still hold the address of a freed control, so the token decides.
Control* TskSkinMenu::Opener() const {
    return openerLife_.expired() ? nullptr : opener_;
}

int TskSkinMenu::LevelOf(const TskSkinPopupWindow& window) const {
    auto it = std::find(openWindows_.begin(), openWindows_.end(), &window);
    return it == openWindows_.end() ? -1 : static_cast<int>(it - openWindows_.begin());
}

void TskSkinMenu::Popup(Control* opener, TskSkinData* skinData, int startIndex, const Rect& anchor,
                        MenuItem& item, bool popupUp) {
    open(opener, skinData, {anchor, &item, nullptr, startIndex, popupUp, false});
}

void TskSkinMenu::PopupMerged(Control* opener, TskSkinData* skinData, int startIndex, const Rect& anchor,
                              MenuItem& first, MenuItem& second, bool popupUp) {
    open(opener, skinData, {anchor, &first, &second, startIndex, popupUp, false});
}

void TskSkinMenu::open(Control* opener, TskSkinData* skinData, const Anchor& anchor) {
    // Read before the old menu closes, because CloseLevels(0) clears isOpen_: a menu that replaces
    // an open one does not count as fresh.
    firstWindow_ = !isOpen_;
    // The menu open before is closed first, so its opener hears of it and
    // the new opener does not.
    if (!openWindows_.empty()) CloseLevels(0);
    opener_ = opener;
    openerLife_ = opener ? opener->lifeToken() : std::weak_ptr<Component*>{};
    // The anchor's monitor: a menu at the tray belongs where the cursor is,
    // whatever monitor a hidden form was last on.
    monitorWorkArea_ = Application::instance().desktop().monitorFromRect(anchor.rect).workArea;
    currentSkinData_ = skinData;
    // The start index runs over both lists: with 3 and 2 sub-items, 0 to 4 are accepted. On
    // refusal isOpen_ stays false, which is how a caller can tell that nothing was shown.
    int count = anchor.first->count() + (anchor.second ? anchor.second->count() : 0);
    if (anchor.startIndex < 0 || anchor.startIndex >= count || (anchor.second && anchor.second->count() == 0))
        return;
    isOpen_ = true;
    openLevel(anchor);
    firstWindow_ = false;
}

void TskSkinMenu::openLevel(const Anchor& anchor) {
    // A null description, from no skin or an empty one, gives the window the default look.
    const TskDataSkinPopupWindow* description =
        currentSkinData_ && !currentSkinData_->Empty ? &currentSkinData_->PopupWindow : nullptr;
    auto* window = new TskSkinPopupWindow(*this, description);
    // Pushed before it is shown, so LevelOf and LastWindow already find the window during ShowAt.
    // The stack keeps it until CloseLevels releases it.
    openWindows_.push_back(window);
    if (anchor.second)
        window->ShowMergedAt(anchor.rect, *anchor.first, *anchor.second, anchor.popupUp, anchor.submenu,
                             anchor.startIndex);
    else
        window->ShowAt(anchor.rect, *anchor.first, anchor.popupUp, anchor.submenu, anchor.startIndex);
}

// Handles highlighting (click false) and choosing alike. An item without sub-items closes deeper
// levels or runs its command; one with sub-items starts the wait or opens the next level.
void TskSkinMenu::ItemClick(TskSkinPopupWindow& window, TskSkinMenuItem& item, bool click, bool keyboard) {
    MenuItem* source = item.SourceItem();
    int level = LevelOf(window);
    if (!source || level < 0) return;
    bool hasSubItems = source->count() > 0;
    if (!hasSubItems) {
        stopSubmenuTimer();
        if (!click) {
            CloseLevels(level + 1);
            return;
        }
        // The command may free the menu, its windows, the opener or the
        // item: nothing of this menu is touched after it ran.
        auto sourceLife = source->lifeToken();
        // Closing first means the command runs with no menu open. CloseLevels leaves the opener in
        // commandTarget_, which moves into locals here because this object may be gone after
        // click().
        CloseAll();
        Control* target = commandTarget_;
        auto targetLife = std::exchange(commandTargetLife_, {});
        commandTarget_ = nullptr;
        if (!sourceLife.expired()) source->click();
        if (!targetLife.expired()) target->perform(SKIN_MSG_MENUCOMMAND);
        return;
    }
    if (!click) {
        // Moving by keyboard onto an item with sub-items neither closes deeper levels nor starts
        // the wait.
        if (keyboard) return;
        stopSubmenuTimer();
        CloseLevels(level + 1);
        startSubmenuTimer(item);
        return;
    }
    if (!source->enabled()) return;
    // The click handler may free the menu or close this window, so both tokens and the level are
    // checked before item is used again.
    auto menuLife = lifeToken();
    auto windowLife = window.lifeToken();
    source->click();
    if (menuLife.expired() || windowLife.expired() || LevelOf(window) < 0) return;
    stopSubmenuTimer();
    CloseLevels(LevelOf(window) + 1);
    item.SubmenuOpen = true;
    // ItemRect is relative to the window: a left of 2 with the window's origin at 300 gives 302 on
    // the screen.
    Rect r = item.ItemRect;
    platform::ui::Point origin = window.clientOrigin();
    openLevel({{r.left + origin.x, r.top + origin.y, r.right + origin.x, r.bottom + origin.y},
               source,
               nullptr,
               0,
               false,
               true});
}

// Pops from the deepest level up: with three windows open, level 1 leaves only the top one. Level
// 0 runs the closing steps even if no window was open.
void TskSkinMenu::CloseLevels(int level) {
    level = std::max(level, 0);
    bool grabbed = false;
    while (static_cast<int>(openWindows_.size()) > level) {
        TskSkinPopupWindow* window = openWindows_.back();
        openWindows_.pop_back();
        // The waiting item belongs to this window, so the timer must not outlive it.
        if (pendingItem_ && &pendingItem_->OwnerWindow() == window) stopSubmenuTimer();
        grabbed = grabbed || window->hasInputGrab();
        window->Release();
    }
    if (level > 0) {
        // The input the closed level held goes back to the level above.
        if (grabbed) LastWindow()->grabInput();
        return;
    }
    isOpen_ = false;
    stopSubmenuTimer();
    // Saved for ItemClick before the opener is cleared. The members are reset before perform, so
    // an opener that reacts by opening a menu starts from a closed state.
    commandTarget_ = Opener();
    commandTargetLife_ = openerLife_;
    Control* opener = Opener();
    opener_ = nullptr;
    openerLife_.reset();
    if (opener) opener->perform(SKIN_MSG_MENUCLOSED);
    if (MenuCloseHandler) {
        // Moved out and cleared before the call, so a handler set during the call is not wiped
        // afterwards.
        auto handler = std::move(MenuCloseHandler);
        MenuCloseHandler = nullptr;
        handler(*this);
    }
}

void TskSkinMenu::CloseAll() {
    // The opener or the close handler may free the form, hence the token taken beforehand.
    auto formLife = ownerForm_.lifeToken();
    CloseLevels(0);
    stopSubmenuTimer();
    if (!formLife.expired()) ownerForm_.perform(SKIN_MSG_MENUCLOSED);
}

void TskSkinMenu::ItemDeselected(const TskSkinMenuItem& item) {
    if (pendingItem_ == &item) stopSubmenuTimer();
}

void TskSkinMenu::stopSubmenuTimer() {
    if (submenuTimer_) Application::instance().clock().stopTimer(submenuTimer_);
    submenuTimer_ = 0;
    pendingItem_ = nullptr;
}

// Does not stop a timer already running; ItemClick calls stopSubmenuTimer first.
void TskSkinMenu::startSubmenuTimer(TskSkinMenuItem& item) {
    pendingItem_ = &item;
    submenuTimer_ =
        Application::instance().clock().startTimer(kSubmenuDelayMs, [this] { submenuTimerFired(); });
}

// Stopping the timer at its first tick makes it fire once. The wait then ends as a real click,
// which opens the sub-menu.
void TskSkinMenu::submenuTimerFired() {
    TskSkinMenuItem* item = pendingItem_;
    Application::instance().clock().stopTimer(submenuTimer_);
    submenuTimer_ = 0;
    if (item) ItemClick(item->OwnerWindow(), *item, true, false);
}

bool IsMenuCloseMessage(unsigned msg) {
    using namespace platform::ui;
    switch (msg) {
    case WM_MOVE:
    case WM_SIZE:
    case WM_ACTIVATE:
    case WM_KILLFOCUS:
    case WM_CANCELMODE:
    case WM_MOUSEACTIVATE:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_PARENTNOTIFY:
        return true;
    default:
        return false;
    }
}

} // namespace skin
