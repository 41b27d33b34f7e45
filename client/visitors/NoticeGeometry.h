#pragma once

// Where notices stand and how they slide: beside the screen edge that the
// desktop's panels take, stacked away from it.

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"

namespace client {

using platform::gfx::Rect;

enum NoticeEdge : int { neLeft = 0, neTop = 1, neRight = 2, neBottom = 3 };

// The edge whose strip the work area leaves out (the widest one); the
// bottom when the work area is the whole screen.
NoticeEdge PanelEdge(const Rect& screen, const Rect& work);

struct NoticeLayout {
    NoticeEdge edge = neBottom;
    Rect work;
    int width = 200, height = 100;
    int startX = 16, startY = 2;

    // Whether a notice `offset` pixels away from the first one stays inside the work area.
    bool fits(int offset) const;
    // The notice's whole rectangle.
    Rect place(int offset) const;
    // One pixel thick, on the side away from the edge, where sliding in starts.
    static Rect slideStart(NoticeEdge edge, const Rect& full);
    // The next step of sliding in (`in`) or out by `speed` pixels. In: the full
    // rectangle once a step reaches it. Out: empty once nothing would be left.
    static Rect slideStep(NoticeEdge edge, const Rect& full, const Rect& now, int speed, bool in);
};

// Line `i` of a gradient from `from` (line 0) to `to` (line `extent`), plain colours.
platform::gfx::Color GradientLine(platform::gfx::Color from, platform::gfx::Color to, int i, int extent);

} // namespace client
