/*
 * Checks the rectangle helpers with small literal coordinates, where each expected value can be
 * worked out by hand. The cases sit on the edges, because that is where the helpers differ from
 * one another in what they count as inside.
 */
#include "skin/draw/SkinRects.h"

#include <gtest/gtest.h>

using skin::Point;
using skin::Rect;

TEST(SkinRects, PointAndRectangleTests) {
    Rect outer{10, 10, 20, 20};
    // A point on the right or bottom edge still counts as inside, while x = 21 is one past it.
    EXPECT_TRUE(skin::PointInsideRect(outer, {20, 20}));
    EXPECT_FALSE(skin::PointInsideRect(outer, {21, 15}));
    // The bottom-right corner lies on the outer right and bottom edges.
    EXPECT_FALSE(skin::RectInsideRect(outer, outer));
    EXPECT_TRUE(skin::RectInsideRect({10, 10, 19, 19}, outer));
    EXPECT_FALSE(skin::RectInsideRect({9, 10, 15, 15}, outer));
    // One zero coordinate is enough to make a point null; both need not be zero.
    EXPECT_TRUE(skin::IsNullPoint({0, 5}));
    EXPECT_TRUE(skin::IsNullPoint({5, 0}));
    EXPECT_FALSE(skin::IsNullPoint({-1, 1}));
    EXPECT_TRUE(skin::IsEmptyRect({5, 5, 5, 9}));
    EXPECT_TRUE(skin::IsEmptyRect({5, 5, 9, 4}));
    EXPECT_FALSE(skin::IsEmptyRect({5, 5, 6, 6}));
}

TEST(SkinRects, CenterRectInRoundsHalvesTowardZero) {
    Rect r{0, 0, 5, 4};
    // Spare width is 10 - 5 = 5, halved to 2, so left is 12; spare height is 5 - 4 = 1, halved to
    // 0, so top stays 10. The size is kept, and the argument itself is moved as well as returned.
    EXPECT_EQ(skin::CenterRectIn(r, {10, 10, 20, 15}), (Rect{12, 10, 17, 14}));
    EXPECT_EQ(r, (Rect{12, 10, 17, 14}));
    Rect big{0, 0, 7, 7};
    // (4 - 7) div 2 is -1, not -2.
    EXPECT_EQ(skin::CenterRectIn(big, {0, 0, 4, 4}), (Rect{-1, -1, 6, 6}));
    Rect cleared{1, 2, 3, 4};
    skin::ClearRect(cleared);
    EXPECT_TRUE(skin::RectsEqual(cleared, Rect{}));
    EXPECT_EQ(skin::MaxOfTwo(-3, -7), -3);
}
