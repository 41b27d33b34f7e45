/*
 * Fixes the rules of integer rectangles given by left, top, right and bottom: which points lie
 * inside, when one is empty, and how union, intersection and shifting treat the edges.
 */
#include "platform/gfx/Geometry.h"

#include <gtest/gtest.h>

using namespace platform::gfx;

TEST(Rect, RightAndBottomEdgesAreOutside) {
    const Rect r{10, 20, 30, 40};
    EXPECT_EQ(r.width(), 20);
    EXPECT_EQ(r.height(), 20);
    struct Case {
        Point p;
        bool inside;
    } cases[] = {{{10, 20}, true}, {{29, 39}, true}, {{30, 25}, false}, {{15, 40}, false}, {{9, 25}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(r.contains(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(Rect, EmptinessUnionAndIntersection) {
    EXPECT_TRUE((Rect{5, 5, 5, 9}.isEmpty()));
    EXPECT_TRUE((Rect{5, 5, 9, 4}.isEmpty()));
    EXPECT_FALSE((Rect{5, 5, 6, 6}.isEmpty()));

    // The intersection takes the larger left and top and the smaller right and bottom: 5, 5, 10,
    // 8. The union does the reverse: 0, 0, 20, 10.
    const Rect a{0, 0, 10, 10}, b{5, 5, 20, 8}, empty{3, 3, 3, 30};
    EXPECT_EQ(a.united(b), (Rect{0, 0, 20, 10}));
    EXPECT_EQ(a.united(empty), a); // an empty rectangle adds nothing
    EXPECT_EQ(empty.united(b), b);
    EXPECT_EQ(a.intersected(b), (Rect{5, 5, 10, 8}));
    EXPECT_EQ(a.intersected(Rect{10, 0, 20, 10}), Rect{}); // touching edges share nothing
    EXPECT_EQ(Rect::fromSize(2, 3, 4, 5), (Rect{2, 3, 6, 8}));
    EXPECT_EQ(a.translated(2, -1), (Rect{2, -1, 12, 9}));
}
