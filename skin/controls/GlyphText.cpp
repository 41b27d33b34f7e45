/*
 * Places a button's glyph and caption together and draws both. The two public drawing functions
 * work out the glyph's size; drawCaption measures the text, asks CalcGlyphTextLayout for both
 * positions and draws the caption, and the glyph then goes on at the point it returns. So the
 * glyph comes last, over the caption where they overlap. A missing glyph counts as size 0 by 0.
 */
#include "GlyphText.h"

#include "skin/draw/Glyphs.h"
#include "skin/draw/PixelCopy.h"
#include "skin/draw/SkinText.h"

#include "platform/controls/ImageList.h"
#include "platform/gfx/TextRender.h"
#include "platform/ui/Canvas.h"

namespace skin {

namespace gfx = platform::gfx;

TskGlyphTextPositions CalcGlyphTextLayout(TskButtonLayout layout, const Rect& rect, int glyphWidth,
                                          int glyphHeight, int textWidth, int textHeight, int margin,
                                          int spacing) {
    const int GW = glyphWidth, GH = glyphHeight, TW = textWidth, TH = textHeight, S = spacing, M = margin;
    const int CX = rect.left + rect.width() / 2, CY = rect.top + rect.height() / 2;
    TskGlyphTextPositions p;
    if (M == -1) {
        // Half the block's width and height, measured out from the centre to both ends. Width 100,
        // glyph 16, text 40 and spacing 4 give HW 30, the glyph at 20 and the text at 40. An odd
        // sum loses its half, so a text of 41 starts at 39 and the gap shrinks to 3.
        const int HW = (TW + GW + S) / 2, HH = (TH + GH + S) / 2;
        switch (layout) {
        case blGlyphLeft:
            p = {{CX - HW, CY - GH / 2}, {CX + HW - TW, CY - TH / 2}};
            break;
        case blGlyphRight:
            p = {{CX + HW - GW, CY - GH / 2}, {CX - HW, CY - TH / 2}};
            break;
        case blGlyphTop:
            p = {{CX - GW / 2, CY - HH}, {CX - TW / 2, CY + HH - TH}};
            break;
        case blGlyphBottom:
            p = {{CX - GW / 2, CY + HH - GH}, {CX - TW / 2, CY - HH}};
            break;
        }
        return p;
    }
    // Here the text is placed across from the glyph, not from the centre: with rect.left 0, margin
    // 5, glyph 16 and spacing 4, a left glyph sits at 5 and its text at 25.
    switch (layout) {
    case blGlyphLeft:
        p.Glyph = {rect.left + M, CY - GH / 2};
        p.Text = {p.Glyph.x + GW + S, CY - TH / 2};
        break;
    case blGlyphRight:
        p.Glyph = {rect.right - GW - M, CY - GH / 2};
        p.Text = {p.Glyph.x - S - TW, CY - TH / 2};
        break;
    case blGlyphTop:
        p.Glyph = {CX - GW / 2, rect.top + M};
        p.Text = {CX - TW / 2, p.Glyph.y + GH + S};
        break;
    case blGlyphBottom:
        p.Glyph = {CX - GW / 2, rect.bottom - GH - M};
        p.Text = {CX - TW / 2, p.Glyph.y - S - TH};
        break;
    }
    return p;
}

namespace {

// Lays glyph and caption out, draws the caption and answers where the glyph goes.
Point drawCaption(Bitmap& canvas, const Font& font, const Rect& rect, int margin, int spacing,
                  TskButtonLayout layout, std::string_view caption, int glyphWidth, int glyphHeight,
                  bool pressed) {
    std::u16string text = gfx::gbkToWide(caption);
    Rect measured{0, 0, 0, 0};
    // An empty caption keeps the size 0 by 0 and is not drawn below.
    if (!text.empty()) DrawSkinText(canvas, font, text, measured, DT_CALCRECT);
    TskGlyphTextPositions at = CalcGlyphTextLayout(layout, rect, glyphWidth, glyphHeight, measured.width(),
                                                   measured.height(), margin, spacing);
    if (pressed) {
        at.Glyph = at.Glyph + Point{1, 1};
        at.Text = at.Text + Point{1, 1};
    }
    if (!text.empty()) {
        // An empty box at the text's place, grown by DT_CALCRECT to the text's size and then
        // widened by two pixels; DT_CENTER centres within that.
        Rect box{at.Text.x, at.Text.y, at.Text.x, at.Text.y};
        DrawSkinText(canvas, font, text, box, DT_CALCRECT);
        box.right += 2;
        DrawSkinText(canvas, font, text, box, DT_CENTER);
    }
    return at.Glyph;
}

} // namespace

void DrawImageListGlyphText(Bitmap& canvas, const Font& font, const Rect& rect, int margin, int spacing,
                            TskButtonLayout layout, std::string_view caption, int imageIndex,
                            const platform::controls::ImageList* images, bool pressed, bool enabled) {
    const bool hasImage = images && imageIndex >= 0 && imageIndex < images->count();
    const int w = hasImage ? images->width() : 0, h = hasImage ? images->height() : 0;
    Point at = drawCaption(canvas, font, rect, margin, spacing, layout, caption, w, h, pressed);
    if (hasImage) {
        platform::ui::Canvas onto(canvas);
        images->draw(onto, at.x, at.y, imageIndex, enabled);
    }
}

void DrawStripGlyphText(Bitmap& canvas, const Font& font, const Rect& rect, int margin, int spacing,
                        TskButtonLayout layout, std::string_view caption, const Bitmap& strip, int glyphCount,
                        int glyphIndex, bool pressed) {
    // The count test guards the division below; a strip 64 wide with 4 glyphs gives 16.
    const bool hasGlyph = !strip.isEmpty() && glyphCount > 0;
    const int w = hasGlyph ? strip.width() / glyphCount : 0, h = hasGlyph ? strip.height() : 0;
    Point at = drawCaption(canvas, font, rect, margin, spacing, layout, caption, w, h, pressed);
    if (hasGlyph) DrawStripGlyph(canvas, at.x, at.y, strip, glyphCount, glyphIndex);
}

} // namespace skin
