// How a skinned control's size follows the skin rectangle and its corner
// points, and how parts of the skin rectangle map to the current size.

#include "BaseTestControls.h"
#include "tests/support/skin_test/SkinControlTest.h"

#include "tests/support/skin_test/PixelArt.h"

#include <gtest/gtest.h>

using namespace skin;
using namespace skin::test;
namespace gfx = platform::gfx;

namespace {

using Windowless = RecordingControl<TskGraphicSkinCustomControl>;
using Windowed = RecordingControl<TskSkinCustomControl>;

// Loads skins that differ only in a few keys, applies them to a windowless and a windowed control,
// and checks the resulting mode, size and mapped rectangles. The corner points decide the mode
// when a skin is applied, and the mode decides whether the width, the height, both or neither may
// differ from the 100 x 30 skin rectangle. Current corners, the client rectangle and MapSkinRect
// then follow the control's size, so the mode and mapping tests set the skin first and the bounds
// after it.
class ResizeModesTest : public SkinControlTest {
protected:
    // "testcontrol" over a 100 x 30 skin rectangle with the given corner points.
    std::unique_ptr<TskSkinData> skinWith(const std::string& name, const SkinKeys& corners) {
        TestSkin skin = newSkin(name);
        skin.addPicture(skintest::coordinatePicture(100, 30));
        SkinKeys keys = {{"pictureindex", "0"}, {"clientrect", "10,5,90,25"}};
        keys.insert(keys.end(), corners.begin(), corners.end());
        // The name also works as a switch: the case called "empty rectangle" is the one that gets
        // no skin rectangle, so renaming it changes what it tests.
        if (name != "empty rectangle") keys.push_back({"skinrect", "0,0,100,30"});
        skin.control("testcontrol", "panel", keys);
        return skin.load();
    }
};

// One set of corner points with the mode and geometry it must lead to. The corner and client
// values are compared only for modes 1 and above; in the other rows they are not read.
struct ModeCase {
    const char* name;
    SkinKeys corners;
    int mode;
    platform::ui::Size size; // asked 250 x 80
    gfx::Point rightTop;
    int clientRight, clientBottom;
};

TEST_F(ResizeModesTest, ModeDecidesWhichWayTheControlGrows) {
    // Parts at the right move by 250 - 100 = 150 and parts at the bottom by 80 - 30 = 50, each
    // only if the mode frees that direction. With nine regions the client's right edge becomes 90
    // + 150 = 240 and its bottom 25 + 50 = 75. One nonzero coordinate of the right-top point is
    // enough for mode 2: "0,7" ends up at x = 0 + 150.
    const ModeCase cases[] = {
        {"empty rectangle", {{"rightbottompoint", "90,20"}}, -1, {250, 80}, {0, 0}, 0, 0},
        {"nine regions",
         {{"lefttoppoint", "10,5"},
          {"righttoppoint", "90,5"},
          {"leftbottompoint", "10,25"},
          {"rightbottompoint", "90,25"}},
         1,
         {250, 80},
         {240, 5},
         240,
         75},
        {"width free",
         {{"lefttoppoint", "10,0"}, {"righttoppoint", "90,0"}},
         2,
         {250, 30},
         {240, 0},
         240,
         25},
        {"height free", {{"lefttoppoint", "0,5"}, {"leftbottompoint", "0,25"}}, 3, {100, 80}, {0, 0}, 90, 75},
        {"fixed", {}, 0, {100, 30}, {0, 0}, 90, 25},
        // One coordinate of the right-bottom point is not enough for mode 1.
        {"half a right-bottom point", {{"rightbottompoint", "90,0"}}, 0, {100, 30}, {0, 0}, 90, 25},
        {"half a right-top point", {{"righttoppoint", "0,7"}}, 2, {250, 30}, {150, 7}, 240, 25},
    };
    for (const ModeCase& c : cases) {
        auto data = skinWith(c.name, c.corners);
        Windowless windowless(nullptr);
        Windowed windowed(nullptr);
        // Both kinds of control share the same look code, so each case must give the same result
        // in either.
        for (TskCustomSkinLook* look :
             {static_cast<TskCustomSkinLook*>(&windowless), static_cast<TskCustomSkinLook*>(&windowed)}) {
            // The look is a base class beside Control, so the cast goes sideways through the whole
            // object. A cast to a reference throws if the object is not of that type.
            auto& control = dynamic_cast<platform::ui::Control&>(*look);
            dynamic_cast<TskSkinDataUser&>(control).SetSkinData(data.get());
            control.setBounds(0, 0, 250, 80);
            EXPECT_EQ(look->SkinResizeMode, c.mode) << c.name;
            EXPECT_EQ(control.width(), c.size.width) << c.name;
            EXPECT_EQ(control.height(), c.size.height) << c.name;
            // A control that is fixed or has no skin rectangle has no stretched geometry to
            // compare.
            if (c.mode < 1) continue;
            EXPECT_EQ(look->CurCornerRightTop, c.rightTop) << c.name;
            EXPECT_EQ(look->CurClientRect.right, c.clientRight) << c.name;
            EXPECT_EQ(look->CurClientRect.bottom, c.clientBottom) << c.name;
        }
    }
}

// Records the sizes asked of it.
class SizeRecorder : public Windowless {
public:
    using Windowless::Windowless;
    // Notes the request before passing it on, so the list also holds sizes that the base class
    // then changes.
    void setBounds(int left, int top, int width, int height) override {
        asked.push_back({width, height});
        Windowless::setBounds(left, top, width, height);
    }
    std::vector<platform::ui::Size> asked;
};

TEST_F(ResizeModesTest, ApplyingASkinSetsWidthBeforeHeight) {
    auto data = skinWith("fixed", {});
    SizeRecorder control(nullptr);
    control.setBounds(0, 0, 20, 20);
    // The call just above was recorded too, and would otherwise be the first entry.
    control.asked.clear();
    control.SetSkinData(data.get());
    ASSERT_FALSE(control.asked.empty());
    // The first request already has the new width but still the old height of 20. Setting both at
    // once would have asked for 100 x 30 here.
    EXPECT_EQ(control.asked[0], (platform::ui::Size{100, 20}));
    EXPECT_EQ(control.width(), 100);
    EXPECT_EQ(control.height(), 30);
}

TEST_F(ResizeModesTest, WithoutASkinTheDefaultSizeAppliesOnlyAboveZero) {
    Windowless control(nullptr);
    control.setBounds(0, 0, 75, 25);
    // A default of zero means no default, so applying without a skin leaves the 75 x 25 alone.
    control.SetDefaultHeight(0);
    control.ApplySkinData();
    EXPECT_EQ(control.width(), 75);
    EXPECT_EQ(control.height(), 25);
    // The new default takes effect at once, with no further call to ApplySkinData.
    control.SetDefaultHeight(40);
    EXPECT_EQ(control.height(), 40);
}

struct MapCase {
    const char* name;
    gfx::Rect from, to;
};

TEST_F(ResizeModesTest, MapsSkinRectanglesToTheCurrentSize) {
    // The points split the skin rectangle at x = 10 and 90 and at y = 10 and 20.
    auto free = skinWith("free", {{"lefttoppoint", "10,10"},
                                  {"righttoppoint", "90,10"},
                                  {"leftbottompoint", "10,20"},
                                  {"rightbottompoint", "90,20"}});
    // 150 x 50: 50 wider and 20 higher than the skin rectangle.
    const MapCase nineRegions[] = {
        {"inside left-top", {2, 2, 8, 8}, {2, 2, 8, 8}},
        {"inside right-top", {92, 2, 98, 8}, {142, 2, 148, 8}},
        {"right-top to the right edge", {92, 2, 100, 8}, {142, 2, 150, 8}},
        {"inside left-bottom", {2, 22, 8, 28}, {2, 42, 8, 48}},
        {"inside right-bottom", {92, 22, 98, 28}, {142, 42, 148, 48}},
        {"left-top to right-bottom", {5, 5, 95, 25}, {5, 5, 145, 45}},
        {"left-top to right-top", {5, 5, 95, 8}, {5, 5, 145, 8}},
        {"left-bottom to right-bottom", {5, 22, 95, 28}, {5, 42, 145, 48}},
        {"left-top to left-bottom", {5, 5, 8, 25}, {5, 5, 8, 45}},
        {"right-top to right-bottom", {92, 5, 98, 25}, {142, 5, 148, 45}},
        {"middle", {40, 12, 60, 18}, {40, 12, 60, 18}},
    };
    Windowed control(nullptr);
    control.SetSkinData(free.get());
    control.setBounds(0, 0, 150, 50);
    // An edge beyond x = 90 moves by 50 and an edge beyond y = 20 by 20, while the others stay. A
    // rectangle from corner to corner is stretched, 5,5,95,25 to 5,5,145,45, but one wholly in the
    // middle keeps its place and size.
    for (const MapCase& c : nineRegions)
        EXPECT_EQ(control.MapSkinRect(c.from), c.to) << c.name;

    auto wide = skinWith("wide", {{"lefttoppoint", "10,0"}, {"righttoppoint", "90,0"}});
    // The same control takes the next skin, so the mode of the one before must not linger.
    control.SetSkinData(wide.get());
    control.setBounds(0, 0, 150, 30);
    const MapCase widthFree[] = {
        {"across the middle", {5, 5, 95, 25}, {5, 5, 145, 25}},
        {"right end", {92, 5, 98, 25}, {142, 5, 148, 25}},
        {"left part", {20, 5, 30, 25}, {20, 5, 30, 25}},
    };
    // Only x changes in this mode: 95 + 50 = 145, while the bottom stays at 25. The left part lies
    // between the two corner points and does not move.
    for (const MapCase& c : widthFree)
        EXPECT_EQ(control.MapSkinRect(c.from), c.to) << c.name;

    auto tall = skinWith("tall", {{"lefttoppoint", "0,10"}, {"leftbottompoint", "0,20"}});
    control.SetSkinData(tall.get());
    // The height is 50 - 30 = 20 more than the skin's; the width is the skin's own, as this mode
    // keeps it fixed.
    control.setBounds(0, 0, 100, 50);
    const MapCase heightFree[] = {
        {"across the middle", {5, 5, 25, 25}, {5, 5, 25, 45}},
        {"bottom end", {5, 22, 25, 28}, {5, 42, 25, 48}},
        {"top part", {5, 12, 25, 18}, {5, 12, 25, 18}},
    };
    // The same rule turned on its side: a bottom of 25 lies beyond the lower point at 20 and moves
    // to 45, while 12 to 18 lies between the points and stays.
    for (const MapCase& c : heightFree)
        EXPECT_EQ(control.MapSkinRect(c.from), c.to) << c.name;
}

} // namespace
