// The system buttons of a maximized MDI child on the menu bar: the child's
// system menu, close, restore and minimize.

#include "DefaultFace.h"
#include "MainMenuBarObjects.h"
#include "TskSkinForm.h"
#include "TskSkinMainMenuBar.h"

#include "skin/draw/Glyphs.h"
#include "skin/draw/PixelCopy.h"
#include "skin/draw/SkinRects.h"

#include "platform/menus/MenuItem.h"
#include "platform/ui/Form.h"

namespace skin {

namespace gfx = platform::gfx;

namespace {

// A null form gives null, so RunCommand may look up the skinner before it tests the child.
TskSkinForm* skinnerOf(platform::ui::Form* form) {
    return form ? platform::ui::findOwned<TskSkinForm>(form) : nullptr;
}

} // namespace

// The description is read without a check and must not be null; buttons without one use the other
// constructor, which leaves HasDescription false and so leads to the default look.
TskSkinMainMenuBarButton::TskSkinMainMenuBarButton(TskSkinMainMenuBar& parent,
                                                   const TskDataSkinMainMenuBarButton* d)
    : TskMenuBarObject(parent, d), HasDescription(true), Command(d->command) {
    DownRect = LookInPicture(Picture, d->downrect);
}

TskSkinMainMenuBarButton::TskSkinMainMenuBarButton(TskSkinMainMenuBar& parent, std::string name,
                                                   TskStdCommand command)
    : TskMenuBarObject(parent, nullptr), Command(command) {
    IDName = std::move(name);
}

void TskSkinMainMenuBarButton::Draw(Bitmap& bar) {
    const Rect normal = LookInPicture(Picture, SkinRect);
    // A missing picture or an empty normal look falls back to the default face as well, so the
    // button remains visible under an incomplete skin.
    if (!HasDescription || !Picture || IsEmptyRect(normal)) {
        DrawDefault(bar);
        return;
    }
    const Rect target = ObjectRect;
    // The pressed look needs the pointer on the button: a press dragged off shows one of the looks
    // below until the pointer returns.
    if (Down && MouseOver && !IsEmptyRect(DownRect)) {
        StretchCopy(*Picture, DownRect, bar, target);
    } else if (CanMorph() && MorphUnderWay()) {
        // Both looks are brought to the target size before blending, since the skin may hold them
        // at different sizes.
        Bitmap a(target.width(), target.height()), b(target.width(), target.height());
        StretchCopy(*Picture, normal, a, a.rect());
        StretchCopy(*Picture, ActiveSkinRect, b, b.rect());
        platform::ui::Canvas(bar).draw(target.left, target.top, Morphed(a, b));
    } else {
        StretchCopy(*Picture, Active && !IsEmptyRect(ActiveSkinRect) ? ActiveSkinRect : normal, bar, target);
    }
}

void TskSkinMainMenuBarButton::DrawDefault(Bitmap& bar) const {
    const int w = ObjectRect.width(), h = ObjectRect.height();
    if (w <= 0 || h <= 0) return;
    Bitmap b(w, h);
    const bool pressed = Down && MouseOver;
    // MouseOver is tested first, so a held button with the pointer elsewhere gets the plain face,
    // not the pressed one.
    FillDefaultFace(b, !MouseOver ? TskDefaultFace::Plain
                       : Down     ? TskDefaultFace::Pressed
                                  : TskDefaultFace::Hot);
    // The glyph starts 5 left of and 4 above the centre, and moves by one pixel when pressed: a 20
    // by 18 button gives 5, 5 at rest and 6, 6 pressed.
    const int x = w / 2 - 5 + (pressed ? 1 : 0), y = h / 2 - 4 + (pressed ? 1 : 0);
    const gfx::Color color = Enabled ? gfx::clBtnText : gfx::clBtnShadow;
    switch (Command) {
    case cmClose:
        DrawCloseGlyph(b, x, y, color);
        break;
    case cmMaximize:
        // The child is already maximized, so this command shows the restore glyph, and RunCommand
        // sets the window back to Normal.
        DrawRestoreGlyph(b, x, y, color);
        break;
    case cmMinimize:
        DrawMinimizeGlyph(b, x, y, color);
        break;
    case cmSysMenu:
        DrawOutlineGlyph(b, x, y, color);
        break;
    default:
        break;
    }
    platform::ui::Canvas(bar).draw(ObjectRect.left, ObjectRect.top, b);
}

void TskSkinMainMenuBarButton::MouseDown(int, int, MouseButton button) {
    if (!Enabled || button != MouseButton::Left) return;
    if (!Down) {
        Down = true;
        // The morph jumps to its hot end, so when the pressed look goes the button is fully hot,
        // or fades from there if the pointer has left.
        if (CanMorph() && !IsEmptyRect(DownRect)) MorphFactor = 1;
        Redraw();
    }
    // The system menu opens on the press; the other commands wait for the release in MouseUp.
    if (Command == cmSysMenu) OpenSystemMenu();
}

// The maximized child's system menu under the button, through the bar's
// skinner; a menu that does not open leaves the button up.
void TskSkinMainMenuBarButton::OpenSystemMenu() {
    TskSkinForm* skinner = Parent.SkinForm();
    TskSkinForm* childSkinner = skinnerOf(Parent.MaximizedChild());
    platform::menus::MenuItem* items = childSkinner ? childSkinner->SystemMenuItems() : nullptr;
    if (skinner && items) {
        const platform::ui::Point topLeft = Parent.clientToScreen({ObjectRect.left, ObjectRect.top});
        // The skinner is told before the popup is tried, so a menu that fails to open needs the
        // matching SkinMenuClosed below.
        skinner->SkinMenuOpened();
        skinner->SkinMenu().Popup(
            &Parent, skinner->MenusSkinData() ? skinner->MenusSkinData() : skinner->SkinData(), 0,
            Rect::fromSize(topLeft.x, topLeft.y, ObjectRect.width(), ObjectRect.height()), *items,
            Parent.PopupToUp);
        if (skinner->SkinMenu().IsOpen()) return;
        skinner->SkinMenuClosed();
    }
    // Reached when there is no skinner, no menu items, or the popup did not open. After a
    // successful popup Down stays set until MenuClosed.
    Down = false;
    Redraw();
}

void TskSkinMainMenuBarButton::MouseUp(int, int, MouseButton button) {
    // The system-menu button goes up when its menu closes.
    if (!Enabled || button != MouseButton::Left || Command == cmSysMenu) return;
    Down = false;
    Redraw();
    if (CanMorph()) Changed();
    // MouseLeave clears Active on a held morphing button, so releasing it elsewhere runs no
    // command. The command comes last because closing the child may change the bar.
    if (Active) RunCommand();
}

void TskSkinMainMenuBarButton::RunCommand() {
    platform::ui::Form* child = Parent.MaximizedChild();
    TskSkinForm* childSkinner = skinnerOf(child);
    if (!child) return;
    switch (Command) {
    case cmClose:
        child->close();
        break;
    case cmMaximize:
        // Closing works on any child form, but a change of window state goes through the child's
        // own skinner and is skipped without one.
        if (childSkinner) childSkinner->SetWindowState(TskWindowState::Normal);
        break;
    case cmMinimize:
        if (childSkinner) childSkinner->SetWindowState(TskWindowState::Minimized);
        break;
    default:
        break;
    }
}

void TskSkinMainMenuBarButton::DblClick() {
    if (Command != cmSysMenu) return;
    platform::ui::Form* child = Parent.MaximizedChild();
    if (TskSkinForm* skinner = Parent.SkinForm()) {
        // Closing the menus may end the bar's life. The token is taken first and tested after each
        // call, and once it has expired nothing more is done, not even closing the child.
        auto life = Parent.lifeToken();
        skinner->SkinMenu().CloseAll();
        if (life.expired()) return;
        skinner->SkinMenuClosed();
        if (life.expired()) return;
    }
    if (child) child->close();
}

void TskSkinMainMenuBarButton::MouseEnter() {
    // A held button that gets the pointer back takes its flags directly and skips the base
    // handler. The system-menu button is not repainted, as its menu is still open.
    if (Down && (Command == cmSysMenu || CanMorph())) {
        MouseOver = Active = true;
        if (Command != cmSysMenu) Redraw();
        return;
    }
    TskMenuBarObject::MouseEnter();
}

void TskSkinMainMenuBarButton::MouseLeave() {
    if (Down && Command == cmSysMenu) {
        MouseOver = Active = false;
        // With Active false and the factor at 1, the whole fade to the normal look is still ahead;
        // Changed in MenuClosed sets it going.
        if (CanMorph()) MorphFactor = 1;
        return;
    }
    if (Down && CanMorph()) {
        MouseOver = Active = false;
        Redraw();
        return;
    }
    TskMenuBarObject::MouseLeave();
}

void TskSkinMainMenuBarButton::MenuClosed(bool hovered) {
    Down = false;
    // If the pointer is still on the button it stays hot; otherwise both flags drop before
    // Changed, which then leads back to the normal look.
    if (!hovered) Active = MouseOver = false;
    Changed();
}

} // namespace skin
