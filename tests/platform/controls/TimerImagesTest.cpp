/*
 * Drives a timer with a clock that is advanced by hand, so its ticks are checked to the exact step
 * without waiting, and checks image lists by drawing them on tiny bitmaps and reading single
 * pixels back. The timer's handler disables the timer, so each further tick needs it enabled
 * again.
 */
#include "ControlsTest.h"

#include "platform/controls/ImageList.h"
#include "platform/controls/Timer.h"
#include "platform/ui/Canvas.h"

#include <vector>

using namespace platform::ui;
using namespace platform::controls;
using namespace platform::ui::testing;
namespace gfx = platform::gfx;

namespace {

using TimerTest = UiTest;

TEST_F(TimerTest, TicksEveryIntervalWhileEnabled) {
    Timer timer(nullptr);
    timer.setEnabled(false);
    timer.setInterval(4000);
    int ticks = 0;
    timer.onTimer = [&](Component&) {
        ++ticks;
        timer.setEnabled(false); // the status line's timer stops itself
    };
    clock->advance(5000);
    EXPECT_EQ(ticks, 0);
    timer.setEnabled(true);
    clock->advance(3999);
    EXPECT_EQ(ticks, 0);
    clock->advance(1);
    EXPECT_EQ(ticks, 1);
    // Two whole intervals pass, yet the count stays at 1 because the handler disabled the timer on
    // its first tick.
    clock->advance(8000);
    EXPECT_EQ(ticks, 1);
    timer.setEnabled(true);
    clock->advance(2000);
    timer.setInterval(4000); // starts the period again
    // Without the restart, 2000 + 3000 would already be past the interval of 4000. Counted from
    // setInterval() only 3000 have gone by, and the next 1000 complete the period.
    clock->advance(3000);
    EXPECT_EQ(ticks, 1);
    clock->advance(1000);
    EXPECT_EQ(ticks, 2);
    timer.setInterval(0);
    EXPECT_EQ(clock->activeTimers(), 0u);
}

TEST(ImageList, DrawsPicturesWithoutTheirTransparentColour) {
    ImageList list(nullptr, 4, 4);
    gfx::Bitmap picture(4, 4);
    picture.fill(gfx::clRed);
    picture.setPixel(1, 1, gfx::clLime);
    EXPECT_EQ(list.add(picture, gfx::clLime), 0);
    // The same picture goes in again without a transparent colour, so its lime pixel must be drawn
    // this time.
    EXPECT_EQ(list.add(picture), 1);
    EXPECT_THROW(list.image(2), std::out_of_range);

    gfx::Bitmap target(8, 4);
    target.fill(gfx::clBlue);
    {
        Canvas canvas(target);
        list.draw(canvas, 0, 0, 0);
        list.draw(canvas, 4, 0, 1);
        list.draw(canvas, 0, 0, 7); // out of range: nothing
    }
    EXPECT_EQ(target.pixel(0, 0), gfx::clRed);
    EXPECT_EQ(target.pixel(1, 1), gfx::clBlue);
    // Picture 1 was drawn at x 4, so its pixel (1, 1) lands on (5, 1).
    EXPECT_EQ(target.pixel(5, 1), gfx::clLime);
}

TEST(ImageList, ADisabledPictureShowsItsShapeInShadowOverHighlight) {
    // A 2 x 2 square in a 4 x 4 picture whose other pixels are see-through.
    ImageList list(nullptr, 4, 4);
    gfx::Bitmap picture(4, 4);
    picture.fill(gfx::clLime);
    for (int y = 1; y <= 2; ++y)
        for (int x = 1; x <= 2; ++x)
            picture.setPixel(x, y, gfx::clRed);
    list.add(picture, gfx::clLime);

    gfx::Bitmap target(6, 6);
    target.fill(gfx::clBlue);
    {
        Canvas canvas(target);
        list.draw(canvas, 0, 0, 0, false);
    }
    const gfx::Color shadow = gfx::colorToRGB(gfx::clBtnShadow), light = gfx::colorToRGB(gfx::clBtnHighlight);
    // The shape is expected twice: in the highlight colour moved by one pixel right and down,
    // covering 2..3 each way, and in the shadow colour at its own place, covering 1..2. They
    // overlap at (2, 2), where the shadow wins.
    const std::vector<std::vector<gfx::Color>> expected{
        {gfx::clBlue, gfx::clBlue, gfx::clBlue, gfx::clBlue},
        {gfx::clBlue, shadow, shadow, gfx::clBlue},
        {gfx::clBlue, shadow, shadow, light},
        {gfx::clBlue, gfx::clBlue, light, light},
    };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(target.pixel(x, y), expected[y][x]) << x << "," << y;
}

} // namespace
