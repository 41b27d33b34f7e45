/*
 * Draws edges, captions and keyed copies straight onto the target it is given, keeping no state
 * between calls.
 */
#include "Bevels.h"

#include "platform/gfx/TextRender.h"

using namespace platform::ui;

namespace platform::controls {

void drawBevel(Canvas& canvas, const Rect& r, BevelCut cut) {
    if (cut == BevelCut::None || r.isEmpty()) return;
    const gfx::Color light = cut == BevelCut::Raised ? gfx::clBtnHighlight : gfx::clBtnShadow;
    const gfx::Color dark = cut == BevelCut::Raised ? gfx::clBtnShadow : gfx::clBtnHighlight;
    canvas.fillRect({r.left, r.top, r.right, r.top + 1}, light);
    canvas.fillRect({r.left, r.top, r.left + 1, r.bottom}, light);
    // The dark edges come last and so own the two shared corners: in a raised 10 by 10 rectangle
    // at the origin, pixels (9, 0) and (0, 9) end up dark.
    canvas.fillRect({r.left, r.bottom - 1, r.right, r.bottom}, dark);
    canvas.fillRect({r.right - 1, r.top, r.right, r.bottom}, dark);
}

Size captionSize(std::string_view gbk, const gfx::Font& font) {
    return {gfx::textWidth(font, gfx::gbkToWide(gbk)), gfx::lineHeight(font)};
}

void drawCaption(gfx::Bitmap& target, const Rect& r, std::string_view gbk, const gfx::Font& font,
                 TextAlign align, bool enabled) {
    if (gbk.empty()) return;
    gfx::Font shown = font;
    if (!enabled) shown.color = gfx::clGrayText;
    const Size extent = captionSize(gbk, font);
    // Text wider than the rectangle gets a start left of it when centred or right-aligned: 60
    // pixels centred in 40 start at r.left - 10, and the clip cuts both ends.
    const int x = align == TextAlign::Left     ? r.left
                  : align == TextAlign::Center ? r.left + (r.width() - extent.width) / 2
                                               : r.right - extent.width;
    gfx::drawTextLine(target, shown, gfx::gbkToWide(gbk), {x, r.top + (r.height() - extent.height) / 2}, r);
}

void drawMasked(Canvas& canvas, int x, int y, const gfx::Bitmap& bitmap, gfx::Color key) {
    // Converted once, so that it can be compared directly with what pixel() returns.
    const gfx::Color rgbKey = gfx::colorToRGB(key);
    // Runs of pixels that are not the key colour, row by row.
    for (int row = 0; row < bitmap.height(); ++row) {
        // With key pixels K, the row K K A B K skips to column 2, ends the run at 4 and draws
        // columns 2 and 3 in one call; the next pass finds only K, so start and end meet at 5 and
        // nothing is drawn.
        for (int start = 0; start < bitmap.width();) {
            while (start < bitmap.width() && bitmap.pixel(start, row) == rgbKey)
                ++start;
            int end = start;
            while (end < bitmap.width() && bitmap.pixel(end, row) != rgbKey)
                ++end;
            if (end > start) canvas.draw(x + start, y + row, bitmap, {start, row, end, row + 1});
            start = end;
        }
    }
}

} // namespace platform::controls
