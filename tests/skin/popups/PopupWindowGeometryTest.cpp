/*
 * Checks the arithmetic behind the pop-up windows with plain numbers: their size, the fit of the
 * frame, the layout of the items, the position on the screen and the scroll bands. No window, form
 * or font is involved, since text widths and item heights are simply given. `frameSkin()` and
 * `content()` build the inputs, and a default `PopupFrameSkin` stands for the look without a skin.
 * Most tests run a table of cases, each computed independently of the others, and name the failing
 * row.
 */
#include "skin/popups/PopupWindowGeometry.h"

#include <gtest/gtest.h>

namespace skin {
namespace {

// A 120 x 80 frame picture whose items take 110 x 64 of it; items 18 high
// with 12 pixels of look beside the text.
PopupFrameSkin frameSkin() {
    PopupFrameSkin skin;
    skin.skinned = true;
    skin.pictureWidth = 120;
    skin.pictureHeight = 80;
    // Leaves 10 pixels of frame across (120 - 110) and 16 down (80 - 64), the amounts that the
    // skinned sizes below add to their items.
    skin.itemsRect = {5, 6, 115, 70};
    skin.leftTop = {4, 4};
    skin.rightTop = {116, 4};
    skin.leftBottom = {4, 76};
    skin.rightBottom = {116, 76};
    skin.itemTextMargins = 12;
    skin.itemHeight = 18;
    return skin;
}

// A `maxItems` of 0 means no limit: eight such items are all shown at full height.
PopupContent content(int count, int maxItems = 0, bool merged = false) {
    PopupContent c;
    c.textWidth = 50;
    c.glyphColumn = 19;
    c.merged = merged;
    c.itemHeights.assign(count, 20);
    c.maxItems = maxItems;
    c.defaultItemHeight = 20;
    return c;
}

TEST(PopupWindowGeometry, SizeScrollsByTheLimitOrByTheWorkArea) {
    struct Case {
        const char* what;
        PopupFrameSkin skin;
        PopupContent content;
        int workAreaHeight;
        int width, height;
        bool scrolling, scrollByLimit, tall;
    };
    // A limit equal to the item count does not scroll; only more items than the limit do. The
    // skinned width is 88 for text and glyph columns, 10 of frame and 12 of item margins, 110 in
    // all. Over the limit, the skinned height counts the skin's 18 per row and not the items' own
    // 20: 90 + 16 + 20 = 126.
    const Case cases[] = {
        {"default look", {}, content(8), 728, 50 + 19 + 19 + 10, 8 * 20 + 4, false, false, false},
        {"two menus merged", {}, content(8, 0, true), 728, 98, 8 * 20 + 6, false, false, false},
        {"limit as many as the items", {}, content(8, 8), 728, 98, 164, false, false, false},
        {"over the limit", {}, content(8, 5), 728, 98, 5 * 20 + 4 + 20, true, true, false},
        {"higher than the work area", {}, content(8), 100, 98, 100, true, false, true},
        // The limit's height still too high: capped, yet not placed as a tall window.
        {"over the limit and the work area", {}, content(8, 5), 100, 98, 100, true, true, false},
        {"skinned", frameSkin(), content(3), 728, 88 + 120 - 110 + 12, 3 * 20 + 16, false, false, false},
        {"skinned over the limit uses the skin's item height", frameSkin(), content(8, 5), 728, 110,
         5 * 18 + 16 + 20, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PopupSize size = SizePopup(c.skin, c.content, c.workAreaHeight);
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
        EXPECT_EQ(size.scrolling, c.scrolling);
        EXPECT_EQ(size.scrollByLimit, c.scrollByLimit);
        // In these rows a window is tall just when the work area, and not the limit, made it
        // scroll.
        EXPECT_EQ(size.tall(), c.tall);
    }
}

TEST(PopupWindowGeometry, TheFrameFollowsTheSizeOnlyRightAndDown) {
    // The window is 30 wider and 20 higher than the picture, so right edges move by 30 (116 to
    // 146) and bottom edges by 20 (76 to 96), while left and top values stay.
    const PopupFrameFit fit = FitPopupFrame(frameSkin(), 150, 100);
    EXPECT_EQ(fit.leftTop, (Point{4, 4}));
    EXPECT_EQ(fit.rightTop, (Point{146, 4}));
    EXPECT_EQ(fit.leftBottom, (Point{4, 96}));
    EXPECT_EQ(fit.rightBottom, (Point{146, 96}));
    EXPECT_EQ(fit.itemsRect, (Rect{5, 6, 145, 90}));
    // Without a skin the items simply keep 2 pixels from each side.
    EXPECT_EQ(FitPopupFrame({}, 150, 100).itemsRect, (Rect{2, 2, 148, 98}));
}

TEST(PopupWindowGeometry, LayoutShowsWhatFitsFromTheFirstShownItem) {
    struct Case {
        const char* what;
        bool scrolling;
        int firstShown;
        std::vector<Rect> rects;
        int shownCount;
    };
    // Items 20, 20, 8 and 20 high in items 2..62.
    const std::vector<int> heights{20, 20, 8, 20};
    const Rect items{2, 2, 98, 62};
    // The first rectangle belongs to the first shown item, so scrolling to index 2 leaves two
    // rectangles. From the top, the fourth item would end at 70, past 62, and is not counted. With
    // bands the items have only 12 to 52, so the third, at 52 to 60, drops out as well.
    const Case cases[] = {
        // The item that does not fit keeps its place but is not shown.
        {"from the top", false, 0, {{2, 2, 98, 22}, {2, 22, 98, 42}, {2, 42, 98, 50}, {2, 50, 98, 70}}, 3},
        {"scrolled", false, 2, {{2, 2, 98, 10}, {2, 10, 98, 30}}, 2},
        {"between the scroll bands", true, 0, {{2, 12, 98, 32}, {2, 32, 98, 52}, {2, 52, 98, 60}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PopupItemsLayout layout = LayoutPopupItems(items, c.scrolling, heights, c.firstShown);
        EXPECT_EQ(layout.rects, c.rects);
        EXPECT_EQ(layout.shownCount, c.shownCount);
    }
    // One more item from the end would need 48 pixels, so the page cannot start at index 1.
    EXPECT_EQ(LastPageStart(items, heights), 2) << "8 + 20 fit the 40 pixels between the bands";
    // An area 28 high leaves 8 pixels between the bands, less than the last item needs, but the
    // result still has to be a valid index.
    EXPECT_EQ(LastPageStart({2, 2, 98, 30}, heights), 3) << "no room: the last item alone";
}

TEST(PopupWindowGeometry, PlacementFollowsTheRoomInTheWorkArea) {
    struct Case {
        const char* what;
        Rect anchor;
        Rect workArea;
        PopupSize size;
        bool popupUp, submenu;
        Point expected;
    };
    const Rect screen{0, 0, 1024, 728};
    const Rect low{0, 0, 1024, 200};
    const PopupSize menu{100, 164};
    // Scrolling but not by the limit, which makes it tall. At 200 pixels it would fit below its
    // anchor on this screen, so the last case shows that the flag decides and not the height.
    const PopupSize tall{100, 200, true, false};
    // An anchor with no extent is a point, such as the cursor. Upwards the window ends at the
    // anchor's top: 400 - 164 = 236. A sub-menu without room on the right ends one pixel left of
    // its item: 900 - 1 - 100 = 799. At y 61 it would reach 225 of 224, but lifted by 2 it ends at
    // 223 and fits. In the lower half its last item lines up instead: 620 + 2 - 164 = 458.
    const Case cases[] = {
        {"below", {50, 60, 50, 60}, screen, menu, false, false, {50, 60}},
        {"above in the lower half", {50, 700, 50, 700}, screen, menu, false, false, {50, 536}},
        {"at the right edge", {1000, 60, 1000, 60}, screen, menu, false, false, {924, 60}},
        {"left of the work area", {-20, 60, -20, 60}, screen, menu, false, false, {0, 60}},
        {"upper half, no room below: bottom, beside", {50, 60, 50, 60}, low, menu, false, false, {51, 36}},
        {"neither way: top, beside", {50, 100, 50, 100}, low, menu, false, false, {51, 0}},
        {"upwards", {50, 400, 90, 420}, screen, menu, true, false, {50, 236}},
        {"upwards without room above: below", {50, 100, 90, 120}, screen, menu, true, false, {50, 120}},
        {"upwards, no room either way in the upper half", {50, 60, 90, 80}, low, menu, true, false, {91, 36}},
        {"upwards in the lower half: top, beside", {50, 120, 90, 140}, low, menu, true, false, {91, 0}},
        // A sub-menu's first item lines up with its parent item (items 2 pixels in).
        {"sub-menu", {100, 60, 200, 80}, screen, menu, false, true, {201, 58}},
        {"sub-menu at the right edge", {900, 60, 1000, 80}, screen, menu, false, true, {799, 58}},
        {"sub-menu that fits only lifted by its items' offset",
         {100, 61, 200, 81},
         {0, 0, 1024, 224},
         menu,
         false,
         true,
         {201, 59}},
        {"sub-menu low in the upper half",
         {100, 300, 200, 320},
         {0, 0, 1024, 700},
         {100, 500},
         false,
         true,
         {201, 200}},
        {"sub-menu in the lower half", {100, 600, 200, 620}, screen, menu, false, true, {201, 458}},
        {"as tall as the work area", {50, 300, 90, 320}, screen, tall, false, false, {91, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The 2 is the distance of the items from the window's top, used to line up sub-menus.
        EXPECT_EQ(PlacePopup(c.anchor, c.workArea, c.size, 2, c.popupUp, c.submenu), c.expected);
    }
}

TEST(PopupWindowGeometry, ScrollBandsAndTheirMarkers) {
    const Rect items{2, 2, 98, 102};
    struct Case {
        Point p;
        bool top, bottom;
    };
    // The bands are 10 pixels high, 2 to 12 and 92 to 102. Their lower and right edges are
    // excluded, so y 12 and x 98 are already outside.
    const Case cases[] = {{{50, 2}, true, false},  {{50, 11}, true, false},  {{50, 12}, false, false},
                          {{50, 92}, false, true}, {{50, 101}, false, true}, {{50, 102}, false, false},
                          {{98, 2}, false, false}, {{1, 101}, false, false}};
    for (const Case& c : cases) {
        const PopupScrollBands bands = ScrollBandsAt(items, c.p);
        EXPECT_EQ(bands.top, c.top) << c.p.x << "," << c.p.y;
        EXPECT_EQ(bands.bottom, c.bottom) << c.p.x << "," << c.p.y;
    }
    // In 15 pixels the bands cover 0 to 10 and 5 to 15, so y 7 lies in both.
    const PopupScrollBands both = ScrollBandsAt({0, 0, 50, 15}, {10, 7});
    EXPECT_TRUE(both.top && both.bottom) << "bands of a low window overlap";

    // With `true` the markers fill the bands exactly. With `false` they stand one pixel in at the
    // sides, and the lower one is only 7 high, 94 to 101, against 10 for the upper.
    EXPECT_EQ(ScrollMarkerRects(true, items, 100, 104),
              (std::pair<Rect, Rect>{{2, 2, 98, 12}, {2, 92, 98, 102}}));
    EXPECT_EQ(ScrollMarkerRects(false, items, 100, 104),
              (std::pair<Rect, Rect>{{3, 3, 97, 13}, {3, 94, 97, 101}}));
}

} // namespace
} // namespace skin
