/*
 * Adds a pop-up menu to a push button, opened by mouse or keyboard. Each message is offered to the
 * key handling, then to the menu core, and only then to the plain button. MenuOpen links the
 * paths: while it is set, releases of the mouse and of keys do not click the button.
 */
#include "TskSkinMenuButton.h"

#include "Accelerator.h"

namespace skin {

namespace gfx = platform::gfx;
namespace ui = platform::ui;

// The menu core works on this same button through the reference. TskSkinButton is the first base,
// so it is fully built when the core receives it.
TskSkinMenuButton::TskSkinMenuButton(ui::Component* owner)
    : TskSkinButton(owner), TskMenuButtonCore(static_cast<TskButtonCore&>(*this)) {
    SetSkinDataName("toolmenubutton");
}

void TskSkinMenuButton::LoadSkinParams() {
    TskSkinButton::LoadSkinParams();
    LoadMenuParams();
}

void TskSkinMenuButton::notification(ui::Component* component, ui::Operation operation) {
    TskSkinButton::notification(component, operation);
    if (operation == ui::Operation::Remove) MenuComponentRemoved(component);
}

void TskSkinMenuButton::mouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    // A press taken by the menu stops here, so the button does not start a click of its own.
    if (button == ui::MouseButton::Left && MenuPress({x, y})) return;
    TskSkinButton::mouseDown(button, shift, x, y);
}

void TskSkinMenuButton::mouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    // The release that follows an opening press must not reach the button as a click.
    if (button == ui::MouseButton::Left && MenuOpen) return;
    TskSkinButton::mouseUp(button, shift, x, y);
}

void TskSkinMenuButton::OpenFromKeyboard() {
    // The open and down states are set before the menu is shown, so they already hold while it is
    // up.
    MenuOpen = true;
    SetDown(true);
    ShowMenu();
}

bool TskSkinMenuButton::MenuKey(ui::Message& m) {
    if (!CanFocused()) return false;
    // Keys open the menu only when the whole button belongs to it. In track mode, or without a
    // menu, Space clicks on release instead.
    const bool byMenu = !TrackButtonMode() && SkinPopupMenu();
    switch (m.msg) {
    case ui::WM_KEYDOWN:
        if (m.wParam != ui::VK_SPACE || !byMenu) return false;
        OpenFromKeyboard();
        return true;
    case ui::WM_KEYUP:
        // The release of the Space that opened the menu arrives here too and must not click.
        if (MenuOpen) return false;
        if (m.wParam == ui::VK_SPACE) {
            SetDown(false);
            click();
            return true;
        }
        // Return clicks but is not reported as taken, so the message still goes on to the menu
        // core and the button.
        if (m.wParam == ui::VK_RETURN) click();
        return false;
    case ui::CM_DIALOGCHAR:
        if (!byMenu || !IsAccel(static_cast<unsigned char>(m.wParam), caption())) return false;
        if (canFocus()) setFocus();
        OpenFromKeyboard();
        // Marks the access key as used, so the search for its control ends here.
        m.result = 1;
        return true;
    default:
        return false;
    }
}

void TskSkinMenuButton::wndProc(ui::Message& m) {
    if (MenuKey(m)) return;
    if (MenuMessage(m)) return;
    TskSkinButton::wndProc(m);
}

void TskSkinMenuButton::PaintDefaultImage(gfx::Bitmap& image) {
    PaintMenuDefault(image, TskDefaultBox::Normal);
}

void TskSkinMenuButton::DrawLook(gfx::Bitmap& image, const Rect& source, bool active, bool down) {
    // A resizable skin has its own drawing. Otherwise the track look is tried first, and the plain
    // button draws only when that declines.
    if (IsResizeButton())
        DrawResizableLook(image, false);
    else if (!DrawTrackOpenLook(image, source))
        TskSkinButton::DrawLook(image, source, active, down);
}

} // namespace skin
