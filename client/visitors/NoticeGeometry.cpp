/*
 * Works out where a notice stands and how its rectangle grows and shrinks while it slides.
 * PanelEdge picks the screen edge, place() turns that edge and a stacking offset into a rectangle,
 * and slideStart and slideStep move between a one pixel strip and that full rectangle. Nothing
 * here keeps state between calls.
 */
#include "NoticeGeometry.h"

#include "platform/gfx/Font.h"

#include <array>

namespace client {

using platform::gfx::Color;

NoticeEdge PanelEdge(const Rect& screen, const Rect& work) {
    // In the order of the NoticeEdge values, since those values index the array.
    const std::array<int, 4> strips = {work.left - screen.left, work.top - screen.top,
                                       screen.right - work.right, screen.bottom - work.bottom};
    NoticeEdge edge = neBottom;
    // The strict comparison lets the bottom win a tie: strips of 60 at the left and 60 at the
    // bottom give neBottom.
    for (int e : {neLeft, neTop, neRight})
        if (strips[e] > strips[edge]) edge = static_cast<NoticeEdge>(e);
    return edge;
}

// Only top and bottom are tested, because the offset moves a notice vertically for each edge.
bool NoticeLayout::fits(int offset) const {
    const Rect r = place(offset);
    return r.top >= work.top && r.bottom <= work.bottom;
}

Rect NoticeLayout::place(int offset) const {
    switch (edge) {
    case neLeft:
        return Rect::fromSize(work.left + startX, work.bottom - startY - height - offset, width, height);
    case neTop:
        return Rect::fromSize(work.right - width - startX, work.top + startY + offset, width, height);
    default:
        // Right and bottom share this corner. With a work area ending at 1920 by 1040 and the
        // default sizes, offset 0 gives left 1704, top 938, and offset 102 gives top 836.
        return Rect::fromSize(work.right - width - startX, work.bottom - startY - height - offset, width,
                              height);
    }
}

// The side that lies at the given edge stays fixed, and slideStep holds the same side.
Rect NoticeLayout::slideStart(NoticeEdge edge, const Rect& full) {
    Rect r = full;
    switch (edge) {
    case neLeft:
        r.right = r.left + 1;
        break;
    case neTop:
        r.bottom = r.top + 1;
        break;
    case neRight:
        r.left = r.right - 1;
        break;
    case neBottom:
        r.top = r.bottom - 1;
        break;
    }
    return r;
}

Rect NoticeLayout::slideStep(NoticeEdge edge, const Rect& full, const Rect& now, int speed, bool in) {
    const bool across = edge == neLeft || edge == neRight;
    const int fullSize = across ? full.width() : full.height();
    // For a height of 100 and speed 9, sliding in goes 1, 10, 19 and reaches 100 at the eleventh
    // step. Sliding out leaves 1 after eleven steps, and the twelfth returns the empty rectangle.
    int size = (across ? now.width() : now.height()) + (in ? speed : -speed);
    if (in && size >= fullSize) return full;
    if (!in && size <= 0) return {};
    Rect r = now;
    switch (edge) {
    case neLeft:
        r.right = r.left + size;
        break;
    case neTop:
        r.bottom = r.top + size;
        break;
    case neRight:
        r.left = r.right - size;
        break;
    case neBottom:
        r.top = r.bottom - size;
        break;
    }
    return r;
}

Color GradientLine(Color from, Color to, int i, int extent) {
    using namespace platform::gfx;
    // Keeps mulDiv from dividing by zero.
    if (extent <= 0) return from;
    const auto mix = [&](int a, int b) { return a + mulDiv(b - a, i, extent); };
    return rgb(mix(redOf(from), redOf(to)), mix(greenOf(from), greenOf(to)), mix(blueOf(from), blueOf(to)));
}

} // namespace client
