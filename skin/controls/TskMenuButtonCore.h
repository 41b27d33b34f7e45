#pragma once

// What the windowed and the windowless menu buttons share: the track part
// that opens the menu, the menu's opening and closing, and the looks with a
// drop-down arrow ("resizebutton" and the default look).

#include "TskButtonCore.h"

#include "platform/menus/Menu.h"

namespace skin {

class TskMenuButtonCore {
public:
    explicit TskMenuButtonCore(TskButtonCore& button);
    virtual ~TskMenuButtonCore();
    TskMenuButtonCore(const TskMenuButtonCore&) = delete;
    TskMenuButtonCore& operator=(const TskMenuButtonCore&) = delete;

    platform::ui::NotifyEvent OnShowTrackMenu, OnHideTrackMenu;
    // Only the track part (the arrow column) opens the menu.
    bool TrackButtonMode() const { return trackButtonMode_; }
    void SetTrackButtonMode(bool on);
    // The button's menu is showing.
    bool MenuOpen = false;
    // Not owned; cleared when that component goes. A skinned pop-up menu
    // opens below the button and tells it when it closes; any other opens
    // at the button's bottom-left corner and returns closed.
    platform::menus::PopupMenu* SkinPopupMenu() const { return menu_; }
    void SetSkinPopupMenu(platform::menus::PopupMenu* menu);
    // Copy of "trackbuttonrect" of a "menubutton" description.
    Rect TrackButtonRect;

    // The width of the arrow column of the default and resizable looks.
    static constexpr int kArrowColumn = 15;

protected:
    // Whether a press at the client point opens the menu.
    bool TrackHit(platform::ui::Point point) const;
    // Opens the menu below the button; a menu that does not open leaves the button up.
    void ShowMenu();
    // SKIN_MSG_MENUCLOSED.
    void MenuClosed();
    // The menu's closing notice, and the pointer entering or leaving while the
    // menu is open (the hot look only); true when the message was taken.
    bool MenuMessage(platform::ui::Message& message);
    // A left press: answers true when it opened the menu (the press goes no further).
    bool MenuPress(platform::ui::Point point);
    // After the button copies: the track rectangle of a menu button description.
    void LoadMenuParams();
    // The component's removal notice.
    void MenuComponentRemoved(platform::ui::Component* component);

    bool IsResizeButton() const { return button_.user_.SkinDataName() == "resizebutton"; }
    // The look while the track part's menu is open, over the active look; false when it does not apply.
    bool DrawTrackOpenLook(platform::gfx::Bitmap& image, const Rect& source);
    // The resizable look ("resizebutton"); flat draws no background at rest.
    void DrawResizableLook(platform::gfx::Bitmap& image, bool flat);
    // The default look with its arrow column; `restBox` is the box at rest.
    void PaintMenuDefault(platform::gfx::Bitmap& image, TskDefaultBox restBox);
    // The arrow in the column from `left` to the right edge.
    void DrawArrow(platform::gfx::Bitmap& image, int left, platform::gfx::Color color, bool moved) const;

private:
    // The track area at the current size.
    Rect TrackArea() const;
    // A frame look of the given width from a rectangle of the picture, the corner points fitted to it.
    void BuildPart(platform::gfx::Bitmap& target, const Rect& source, int width) const;

    TskButtonCore& button_;
    bool trackButtonMode_ = false;
    platform::menus::PopupMenu* menu_ = nullptr;
};

} // namespace skin
