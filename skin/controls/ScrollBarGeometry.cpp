/*
 * Turns a range and a bar size into rectangles, and a dragged thumb back into a position.
 * LayoutScrollBar places the buttons and track first, then sizes the thumb from the track's length
 * and places its centre between ThumbCenterMin and ThumbCenterMax. DraggedPosition takes that
 * layout and reverses the step, so both must use the same scrolling span. Horizontal and vertical
 * bars share the thumb arithmetic by reading rectangles along and across the bar.
 */
#include "ScrollBarGeometry.h"

#include <algorithm>
#include <cmath>

namespace skin {

namespace {

constexpr int kButtonSize = 17;
constexpr int kMinThumb = 16;

// To the nearest integer, halves to even (the default rounding mode).
int roundEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// A rectangle read along the bar (start, end) and across it.
struct Along {
    bool horizontal;
    int start(const Rect& r) const { return horizontal ? r.left : r.top; }
    int end(const Rect& r) const { return horizontal ? r.right : r.bottom; }
    int acrossStart(const Rect& r) const { return horizontal ? r.top : r.left; }
    int acrossEnd(const Rect& r) const { return horizontal ? r.bottom : r.right; }
    int length(const Rect& r) const { return end(r) - start(r); }
    int breadth(const Rect& r) const { return acrossEnd(r) - acrossStart(r); }
    Rect make(int from, int to, int across0, int across1) const {
        return horizontal ? Rect{from, across0, to, across1} : Rect{across0, from, across1, to};
    }
};

// On a horizontal bar 200 wide without marker space the decrease button runs from 1 to 17, the
// track from 17 to 183 and the increase button from 183 to 199. BothMarkerWidth shortens that
// whole row from the right.
void placeButtonsUnskinned(const ScrollBarShape& shape, ScrollBarLayout& layout) {
    const int W = shape.Width, H = shape.Height;
    if (shape.Kind == sbHorizontal) {
        const int w = W - shape.BothMarkerWidth;
        layout.Parts[kDecreasePart] = {1, 1, kButtonSize, H - 1};
        layout.Parts[kIncreasePart] = {w - kButtonSize, 1, w - 1, H - 1};
        layout.TrackRect = {kButtonSize, 1, w - kButtonSize, H - 1};
    } else {
        layout.Parts[kDecreasePart] = {1, 1, W - 1, kButtonSize};
        layout.Parts[kIncreasePart] = {1, H - kButtonSize, W - 1, H - 1};
        layout.TrackRect = {1, kButtonSize, W - 1, H - kButtonSize};
    }
}

void placeButtonsSkinned(const ScrollBarShape& shape, const ScrollBarSkinRects& skin,
                         ScrollBarLayout& layout) {
    // The size difference goes to the track, and a button beyond the far corner moves by it. With
    // a picture 100 wide, a bar of 160 and the right corner at 80, a button at 85 moves to 145
    // while one at 5 stays.
    const int dW = shape.Width - skin.SkinPictureRect.width();
    const int dH = shape.Height - skin.SkinPictureRect.height();
    Rect track = skin.SkinTrackArea;
    Rect up = skin.SkinUpButtonRect, down = skin.SkinDownButtonRect;
    if (shape.Kind == sbHorizontal) {
        track.right += dW;
        if (up.left > skin.CornerRightTop.x) up = up.translated(dW, 0);
        if (down.left > skin.CornerRightTop.x) down = down.translated(dW, 0);
    } else {
        track.bottom += dH;
        if (up.top > skin.CornerLeftBottom.y) up = up.translated(0, dH);
        if (down.top > skin.CornerLeftBottom.y) down = down.translated(0, dH);
    }
    layout.TrackRect = track;
    layout.Parts[kIncreasePart] = up;
    layout.Parts[kDecreasePart] = down;
}

} // namespace

int ScrollRange::Last() const {
    // Positions name the first item of the page, and Max is included: with Max 100 and a page of
    // 10 the last position is 91, showing 91 to 100.
    return PageSize != 0 ? Max - PageSize + 1 : Max;
}

int ScrollRange::Clamp(int V) const {
    return V < Min ? Min : std::min(V, Last());
}

void ScrollRange::SetMax(int V) {
    // Stored first because Last() reads it. With Min 0, a page of 10 and position 91, a new Max of
    // 50 moves the position to 41; a page of 60 would make Last() -9, so Min is used.
    Max = V;
    if (PageSize != 0) {
        if (Position > Last()) Position = std::max(Min, Last());
    } else if (Position > V) {
        Position = V;
    }
}

void ScrollRange::SetMin(int V) {
    Min = V;
    if (Position < V) Position = V;
}

bool ScrollRange::AcceptsPageSize(int V) const {
    // With range 0 to 100 and position 91 the largest page accepted is 10, as 101 >= 10 + 91. The
    // item count is formed in long long because it can exceed an int.
    return static_cast<long long>(Max) - Min + 1 >= static_cast<long long>(V) + (Position - Min);
}

ScrollBarLayout LayoutScrollBar(const ScrollBarShape& shape, const ScrollRange& range,
                                const ScrollBarSkinRects& skin) {
    ScrollBarLayout layout;
    const Along at{shape.Kind == sbHorizontal};
    if (skin.skinned)
        placeButtonsSkinned(shape, skin, layout);
    else
        placeButtonsUnskinned(shape, layout);

    const Rect& track = layout.TrackRect;
    const int L = at.length(track);
    const int minThumb = skin.skinned ? at.length(skin.SkinThumbRect) : kMinThumb;
    int T = minThumb;
    double fraction = 0;
    if (range.PageSize != 0) {
        const long long all = static_cast<long long>(range.Max) - range.Min + 1;
        // The thumb takes the page's share of the track: 166 pixels, page 10 and 101 items give
        // 16.4, rounded to 16. An empty range would otherwise divide by zero.
        T = all == 0 ? 0 : roundEven(static_cast<double>(L) * range.PageSize / static_cast<double>(all));
        T = std::max(T, minThumb);
        const long long span = static_cast<long long>(range.Max) - range.PageSize + 1 - range.Min;
        // When the page covers the whole range nothing can scroll; a horizontal thumb then rests
        // at the end and a vertical one at the start.
        fraction = span > 0 ? static_cast<double>(range.Position - range.Min) / static_cast<double>(span)
                            : (shape.Kind == sbHorizontal ? 1.0 : 0.0);
    } else if (range.Max != range.Min) {
        fraction =
            static_cast<double>(range.Position - range.Min) / (static_cast<double>(range.Max) - range.Min);
    }
    // However short the track, the thumb stays inside it.
    T = std::min(T, std::max(L, 0));

    // The centre keeps half a thumb away from each track end. For a track from 17 to 183 and a
    // thumb of 16 it runs from 25 to 175, so at the last position the thumb covers 167 to 183.
    layout.ThumbCenterMin = at.start(track) + T / 2;
    layout.ThumbCenterMax = at.end(track) - T / 2;
    layout.ThumbOffset = roundEven((layout.ThumbCenterMax - layout.ThumbCenterMin) * fraction);
    const int centre = layout.ThumbCenterMin + layout.ThumbOffset;
    int across0 = at.acrossStart(track), across1 = at.acrossEnd(track);
    // A skinned thumb keeps its picture's breadth and is centred across the track; an unskinned
    // one fills the track's breadth.
    if (skin.skinned) {
        const int breadth = at.breadth(skin.SkinThumbRect);
        across0 = at.acrossStart(track) + at.breadth(track) / 2 - breadth / 2;
        across1 = across0 + breadth;
    }
    layout.Parts[kThumbPart] = at.make(centre - T / 2, centre + T / 2, across0, across1);
    return layout;
}

int DraggedPosition(const ScrollBarLayout& layout, const ScrollRange& range, int moved, int startOffset) {
    const int span = layout.ThumbCenterMax - layout.ThumbCenterMin;
    // Without room to move the result is Min. The clamp holds a drag beyond the track's ends at
    // the first or last position.
    const double R = span <= 0 ? 0.0 : std::clamp(static_cast<double>(moved + startOffset) / span, 0.0, 1.0);
    // Equals Last() - Min, so a ratio of 1 gives exactly the last position. For range 0 to 100
    // with page 10 it is 91, and a drag halfway gives 45.5, rounded to 46.
    const long long S = range.PageSize != 0
                            ? static_cast<long long>(range.Max) - range.Min - range.PageSize + 1
                            : static_cast<long long>(range.Max) - range.Min;
    return static_cast<int>(range.Min + roundEven(static_cast<double>(S) * R));
}

} // namespace skin
