/*
 * Integer drawing helpers that build boxes, gradients, discs and rings from the skin engine's
 * rectangle and pixel calls. Each draws straight into the caller's bitmap, so later calls cover
 * earlier ones.
 */
#include "Paint.h"

#include "skin/draw/Glyphs.h"

namespace skingen {

void Box(Bitmap& picture, const Rect& r, Color fill, Color border, Color outside) {
    skin::FillRect(picture, r, fill);
    skin::DrawRectangle(picture, r, border);
    // Comes last, to replace the corners of the border. Right and bottom are exclusive, hence the
    // - 1.
    for (Point p : {Point{r.left, r.top}, Point{r.right - 1, r.top}, Point{r.left, r.bottom - 1},
                    Point{r.right - 1, r.bottom - 1}})
        skin::PutPixel(picture, p.x, p.y, outside);
}

namespace {
int mix(int a, int b, int step, int steps) {
    // Multiplies before dividing to keep the fraction: from 60 to 40 at step 4 of 29 gives 60 +
    // -80 / 29 = 58. `steps` must not be 0.
    return a + (b - a) * step / steps;
}
} // namespace

void VerticalGradient(Bitmap& picture, const Rect& r, Color top, Color bottom, int firstRow, int bandHeight) {
    using platform::gfx::blueOf, platform::gfx::greenOf, platform::gfx::redOf;
    // One less than the height, so that the last row is exactly `bottom`; a one-row band would
    // otherwise divide by 0.
    int steps = bandHeight > 1 ? bandHeight - 1 : 1;
    for (int y = r.top; y < r.bottom; ++y) {
        int step = firstRow + y - r.top;
        Color c = platform::gfx::rgb(mix(redOf(top), redOf(bottom), step, steps),
                                     mix(greenOf(top), greenOf(bottom), step, steps),
                                     mix(blueOf(top), blueOf(bottom), step, steps));
        skin::FillRect(picture, {r.left, y, r.right, y + 1}, c);
    }
}

void Disc(Bitmap& picture, int cx, int cy, int radius, Color color) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius + radius)
                skin::PutPixel(picture, cx + dx, cy + dy, color);
}

void Ring(Bitmap& picture, int cx, int cy, int radius, Color color) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            int d = dx * dx + dy * dy;
            // The disc of this radius less the disc one smaller; radius 0 draws nothing.
            if (d <= radius * radius + radius && d > (radius - 1) * (radius - 1) + (radius - 1))
                skin::PutPixel(picture, cx + dx, cy + dy, color);
        }
}

void Arrow(Bitmap& picture, const Rect& r, int kind, Color color) {
    skin::DrawArrowMark(picture, r, kind, color);
}

} // namespace skingen
