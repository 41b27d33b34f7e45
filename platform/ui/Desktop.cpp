/*
 * Finds monitors by plain geometry over the list that monitors() supplies. Each call fetches the
 * list anew, and the results are copies, so they stay valid after it is gone.
 */
#include "Desktop.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace platform::ui {

namespace {
// Gives 0 inside the rectangle. Right and bottom edges lie outside it: for a monitor from 0 to
// 100, x = 99 is inside and x = 100 is 1 away.
long distanceSquared(const Rect& r, Point p) {
    long dx = p.x < r.left ? r.left - p.x : (p.x >= r.right ? p.x - r.right + 1 : 0);
    long dy = p.y < r.top ? r.top - p.y : (p.y >= r.bottom ? p.y - r.bottom + 1 : 0);
    return dx * dx + dy * dy;
}
} // namespace

Monitor Desktop::monitorFromPoint(Point p) const {
    auto all = monitors();
    const Monitor* best = &all.front();
    long bestDistance = LONG_MAX;
    for (const Monitor& m : all) {
        long d = distanceSquared(m.bounds, p);
        // On a tie the earlier monitor stays, so the primary one wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = &m;
        }
    }
    return *best;
}

Monitor Desktop::monitorFromRect(const Rect& r) const {
    auto all = monitors();
    const Monitor* best = nullptr;
    long bestArea = 0;
    for (const Monitor& m : all) {
        Rect common = m.bounds.intersected(r);
        long area = static_cast<long>(common.width()) * common.height();
        if (area > bestArea) {
            bestArea = area;
            best = &m;
        }
    }
    if (best) return *best;
    // No shared area at all: the rectangle's centre decides.
    return monitorFromPoint({r.left + r.width() / 2, r.top + r.height() / 2});
}

Rect Desktop::desktopArea() const {
    auto all = monitors();
    Rect area = all.front().bounds;
    for (const Monitor& m : all) {
        area.left = std::min(area.left, m.bounds.left);
        area.top = std::min(area.top, m.bounds.top);
        area.right = std::max(area.right, m.bounds.right);
        area.bottom = std::max(area.bottom, m.bounds.bottom);
    }
    return area;
}

} // namespace platform::ui
