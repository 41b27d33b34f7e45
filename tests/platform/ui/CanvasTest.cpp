// Drawing on a bitmap through the canvas, with the platform's conventions:
// right and bottom edges outside, lines without their last point.

#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Form.h"

using namespace platform::ui;
namespace gfx = platform::gfx;

TEST(CanvasTest, FillsFramesAndLinesLeaveOutTheRightAndBottomEdges) {
    // These plain tests have no fixture that sets up the application, so each one asks for it
    // before it draws.
    platform::ui::testing::testApplication();
    gfx::Bitmap image(10, 10);
    image.fill(gfx::clWhite);
    {
        Canvas canvas(image);
        // Covers columns and rows 1 to 3, so (3,3) is the last red pixel and (4,4) stays white.
        canvas.fillRect({1, 1, 4, 4}, gfx::clRed);
        // The frame is one pixel thick and runs along columns and rows 5 and 8. So (8,8) is blue,
        // while (7,7) lies inside it and (9,9) outside.
        canvas.frameRect({5, 5, 9, 9}, gfx::clBlue);
        canvas.line({0, 9}, {5, 9}, gfx::clLime);
        // The diagonal sets (6,0), (7,1) and (8,2) and stops before its end point (9,3).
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
        // From here on coordinates count from (2,2) on the image. The fill below would cover 2 to
        // 5 both ways, but the excluded square takes out 2 and 3, so (2,2) stays white and (5,5)
        // is painted.
        canvas.translate(2, 2);
        canvas.excludeClipRect({0, 0, 2, 2}); // (2,2)-(4,4) on the image
        canvas.fillRect({0, 0, 4, 4}, gfx::clBtnFace);
        // Brings back both the origin and the clipping. With the origin still moved, the next
        // rectangle would start at (10,10), outside the image, and (9,9) would stay white.
        canvas.restore();
        canvas.fillRect({8, 8, 10, 10}, gfx::clNavy);
    }
    EXPECT_EQ(image.pixel(2, 2), gfx::clWhite);
    // clBtnFace names a system colour, while a pixel holds the colour it stands for, so it has to
    // be resolved before the comparison.
    EXPECT_EQ(image.pixel(5, 5), gfx::colorToRGB(gfx::clBtnFace)) << "system colours from the fixed table";
    EXPECT_EQ(image.pixel(9, 9), gfx::clNavy);
}

namespace {

gfx::Bitmap whiteImage(int w, int h) {
    gfx::Bitmap image(w, h);
    image.fill(gfx::clWhite);
    return image;
}

} // namespace

TEST(CanvasShapesTest, TheFocusFrameDotsEveryOtherPixelAndGoesAwayWhenDrawnAgain) {
    platform::ui::testing::testApplication();
    gfx::Bitmap image = whiteImage(10, 10);
    Canvas canvas(image);
    // The frame runs over columns 1 to 6 and rows 1 to 5. In the pixels checked here, those with
    // an even sum of x and y are black, such as (1,1), (6,2) and (3,5), and those with an odd sum
    // stay white, such as (2,1) and (6,3).
    canvas.drawFocusRect({1, 1, 7, 6});
    EXPECT_EQ(image.pixel(1, 1), gfx::clBlack);
    EXPECT_EQ(image.pixel(2, 1), gfx::clWhite);
    EXPECT_EQ(image.pixel(6, 2), gfx::clBlack) << "right edge";
    EXPECT_EQ(image.pixel(6, 3), gfx::clWhite);
    EXPECT_EQ(image.pixel(3, 5), gfx::clBlack) << "bottom edge";
    EXPECT_EQ(image.pixel(3, 3), gfx::clWhite) << "inside";
    EXPECT_EQ(image.pixel(7, 1), gfx::clWhite) << "right edge left out";
    // Drawing the very same rectangle again turns the same dots back. Another rectangle would
    // leave dots of the first one behind.
    canvas.drawFocusRect({1, 1, 7, 6});
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(image.pixel(x, y), gfx::clWhite) << x << "," << y;
}

