/*
 * Computes scroll offsets as plain numbers and leaves moving the children to the caller.
 * Recalculate settles the state after a layout change and records LastScrollPos, and Step then
 * measures its move from that value.
 */
#include "ToolBarScroll.h"

#include <algorithm>

namespace skin {

ToolBarScrollMove ToolBarScroll::Recalculate(int contentRight, int clientWidth) {
    ToolBarScrollMove move;
    const int a = contentRight, cw = clientWidth, p = ScrollPos;
    // Children already stand shifted left by p, so a + p is the unscrolled end. Content of 500 in
    // a width of 300 gives end 499 and a furthest position of 200.
    if (a != 0 && a + p > cw) {
        if (!ButtonsVisible) {
            ButtonsVisible = true;
            move.buttons = ScrollButtons::Show;
        }
        const int oldEnd = ScrollContentEnd;
        ScrollContentEnd = p + a - 1;
        ScrollViewWidth = cw;
        if (p > 0 && a < cw && WidthGrowth > 0) {
            // The bar grew: bring back as much of the hidden start as it gained.
            WidthGrowth = std::min(WidthGrowth, p);
            // At position 200, widening from 300 to 350 moves the children 50 right, to position
            // 150.
            ScrollPos = p - WidthGrowth;
            move.scrollBy = WidthGrowth;
        } else if (WidthGrowth == 0 && ScrollContentEnd < oldEnd && p > 0 && a < cw) {
            // The content shrank: its end meets the client's right edge again.
            ScrollPos = p + a - cw;
            move.scrollBy = cw - a;
        } else {
            WidthGrowth = 0;
        }
        LastScrollPos = ScrollPos;
        return move;
    }
    if (a != 0) {
        move.scrollBy = p > 0 ? p : 0;
        WidthGrowth = ScrollContentEnd = ScrollPos = ScrollViewWidth = 0;
    }
    if (ButtonsVisible) {
        ButtonsVisible = false;
        move.buttons = ScrollButtons::Hide;
    }
    return move;
}

int ToolBarScroll::Step(bool right, int step) {
    if (right)
        ScrollPos = std::min(ScrollPos + step, ScrollContentEnd - ScrollViewWidth + 1);
    else
        ScrollPos = std::max(ScrollPos - step, 0);
    // Stepping right gives a negative result, which moves the children left.
    return LastScrollPos - ScrollPos;
}

void ToolBarScroll::NoteResize(int oldWidth, int newWidth) {
    WidthGrowth = oldWidth != 0 && newWidth > oldWidth ? newWidth - oldWidth : 0;
}

} // namespace skin
