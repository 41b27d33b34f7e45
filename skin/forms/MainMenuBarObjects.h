#pragma once

// The objects of the skinned menu bar: its top-level items and the four
// system buttons of a maximized MDI child. Each has a place in bar client
// coordinates, its looks cut from one picture of the skin, a morph between
// its normal and hot look, and its own mouse behaviour.

#include "FormTypes.h"

#include "skin/data/ObjectDescriptions.h"

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"

#include <memory>
#include <string>

namespace platform::menus {
class MenuItem;
}

namespace skin {

using platform::gfx::Bitmap;
class TskSkinMainMenuBar;

class TskMenuBarObject {
public:
    // Without a description: the default look.
    TskMenuBarObject(TskSkinMainMenuBar& parent, const TskDataSkinObject* description);
    virtual ~TskMenuBarObject() = default;
    TskMenuBarObject(const TskMenuBarObject&) = delete;
    TskMenuBarObject& operator=(const TskMenuBarObject&) = delete;

    TskSkinMainMenuBar& Parent;
    bool MouseOver = false;
    const Bitmap* Picture = nullptr;
    bool Down = false;
    double MorphFactor = 0;
    std::string IDName;
    Rect SkinRect, ActiveSkinRect, DownRect;
    Rect ObjectRect;
    bool Active = false;
    bool Enabled = true;
    bool Visible = true;
    bool Morphing = false;
    TskMorphKind MorphKind = mkDefault;

    bool CanMorph() const;
    // The look changed: the morph timer runs, or the object is drawn again.
    virtual void Changed();
    // Draws the object at its rectangle into an image of the bar.
    virtual void Draw(Bitmap& bar) = 0;
    virtual void MouseDown(int x, int y, MouseButton button);
    virtual void MouseUp(int x, int y, MouseButton button);
    virtual void DblClick() {}
    virtual void MouseEnter();
    virtual void MouseLeave();
    virtual bool MorphInProgress() const;
    // One tick of the morph timer.
    void StepMorph();
    void Redraw();

protected:
    bool MorphUnderWay() const { return (Active && MorphFactor != 1) || (!Active && MorphFactor != 0); }
    // The normal image morphed towards the hot one by MorphFactor.
    Bitmap Morphed(const Bitmap& normal, const Bitmap& hot) const;
};

// A system button of a maximized MDI child.
class TskSkinMainMenuBarButton : public TskMenuBarObject {
public:
    TskSkinMainMenuBarButton(TskSkinMainMenuBar& parent, const TskDataSkinMainMenuBarButton* description);
    // Without a description: the default look.
    TskSkinMainMenuBarButton(TskSkinMainMenuBar& parent, std::string name, TskStdCommand command);

    bool HasDescription = false;
    TskStdCommand Command = cmDefault;

    void Draw(Bitmap& bar) override;
    void MouseDown(int x, int y, MouseButton button) override;
    void MouseUp(int x, int y, MouseButton button) override;
    void DblClick() override;
    void MouseEnter() override;
    void MouseLeave() override;
    // Its menu closed: a pressed system-menu button goes up.
    void MenuClosed(bool hovered);

private:
    void DrawDefault(Bitmap& bar) const;
    void RunCommand();
    void OpenSystemMenu();
};

// A top-level item of the menu shown.
class TskSkinMainMenuBarItem : public TskMenuBarObject {
public:
    TskSkinMainMenuBarItem(TskSkinMainMenuBar& parent, const TskDataSkinMainMenuBarItem* description,
                           platform::menus::MenuItem& item);

    bool HasDescription = false;
    platform::menus::MenuItem* MenuItem;
    // The application freed the menu item: the bar builds its items again.
    bool MenuItemGone() const { return menuItemLife_.expired(); }
    std::string FontName;
    int FontHeight = 0;
    TskFontStyles FontStyle = 0;
    platform::gfx::Color FontColor = 0, ActiveFontColor = 0, DownFontColor = 0, UnEnabledFontColor = 0;
    Rect TextRect;
    int ItemLeftOffset = 0, ItemRightOffset = 0;
    bool StretchEffect = false;
    Rect AnimateSkinRect;
    int FrameCount = 0, AnimateInterval = 25;
    bool InActiveAnimation = false;
    int FrameIndex = 0;
    bool ItemVisible = true;
    bool SavedEnabled = true;

    bool CanAnimate() const;
    bool HasSubItems() const;
    bool HasVisibleSubItems() const;
    // Its size for the caption as laid out now.
    platform::ui::Size MeasureSize(int itemsAreaHeight) const;
    // Hidden for lack of room, and shown again: the bar's object is
    // disabled meanwhile, never the menu item.
    void HideForRoom();
    void ShowAgain();

    void Changed() override;
    void Draw(Bitmap& bar) override;
    void MouseDown(int x, int y, MouseButton button) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void SetDown(bool value);
    // One tick of the animation timer; whether the item stepped.
    bool StepAnimation();

private:
    platform::gfx::Font ItemFont(platform::gfx::Color color) const;
    void DrawDefault(Bitmap& bar) const;
    void DrawSkinned(Bitmap& bar);
    // A strip of the look at the item's width.
    Bitmap Strip(const Rect& look, bool stretch) const;
    void DrawCaption(Bitmap& image, platform::gfx::Color color) const;
    void OpenItemMenu();
    // The pull-down did not open: nothing stays down.
    void MenuNotOpened(bool wasMenuBarMode);

    std::weak_ptr<platform::ui::Component*> menuItemLife_;
};

} // namespace skin