TEST(CanvasShapesTest, AnInvertingPenRestoresWhatItCrossesTwice) {
    platform::ui::testing::testApplication();
    gfx::Bitmap image = whiteImage(10, 10);
    Canvas canvas(image);
    canvas.fillRect({0, 0, 5, 10}, gfx::clRed);
    canvas.setPenMode(PenMode::Invert);
    // The pen inverts what is there and ignores its own colour: red (255,0,0) becomes (0,255,255)
    // and white becomes black. The end point 10 is left out, so the line covers the full width, 0
    // to 9.
    canvas.line({0, 4}, {10, 4}, gfx::clBlue);
    EXPECT_EQ(image.pixel(1, 4), gfx::rgb(0, 255, 255)) << "red inverted, whatever the pen colour";
    EXPECT_EQ(image.pixel(7, 4), gfx::clBlack);
    canvas.line({0, 4}, {10, 4}, gfx::clBlue);
    EXPECT_EQ(image.pixel(1, 4), gfx::clRed);
    EXPECT_EQ(image.pixel(7, 4), gfx::clWhite);
}

TEST(CanvasShapesTest, RoundedRectanglesAndPolygonsAreFilledInsideTheirOutline) {
    platform::ui::testing::testApplication();
    gfx::Bitmap image = whiteImage(30, 30);
    Canvas canvas(image);
    // The fill colour comes before the outline colour: (10,10) inside is lime and (10,0) on the
    // top edge is blue. The rounding leaves the corner pixel (0,0) untouched.
    canvas.roundRect({0, 0, 20, 20}, 10, 10, gfx::clLime, gfx::clBlue);
    EXPECT_EQ(image.pixel(0, 0), gfx::clWhite) << "the corner is cut";
    EXPECT_EQ(image.pixel(10, 0), gfx::clBlue);
    EXPECT_EQ(image.pixel(10, 10), gfx::clLime);
    EXPECT_EQ(image.pixel(20, 10), gfx::clWhite) << "right edge outside";
    // A triangle with its right angle at (22,2) and its long side where x + y is 31. So (23,4),
    // with a sum of 27, is inside, (28,8), with 36, is outside, and (25,2) lies on the top edge.
    canvas.polygon({{22, 2}, {29, 2}, {22, 9}}, gfx::clRed, gfx::clNavy);
    EXPECT_EQ(image.pixel(23, 4), gfx::clRed);
    EXPECT_EQ(image.pixel(28, 8), gfx::clWhite);
    EXPECT_EQ(image.pixel(25, 2), gfx::clNavy);
}

TEST(CanvasShapesTest, TurnedTextRunsUpwardsFromItsOrigin) {
    platform::ui::testing::testApplication();
    gfx::Bitmap image = whiteImage(40, 120);
    Canvas canvas(image);
    gfx::Font font;
    font.color = gfx::clBlack;
    canvas.textOutTurned({5, 110}, "WWWWWW", font);
    // The starting values lie outside the image. If nothing were drawn, bottom minus top would be
    // -121 and the height check would fail.
    int top = 120, bottom = -1, right = -1;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 40; ++x)
            if (image.pixel(x, y) != gfx::clWhite) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                right = std::max(right, x);
            }
    // The origin is the lower end of the text: nothing may reach below row 110. The width is
    // measured from the origin's column 5.
    EXPECT_LE(bottom, 110);
    EXPECT_GT(bottom - top, 30) << "taller than wide";
    EXPECT_LT(right - 5, 30);
}

TEST(WindowImageTest, AGrabShowsTheFormWithItsChildren) {
    platform::ui::testing::testApplication();
    Form form(nullptr);
    form.setBounds(10, 10, 60, 40);
    form.setColor(gfx::clWhite);
    // Declared after the form, so it is destroyed first and has left its owner before the form
    // frees what it owns.
    WinControl child(&form);
    child.setParent(&form);
    // The child fills the right half, columns 30 to 59, so (45,20) shows its red and (5,5) the
    // form's own white.
    child.setBounds(30, 0, 30, 40);
    child.setColor(gfx::clRed);
    form.show();
    gfx::Bitmap shot = form.grabImage();
    ASSERT_EQ(shot.width(), 60);
    ASSERT_EQ(shot.height(), 40);
    EXPECT_EQ(shot.pixel(5, 5), gfx::clWhite);
    EXPECT_EQ(shot.pixel(45, 20), gfx::clRed);
    form.hide();
}
