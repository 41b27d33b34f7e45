// Drawing on a bitmap through the canvas, with the platform's conventions:
// right and bottom edges outside, lines without their last point.

#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/Canvas.h"

using namespace platform::ui;
namespace gfx = platform::gfx;

TEST(CanvasTest, FillsFramesAndLinesLeaveOutTheRightAndBottomEdges) {
    platform::ui::testing::testApplication();
    gfx::Bitmap image(10, 10);
    image.fill(gfx::clWhite);
    {
        Canvas canvas(image);
        canvas.fillRect({1, 1, 4, 4}, gfx::clRed);
        canvas.frameRect({5, 5, 9, 9}, gfx::clBlue);
        canvas.line({0, 9}, {5, 9}, gfx::clLime);
        canvas.line({6, 0}, {9, 3}, gfx::clNavy);
    }
    EXPECT_EQ(image.pixel(1, 1), gfx::clRed);
    EXPECT_EQ(image.pixel(3, 3), gfx::clRed);
    EXPECT_EQ(image.pixel(4, 4), gfx::clWhite);
    EXPECT_EQ(image.pixel(5, 5), gfx::clBlue);
    EXPECT_EQ(image.pixel(8, 8), gfx::clBlue);
    EXPECT_EQ(image.pixel(7, 7), gfx::clWhite) << "inside the frame";
    EXPECT_EQ(image.pixel(9, 9), gfx::clWhite);
    EXPECT_EQ(image.pixel(0, 9), gfx::clLime) << "the line's first point";
    EXPECT_EQ(image.pixel(4, 9), gfx::clLime);
    EXPECT_EQ(image.pixel(5, 9), gfx::clWhite) << "the line's last point";
    EXPECT_EQ(image.pixel(6, 0), gfx::clNavy);
    EXPECT_EQ(image.pixel(8, 2), gfx::clNavy);
    EXPECT_EQ(image.pixel(9, 3), gfx::clWhite);
}

TEST(CanvasTest, ClippingAndTheOriginNestWithSaveAndRestore) {
    platform::ui::testing::testApplication();
    gfx::Bitmap image(10, 10);
    image.fill(gfx::clWhite);
    {
        Canvas canvas(image);
        canvas.save();
        canvas.translate(2, 2);
        canvas.excludeClipRect({0, 0, 2, 2}); // (2,2)-(4,4) on the image
        canvas.fillRect({0, 0, 4, 4}, gfx::clBtnFace);
        canvas.restore();
        canvas.fillRect({8, 8, 10, 10}, gfx::clNavy);
    }
    EXPECT_EQ(image.pixel(2, 2), gfx::clWhite);
    EXPECT_EQ(image.pixel(5, 5), gfx::colorToRGB(gfx::clBtnFace)) << "system colours from the fixed table";
    EXPECT_EQ(image.pixel(9, 9), gfx::clNavy);
}
