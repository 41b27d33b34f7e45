/*
 * Checks that a splitter takes its thickness from its skin and paints that skin's strip with the
 * gripper in the middle. The vertical case builds a small skin of a chosen width, loads it, hands
 * it to a splitter aligned left, and reads single pixels of the painted result. The same data
 * object is then loaded with a wider look and at last taken away, so one splitter passes through
 * two skins and back to its default. The horizontal case measures against the description in the
 * default skin instead.
 */
#include "ScrolledControlsTest.h"

#include "skin/controls/TskSkinSplitter.h"

using namespace platform::ui;
using platform::gfx::Color;
using platform::gfx::rgb;

namespace skin::test {
namespace {

class SplitterTest : public ScrolledControlsTest {
protected:
    // A vertical splitter look `width` wide and 20 high: a strip with fixed
    // ends of 2 rows, the gripper (2 by 4) in the picture beside it.
    TestSkin splitterSkin(const std::string& name, int width) {
        // Two columns more than the strip, to hold the gripper outside the strip's own rectangle.
        platform::gfx::Bitmap picture(width + 2, 20);
        picture.fill(kStrip);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < width; ++x) {
                picture.setPixel(x, y, kEnd);
                // Mirrors the dark end to the bottom: rows 0 and 1 give rows 19 and 18.
                picture.setPixel(x, 19 - y, kEnd);
            }
        for (int y = 8; y < 12; ++y)
            for (int x = width; x < width + 2; ++x)
                picture.setPixel(x, y, kGrip);
        TestSkin skin = newSkin(name);
        skin.addPicture(picture);
        skin.control("vsplitter", "splitter",
                     {{"pictureindex", "0"},
                      {"skinrect", keyText(Rect{0, 0, width, 20})},
                      {"lefttoppoint", "0,2"},
                      {"leftbottompoint", "0,18"},
                      {"gripperrect", keyText(Rect{width, 8, width + 2, 12})}});
        return skin;
    }

    static constexpr Color kStrip = rgb(200, 200, 210), kEnd = rgb(40, 40, 40), kGrip = rgb(250, 0, 0);
};

TEST_F(SplitterTest, ThicknessFollowsTheSkinAndTheStripCarriesTheGripper) {
    auto* left = place<WinControl>(0, 0, 80, 200);
    // Aligned left too, so that the splitter has a neighbour to sit beside.
    left->setAlign(Align::Left);
    auto* splitter = place<TskSkinSplitter>(80, 0, 3, 200);
    splitter->setAlign(Align::Left);
    std::unique_ptr<TskSkinData> data = splitterSkin("six", 6).load();
    splitter->SetSkinData(data.get());
    EXPECT_EQ(splitter->width(), 6);

    const platform::gfx::Bitmap image = paintOf(*splitter);
    EXPECT_EQ(image.pixel(0, 0), kEnd);
    EXPECT_EQ(image.pixel(0, image.height() - 1), kEnd);
    EXPECT_EQ(image.pixel(0, 50), kStrip);
    // The gripper in the middle: (6 / 2 - 2 / 2, height / 2 - 4 / 2).
    const int gy = image.height() / 2 - 2;
    // For a width of 6 the gripper starts at 3 - 1 = 2 and covers columns 2 and 3; column 4 is
    // strip again.
    EXPECT_EQ(image.pixel(2, gy), kGrip);
    EXPECT_EQ(image.pixel(3, gy + 3), kGrip);
    EXPECT_EQ(image.pixel(4, gy), kStrip);

    // A skin change through the form's walk: the new thickness, whatever the size was.
    splitter->setWidth(30);
    // Loads into the object the splitter already holds, so it must react without another
    // SetSkinData. The width of 30 set before shows that the result 8 does not depend on the old
    // size.
    splitterSkin("eight", 8).loadInto(*data);
    EXPECT_EQ(splitter->width(), 8);
    splitter->SetSkinData(nullptr);
    EXPECT_EQ(splitter->width(), splitter->DefaultSize);
    EXPECT_EQ(paintOf(*splitter).pixel(1, 50), rgbOf(splitter->color()));
}

TEST_F(SplitterTest, AHorizontalSplitterTakesTheHeightOfItsLook) {
    auto* top = place<WinControl>(0, 0, 300, 50);
    top->setAlign(Align::Top);
    auto* splitter = place<TskSkinSplitter>(0, 50, 300, 3);
    splitter->setAlign(Align::Top);
    // The name is set before the data, so the description is looked up under it when the skin
    // arrives.
    splitter->SetSkinDataName("hsplitter");
    splitter->SetSkinData(&DefaultSkin());
    const auto* d = splitter->Description<TskDataSkinSplitterControl>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(splitter->height(), d->skinrect.height());
    EXPECT_EQ(splitter->width(), form->clientWidth());
}

} // namespace
} // namespace skin::test
