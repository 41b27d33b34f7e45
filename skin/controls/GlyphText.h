#pragma once

// Where a button puts its glyph and caption, and the two ways of drawing
// them: a glyph from an image list or one glyph of a strip.

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"

#include <string_view>

namespace platform::controls {
class ImageList;
}

namespace skin {

using platform::gfx::Bitmap;
using platform::gfx::Font;
using platform::gfx::Point;
using platform::gfx::Rect;

enum TskButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

struct TskGlyphTextPositions {
    Point Glyph, Text;
    bool operator==(const TskGlyphTextPositions&) const = default;
};

// Margin -1 centres glyph, spacing and text as one block (the spacing counts
// even without a glyph); any other margin is the glyph's distance from the
// edge it sits at. Halves are truncated toward zero.
TskGlyphTextPositions CalcGlyphTextLayout(TskButtonLayout layout, const Rect& rect, int glyphWidth,
                                          int glyphHeight, int textWidth, int textHeight, int margin,
                                          int spacing);

// Caption and glyph in the font (colour included) on the bitmap; pressed
// moves both one pixel right and down. The image is skipped for an index
// outside the list; a disabled image is drawn greyed.
void DrawImageListGlyphText(Bitmap& canvas, const Font& font, const Rect& rect, int margin, int spacing,
                            TskButtonLayout layout, std::string_view caption, int imageIndex,
                            const platform::controls::ImageList* images, bool pressed, bool enabled);
// The same with glyph number `glyphIndex` (from 1) of a strip of `glyphCount`.
void DrawStripGlyphText(Bitmap& canvas, const Font& font, const Rect& rect, int margin, int spacing,
                        TskButtonLayout layout, std::string_view caption, const Bitmap& strip, int glyphCount,
                        int glyphIndex, bool pressed);

} // namespace skin
