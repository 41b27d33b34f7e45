/*
 * Checks the plain arithmetic of a scroll bar: LayoutScrollBar turns a shape, a range and optional
 * skin rectangles into track, thumb and button rectangles, and DraggedPosition maps a thumb
 * movement back to a position. The limits of a range, such as the last position Max - Page + 1,
 * are tested on ScrollRange itself. No window takes part, so the expected values are pixel numbers
 * that can be worked out by hand.
 */
#include "skin/controls/ScrollBarGeometry.h"

#include <gtest/gtest.h>

namespace skin {
namespace {

ScrollRange range(int min, int max, int position, int page) {
    return {min, max, position, page};
}

TEST(ScrollBarGeometry, UnskinnedHorizontalBarWithoutPage) {
    // The track runs from 17 to 183, which is 166 pixels. A 16-pixel thumb has its centre between
    // 25 and 175, and position 50 of 100 puts it 75 along that 150-pixel way: 17 + 75 = 92.
    const ScrollBarLayout l = LayoutScrollBar({sbHorizontal, 200, 19, 0}, range(0, 100, 50, 0), {});
    EXPECT_EQ(l.TrackRect, (Rect{17, 1, 183, 18}));
    EXPECT_EQ(l.ThumbCenterMin, 25);
    EXPECT_EQ(l.ThumbCenterMax, 175);
    EXPECT_EQ(l.ThumbOffset, 75);
    EXPECT_EQ(l.Parts[kThumbPart], (Rect{92, 1, 108, 18}));
    EXPECT_EQ(l.Parts[kDecreasePart], (Rect{1, 1, 17, 18}));
    EXPECT_EQ(l.Parts[kIncreasePart], (Rect{183, 1, 199, 18}));
}

TEST(ScrollBarGeometry, ThumbLengthAndPlace) {
    struct Case {
        const char* what;
        ScrollBarShape shape;
        ScrollRange range;
        Rect thumb;
    };
    // With a page, the thumb takes the page's share of the track: 50 of 100 values on 166 pixels
    // gives 83, placed as two halves of 41, so 101 to 183 at the last position. A corner of 19
    // moves the track's end from 183 to 164.
    const Case cases[] = {
        // round(166 * 10 / 110) = 15, raised to the minimum of 16.
        {"short page", {sbHorizontal, 200, 19, 0}, range(0, 109, 0, 10), {17, 1, 33, 18}},
        {"half page", {sbHorizontal, 200, 19, 0}, range(0, 99, 50, 50), {101, 1, 183, 18}},
        {"page over the range, horizontal", {sbHorizontal, 200, 19, 0}, range(0, 5, 0, 10), {17, 1, 183, 18}},
        {"page over the range, vertical", {sbVertical, 19, 200, 0}, range(0, 5, 0, 10), {1, 17, 18, 183}},
        {"max equals min", {sbHorizontal, 200, 19, 0}, range(3, 3, 3, 0), {17, 1, 33, 18}},
        {"corner kept free", {sbHorizontal, 200, 19, 19}, range(0, 100, 100, 0), {148, 1, 164, 18}},
        {"vertical at the end", {sbVertical, 19, 100, 0}, range(0, 10, 10, 0), {1, 67, 18, 83}},
        // A track shorter than the smallest thumb holds the thumb whole.
        {"short track", {sbHorizontal, 44, 19, 0}, range(0, 100, 0, 20), {17, 1, 27, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScrollBarLayout l = LayoutScrollBar(c.shape, c.range, {});
        EXPECT_EQ(l.Parts[kThumbPart], c.thumb);
        EXPECT_GE(l.Parts[kThumbPart].left, l.TrackRect.left);
        EXPECT_LE(l.Parts[kThumbPart].right, l.TrackRect.right);
    }
}

TEST(ScrollBarGeometry, SkinnedLayoutMovesTheFarPartsWithTheSize) {
    ScrollBarSkinRects skin;
    skin.skinned = true;
    skin.SkinPictureRect = {0, 0, 60, 17};
    skin.SkinTrackArea = {17, 0, 43, 17};
    skin.SkinDownButtonRect = {0, 0, 17, 17};
    skin.SkinUpButtonRect = {43, 0, 60, 17};
    skin.SkinThumbRect = {0, 37, 30, 48};
    skin.CornerRightTop = {42, 0};
    // The bar is 100 longer than the 60-pixel picture, so what is tied to the right end moves by
    // 100: the button from 43 to 143, and the track's end likewise. The thumb keeps its 30-pixel
    // length.
    const ScrollBarLayout l = LayoutScrollBar({sbHorizontal, 160, 17, 0}, range(0, 100, 100, 0), skin);
    EXPECT_EQ(l.TrackRect, (Rect{17, 0, 143, 17}));
    EXPECT_EQ(l.Parts[kDecreasePart], (Rect{0, 0, 17, 17}));
    EXPECT_EQ(l.Parts[kIncreasePart], (Rect{143, 0, 160, 17}));
    // The thumb's breadth is the skin's, centred across the track: 17 / 2 - 11 / 2 = 3.
    EXPECT_EQ(l.Parts[kThumbPart], (Rect{113, 3, 143, 14}));
}

TEST(ScrollBarGeometry, DraggingMapsTheThumbCentreOntoTheRange) {
    const ScrollRange r = range(0, 100, 0, 0);
    const ScrollBarLayout l = LayoutScrollBar({sbHorizontal, 200, 19, 0}, r, {});
    struct Case {
        int moved, startOffset, position;
    };
    // The centre travels 150 pixels for 100 values, so 3 pixels give 2 and 75 give 50. Movements
    // past either end stop at the ends of the range.
    const Case cases[] = {{0, 0, 0}, {75, 0, 50}, {150, 0, 100}, {500, 0, 100}, {-20, 10, 0}, {3, 0, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(DraggedPosition(l, r, c.moved, c.startOffset), c.position)
            << c.moved << " " << c.startOffset;

    const ScrollRange paged = range(10, 109, 10, 20);
    const ScrollBarLayout lp = LayoutScrollBar({sbHorizontal, 200, 19, 0}, paged, {});
    // The full way leads to 109 - 20 + 1 = 90 and not to Max, as the page fills the rest.
    EXPECT_EQ(DraggedPosition(lp, paged, lp.ThumbCenterMax - lp.ThumbCenterMin, 0), paged.Last());
    // A thumb as long as the track maps every place to Min.
    const ScrollRange whole = range(5, 9, 5, 50);
    const ScrollBarLayout lw = LayoutScrollBar({sbHorizontal, 200, 19, 0}, whole, {});
    EXPECT_EQ(DraggedPosition(lw, whole, 40, 0), 5);
}

TEST(ScrollRange, ClampsStayWithinMinAndTheLastPosition) {
    ScrollRange r = range(0, 109, 0, 10);
    EXPECT_EQ(r.Clamp(500), 100);
    EXPECT_EQ(r.Clamp(-3), 0);
    // The page covers the whole range: the last position lies below Min.
    EXPECT_EQ(range(0, 5, 0, 10).Clamp(3), -4);

    // A new Max with a page keeps the position within Min .. Max - PageSize + 1.
    ScrollRange offset = range(50, 150, 140, 10);
    offset.SetMax(120);
    EXPECT_EQ(offset.Position, 111);
    ScrollRange shrunk = range(50, 150, 140, 10);
    // 55 - 10 + 1 = 46 lies below Min, so Min wins here, unlike in Clamp above.
    shrunk.SetMax(55);
    EXPECT_EQ(shrunk.Position, 50);
    ScrollRange noPage = range(0, 100, 80, 0);
    noPage.SetMax(60);
    EXPECT_EQ(noPage.Position, 60);

    // The page counts the position from Min.
    EXPECT_TRUE(range(100, 199, 150, 0).AcceptsPageSize(50));
    // From 150 to 199 there are 50 values, so a page of 51 would run past Max.
    EXPECT_FALSE(range(100, 199, 150, 0).AcceptsPageSize(51));
}

} // namespace
} // namespace skin
