#pragma once

// One icon in the desktop's notification area: its tip, an animation through
// an image list, clicks and double clicks by the desktop's double-click
// time, the skinned pop-up menu at the cursor, and the main form hidden into
// the tray when the application is minimized.

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Application.h"
#include "platform/ui/Control.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::controls {
class ImageList;
} // namespace platform::controls

namespace platform::tray {
class TrayHost;
} // namespace platform::tray

namespace platform::ui {
class WinControl;
} // namespace platform::ui

namespace skin {

class TskSkinPopupMenu;
class TskTrayIcon;

using TskCycleEvent = std::function<void(TskTrayIcon& sender, int nextIndex)>;
using TskTrayMouseEvent = std::function<void(TskTrayIcon& sender, platform::ui::MouseButton button,
                                             platform::ui::ShiftState shift, int x, int y)>;
using TskTrayMouseMoveEvent =
    std::function<void(TskTrayIcon& sender, platform::ui::ShiftState shift, int x, int y)>;

class TskTrayIcon : public platform::ui::Component {
public:
    // The host stays the caller's and must outlive the icon.
    TskTrayIcon(platform::ui::Component* owner, platform::tray::TrayHost& host);
    ~TskTrayIcon() override;

    // Pointer notifications are handled only while enabled.
    bool Enabled = true;
    bool PopupByLeftButton = false;
    bool MinimizedOnStart = false;
    bool MinimizeToTray = true;

    const platform::gfx::Bitmap& Icon() const { return icon_; }
    void SetIcon(const platform::gfx::Bitmap& icon);
    bool IconVisible() const { return iconVisible_; }
    void SetIconVisible(bool visible);
    // GBK; the tip shows at most its first 127 bytes, whole characters only.
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool showHint);
    TskSkinPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TskSkinPopupMenu* menu);
    platform::controls::ImageList* IconList() const { return iconList_; }
    void SetIconList(platform::controls::ImageList* list);
    int IconIndex() const { return iconIndex_; }
    void SetIconIndex(int index);
    bool CycleIcons() const { return cycleIcons_; }
    void SetCycleIcons(bool cycle);
    int AnimateTimerInterval() const { return animateInterval_; }
    void SetAnimateTimerInterval(int ms);
    // The tip as the tray shows it.
    std::string TipText() const;

    void ShowIcon();
    void HideIcon();
    void ModifyIcon();
    void ShowMainForm();
    void HideMainForm();
    // Opens the pop-up menu at the cursor.
    void PopupAtCursor();
    // One step of the animation.
    void CycleIcon();

    platform::ui::NotifyEvent OnBalloonHintClick, OnClick, OnDblClick;
    TskCycleEvent OnCycle;
    TskTrayMouseEvent OnMouseDown, OnMouseUp;
    TskTrayMouseMoveEvent OnMouseMove;

protected:
    virtual void DoClick();
    virtual void DoDblClick();
    virtual void DoCycle(int nextIndex);
    virtual void DoMouseDown(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y);
    virtual void DoMouseUp(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y);
    virtual void DoMouseMove(platform::ui::ShiftState shift, int x, int y);
    virtual void DoMinimizeToTray();
    void loaded() override;
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;

private:
    void iconMessage(unsigned mouseMessage);
    bool applicationMessage(platform::ui::Message& message);
    void ownerMessage(const platform::ui::Message& message);
    void dblClickTimerTick();
    void stopTimer(platform::ui::Clock::TimerId& timer);
    // The list's picture as the icon, with its transparent colour.
    void takeListImage(int index);
    int nextCycleIndex() const;

    platform::tray::TrayHost& host_;
    platform::ui::WinControl* iconWindow_ = nullptr;
    platform::gfx::Bitmap icon_;
    // Left out of the icon: its list picture's transparent colour, or none.
    platform::gfx::Color iconTransparent_ = platform::gfx::clNone;
    bool iconVisible_ = true;
    std::string hint_;
    bool showHint_ = true;
    TskSkinPopupMenu* popupMenu_ = nullptr;
    platform::controls::ImageList* iconList_ = nullptr;
    int iconIndex_ = 0;
    bool cycleIcons_ = false;
    int animateInterval_ = 0;
    bool leftDownSeen_ = false;
    bool clickPending_ = false;
    bool inDoubleClick_ = false;
    bool firstPosChange_ = true;
    unsigned taskbarCreated_ = 0;
    platform::ui::Clock::TimerId cycleTimer_ = 0;
    platform::ui::Clock::TimerId dblClickTimer_ = 0;
    platform::ui::Application::HookId appHook_ = 0;
    platform::ui::WinControl* ownerWindow_ = nullptr;
    std::weak_ptr<platform::ui::Component*> ownerLife_;
    platform::ui::WindowProcChain::HookId ownerHook_ = 0;
};

} // namespace skin
