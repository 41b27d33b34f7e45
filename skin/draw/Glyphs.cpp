/*
 * Draws small symbols from lines, filled rectangles and outlines at fixed pixel offsets, either
 * from a given top-left position or about the middle of a rectangle. DrawLine leaves out its end
 * point, so many end coordinates here lie one pixel past the last one painted. The strip glyph is
 * the exception, copied from a picture rather than drawn.
 */
#include "Glyphs.h"

#include "PixelCopy.h"

namespace skin {

namespace {
Point middleOf(const Rect& rect) {
    // Halving rounds down, so a width of 10 starting at 0 gives 5, the right one of the two
    // central columns.
    return {rect.left + rect.width() / 2, rect.top + rect.height() / 2};
}
} // namespace

void DrawSmallDownArrow(Bitmap& canvas, const Rect& rect, Color color) {
    Point c = middleOf(rect);
    for (int n = 2; n >= 0; --n)
        DrawLine(canvas, {c.x - n, c.y + 2 - n}, {c.x + n + 1, c.y + 2 - n}, color);
}

void DrawArrowMark(Bitmap& canvas, const Rect& rect, int kind, Color color) {
    // Line i covers 2i + 1 pixels, both ends included.
    Point c = middleOf(rect);
    for (int i = 0; i <= 3; ++i) {
        switch (kind) {
        case akLeft:
            FillRect(canvas, {c.x - 2 + i, c.y - i, c.x - 1 + i, c.y + i + 1}, color);
            break;
        case akRight:
            FillRect(canvas, {c.x + 2 - i, c.y - i, c.x + 3 - i, c.y + i + 1}, color);
            break;
        case akUp:
            FillRect(canvas, {c.x - i, c.y - 2 + i, c.x + i + 1, c.y - 1 + i}, color);
            break;
        case akDown:
            FillRect(canvas, {c.x - i, c.y + 2 - i, c.x + i + 1, c.y + 3 - i}, color);
            break;
        default:
            return;
        }
    }
}

void DrawSquareMark(Bitmap& canvas, int x, int y, Color color) {
    FillRect(canvas, {x, y, x + 6, y + 6}, color);
}

void DrawCheckMark(Bitmap& canvas, int x, int y, Color color) {
    // The same stroke is drawn three times, each one row higher, which makes the mark three pixels
    // thick. It paints columns x to x + 6, as the end point is left out.
    for (int i = 0; i <= 2; ++i)
        DrawPolyline(canvas, {{x, y + 5 - i}, {x + 2, y + 7 - i}, {x + 7, y + 2 - i}}, color);
}

void DrawFrameLines(Bitmap& canvas, const Rect& rect, Color color1, Color color2) {
    int right = rect.right - 1, bottom = rect.bottom - 1;
    DrawPolyline(canvas, {{rect.left, bottom}, {rect.left, rect.top}, {right, rect.top}}, color1);
    // Ending at rect.left - 1 makes the line include the bottom-left pixel. Drawn second, color2
    // takes that corner, and it takes the top-right one too.
    DrawPolyline(canvas, {{right, rect.top}, {right, bottom}, {rect.left - 1, bottom}}, color2);
}

void DrawCloseGlyph(Bitmap& canvas, int x, int y, Color color) {
    DrawLine(canvas, {x + 1, y + 1}, {x + 9, y + 9}, color);
    DrawLine(canvas, {x + 9, y + 1}, {x + 1, y + 9}, color);
    // The second pair repeats the diagonals one column over, so each arm is two pixels wide.
    DrawLine(canvas, {x + 2, y + 1}, {x + 10, y + 9}, color);
    DrawLine(canvas, {x + 8, y + 1}, {x, y + 9}, color);
}

void DrawCloseGlyphCentered(Bitmap& canvas, const Rect& rect, Color color) {
    Point c = middleOf(rect);
    DrawCloseGlyph(canvas, c.x - 5, c.y - 5, color);
}

void DrawOutlineGlyph(Bitmap& canvas, int x, int y, Color color) {
    DrawRectangle(canvas, {x + 1, y + 3, x + 9, y + 6}, color);
}

void DrawMinimizeGlyph(Bitmap& canvas, int x, int y, Color color) {
    DrawLine(canvas, {x + 1, y + 8}, {x + 9, y + 8}, color);
    DrawLine(canvas, {x + 1, y + 9}, {x + 9, y + 9}, color);
}

void DrawMaximizeGlyph(Bitmap& canvas, int x, int y, Color color) {
    DrawRectangle(canvas, {x, y, x + 11, y + 10}, color);
    // An outline two rows high has no interior, so it thickens the window's top edge to two solid
    // rows.
    DrawRectangle(canvas, {x, y, x + 11, y + 2}, color);
}

void DrawRestoreGlyph(Bitmap& canvas, int x, int y, Color color) {
    DrawRectangle(canvas, {x + 2, y, x + 10, y + 6}, color);
    DrawRectangle(canvas, {x + 2, y, x + 10, y + 2}, color);
    // The front window needs no erasing behind it: where the two overlap, the back outline falls
    // within the front's two solid top rows.
    DrawRectangle(canvas, {x, y + 4, x + 7, y + 10}, color);
    DrawRectangle(canvas, {x, y + 4, x + 7, y + 6}, color);
}

void DrawTriangleDownGlyph(Bitmap& canvas, int x, int y, Color color) {
    // Row i is 2i pixels wide, so i = 0 draws nothing and the visible rows have 2, 4, 6 and 8
    // pixels from the tip upward.
    for (int i = 0; i <= 4; ++i)
        DrawLine(canvas, {x + 5 - i, y + 6 - i}, {x + 5 + i, y + 6 - i}, color);
}

void DrawTriangleUpGlyph(Bitmap& canvas, int x, int y, Color color) {
    for (int i = 0; i <= 4; ++i)
        DrawLine(canvas, {x + 1 + i, y + 6 - i}, {x + 9 - i, y + 6 - i}, color);
}

void DrawTrayGlyph(Bitmap& canvas, int x, int y, Color color) {
    FillRect(canvas, {x + 2, y + 2, x + 7, y + 7}, color);
}

void DrawStripGlyph(Bitmap& canvas, int x, int y, const Bitmap& strip, int count, int index) {
    if (strip.isEmpty() || count < 1 || index < 1 || index > count) return;
    // The division drops a remainder: a strip 50 wide with 4 glyphs gives 12 columns each and
    // leaves the last 2 unused. A strip narrower than its count gives 0 and draws nothing.
    int width = strip.width() / count;
    if (width <= 0) return;
    Rect glyph = Rect::fromSize(width * (index - 1), 0, width, strip.height());
    Color transparent = strip.pixel(glyph.left, glyph.bottom - 1);
    CopyTransparent(strip, glyph, canvas, {x, y}, transparent);
}

} // namespace skin
