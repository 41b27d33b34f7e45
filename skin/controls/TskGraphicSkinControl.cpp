/*
 * Joins a windowless platform control to the skin data user: painting goes through
 * PaintSkinControl, and a component's removal is passed on after the platform's own handling of
 * it.
 */
#include "TskGraphicSkinControl.h"

namespace skin {

namespace ui = platform::ui;

TskGraphicSkinControl::TskGraphicSkinControl(ui::Component* owner)
    : Control(owner), TskSkinDataUser(static_cast<ui::Control&>(*this)) {
    setControlStyle(controlStyle() | ui::csOpaque);
}

void TskGraphicSkinControl::paint(ui::Canvas& canvas) {
    PaintSkinControl(canvas);
}

void TskGraphicSkinControl::notification(ui::Component* component, ui::Operation operation) {
    Control::notification(component, operation);
    if (operation == ui::Operation::Remove) SkinComponentRemoved(component);
}

} // namespace skin
