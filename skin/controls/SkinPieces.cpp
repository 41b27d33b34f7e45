/*
 * Copies picture pieces using a colour key taken from the piece itself.
 */
#include "SkinPieces.h"

#include "skin/draw/PixelCopy.h"

namespace skin {

void DrawPieceTransparent(const platform::gfx::Bitmap& picture, const platform::gfx::Rect& piece,
                          platform::gfx::Bitmap& target, platform::gfx::Point at) {
    // Bottom is exclusive: a piece spanning rows 0 to 10 takes its key from row 9.
    if (piece.isEmpty() || !picture.rect().contains({piece.left, piece.bottom - 1})) return;
    CopyTransparent(picture, piece, target, at, picture.pixel(piece.left, piece.bottom - 1));
}

} // namespace skin
