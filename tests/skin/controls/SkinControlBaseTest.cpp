// The contract of the skinned-control bases: look-up by name, the default
// look, painting in one bitmap, the window region from the mask, and the
// skin change.

#include "BaseTestControls.h"
#include "tests/support/skin_test/SkinControlTest.h"

#include "tests/support/skin_test/PixelArt.h"

#include <gtest/gtest.h>

using namespace skin;
using namespace skin::test;
using namespace platform::ui;
namespace gfx = platform::gfx;
using skintest::fromArt;
using skintest::toArt;

namespace {

using Windowed = RecordingControl<TskSkinCustomControl>;
using Windowless = RecordingControl<TskGraphicSkinCustomControl>;

// One letter is one pixel colour. The four corners, four sides and the 2 by 2 middle all differ,
// so a misplaced or wrongly repeated piece shows up in the text.
const std::vector<std::string> kLook = {
    "abbc",
    "dEFf",
    "dGHf",
    "ghhi",
};
// A mark is inside the window shape, a dot outside, so the mask cuts off the four corner pixels.
const std::vector<std::string> kMask = {
    ".##.",
    "####",
    "####",
    ".##.",
};
// Corner points one pixel in from each side: the nine-region look.
SkinKeys nineRegions(const std::string& clientRect) {
    return {{"skinrect", "0,0,4,4"},    {"lefttoppoint", "1,1"},     {"righttoppoint", "3,1"},
            {"leftbottompoint", "1,3"}, {"rightbottompoint", "3,3"}, {"clientrect", clientRect}};
}
// The client rectangle is the 2 by 2 middle, EF over GH. Right and bottom are exclusive.
const SkinKeys kNineRegions = nineRegions("1,1,3,3");

// Takes the first list by value, so shared constants such as kNineRegions stay unchanged.
SkinKeys with(SkinKeys keys, const SkinKeys& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

class SkinControlBaseTest : public SkinControlTest {
protected:
    // One description named "testcontrol" of the given type word and keys,
    // drawing from the look picture (0) with the mask (1).
    std::unique_ptr<TskSkinData> skinWith(const std::string& typeWord, const SkinKeys& keys,
                                          const std::string& name = "skin") {
        TestSkin skin = newSkin(name);
        skin.addPicture(kLook);
        skin.addPicture(kMask);
        // A test that gives its own picture index replaces the default one; otherwise the key
        // would stand twice in the description.
        bool ownPicture = false;
        for (const auto& key : keys)
            ownPicture = ownPicture || key.first == "pictureindex";
        skin.control("testcontrol", typeWord, ownPicture ? keys : with({{"pictureindex", "0"}}, keys));
        return skin.load();
    }
    // Takes a control that already exists, unlike a factory, so tests can keep it on the stack. It
    // returns the control so that SetSkinData can follow in the same statement.
    template <class C> C* place(C* control, int w, int h) {
        control->setParent(form);
        control->setBounds(10, 10, w, h);
        return control;
    }
};

struct LookUpCase {
    const char* name;
    const char* typeWord;
    const char* descriptionName;
    bool found;
};

// Name and class must both match. A description of a descendant type still serves the base
// control, while one of an unrelated type is passed over even under the right name.
TEST_F(SkinControlBaseTest, FindsItsDescriptionByNameAndClass) {
    const LookUpCase cases[] = {
        {"custom description", "panel", "testcontrol", true},
        {"descendant class", "button", "testcontrol", true},
        {"description of another class", "stdlabel", "testcontrol", false},
        {"other name", "panel", "othercontrol", false},
    };
    for (const LookUpCase& c : cases) {
        TestSkin skin = newSkin(c.name);
        skin.addPicture(kLook);
        skin.control(c.descriptionName, c.typeWord, with({{"pictureindex", "0"}}, kNineRegions));
        auto data = skin.load();
        Windowed windowed(nullptr);
        Windowless windowless(nullptr);
        for (TskSkinDataUser* user :
             {static_cast<TskSkinDataUser*>(&windowed), static_cast<TskSkinDataUser*>(&windowless)}) {
            user->SetSkinData(data.get());
            // The look is a different base of the same object, so it is reached by a cross-cast,
            // which works for the windowed and the windowless control alike.
            auto* look = dynamic_cast<TskCustomSkinLook*>(user);
            // The skin holds a single description, so a hit has index 0. The nine-region keys give
            // resize mode 1, and -1 means there is no description.
            EXPECT_EQ(user->SkinIndex, c.found ? 0 : -1) << c.name;
            EXPECT_EQ(look->SkinPicture != nullptr, c.found) << c.name;
            EXPECT_EQ(look->SkinResizeMode, c.found ? 1 : -1) << c.name;
        }
    }
}

TEST_F(SkinControlBaseTest, DrawsTheDefaultLookWithoutASkinADescriptionOrAPicture) {
    auto loaded = skinWith("panel", kNineRegions);
    auto other = skinWith("stdlabel", kNineRegions, "stdlabel");
    TskSkinData empty;
    auto noPicture = skinWith("panel", with(kNineRegions, {{"pictureindex", "-7"}}), "nopicture");
    struct Case {
        const char* name;
        TskSkinData* data;
    } cases[] = {{"no skin", nullptr},
                 {"empty skin", &empty},
                 {"wrong class", other.get()},
                 {"picture index below -1", noPicture.get()}};
    for (const Case& c : cases) {
        Windowed control(nullptr);
        place(&control, 30, 20);
        control.SetDefaultWidth(40);
        // Each case starts from a skinned control, so the default look has to replace a real one
        // and not just be there from the start.
        control.SetSkinData(loaded.get());
        control.SetSkinData(c.data);
        // The default size applies where it is above 0; the height stays.
        EXPECT_EQ(control.width(), 40) << c.name;
        EXPECT_EQ(control.height(), 20) << c.name;
        gfx::Bitmap face(40, 20);
        face.fill(gfx::clBtnFace);
        EXPECT_EQ(paintOf(control), face) << c.name;
        // The control lives on the stack and is taken off the form before it goes out of scope.
        control.setParent(nullptr);
    }
}

TEST_F(SkinControlBaseTest, PaintsOnceThroughOneBitmapAndErasesNothing) {
    auto data = skinWith("panel", kNineRegions);
    Windowed windowed(nullptr);
    Windowless windowless(nullptr);
    place(&windowed, 6, 5)->SetSkinData(data.get());
    place(&windowless, 6, 5)->SetSkinData(data.get());
    // At 6 by 5 the client area is 4 by 3 and is tiled with the 2 by 2 middle: two tiles across,
    // and one and a half down, so the third row repeats EF.
    const gfx::Bitmap expected = fromArt({
        "abbbbc",
        "dEFEFf",
        "dGHGHf",
        "dEFEFf",
        "ghhhhi",
    });
    for (auto* control : {static_cast<Control*>(&windowed), static_cast<Control*>(&windowless)}) {
        auto& record = dynamic_cast<Windowed*>(control) ? windowed.paints : windowless.paints;
        // Placing and attaching may have painted already; the count must cover the next paint
        // alone.
        record.clear();
        EXPECT_EQ(toArt(paintOf(*control)), toArt(expected));
        ASSERT_EQ(record.size(), 1u);
        EXPECT_TRUE(record[0].skinned);
        EXPECT_EQ(record[0].width, 6);
        EXPECT_EQ(record[0].height, 5);
    }
    EXPECT_TRUE(windowed.paints[0].inWMPaint);

    gfx::Bitmap sentinel(6, 5);
    sentinel.fill(gfx::clFuchsia);
    gfx::Bitmap erased = sentinel;
    Canvas canvas(erased);
    // The answer 1 says the background is dealt with. The canvas stays as it was, since the whole
    // surface is covered later by the one bitmap.
    EXPECT_EQ(windowed.perform(WM_ERASEBKGND, toLParam(&canvas)), 1);
    EXPECT_EQ(erased, sentinel);
}

// A large control that paints in parts, as panels do.
class PartsControl : public Windowed {
public:
    // Both flags are set here, before a skin is attached. Without tiling the control draws its
    // frame and leaves the middle alone.
    explicit PartsControl(Component* owner, bool tile = true) : Windowed(owner) {
        PaintInParts = true;
        TileClientArea = tile;
    }
};

TEST_F(SkinControlBaseTest, PaintingInPartsGivesTheSameImageWithoutAWholeBitmap) {
    auto data = skinWith("panel", kNineRegions);
    // The control that paints through one bitmap serves as the reference for the one that paints
    // in parts.
    Windowed whole(nullptr);
    PartsControl parts(nullptr);
    place(&whole, 7, 6)->SetSkinData(data.get());
    place(&parts, 7, 6)->SetSkinData(data.get());
    EXPECT_EQ(toArt(paintOf(parts)), toArt(paintOf(whole)));
    // Only the top strip went through the descendant's look.
    ASSERT_EQ(parts.paints.size(), 1u);
    EXPECT_EQ(parts.paints[0].width, 7);
    // The strip spans the full width and ends at the client rectangle's top, which is 1.
    EXPECT_EQ(parts.paints[0].height, 1);

    // Without tiling the client area keeps what was there.
    PartsControl frameOnly(nullptr, false);
    place(&frameOnly, 7, 6)->SetSkinData(data.get());
    EXPECT_EQ(toArt(paintOf(frameOnly, gfx::clWhite)),
              (std::vector<std::string>{"abbbbbc", "d.....f", "d.....f", "d.....f", "d.....f", "ghhhhhi"}));
}

// The client rectangle runs from 1 to 1 and is 0 wide. Repeating such a piece would never advance
// across the area, so the middle has to keep its white background.
TEST_F(SkinControlBaseTest, AnEmptyClientPieceIsNotTiled) {
    auto data = skinWith("panel", nineRegions("1,1,1,3"));
    PartsControl control(nullptr);
    place(&control, 7, 6)->SetSkinData(data.get());
    const gfx::Bitmap image = paintOf(control, gfx::clWhite);
    EXPECT_EQ(image.pixel(3, 3), gfx::clWhite);
}

TEST_F(SkinControlBaseTest, PaintsNothingWhenEmpty) {
    auto data = skinWith("panel", kNineRegions);
    Windowed control(nullptr);
    // The nine-region skin leaves the size free, so the width stays 0 and there is no area to make
    // a bitmap for.
    place(&control, 0, 5)->SetSkinData(data.get());
    gfx::Bitmap target(4, 4);
    Canvas canvas(target);
    control.perform(WM_PAINT, toLParam(&canvas));
    EXPECT_TRUE(control.paints.empty());
}

struct RegionCase {
    const char* name;
    SkinKeys keys;
    int width, height;
    std::vector<std::string> region;
};

// The corner points given decide which way a skin may grow: none fix the size, the upper two free
// the width, the left two free the height, and all four free both. The mask is stretched by the
// same rules as the picture, so the cut corners stay one pixel large.
TEST_F(SkinControlBaseTest, WindowTakesTheShapeOfTheMaskInEveryResizeMode) {
    const RegionCase cases[] = {
        {"fixed", {{"skinrect", "0,0,4,4"}}, 4, 4, kMask},
        {"nine regions", kNineRegions, 6, 5, {".####.", "######", "######", "######", ".####."}},
        {"width free",
         {{"skinrect", "0,0,4,4"},
          {"lefttoppoint", "1,1"},
          {"righttoppoint", "3,1"},
          {"clientrect", "1,1,3,3"}},
         6,
         4,
         {".####.", "######", "######", ".####."}},
        {"height free",
         {{"skinrect", "0,0,4,4"},
          {"lefttoppoint", "1,1"},
          {"leftbottompoint", "1,3"},
          {"clientrect", "1,1,3,3"}},
         4,
         6,
         {".##.", "####", "####", "####", "####", ".##."}},
    };
    for (const RegionCase& c : cases) {
        auto data = skinWith("panel", with(c.keys, {{"maskpictureindex", "1"}}), c.name);
        Windowed control(nullptr);
        place(&control, 4, 4);
        control.SetSkinData(data.get());
        // The skin is attached at 4 by 4 and the size changes afterwards, so the region has to be
        // rebuilt on resizing and not just when the skin is set.
        control.setBounds(10, 10, c.width, c.height);
        EXPECT_EQ(control.width(), c.width) << c.name;
        EXPECT_EQ(control.height(), c.height) << c.name;
        // The text form makes a failure readable; the next check compares the regions themselves.
        EXPECT_EQ(artOfRegion(control.windowRegion(), c.width, c.height), c.region) << c.name;
        EXPECT_EQ(control.windowRegion(), regionOfArt(c.region)) << c.name;
        // Without a skin the shape goes.
        control.SetSkinData(nullptr);
        EXPECT_FALSE(control.hasWindowRegion()) << c.name;
        control.setParent(nullptr);
    }
}

TEST_F(SkinControlBaseTest, ForgetsTheSkinWhenItIsFreed) {
    auto data = skinWith("panel", kNineRegions);
    Windowed windowed(nullptr);
    Windowless windowless(nullptr);
    windowed.SetSkinData(data.get());
    windowless.SetSkinData(data.get());
    // The skin goes before its controls. It has to tell them, or both would keep a pointer to
    // freed memory and use it at the next paint.
    data.reset();
    EXPECT_EQ(windowed.SkinData(), nullptr);
    EXPECT_EQ(windowless.SkinData(), nullptr);
    place(&windowed, 6, 5);
    EXPECT_FALSE(paintOf(windowed).isEmpty());
    // Painting still works and falls back to the default look.
    EXPECT_FALSE(windowed.paints.back().skinned);
}

// Both skins are loaded into the same TskSkinData, so the controls stay attached throughout. The
// order is: SKIN_MSG_CHANGING makes them drop the description, the pictures are exchanged, and
// SKIN_MSG_CHANGE makes them look it up again. A paint at either point must do without the old
// pictures.
TEST_F(SkinControlBaseTest, FollowsASkinChangeWithoutKeepingAnythingOfTheOldSkin) {
    TskSkinData data;
    TestSkin first = newSkin("first");
    first.addPicture(kLook);
    first.addPicture(kMask);
    first.control("testcontrol", "panel",
                  {{"pictureindex", "0"}, {"maskpictureindex", "1"}, {"skinrect", "0,0,4,4"}});
    first.loadInto(data);
    TestSkin second = newSkin("second");
    const std::vector<std::string> secondLook = {"zyxwv", "utsrq", "ponml"};
    const std::vector<std::string> secondMask = {"#####", "#...#", "#####"};
    second.addPicture(secondLook);
    second.addPicture(secondMask);
    second.control("testcontrol", "panel",
                   {{"pictureindex", "0"}, {"maskpictureindex", "1"}, {"skinrect", "0,0,5,3"}});

    // Placed at 9 by 9 so that the width of 4 checked below must come from the skin rectangle.
    auto* windowed = place(new Windowed(form), 9, 9);
    auto* windowless = place(new Windowless(form), 9, 9);
    windowed->SetSkinData(&data);
    windowless->SetSkinData(&data);
    ASSERT_EQ(windowed->width(), 4);
    ASSERT_TRUE(windowed->hasWindowRegion());

    int changing = 0, change = 0;
    form->hookWindowProc([&](Message& m, const WindowProc& next) {
        // Checked before next(m), while the controls have not yet looked up the new description.
        if (m.msg == SKIN_MSG_CHANGE) {
            // The old pictures are gone by now: nothing of them is left to paint from.
            ++change;
            EXPECT_EQ(windowed->SkinIndex, -1);
            EXPECT_EQ(windowed->SkinPicture, nullptr);
            EXPECT_EQ(windowed->SkinMaskPicture, nullptr);
            // The image is not compared: the paint has to get through without reaching for the old
            // pictures.
            paintOf(*windowed);
        }
        next(m);
        // Checked after next(m), once the controls have let go of the old skin.
        if (m.msg == SKIN_MSG_CHANGING) {
            ++changing;
            EXPECT_EQ(windowed->SkinIndex, -1);
            EXPECT_EQ(windowed->SkinPicture, nullptr);
            // Leaves the paint made on the next line as the first entry; at() throws if there was
            // none.
            windowed->paints.clear();
            paintOf(*windowed);
            EXPECT_FALSE(windowed->paints.at(0).skinned);
        }
    });
    second.loadInto(data);
    EXPECT_EQ(changing, 1);
    EXPECT_EQ(change, 1);
    for (Control* control : {static_cast<Control*>(windowed), static_cast<Control*>(windowless)}) {
        EXPECT_EQ(control->width(), 5);
        EXPECT_EQ(control->height(), 3);
        EXPECT_EQ(toArt(paintOf(*control)), secondLook);
    }
    // The second mask is a ring with a hole, so a region left over from the first skin, or a plain
    // rectangle, would not match.
    EXPECT_EQ(windowed->windowRegion(), regionOfArt(secondMask));
}

TEST_F(SkinControlBaseTest, SizeFollowsANewNameOnlyAtTheNextApply) {
    TestSkin skin = newSkin("names");
    skin.addPicture(kLook);
    skin.control("testcontrol", "panel", {{"pictureindex", "0"}, {"skinrect", "0,0,4,4"}});
    skin.control("wide", "panel", {{"pictureindex", "0"}, {"skinrect", "0,0,2,2"}});
    auto data = skin.load();
    Windowed control(nullptr);
    place(&control, 9, 9)->SetSkinData(data.get());
    ASSERT_EQ(control.width(), 4);
    control.SetSkinDataName("wide");
    const gfx::Bitmap look = paintOf(control);
    // The paint already uses the 2 by 2 description, while the control is still 4 by 4. Pixel (1,
    // 1) is the E of the look, and (2, 2) lies beyond the new picture and shows the background
    // that paintOf starts with.
    EXPECT_EQ(look.pixel(1, 1), skintest::artColor('E'));
    EXPECT_EQ(look.pixel(2, 2), gfx::clFuchsia);
    EXPECT_EQ(control.width(), 4);
    // Applying is what takes over the size, so a change of name alone does not move the layout of
    // a form.
    control.ApplySkinData();
    EXPECT_EQ(control.width(), 2);
    EXPECT_EQ(control.height(), 2);
}

} // namespace
