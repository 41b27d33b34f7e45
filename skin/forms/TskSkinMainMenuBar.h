#pragma once

// The skinned menu bar that takes the place of a skinned form's menu bar:
// the top-level items of a main menu as skinned items whose sub-items open
// as skinned pull-downs through the form's skinner, a keyboard menu mode
// the skinner drives, a track mark in front of the items that do not fit,
// the merged menu of the active MDI child, and the system buttons of a
// maximized MDI child. Without a skin it draws a flat default look.

#include "MainMenuBarObjects.h"

#include "skin/controls/SkinTimer.h"
#include "skin/controls/TskSkinControl.h"

#include "platform/gfx/Font.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform::menus {
class MainMenu;
class MenuItem;
} // namespace platform::menus

namespace skin {

class TskSkinForm;
using TskItemEnterEvent = std::function<void(platform::menus::MenuItem& MenuItem)>;
using TskItemLeaveEvent = TskItemEnterEvent;

class TskSkinMainMenuBar : public TskSkinControl {
public:
    explicit TskSkinMainMenuBar(platform::ui::Component* owner);
    ~TskSkinMainMenuBar() override;

    // ---- Properties
    // Items that do not fit hide behind a track mark; off while a child menu is merged.
    bool ScrollMenu = true;
    bool UseSkinFont = true;
    bool PopupToUp = false;
    const platform::gfx::Font& DefItemFont() const { return defItemFont_; }
    void SetDefItemFont(const platform::gfx::Font& font);
    int DefaultWidth() const { return defaultWidth_; }
    void SetDefaultWidth(int width);
    int DefaultHeight() const { return defaultHeight_; }
    void SetDefaultHeight(int height);
    // The form's skinner; without it no menu opens. Not owned.
    TskSkinForm* SkinForm() const { return skinForm_; }
    void SetSkinForm(TskSkinForm* skinForm);
    // The menu shown. Not owned; setting rebuilds the items.
    platform::menus::MainMenu* MainMenu() const { return mainMenu_; }
    void SetMainMenu(platform::menus::MainMenu* menu);

    TskItemEnterEvent OnItemMouseEnter;
    TskItemLeaveEvent OnItemMouseLeave;

    // ---- State
    // The system buttons when shown, then the items.
    const std::vector<std::unique_ptr<TskMenuBarObject>>& BarObjects() const { return objects_; }
    int ChildButtonCount() const { return childButtonCount_; }
    bool ChildButtonsShown() const { return childButtonsShown_; }
    bool MenuMode() const { return menuMode_; }
    void SetMenuMode(bool on) { menuMode_ = on; }
    bool HasHiddenItems() const { return hasHiddenItems_; }
    bool TrackMarkHot() const { return trackMarkHot_; }
    bool Merged() const { return merged_; }
    bool Skinned() const { return skinned_; }
    int HoverIndex() const { return hoverIndex_; }
    int PressedIndex() const { return pressedIndex_; }
    const Rect& ItemsArea() const { return itemsArea_; }
    bool HoverTimerRunning() const { return hoverTimer_.running(); }
    bool MorphTimerRunning() const { return morphTimer_.running(); }
    bool AnimationTimerRunning() const { return animationTimer_.running(); }
    // The items, without the system buttons.
    std::vector<TskSkinMainMenuBarItem*> Items() const;

    // ---- The copy of the description
    Rect BarSkinRect, BarItemsRect;
    std::string ItemDescriptionName, CloseButtonName, MaxButtonName, MinButtonName, SysMenuButtonName;
    platform::gfx::Color TrackMarkColor = 0, TrackMarkActiveColor = 0;
    const Bitmap* BarPicture = nullptr;

    // ---- Operations
    void RebuildItems();
    // For the skinners: the merged items again, nothing hot.
    void RefreshItems();
    void LayoutBar();
    Rect TrackMarkRect() const;
    void TrackBar(int x, int y);
    // The whole bar as WM_ERASEBKGND paints it.
    Bitmap ComposeImage();

    void LoadSkinParams() override;
    void ResetSkinIndex() override;
    void ApplySkinData() override;
    void setBounds(int left, int top, int width, int height) override;

    // ---- Keyboard and menu mode, driven by the skinner
    void EnterMenuMode();
    void LeaveMenuMode();
    void ReleaseDownItem();
    bool HandleAccelerator(unsigned key);
    bool OpenHotItem();
    void SelectNextItem();
    void SelectPrevItem();
    // The main menu of the active child of the skinner's MDI form, or null.
    platform::menus::MainMenu* FindChildMenu() const;

    // ---- The system buttons of a maximized MDI child
    void ShowChildButtons();
    void UpdateChildButtons();
    // The maximized child of the bar's MDI form, or null.
    platform::ui::Form* MaximizedChild() const;

    // ---- For the objects
    void DrawObject(TskMenuBarObject& object);
    void StartMorphTimer();
    void StartAnimationTimer(int interval);
    // The skin's character set for texts, else that of the font.
    int TextCharset(const platform::gfx::Font& font) const;

protected:
    void wndProc(platform::ui::Message& message) override;
    void paint(platform::ui::Canvas&) override {}
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;
    void mouseDown(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y) override;
    void mouseMove(platform::ui::ShiftState shift, int x, int y) override;
    void mouseUp(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y) override;

private:
    // Objects are not freed while one of them handles an event: they wait
    // until the outermost dispatch ends.
    class DispatchGuard {
    public:
        explicit DispatchGuard(TskSkinMainMenuBar& bar);
        ~DispatchGuard();
        DispatchGuard(const DispatchGuard&) = delete;
        DispatchGuard& operator=(const DispatchGuard&) = delete;

    private:
        TskSkinMainMenuBar& bar_;
        std::weak_ptr<platform::ui::Component*> token_;
    };

    void FreeObjects(bool keepButtons);
    // Items whose menu item the application freed are built again.
    void DropStaleItems();
    void AddItems();
    void CreateChildButtons();
    void EnableChildButtons();
    void PlaceChildButtons();
    void PlaceItems();
    void PaintBar(Bitmap& image);
    void DrawTrackMark(Bitmap& image) const;
    void OpenHiddenItems();
    void StartHoverTimer();
    void TrackHover();
    template <class It> void SelectAdjacent(It first, It last);
    void StepMorphs();
    void StepAnimations();
    void MouseLeft();
    TskMenuBarObject* ObjectAt(int index) const;
    // Enabled items shown on the bar, in order.
    std::vector<TskSkinMainMenuBarItem*> ShownItems() const;
    void Watch(platform::ui::Component* old, platform::ui::Component* now);

    platform::gfx::Font defItemFont_;
    int defaultWidth_ = 0, defaultHeight_ = 22;
    TskSkinForm* skinForm_ = nullptr;
    platform::menus::MainMenu* mainMenu_ = nullptr;
    platform::menus::MainMenu* childMenu_ = nullptr;

    std::vector<std::unique_ptr<TskMenuBarObject>> objects_;
    std::vector<std::unique_ptr<TskMenuBarObject>> discarded_;
    int dispatching_ = 0;
    int childButtonCount_ = 0;
    bool childButtonsShown_ = false;
    bool menuMode_ = false;
    bool hasHiddenItems_ = false;
    bool trackMarkHot_ = false;
    bool merged_ = false;
    bool skinned_ = false;
    int hoverIndex_ = -1, oldHoverIndex_ = -1, pressedIndex_ = -1;
    Rect itemsArea_;
    SkinTimer hoverTimer_, morphTimer_, animationTimer_;
};

} // namespace skin
