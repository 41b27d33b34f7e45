/*
 * Describes shapes as yes-or-no tests on points and paints them with smooth edges by testing many
 * points in each pixel. The shape functions return closures that hold their own copies of the
 * measurements, so a shape can outlive the call that made it and can be wrapped in another. The
 * painter blends into what the picture already holds, so later shapes lie over earlier ones.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace programfiles {

using platform::gfx::Bitmap;
using platform::gfx::Color;

namespace {

// 8 x 8 gives 64 points a pixel, so coverage moves in steps of 1/64.
constexpr int kSamplesPerSide = 8;

// With a share from 0 to 1 the result stays between the two values: from 255 to 47 at 0.5 gives
// 151.
int mix(int from, int to, double share) {
    return static_cast<int>(std::lround(from + (to - from) * share));
}

} // namespace

Shape disc(double cx, double cy, double radius) {
    return [=](double x, double y) { return std::hypot(x - cx, y - cy) <= radius; };
}

Shape ellipse(double cx, double cy, double rx, double ry) {
    return [=](double x, double y) {
        const double dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
}

Shape ring(double cx, double cy, double inner, double outer) {
    return [=](double x, double y) {
        const double d = std::hypot(x - cx, y - cy);
        return d >= inner && d <= outer;
    };
}

Shape roundedBox(double left, double top, double right, double bottom, double radius) {
    return [=](double x, double y) {
        // Finds the nearest point of the box shrunk by the radius; only in the corners does the
        // distance to it cut anything off. The radius may be at most half the shorter side, since
        // std::clamp needs its lower bound not above its upper one.
        const double nearestX = std::clamp(x, left + radius, right - radius);
        const double nearestY = std::clamp(y, top + radius, bottom - radius);
        return x >= left && x <= right && y >= top && y <= bottom &&
               std::hypot(x - nearestX, y - nearestY) <= radius;
    };
}

Shape above(Shape shape, double limit) {
    return [shape = std::move(shape), limit](double x, double y) { return y < limit && shape(x, y); };
}

void paint(Bitmap& picture, const Shape& shape, Color color) {
    constexpr double step = 1.0 / kSamplesPerSide;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamplesPerSide; ++sy)
                for (int sx = 0; sx < kSamplesPerSide; ++sx)
                    inside += shape(x + (sx + 0.5) * step, y + (sy + 0.5) * step);
            if (inside == 0) continue;
            const double share = static_cast<double>(inside) / (kSamplesPerSide * kSamplesPerSide);
            const Color under = picture.pixel(x, y);
            using namespace platform::gfx;
            picture.setPixel(x, y,
                             rgb(mix(redOf(under), redOf(color), share),
                                 mix(greenOf(under), greenOf(color), share),
                                 mix(blueOf(under), blueOf(color), share)));
        }
}

} // namespace programfiles
