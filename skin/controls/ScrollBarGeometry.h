#pragma once

// The arithmetic of a scroll bar apart from its window: where position,
// range and page may lie, where the buttons, track and thumb are at a size,
// and which position a thumb dragged to a place stands for.

#include "platform/gfx/Geometry.h"

#include <array>

namespace skin {

using platform::gfx::Point;
using platform::gfx::Rect;

enum TScrollBarKind { sbHorizontal, sbVertical };

// Min, Max, Position and PageSize; PageSize 0 is no page.
struct ScrollRange {
    int Min = 0;
    int Max = 100;
    int Position = 0;
    int PageSize = 0;

    // The last position: Max - PageSize + 1 with a page, else Max.
    int Last() const;
    // V put in range: Min below Min, else at most Last() (which lies below
    // Min when the page covers the whole range).
    int Clamp(int V) const;
    // New Max: the position stays within Min .. the new Last().
    void SetMax(int V);
    void SetMin(int V);
    // Refused while the page would reach past Max from Position.
    bool AcceptsPageSize(int V) const;
};

// What the layout needs of a skin description; empty without a skin.
struct ScrollBarSkinRects {
    bool skinned = false;
    Rect SkinPictureRect, SkinTrackArea, SkinUpButtonRect, SkinDownButtonRect, SkinThumbRect;
    Point CornerRightTop, CornerLeftBottom;
};

enum : int { kThumbPart = 0, kIncreasePart = 1, kDecreasePart = 2 };

struct ScrollBarLayout {
    Rect TrackRect;
    // kThumbPart, kIncreasePart (right or bottom), kDecreasePart.
    std::array<Rect, 3> Parts;
    int ThumbCenterMin = 0, ThumbCenterMax = 0, ThumbOffset = 0;
};

struct ScrollBarShape {
    TScrollBarKind Kind = sbHorizontal;
    int Width = 0, Height = 0;
    // Width kept free at the right end of an unskinned horizontal bar.
    int BothMarkerWidth = 0;
};

ScrollBarLayout LayoutScrollBar(const ScrollBarShape& shape, const ScrollRange& range,
                                const ScrollBarSkinRects& skin);

// The position for a thumb dragged `moved` pixels along the bar from where
// its centre was `startOffset` past ThumbCenterMin.
int DraggedPosition(const ScrollBarLayout& layout, const ScrollRange& range, int moved, int startOffset);

} // namespace skin
