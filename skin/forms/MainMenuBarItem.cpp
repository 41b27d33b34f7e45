// A top-level item of the menu bar: the hot item following the pointer or
// the keys, the pull-down of its sub-items, which moves along with the
// pressed item, and the command of an item without sub-items.

#include "MainMenuBarObjects.h"
#include "TskSkinForm.h"
#include "TskSkinMainMenuBar.h"

#include "skin/draw/PixelCopy.h"
#include "skin/draw/SkinRects.h"

#include "platform/menus/MenuItem.h"

namespace skin {

namespace gfx = platform::gfx;

// The description may be null: the item then keeps its name, its enabled state and the link to the
// menu item, and is drawn with the default look. The menu item itself must exist, as it is read at
// once.
TskSkinMainMenuBarItem::TskSkinMainMenuBarItem(TskSkinMainMenuBar& parent,
                                               const TskDataSkinMainMenuBarItem* d,
                                               platform::menus::MenuItem& item)
    : TskMenuBarObject(parent, d), MenuItem(&item), menuItemLife_(item.lifeToken()) {
    IDName = item.name();
    Enabled = item.enabled();
    SavedEnabled = Enabled;
    if (!d) return;
    HasDescription = true;
    FontName = d->fontname;
    FontHeight = d->fontheight;
    FontStyle = d->fontstyle;
    FontColor = static_cast<gfx::Color>(d->fontcolor);
    ActiveFontColor = static_cast<gfx::Color>(d->activefontcolor);
    DownFontColor = static_cast<gfx::Color>(d->downfontcolor);
    UnEnabledFontColor = static_cast<gfx::Color>(d->unenabledfontcolor);
    TextRect = d->textrect;
    ItemLeftOffset = d->itemleftoffset;
    ItemRightOffset = d->itemrightoffset;
    StretchEffect = d->stretcheffect;
    AnimateSkinRect = LookInPicture(Picture, d->animateskinrect);
    FrameCount = d->framecount;
    AnimateInterval = d->animateinterval;
    InActiveAnimation = d->inactiveanimation;
    // The pressed look: "downrect", else the hot look, else the normal one.
    DownRect = LookInPicture(Picture, d->downrect);
    if (IsEmptyRect(DownRect)) DownRect = ActiveSkinRect;
    if (IsEmptyRect(DownRect)) DownRect = LookInPicture(Picture, SkinRect);
}

bool TskSkinMainMenuBarItem::CanAnimate() const {
    // The frame count test also protects DrawSkinned, which divides the animation rectangle by
    // FrameCount.
    return HasDescription && SkinEffectsOn(Parent.SkinData()) && !IsEmptyRect(AnimateSkinRect) &&
           FrameCount > 0;
}

bool TskSkinMainMenuBarItem::HasSubItems() const {
    // Hidden sub-items count here. An item whose sub-items are all hidden is therefore pressed
    // like a menu and not clicked as a command; OpenItemMenu then finds nothing to show and backs
    // out.
    return MenuItem->count() > 0;
}

bool TskSkinMainMenuBarItem::HasVisibleSubItems() const {
    for (int i = 0; i < MenuItem->count(); ++i)
        if (MenuItem->item(i)->visible()) return true;
    return false;
}

void TskSkinMainMenuBarItem::HideForRoom() {
    // A second call must not reach the save below: Enabled is already false by then, and ShowAgain
    // would bring the item back disabled.
    if (!ItemVisible) return;
    ItemVisible = false;
    SavedEnabled = Enabled;
    Enabled = false;
}

void TskSkinMainMenuBarItem::ShowAgain() {
    if (ItemVisible) return;
    ItemVisible = true;
    Enabled = SavedEnabled;
}

void TskSkinMainMenuBarItem::Changed() {
    // Frames take precedence over a morph: an item that can animate does not reach the base
    // class's Changed.
    if (CanAnimate())
        Parent.StartAnimationTimer(AnimateInterval);
    else
        TskMenuBarObject::Changed();
}

bool TskSkinMainMenuBarItem::StepAnimation() {
    if (!CanAnimate()) return false;
    // FrameIndex runs from 0 to FrameCount + 1, and both ends lie outside the drawn frames. With 4
    // frames a hot item counts up to 5 and rests on its hot look; when left it counts 4, 3, 2, 1,
    // 0 and rests on the normal one. False means there was no step to take.
    if (Active && FrameIndex <= FrameCount)
        ++FrameIndex;
    else if (!Active && FrameIndex > 0)
        --FrameIndex;
    else
        return false;
    Redraw();
    return true;
}

void TskSkinMainMenuBarItem::MouseEnter() {
    for (TskSkinMainMenuBarItem* other : Parent.Items()) {
        if (other == this || !other->Down) continue;
        // A pull-down is open: it moves to this item.
        other->SetDown(false);
        Active = MouseOver = true;
        if (CanMorph()) MorphFactor = 1;
        SetDown(true);
        return;
    }
    // The keys may have left another item hot without the pointer on it, so it is sent a leave
    // first.
    for (TskSkinMainMenuBarItem* other : Parent.Items())
        if (other != this && other->Active) {
            other->MouseLeave();
            break;
        }
    MouseOver = Active = true;
    Changed();
    Parent.setHint(MenuItem->hint());
    if (Parent.OnItemMouseEnter) Parent.OnItemMouseEnter(*MenuItem);
}

void TskSkinMainMenuBarItem::MouseLeave() {
    Active = MouseOver = false;
    // Without an inactive animation the frames do not play back: the index drops to 0 and the
    // normal look returns at once.
    if (CanAnimate() && !InActiveAnimation) {
        FrameIndex = 0;
        Redraw();
    }
    if (CanMorph() && Down) MorphFactor = 0;
    Changed();
    if (Parent.OnItemMouseLeave) Parent.OnItemMouseLeave(*MenuItem);
}

void TskSkinMainMenuBarItem::MouseDown(int, int, MouseButton button) {
    TskSkinForm* skinner = Parent.SkinForm();
    if (!Enabled || !skinner || button != MouseButton::Left) return;
    if (HasSubItems()) {
        // Menu mode is switched on before the item goes down, because MenuNotOpened checks it to
        // decide whether the bar has to leave it again.
        Parent.SetMenuMode(true);
        SetDown(true);
        return;
    }
    // Leaving the menu bar mode may end the bar's life, so the token is taken before the call and
    // tested before the bar is used again.
    auto life = Parent.lifeToken();
    if (skinner->MenuBarMode()) skinner->MainMenuExit();
    if (life.expired()) return;
    skinner->SetSkinMenuOpen(false);
    if (CanMorph())
        Changed();
    else
        Redraw();
    // The command may rebuild the bar or free it with its form: nothing of
    // the bar is touched after it.
    platform::menus::MenuItem* item = MenuItem;
    item->click();
}

void TskSkinMainMenuBarItem::SetDown(bool value) {
    Down = value;
    if (value) {
        // The press puts the morph at its hot end, whatever step it had reached.
        MorphFactor = 1;
        Redraw();
        TskSkinForm* skinner = Parent.SkinForm();
        if (!skinner) return;
        auto life = Parent.lifeToken();
        // The event fires when the mode begins. OpenItemMenu then sets MenuBarMode, so moving an
        // open pull-down to the next item does not fire it again. The handler is application code,
        // hence the life check after it.
        if (!skinner->MenuBarMode() && skinner->OnMainMenuEnter) skinner->OnMainMenuEnter(Parent);
        if (!life.expired()) OpenItemMenu();
        return;
    }
    Active = false;
    if (CanAnimate()) {
        if (InActiveAnimation) {
            // The playback starts one past the last frame: with 4 frames the index is 5 and the
            // following steps draw 4, 3, 2 and 1 before it rests at 0.
            FrameIndex = FrameCount + 1;
            Changed();
        } else {
            FrameIndex = 0;
            Redraw();
        }
    } else if (CanMorph()) {
        // Active is already false, so starting from 1 gives a full fade from the hot look to the
        // normal one.
        MorphFactor = 1;
        Changed();
    } else {
        Redraw();
    }
}

void TskSkinMainMenuBarItem::OpenItemMenu() {
    TskSkinForm* skinner = Parent.SkinForm();
    // Read before SetMenuBarMode(true) below; afterwards the old mode would be lost and
    // MenuNotOpened would take each failure for the keyboard's. The skinner is not tested here, as
    // SetDown has done so.
    const bool wasMenuBarMode = skinner->MenuBarMode();
    if (!HasVisibleSubItems()) {
        MenuNotOpened(wasMenuBarMode);
        return;
    }
    const platform::ui::Point topLeft = Parent.clientToScreen({ObjectRect.left, ObjectRect.top});
    const Rect anchor = Rect::fromSize(topLeft.x, topLeft.y, ObjectRect.width(), ObjectRect.height());
    skinner->SkinMenuOpened();
    skinner->SetMenuBarMode(true);
    skinner->SkinMenu().Popup(nullptr, Parent.SkinData(), 0, anchor, *MenuItem, Parent.PopupToUp);
    if (!skinner->SkinMenu().IsOpen()) MenuNotOpened(wasMenuBarMode);
}

// In the keyboard's menu mode the item stays hot; else the menu mode ends.
void TskSkinMainMenuBarItem::MenuNotOpened(bool wasMenuBarMode) {
    TskSkinForm* skinner = Parent.SkinForm();
    Down = false;
    // The pull-down of the item pressed before may still be open.
    if (skinner->SkinMenu().IsOpen()) skinner->SkinMenu().CloseLevels(0);
    if (wasMenuBarMode) {
        Active = true;
        Redraw();
        skinner->MenuModeClosed();
        return;
    }
    Redraw();
    auto life = Parent.lifeToken();
    // Down is cleared and repainted before this call, since the bar may be gone when it returns;
    // the token decides whether menu mode can still be left.
    skinner->SkinMenuClosed();
    if (!life.expired() && Parent.MenuMode()) Parent.LeaveMenuMode();
}

} // namespace skin
