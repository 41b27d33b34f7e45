#pragma once

// One shown item of a skinned menu window: its place, its highlight state
// and the fade or animation between the normal and the highlighted look.

#include "platform/gfx/Bitmap.h"
#include "platform/menus/MenuItem.h"
#include "platform/ui/Geometry.h"

#include <memory>

namespace platform::ui {
class Component;
} // namespace platform::ui

namespace skin {

class TskDataSkinMenuItem;
class TskSkinPopupWindow;

class TskSkinMenuItem : public platform::menus::DrawnMenuItem {
public:
    // Without a description the item has the default look.
    TskSkinMenuItem(TskSkinPopupWindow& ownerWindow, const TskDataSkinMenuItem* description,
                    platform::menus::MenuItem& sourceItem);
    virtual ~TskSkinMenuItem() = default;
    TskSkinMenuItem(const TskSkinMenuItem&) = delete;
    TskSkinMenuItem& operator=(const TskSkinMenuItem&) = delete;

    TskSkinPopupWindow& OwnerWindow() const { return ownerWindow_; }
    const TskDataSkinMenuItem* Description() const { return description_; }
    // The picture of the skinned look; null when the skin names none.
    const platform::gfx::Bitmap* ItemPicture() const { return itemPicture_; }
    // The menu item shown; null once it was freed.
    platform::menus::MenuItem* SourceItem() const override;
    // The description's pieces, empty when the item has no picture.
    const platform::ui::Rect& SkinRect() const { return skinRect_; }
    const platform::ui::Rect& ActiveSkinRect() const { return activeSkinRect_; }

    bool IsDivider() const;
    bool Enabled() const;
    bool HasSubItems() const;
    // Drawn highlighted: hot, or its sub-menu is open.
    bool Highlighted() const { return Hot || SubmenuOpen; }
    int Height() const;

    // Draws the item at its place in the window's image; nothing when not shown.
    void Draw(platform::gfx::Bitmap& windowImage);

    // Highlights the item; `immediate` for keyboard selections.
    void Select(bool immediate);
    void Deselect();
    // Chooses the item.
    void Execute();

    bool CanMorph() const;
    bool CanAnimate() const;
    virtual bool MorphInProgress();
    // Asks for a redraw after a change of state, through the effects when they run.
    void Changed();
    // One step of the fade or animation; false when nothing moved.
    bool EffectStep();

    double MorphFactor = 0;
    platform::ui::Rect ItemRect;
    bool Hot = false;
    bool SubmenuOpen = false;
    bool Shown = true;
    bool KeySelected = false;
    int FrameIndex = 0;

private:
    void drawDefault(platform::gfx::Bitmap& canvas);
    void drawSkinned(platform::gfx::Bitmap& canvas, bool highlighted, const platform::ui::Rect* frame);
    void drawLook(platform::gfx::Bitmap& canvas);
    platform::ui::Rect animationFrame() const;

    TskSkinPopupWindow& ownerWindow_;
    const TskDataSkinMenuItem* description_;
    const platform::gfx::Bitmap* itemPicture_ = nullptr;
    platform::menus::MenuItem* sourceItem_;
    std::weak_ptr<platform::ui::Component*> sourceLife_;
    platform::ui::Rect skinRect_, activeSkinRect_;
};

} // namespace skin
