/*
 * Adds a size grip to the right end of a skinned panel. adjustClientRect takes the grip's room
 * away from the children, and GripRect works from that reduced rectangle, so that layout, painting
 * and hit testing agree on the place. Each of the three does its grip work only while the grip is
 * both switched on and allowed.
 */
#include "TskSkinStatusBar.h"

#include "skin/draw/Pen.h"
#include "skin/draw/PixelCopy.h"

namespace skin {

namespace ui = platform::ui;

TskSkinStatusBar::TskSkinStatusBar(ui::Component* owner) : TskSkinPanel(owner) {
    SetSkinDataName("statusbar");
    setAlign(ui::Align::Bottom);
    setHeight(21);
    SetBorderStyle(bvNone);
    PaintInParts = false;
}

void TskSkinStatusBar::SetSizeGrip(bool value) {
    sizeGrip_ = value;
    invalidate();
    // The grip's room comes out of the children's area, so they must be laid out again.
    alignControls();
}

void TskSkinStatusBar::SetSizeGripVisible(bool value) {
    sizeGripVisible_ = value;
    invalidate();
    alignControls();
}

void TskSkinStatusBar::SetSkinData(TskSkinData* data) {
    TskSkinPanel::SetSkinData(data);
    // Walks a copy of the child list, so the loop stays valid if a child's reaction changes the
    // list.
    for (ui::Control* child : std::vector<ui::Control*>(controls()))
        if (auto* skinned = dynamic_cast<TskSkinControl*>(child)) skinned->SetSkinData(data);
}

void TskSkinStatusBar::LoadSkinParams() {
    TskSkinPanel::LoadSkinParams();
    const auto* d = SkinIndex == -1 ? nullptr : Description<TskDataSkinPanelControl>();
    if (!d) return;
    SkinGripperRect = d->gripperrect;
    SkinGripperTransparent = d->grippertransparent;
    SkinGripperTransparentColor = d->grippertransparentcolor;
}

void TskSkinStatusBar::adjustClientRect(Rect& rect) {
    TskSkinPanel::adjustClientRect(rect);
    if (!gripShown()) return;
    // A grip without a picture takes a square: an inner area 300 wide and 21 high loses 21 pixels
    // and ends at 279.
    rect.right -= skinnedGrip() ? SkinGripperRect.width() : rect.height();
}

// After the adjustment k.right is the left edge of the grip's room. With a 300 by 21 client area
// and no other insets, the drawn grip spans 281 to 300 across and 0 to 19 down; a 15 by 12 picture
// would span 285 to 300 and 9 to 21.
Rect TskSkinStatusBar::GripRect() {
    Rect k = clientRect();
    adjustClientRect(k);
    if (skinnedGrip()) {
        const int gw = SkinGripperRect.width(), gh = SkinGripperRect.height();
        return {k.right, k.bottom - gh, k.right + gw, k.bottom};
    }
    return {k.right + 2, k.top, k.right + k.height(), k.bottom - 2};
}

void TskSkinStatusBar::wndProc(ui::Message& message) {
    // The message carries screen coordinates, hence the conversion. While the grip shows, every
    // point outside it is answered as client area without asking the panel.
    if (message.msg == ui::WM_NCHITTEST && gripShown()) {
        const ui::Point p = screenToClient({ui::xOfLParam(message.lParam), ui::yOfLParam(message.lParam)});
        message.result = GripRect().contains(p) ? ui::HTBOTTOMRIGHT : ui::HTCLIENT;
        return;
    }
    TskSkinPanel::wndProc(message);
}

void TskSkinStatusBar::PaintDefaultImage(platform::gfx::Bitmap& image) {
    TskSkinPanel::PaintDefaultImage(image);
    paintGrip(image);
}

void TskSkinStatusBar::PaintSkinImage(platform::gfx::Bitmap& image) {
    TskSkinPanel::PaintSkinImage(image);
    paintGrip(image);
}

// The skin's grip picture, or pairs of dark and light lines three pixels apart.
void TskSkinStatusBar::paintGrip(platform::gfx::Bitmap& image) {
    if (!gripShown()) return;
    const Rect g = GripRect();
    if (skinnedGrip()) {
        if (SkinGripperTransparent)
            CopyTransparent(*SkinPicture, SkinGripperRect, image, g.topLeft(), SkinGripperTransparentColor);
        else
            StretchCopy(*SkinPicture, SkinGripperRect, image, g);
        return;
    }
    // A skin without a gripper picture still gives the drawn lines its own colours.
    const bool skinned = SkinIndex != -1 && SkinData();
    const platform::gfx::Color light =
        skinned ? SkinData()->SkinColors.cbtnhighlight : platform::gfx::clBtnHighlight;
    const platform::gfx::Color dark =
        skinned ? SkinData()->SkinColors.cbtnshadow : platform::gfx::clBtnShadow;
    // A grip 19 wide gets five pairs, at b = 3, 6, 9, 12 and 15; at 18 the test needs 20 pixels
    // and the loop stops.
    for (int b = 3; g.right >= g.left + b + 2; b += 3) {
        DrawLine(image, {g.left + b, g.bottom}, {g.right, g.top + b}, dark);
        DrawLine(image, {g.left + b + 1, g.bottom}, {g.right, g.top + b + 1}, light);
    }
}

} // namespace skin
