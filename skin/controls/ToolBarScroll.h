#pragma once

// The horizontal scrolling of a tool bar whose buttons do not fit: where
// the content ends, how far it is scrolled, and whether the two scroll
// buttons are wanted. The bar moves its children by what these answer.

namespace skin {

enum class ScrollButtons { Keep, Show, Hide };

struct ToolBarScrollMove {
    // Move every child right by this much (negative: left).
    int scrollBy = 0;
    ScrollButtons buttons = ScrollButtons::Keep;
};

struct ToolBarScroll {
    // Last content coordinate in scroll units; 0 when nothing overflows.
    int ScrollContentEnd = 0;
    // Offset of the content in pixels, >= 0.
    int ScrollPos = 0;
    // Client width recorded with the last overflow.
    int ScrollViewWidth = 0;
    int LastScrollPos = 0;
    // How much the last bounds change widened the bar.
    int WidthGrowth = 0;
    bool ButtonsVisible = false;

    // After the bar's place or size changed: `contentRight` is the largest
    // right edge of the visible children (0 without any), `clientWidth`
    // the width between the scroll buttons.
    ToolBarScrollMove Recalculate(int contentRight, int clientWidth);
    // One step towards the right (or the left) by `step` pixels (> 0).
    // The children move by scrollBy; 0 means the end is reached and the
    // held button's timer should stop.
    int Step(bool right, int step);
    // A bounds change from `oldWidth` to `newWidth` records the widening.
    void NoteResize(int oldWidth, int newWidth);
};

} // namespace skin
