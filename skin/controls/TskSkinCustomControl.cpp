/*
 * Keeps a skinned window's size, shape and picture in step with the skin description. Loading and
 * resetting run the control base first and then the custom look's parameters, which paint reloads
 * before drawing. After a skin change or a skinned resize the window region is rebuilt from the
 * mask and a repaint is requested. Painting goes through one bitmap, or in parts when the look
 * allows it.
 */
#include "TskSkinCustomControl.h"

#include "skin/draw/FrameImages.h"
#include "skin/draw/PixelCopy.h"

#include "platform/ui/Canvas.h"

namespace skin {

namespace gfx = platform::gfx;
namespace ui = platform::ui;

// The look works on this same object, reached through two of its bases. TskSkinControl is the
// first base, so it is already built when the references are passed on.
TskSkinCustomControl::TskSkinCustomControl(ui::Component* owner)
    : TskSkinControl(owner),
      TskCustomSkinLook(static_cast<ui::Control&>(*this), static_cast<TskSkinDataUser&>(*this)) {}

void TskSkinCustomControl::LoadSkinParams() {
    TskSkinControl::LoadSkinParams();
    LoadCustomParams(true);
}

void TskSkinCustomControl::ResetSkinIndex() {
    TskSkinControl::ResetSkinIndex();
    ClearCustomParams();
}

void TskSkinCustomControl::ApplySkinData() {
    if (!ApplySkinSize()) return;
    UpdateRegion();
    invalidate();
}

void TskSkinCustomControl::setBounds(int left, int top, int width, int height) {
    const bool skinned = ConstrainSkinnedResize(width, height);
    TskSkinControl::setBounds(left, top, width, height);
    if (!skinned) return;
    // The region is rebuilt only after the base has taken the new bounds.
    UpdateRegion();
    invalidate();
}

void TskSkinCustomControl::UpdateRegion() {
    // A region left by an earlier skin is removed here, or the window would keep its old shape.
    if (!SkinMaskPicture || SkinIndex == -1) {
        if (hasWindowRegion()) clearWindowRegion();
        return;
    }
    setWindowRegion(BuildMaskShape());
}

void TskSkinCustomControl::paint(ui::Canvas& canvas) {
    if (width() < 1 || height() < 1) return;
    LoadSkinParams();
    int W = width(), H = height();
    CalcSize(W, H);
    // paintParts dereferences SkinPicture, so the check for it must stay in this condition.
    if (SkinIndex != -1 && PaintInParts && SkinResizeMode == 1 && SkinPicture)
        paintParts(canvas);
    else
        PaintThroughBitmap(canvas);
}

void TskSkinCustomControl::PaintDefaultImage(gfx::Bitmap& image) {
    PaintDefaultFace(image);
}

void TskSkinCustomControl::PaintSkinImage(gfx::Bitmap& image) {
    PaintSkinPictureOrFace(image);
}

void TskSkinCustomControl::paintParts(ui::Canvas& canvas) {
    const int W = width(), H = height();
    TskFramePieces pieces;
    BuildSkinFrameImageEx(
        {CornerLeftTop, CornerRightTop, CornerLeftBottom, CornerRightBottom, SkinClientRect}, {},
        SkinPictureRect, *SkinPicture,
        {W, H, CurCornerLeftTop, CurCornerRightTop, CurCornerLeftBottom, CurCornerRightBottom, CurClientRect},
        pieces);
    PaintSkinImage(pieces.top);
    // SkinClientRect counts from the look's corner: a left edge of 5 in a look at 100 is read from
    // 105 in the picture.
    const Rect piece = SkinClientRect.translated(SkinPictureRect.left, SkinPictureRect.top);
    if (TileClientArea && !piece.isEmpty() && !CurClientRect.isEmpty()) {
        gfx::Bitmap tile(piece.width(), piece.height());
        StretchCopy(*SkinPicture, piece, tile, tile.rect());
        canvas.save();
        canvas.intersectClipRect(CurClientRect);
        // The extra column and row cover the remainder: 100 pixels with a tile of 30 take 3 + 1
        // tiles, and the clip cuts the 20 that stick out. The empty checks above keep the divisors
        // from being zero.
        const int columns = CurClientRect.width() / tile.width() + 1;
        const int rows = CurClientRect.height() / tile.height() + 1;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                canvas.draw(CurClientRect.left + column * tile.width(),
                            CurClientRect.top + row * tile.height(), tile);
        canvas.restore();
    }
    auto draw = [&](int x, int y, const gfx::Bitmap& strip) {
        if (!strip.isEmpty()) canvas.draw(x, y, strip);
    };
    // The strips go on after the tiles, the side ones starting right below the top one.
    const int topHeight = pieces.top.height();
    draw(0, 0, pieces.top);
    draw(0, topHeight, pieces.left);
    draw(W - pieces.right.width(), topHeight, pieces.right);
    draw(0, H - pieces.bottom.height(), pieces.bottom);
}

} // namespace skin
