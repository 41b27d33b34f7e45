#pragma once

// The small glyphs drawn where a skin gives no picture: arrows, marks and
// the caption-button symbols. Pixel for pixel the same everywhere.

#include "Pen.h"

namespace skin {

// A triangle of 5, 3 and 1 pixels pointing down, about the rectangle's middle.
void DrawSmallDownArrow(Bitmap& canvas, const Rect& rect, Color color);

enum TskArrowKind { akLeft = 1, akRight = 2, akUp = 3, akDown = 4 };
// Four lines of 1, 3, 5 and 7 pixels about the rectangle's middle; other
// kinds draw nothing.
void DrawArrowMark(Bitmap& canvas, const Rect& rect, int kind, Color color);

void DrawSquareMark(Bitmap& canvas, int x, int y, Color color);
void DrawCheckMark(Bitmap& canvas, int x, int y, Color color);
// Top and left edges in color1, bottom and right edges in color2.
void DrawFrameLines(Bitmap& canvas, const Rect& rect, Color color1, Color color2);
void DrawCloseGlyph(Bitmap& canvas, int x, int y, Color color);
void DrawCloseGlyphCentered(Bitmap& canvas, const Rect& rect, Color color);
void DrawOutlineGlyph(Bitmap& canvas, int x, int y, Color color);
void DrawMinimizeGlyph(Bitmap& canvas, int x, int y, Color color);
void DrawMaximizeGlyph(Bitmap& canvas, int x, int y, Color color);
void DrawRestoreGlyph(Bitmap& canvas, int x, int y, Color color);
void DrawTriangleDownGlyph(Bitmap& canvas, int x, int y, Color color);
void DrawTriangleUpGlyph(Bitmap& canvas, int x, int y, Color color);
void DrawTrayGlyph(Bitmap& canvas, int x, int y, Color color);

// Glyph number `index` (from 1) of a strip of `count` glyphs of equal width,
// drawn at (x, y) with the glyph's bottom-left pixel as the see-through
// colour. Nothing for an empty strip, a count below 1 or an index outside
// 1..count.
void DrawStripGlyph(Bitmap& canvas, int x, int y, const Bitmap& strip, int count, int index);

} // namespace skin
