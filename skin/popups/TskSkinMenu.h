#pragma once

// The chain of pop-up windows of one skinned form's menus, one window per
// open level: opening, closing, the sub-menu wait and the commands of the
// chosen items. The form skinner owns one and routes the form's keys and
// closing messages to it.

#include "platform/gfx/Font.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Control.h"
#include "platform/ui/Geometry.h"

#include <memory>
#include <vector>

namespace platform::menus {
class MenuItem;
} // namespace platform::menus

namespace platform::ui {
class Form;
} // namespace platform::ui

namespace skin {

class TskSkinData;
class TskSkinMenuItem;
class TskSkinPopupWindow;

class TskSkinMenu : public platform::ui::Component {
public:
    TskSkinMenu(platform::ui::Component* owner, platform::ui::Form& ownerForm);
    ~TskSkinMenu() override;

    // Written by the form skinner's properties of the same names.
    bool UseSkinFontInMenu = true;
    int DefMenuItemHeight = 20;
    platform::gfx::Font DefMenuItemFont{"Arial", 14};
    bool MenusAlphaBlend = false;
    int MenusAlphaBlendValue = 150;
    bool MenusAlphaBlendAnimation = false;
    // 0: no limit; else the most items a window shows before it scrolls.
    int MaxMenuItemsInWindow = 0;
    // Fired once when the open menu closes, then cleared.
    platform::ui::NotifyEvent MenuCloseHandler;

    // Opens the sub-items of `item` from `startIndex` on at the anchor
    // (screen coordinates), below it or above it; an open menu closes first.
    // Shows nothing when there is no such sub-item.
    void Popup(platform::ui::Control* opener, TskSkinData* skinData, int startIndex,
               const platform::ui::Rect& anchor, platform::menus::MenuItem& item, bool popupUp);
    // One window with the sub-items of `first` from `startIndex` on, then those of `second`.
    void PopupMerged(platform::ui::Control* opener, TskSkinData* skinData, int startIndex,
                     const platform::ui::Rect& anchor, platform::menus::MenuItem& first,
                     platform::menus::MenuItem& second, bool popupUp);
    // An item of `window` was highlighted (click false) or chosen.
    void ItemClick(TskSkinPopupWindow& window, TskSkinMenuItem& item, bool click, bool keyboard);
    // Closes the windows from `level` on; level 0 closes the menu and tells the opener.
    void CloseLevels(int level);
    // Closes the whole menu and tells the form.
    void CloseAll();

    bool IsOpen() const { return isOpen_; }
    // True while the first window of a fresh menu is being shown.
    bool FirstWindow() const { return firstWindow_; }
    platform::ui::Form& OwnerForm() const { return ownerForm_; }
    TskSkinData* CurrentSkinData() const { return currentSkinData_; }
    const platform::ui::Rect& MonitorWorkArea() const { return monitorWorkArea_; }
    // Index 0 is the top level.
    const std::vector<TskSkinPopupWindow*>& OpenWindows() const { return openWindows_; }
    // The deepest open window, or null.
    TskSkinPopupWindow* LastWindow() const { return openWindows_.empty() ? nullptr : openWindows_.back(); }
    // The level of a window, -1 when it is not open.
    int LevelOf(const TskSkinPopupWindow& window) const;
    platform::ui::Control* Opener() const;
    TskSkinMenuItem* PendingItem() const { return pendingItem_; }
    // Called by an item that stops being highlighted.
    void ItemDeselected(const TskSkinMenuItem& item);

private:
    struct Anchor;
    void open(platform::ui::Control* opener, TskSkinData* skinData, const Anchor& anchor);
    void openLevel(const Anchor& anchor);
    void stopSubmenuTimer();
    void startSubmenuTimer(TskSkinMenuItem& item);
    void submenuTimerFired();

    platform::ui::Form& ownerForm_;
    bool isOpen_ = false;
    bool firstWindow_ = false;
    platform::ui::Control* opener_ = nullptr;
    std::weak_ptr<platform::ui::Component*> openerLife_;
    platform::ui::Control* commandTarget_ = nullptr;
    std::weak_ptr<platform::ui::Component*> commandTargetLife_;
    TskSkinData* currentSkinData_ = nullptr;
    platform::ui::Rect monitorWorkArea_;
    std::vector<TskSkinPopupWindow*> openWindows_;
    TskSkinMenuItem* pendingItem_ = nullptr;
    platform::ui::Clock::TimerId submenuTimer_ = 0;
    platform::ui::WindowProcChain::HookId skinHook_ = 0;
};

// True for the messages of the form that close its open menu.
bool IsMenuCloseMessage(unsigned msg);

} // namespace skin
