#pragma once

// One level of an open skinned menu: a borderless top-most window that never
// takes the activation, sized to its items, placed in the work area beside
// its anchor, scrolling when it does not fit, painted off-screen with the
// skin's pop-up frame and menu items or with the default look.

#include "PopupWindowGeometry.h"
#include "TskSkinMenuItem.h"

#include "platform/gfx/Font.h"
#include "platform/ui/WinControl.h"

#include <memory>
#include <vector>

namespace platform::controls {
class ImageList;
} // namespace platform::controls

namespace skin {

class TskDataSkinMenuItem;
class TskDataSkinPopupWindow;
class TskSkinData;
class TskSkinMenu;

class TskSkinPopupWindow : public platform::ui::WinControl {
public:
    // Without a description (or one without a frame picture) the window has
    // the default look. The window belongs to no component: the menu closes
    // it with Release, and it goes once no message is handled in it, even
    // when the menu went first.
    TskSkinPopupWindow(TskSkinMenu& menu, const TskDataSkinPopupWindow* description);
    ~TskSkinPopupWindow() override;

    // Builds the sub-items of `item` from `startIndex` on, sizes, places and shows the window.
    void ShowAt(const platform::ui::Rect& anchor, platform::menus::MenuItem& item, bool popupUp, bool submenu,
                int startIndex);
    // The same with the sub-items of `first` from `startIndex` on, then those of `second`.
    void ShowMergedAt(const platform::ui::Rect& anchor, platform::menus::MenuItem& first,
                      platform::menus::MenuItem& second, bool popupUp, bool submenu, int startIndex);
    // Hides the window and stops its timers.
    void Close();
    // Closes the window and frees it once no message is being handled in it.
    void Release();

    // The whole window, as it shows.
    void PaintTo(platform::gfx::Bitmap& image);
    // Keyboard handling while the window is the last open one.
    void KeyDown(unsigned key);
    void SelectNext();
    void SelectPrev();
    void ScrollUp(bool wrap);
    void ScrollDown(bool wrap);

    TskSkinMenu& OwnerMenu() const { return menu_; }
    const std::vector<std::unique_ptr<TskSkinMenuItem>>& MenuItems() const { return items_; }
    int HotIndex() const { return hotIndex_; }
    // The highlighted item, or null.
    TskSkinMenuItem* HotItem() const;
    // The skin of the window, or null for the default look.
    TskSkinData* WindowSkinData() const { return skinData_; }
    const TskDataSkinMenuItem* ItemDescription() const { return itemDescription_; }
    platform::controls::ImageList* MenuImages() const { return menuImages_; }
    int GlyphColumn() const { return glyphColumn_; }
    const platform::gfx::Font& ItemFont() const { return font_; }
    bool Scrolling() const { return scrolling_; }
    bool ScrollByLimit() const { return scrollByLimit_; }
    int ScrollDirection() const { return scrollDirection_; }
    int FirstShown() const { return firstShown_; }
    int ShownCount() const { return shownCount_; }
    const platform::ui::Rect& CurItemsRect() const { return fit_.itemsRect; }

    // Redraws one item at once onto the window.
    void DrawItem(TskSkinMenuItem& item);
    // Runs the item effects on the effect timer at this interval.
    void StartEffects(int intervalMs);
    // The pointer handling of one tracking tick or a move, at a client point.
    void MouseMoveAt(platform::ui::Point clientPoint);

protected:
    void wndProc(platform::ui::Message& message) override;
    void paintWindow(platform::ui::Canvas& canvas) override;

private:
    struct Build;
    void show(const Build& build);
    void buildItems(const Build& build);
    void chooseFont();
    void size(bool merged);
    void fitFrame();
    void layout();
    void place(const platform::ui::Rect& anchor, bool popupUp, bool submenu);
    void updateRegion();
    void fadeIn();
    PopupFrameSkin frameSkin() const;
    std::vector<int> itemHeights() const;
    void paintBackground(platform::gfx::Bitmap& image);
    void paintScrollMarkers(platform::gfx::Bitmap& image);
    void trackTick();
    void effectTick();
    void mouseUpAt(platform::ui::Point clientPoint, bool left);
    void handle(platform::ui::Message& message);
    void postFree();
    void startScroll(int direction);
    void stopScroll();
    void scrollTick();
    void setHot(int index, bool immediate);
    // The keyboard's selection moves to the item.
    void keyMoveTo(int index);
    bool selectable(int index) const;
    bool isLastShown(int index) const { return index == firstShown_ + shownCount_ - 1; }

    TskSkinMenu& menu_;
    const TskDataSkinPopupWindow* description_ = nullptr;
    TskSkinData* skinData_ = nullptr;
    const TskDataSkinMenuItem* itemDescription_ = nullptr;
    const platform::gfx::Bitmap* framePicture_ = nullptr;
    const platform::gfx::Bitmap* frameMaskPicture_ = nullptr;
    platform::controls::ImageList* menuImages_ = nullptr;
    platform::gfx::Font font_;
    std::vector<std::unique_ptr<TskSkinMenuItem>> items_;
    int shownCount_ = 0;
    int firstShown_ = 0;
    bool scrolling_ = false;
    bool scrollByLimit_ = false;
    int scrollDirection_ = 0;
    PopupFrameFit fit_;
    platform::ui::Point lastCursorPos_{-1, -1};
    int glyphColumn_ = 19;
    int prevHotIndex_ = -1;
    int hotIndex_ = -1;
    int trackTimer_ = 0;
    int effectTimer_ = 0;
    int effectInterval_ = 20;
    int dispatching_ = 0;
    bool freeWhenIdle_ = false;
};

} // namespace skin
