/*
 * Draws pixels, lines and rectangles straight into a bitmap's rows, clipped to its bounds.
 * PutPixel checks each point, so lines may start or end outside the target, while FillRect clips
 * its rectangle once before the loop.
 */
#include "Pen.h"

#include <cstdlib>

namespace skin {

using platform::gfx::pixelOf;

void PutPixel(Bitmap& target, int x, int y, Color color) {
    if (x >= 0 && y >= 0 && x < target.width() && y < target.height())
        target.row(y)[x] = pixelOf(platform::gfx::colorToRGB(color));
}

void FillRect(Bitmap& target, const Rect& rect, Color color) {
    Rect clipped = rect.intersected(target.rect());
    auto pixel = pixelOf(platform::gfx::colorToRGB(color));
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        auto* row = target.row(y);
        for (int x = clipped.left; x < clipped.right; ++x)
            row[x] = pixel;
    }
}

void DrawLine(Bitmap& target, Point from, Point to, Color color) {
    // Bresenham, stopping before the end point.
    int dx = std::abs(to.x - from.x), sx = from.x < to.x ? 1 : -1;
    int dy = -std::abs(to.y - from.y), sy = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    int x = from.x, y = from.y;
    // Equal end points draw nothing. A line from (0, 0) to (3, 1) paints (0, 0), (1, 0) and (2,
    // 1).
    while (x != to.x || y != to.y) {
        PutPixel(target, x, y, color);
        // Both tests use this one value, taken before error changes, so a single pass can step
        // diagonally.
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void DrawPolyline(Bitmap& target, std::initializer_list<Point> points, Color color) {
    const Point* previous = nullptr;
    for (const Point& p : points) {
        // Each segment omits its end, which the next one paints as its start; the last point stays
        // unpainted.
        if (previous) DrawLine(target, *previous, p, color);
        previous = &p;
    }
}

void DrawRectangle(Bitmap& target, const Rect& rect, Color color) {
    // Without this check, an empty rectangle could still paint edges, since each is built one
    // pixel thick.
    if (rect.isEmpty()) return;
    FillRect(target, {rect.left, rect.top, rect.right, rect.top + 1}, color);
    FillRect(target, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, color);
    FillRect(target, {rect.left, rect.top, rect.left + 1, rect.bottom}, color);
    FillRect(target, {rect.right - 1, rect.top, rect.right, rect.bottom}, color);
}

} // namespace skin
