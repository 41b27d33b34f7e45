/*
 * Fills an area with a grid of tiles and leaves the clip to trim the overhang.
 */
#include "CanvasTiles.h"

namespace skin {

void DrawTiled(platform::ui::Canvas& canvas, const platform::gfx::Bitmap& tile,
               const platform::gfx::Rect& area) {
    // Also keeps a tile of zero width or height out of the divisions below.
    if (tile.isEmpty() || area.isEmpty()) return;
    canvas.save();
    canvas.intersectClipRect(area);
    // The extra column covers the remainder: a width of 100 with 30-pixel tiles gives 4 columns.
    const int columns = area.width() / tile.width() + 1;
    const int rows = area.height() / tile.height() + 1;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            canvas.draw(area.left + column * tile.width(), area.top + row * tile.height(), tile);
    canvas.restore();
}

} // namespace skin
