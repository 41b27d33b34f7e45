/*
 * Draws each mark from fixed pixel offsets to (x, y), so its size does not follow the item's
 * height or font.
 */
#include "MenuGlyphs.h"

#include "skin/draw/Pen.h"

namespace skin {

void DrawMenuCheckMark(Bitmap& canvas, int x, int y, Color color) {
    // Pass i lies i pixels higher, so the strokes together cover rows y to y + 7.
    for (int i = 0; i < 3; ++i)
        DrawPolyline(canvas, {{x, y + 5 - i}, {x + 2, y + 7 - i}, {x + 7, y + 2 - i}}, color);
}

void DrawMenuSubArrow(Bitmap& canvas, int x, int y, Color color) {
    // Each column is two pixels shorter: y to y + 7 first, y + 3 to y + 4 last.
    for (int i = 0; i < 4; ++i)
        DrawLine(canvas, {x + i, y + i}, {x + i, y + 7 - i}, color);
}

void DrawMenuRadioDot(Bitmap& canvas, int x, int y, Color color) {
    // Each row's first column and width of a filled circle of 6 pixels.
    static constexpr int kRows[6][2] = {{2, 2}, {1, 4}, {0, 6}, {0, 6}, {1, 4}, {2, 2}};
    for (int row = 0; row < 6; ++row)
        FillRect(canvas, {x + kRows[row][0], y + row, x + kRows[row][0] + kRows[row][1], y + row + 1}, color);
}

} // namespace skin
