/*
 * Adds a pop-up menu to a tool button and draws its arrow in every look. Mouse and other messages
 * go to the menu core first and reach the tool button only when the core leaves them. Painting
 * first asks whether the transparent rest look applies; if so, caption, glyph and arrow are drawn
 * with no button face, otherwise the skinned or default look is used.
 */
#include "TskSkinMenuSpeedButton.h"

namespace skin {

namespace gfx = platform::gfx;
namespace ui = platform::ui;

TskSkinMenuSpeedButton::TskSkinMenuSpeedButton(ui::Component* owner)
    : TskSkinSpeedButton(owner), TskMenuButtonCore(static_cast<TskButtonCore&>(*this)) {
    SetSkinDataName("toolmenubutton");
}

void TskSkinMenuSpeedButton::LoadSkinParams() {
    TskSkinSpeedButton::LoadSkinParams();
    LoadMenuParams();
}

void TskSkinMenuSpeedButton::notification(ui::Component* component, ui::Operation operation) {
    TskSkinSpeedButton::notification(component, operation);
    if (operation == ui::Operation::Remove) MenuComponentRemoved(component);
}

void TskSkinMenuSpeedButton::mouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    // A press the menu takes is not passed on, and while the menu is open the matching left
    // release is swallowed below, so opening it does not also click.
    if (button == ui::MouseButton::Left && MenuPress({x, y})) return;
    TskSkinSpeedButton::mouseDown(button, shift, x, y);
}

void TskSkinMenuSpeedButton::mouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    if (button == ui::MouseButton::Left && MenuOpen) return;
    TskSkinSpeedButton::mouseUp(button, shift, x, y);
}

void TskSkinMenuSpeedButton::wndProc(ui::Message& m) {
    if (MenuMessage(m)) return;
    TskSkinSpeedButton::wndProc(m);
}

bool TskSkinMenuSpeedButton::ShowsTransparentRest() const {
    // An open menu or a held button has to look pressed, so the bare look is given up until both
    // are over.
    return !MenuOpen && !Down() && TskSkinSpeedButton::ShowsTransparentRest();
}

void TskSkinMenuSpeedButton::PaintTransparentMenuRest(gfx::Bitmap& image) {
    // Only a skin of fixed layout has a client rectangle to place the text in. A resizable skin
    // and the default look keep a column of kArrowColumn pixels free at the right instead.
    const bool skinnedLook = Skinned() && !IsResizeButton();
    Rect text = CurClientRect;
    if (!skinnedLook) text = {0, 0, width() - kArrowColumn, height()};
    gfx::Font font = Skinned() ? TransparentSkinFont() : DefaultLookFont();
    // Set after the font is chosen, so the disabled colour wins over the skin's as well as the
    // default one.
    if (!enabled()) font.color = gfx::clBtnShadow;
    PaintTransparentRest(image, text, font);
    const gfx::Color arrow = Skinned() ? SkinData()->SkinColors.cbtntext : gfx::clBtnText;
    // The arrow starts where the text area ends, so the two never overlap: at the client
    // rectangle's right edge, or kArrowColumn pixels before the button's.
    DrawArrow(image, skinnedLook ? text.right : width() - kArrowColumn, arrow, false);
}

void TskSkinMenuSpeedButton::PaintSkinImage(gfx::Bitmap& image) {
    if (ShowsTransparentRest())
        PaintTransparentMenuRest(image);
    else
        TskSkinSpeedButton::PaintSkinImage(image);
}

void TskSkinMenuSpeedButton::PaintDefaultImage(gfx::Bitmap& image) {
    if (ShowsTransparentRest()) {
        PaintTransparentMenuRest(image);
        return;
    }
    // A raised button gets the normal box. A flat one gets only a face, or nothing at all when it
    // is transparent.
    PaintMenuDefault(image, !Flat()         ? TskDefaultBox::Normal
                            : Transparent() ? TskDefaultBox::None
                                            : TskDefaultBox::Face);
}

void TskSkinMenuSpeedButton::DrawLook(gfx::Bitmap& image, const Rect& source, bool active, bool down) {
    // The flat state is passed on to the resizable drawing; the other two looks take the skin
    // piece the caller chose.
    if (IsResizeButton())
        DrawResizableLook(image, Flat());
    else if (!DrawTrackOpenLook(image, source))
        TskSkinSpeedButton::DrawLook(image, source, active, down);
}

} // namespace skin
