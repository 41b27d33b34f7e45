/*
 * Adds the resizable look to the windowless skinned control. Loading and resetting run the base
 * step first and then the look's, and a requested size goes through the skin's constraint before
 * the platform sees it.
 */
#include "TskGraphicSkinCustomControl.h"

namespace skin {

namespace gfx = platform::gfx;
namespace ui = platform::ui;

TskGraphicSkinCustomControl::TskGraphicSkinCustomControl(ui::Component* owner)
    : TskGraphicSkinControl(owner),
      TskCustomSkinLook(static_cast<ui::Control&>(*this), static_cast<TskSkinDataUser&>(*this)) {}

void TskGraphicSkinCustomControl::LoadSkinParams() {
    TskGraphicSkinControl::LoadSkinParams();
    LoadCustomParams(false);
}

void TskGraphicSkinCustomControl::ResetSkinIndex() {
    TskGraphicSkinControl::ResetSkinIndex();
    ClearCustomParams();
}

void TskGraphicSkinCustomControl::ApplySkinData() {
    // True means the size stayed as it was, so no resize has called for a repaint.
    if (ApplySkinSize()) invalidate();
}

void TskGraphicSkinCustomControl::setBounds(int left, int top, int width, int height) {
    const bool skinned = ConstrainSkinnedResize(width, height);
    TskGraphicSkinControl::setBounds(left, top, width, height);
    if (skinned) invalidate();
}

void TskGraphicSkinCustomControl::paint(ui::Canvas& canvas) {
    if (width() < 1 || height() < 1) return;
    LoadSkinParams();
    int W = width(), H = height();
    // W and H are scratch copies: the call is here to refresh the current corner points and client
    // area.
    CalcSize(W, H);
    PaintThroughBitmap(canvas);
}

void TskGraphicSkinCustomControl::PaintDefaultImage(gfx::Bitmap& image) {
    PaintDefaultFace(image);
}

void TskGraphicSkinCustomControl::PaintSkinImage(gfx::Bitmap& image) {
    PaintSkinPictureOrFace(image);
}

} // namespace skin
