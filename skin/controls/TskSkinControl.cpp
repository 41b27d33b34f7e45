/*
 * Hands painting and component removals to the skin base, answers background erasing itself, and
 * marks the time spent handling WM_PAINT.
 */
#include "TskSkinControl.h"

namespace skin {

namespace ui = platform::ui;

TskSkinControl::TskSkinControl(ui::Component* owner)
    : WinControl(owner), TskSkinDataUser(static_cast<ui::Control&>(*this)) {}

TskSkinControl::~TskSkinControl() {
    // Destroyed here, while this class's overrides still take part, since closing a window can
    // send it further messages.
    destroyWindow();
}

void TskSkinControl::wndProc(ui::Message& m) {
    switch (m.msg) {
    case ui::WM_ERASEBKGND:
        m.result = 1;
        return;
    case ui::WM_PAINT:
        InWMPaint = true;
        WinControl::wndProc(m);
        InWMPaint = false;
        return;
    default:
        WinControl::wndProc(m);
    }
}

void TskSkinControl::paint(ui::Canvas& canvas) {
    PaintSkinControl(canvas);
}

void TskSkinControl::notification(ui::Component* component, ui::Operation operation) {
    WinControl::notification(component, operation);
    if (operation == ui::Operation::Remove) SkinComponentRemoved(component);
}

} // namespace skin
