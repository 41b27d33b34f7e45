/*
 * Checks that colour values resolve to plain RGB, with system colours taken from a table, and that
 * font heights and point sizes convert with the right rounding and sign.
 */
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"

#include <gtest/gtest.h>

using namespace platform::gfx;

TEST(Color, ResolvesSystemColoursFromTheFixedTable) {
    struct Case {
        Color in, out;
    } cases[] = {
        {clBtnFace, rgb(212, 208, 200)},
        {clBtnShadow, rgb(128, 128, 128)},
        {clWindow, rgb(255, 255, 255)},
        {clInfoBk, rgb(255, 255, 225)},
        {clNavy, 0x800000},
        {static_cast<Color>(0x7F123456), 0x123456},
        {systemColor(200), clBlack},
    };
    for (const auto& c : cases)
        EXPECT_EQ(colorToRGB(c.in), c.out) << std::hex << c.in;
    EXPECT_EQ(redOf(rgb(1, 2, 3)), 1);
    EXPECT_EQ(blueOf(rgb(1, 2, 3)), 3);
}

TEST(Font, PointSizeRoundsLikeThePlatform) {
    // The pairs fit a ratio of 72 to 96 with the sign turned: 13 * 72 / 96 = 9.75 rounds to 10,
    // and 11 gives 8.25, so 8.
    struct Case {
        int height, points;
    } cases[] = {{-13, 10}, {-12, 9}, {-16, 12}, {-11, 8}, {13, -10}};
    for (const auto& c : cases) {
        Font f;
        f.height = c.height;
        EXPECT_EQ(f.pointSize(), c.points) << c.height;
    }
    Font f;
    f.setPointSize(9);
    EXPECT_EQ(f.height, -12);
    // Halves round away from zero: -1.5 becomes -2.
    EXPECT_EQ(mulDiv(-3, 1, 2), -2);
    EXPECT_EQ(mulDiv(3, 1, 2), 2);
}
