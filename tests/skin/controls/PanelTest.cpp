// Panels and group boxes: frames and captions in both looks, the two ways a
// big panel paints without an image of its size, folding to the caption and
// the skin change.

#include "skin/controls/TskSkinGroupBox.h"
#include "skin/controls/TskSkinPanel.h"

#include "tests/support/skin_test/PixelArt.h"
#include "tests/support/skin_test/SkinControlTest.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace skin;
using namespace skin::test;
using namespace platform::ui;
namespace gfx = platform::gfx;
using skintest::fromArt;
using skintest::toArt;

namespace {

// Paints panels and group boxes into bitmaps and compares single pixels for the default look and
// whole letter grids for the skinned look, where each letter stands for one colour. The fixture's
// skinWith builds and loads a skin, place puts a control on the form, and paintOf returns the
// image to compare. The later tests watch state instead of pixels: heights, constraints, child
// visibility and the order of events while a panel folds, is clicked or receives a new skin.
const gfx::Color kShadow = gfx::colorToRGB(gfx::clBtnShadow), kLight = gfx::colorToRGB(gfx::clBtnHighlight),
                 kFace = gfx::colorToRGB(gfx::clBtnFace), kText = gfx::colorToRGB(gfx::clBtnText);

// The border is one pixel wide and each side has a single letter along its length, so the expected
// pictures do not depend on how a side is lengthened. The four centre pixels all differ, so a tile
// that starts one pixel off shows up.
const std::vector<std::string> kLook = {
    "abbc",
    "dEFf",
    "dGHf",
    "ghhi",
};
// Right and bottom edges are exclusive: the client rectangle 1,1,3,3 is the 2 x 2 centre, and the
// corner points leave one pixel of frame on each side of the 4 x 4 picture.
const SkinKeys kNineRegions = {{"pictureindex", "0"},      {"skinrect", "0,0,4,4"},
                               {"lefttoppoint", "1,1"},    {"righttoppoint", "3,1"},
                               {"leftbottompoint", "1,3"}, {"rightbottompoint", "3,3"},
                               {"clientrect", "1,1,3,3"}};

// The keys with the given ones replaced or added.
SkinKeys with(SkinKeys keys, const SkinKeys& changes) {
    // The keys came in by value, so a shared constant such as kNineRegions stays as it is.
    // Replacing in place keeps one entry per key, and a key given twice in the changes ends with
    // its last value.
    for (const auto& change : changes) {
        auto same =
            std::find_if(keys.begin(), keys.end(), [&](const auto& k) { return k.first == change.first; });
        if (same != keys.end())
            same->second = change.second;
        else
            keys.push_back(change);
    }
    return keys;
}

class PanelTest : public SkinControlTest {
protected:
    // The control entry gets the same name as the skin, so a panel must carry that name to find
    // it; "panel" is found without setting one. Picture 0 is the frame and picture 1 a 3 x 2
    // background, which makes 2 the first index beyond the pictures.
    std::unique_ptr<TskSkinData> skinWith(const SkinKeys& keys, const std::string& name = "panel") {
        TestSkin skin = newSkin(name);
        skin.addPicture(kLook);
        skin.addPicture(std::vector<std::string>{"xyz", "uvw"});
        skin.control(name, "panel", keys);
        return skin.load();
    }
    // The form is both owner and parent, so tests hold a plain pointer and do not delete it. Pixel
    // and mouse coordinates in the tests are relative to the panel, not to its position at 10, 10.
    template <class C = TskSkinPanel> C* place(int w, int h) {
        auto* panel = new C(form);
        panel->setParent(form);
        panel->setBounds(10, 10, w, h);
        return panel;
    }
    // Rows of the art as a skin picture draws them.
    static std::vector<std::string> art(const std::vector<std::string>& rows) { return toArt(fromArt(rows)); }
};

TEST_F(PanelTest, DefaultLookFramesByBorderStyle) {
    struct Case {
        TskSkinBorderStyle style;
        gfx::Color topLeft, bottomRight;
    };
    const Case cases[] = {{bvFrame, kShadow, kShadow},
                          {bvRaised, kLight, kShadow},
                          {bvLowered, kShadow, kLight},
                          {bvNone, kFace, kFace}};
    // One panel goes through all the styles, so each style has to replace the one before it
    // completely.
    auto* panel = place(60, 40);
    for (const Case& c : cases) {
        panel->SetBorderStyle(c.style);
        const gfx::Bitmap image = paintOf(*panel);
        EXPECT_EQ(image.pixel(0, 0), c.topLeft) << c.style;
        // The last pixel of a 60 x 40 panel is (59, 39). Raised and lowered differ only in which
        // of the two corners is light.
        EXPECT_EQ(image.pixel(59, 39), c.bottomRight) << c.style;
        EXPECT_EQ(image.pixel(5, 5), kFace) << c.style;
    }
}

TEST_F(PanelTest, DefaultCaptionHasTwoFramesACheckBoxAndTheRollArrow) {
    auto* panel = place(60, 40);
    panel->SetCaptionMode(true);
    panel->SetCheckedMode(true);
    panel->SetRollUpMode(true);
    const gfx::Bitmap unchecked = paintOf(*panel);
    // The outer ring runs from (1, 1) to (58, 21), dark at the top left and light at the bottom
    // right. The inner ring lies one pixel further in with the two colours swapped.
    EXPECT_EQ(unchecked.pixel(1, 1), kShadow) << "outer caption frame";
    EXPECT_EQ(unchecked.pixel(58, 21), kLight);
    EXPECT_EQ(unchecked.pixel(2, 2), kLight) << "inner caption frame";
    EXPECT_EQ(unchecked.pixel(57, 20), kShadow);
    EXPECT_EQ(unchecked.pixel(5, 4), kShadow) << "the check box's frame";
    EXPECT_EQ(unchecked.pixel(18, 17), kShadow);
    // Counts the pixels of one colour in a rectangle. The tests only ask whether any are there, so
    // the exact shape of the check mark and the arrow may change freely.
    auto count = [](const gfx::Bitmap& b, const Rect& r, gfx::Color c) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += b.pixel(x, y) == c;
        return n;
    };
    // The rectangle is the inside of the check box: its frame runs from (5, 4) to (18, 17), and
    // the exclusive right and bottom edges leave it out.
    EXPECT_EQ(count(unchecked, {6, 5, 18, 17}, kText), 0);
    panel->SetChecked(true);
    EXPECT_GT(count(paintOf(*panel), {6, 5, 18, 17}, kText), 0) << "a check mark when checked";
    // Stops just short of the inner caption frame at x = 57 and y = 20.
    const Rect arrow{47, 3, 57, 20};
    EXPECT_GT(count(unchecked, arrow, kText), 0);
}

TEST_F(PanelTest, SkinnedPanelPaintsItsFrameAndTilesItsClientPiece) {
    auto data = skinWith(kNineRegions);
    auto* panel = place(10, 8);
    panel->SetSkinData(data.get());
    // Taking one pixel off each side of 10 x 8 leaves 8 x 6, which the 2 x 2 client piece fills
    // with four tiles across and three down.
    EXPECT_EQ(toArt(paintOf(*panel)), art({
                                          "abbbbbbbbc",
                                          "dEFEFEFEFf",
                                          "dGHGHGHGHf",
                                          "dEFEFEFEFf",
                                          "dGHGHGHGHf",
                                          "dEFEFEFEFf",
                                          "dGHGHGHGHf",
                                          "ghhhhhhhhi",
                                      }));
}

TEST_F(PanelTest, FramelessPanelAndBackgroundPictureTileFromTheCorner) {
    auto data = skinWith(kNineRegions);
    auto* panel = place(5, 3);
    panel->SetSkinData(data.get());
    panel->SetBorderStyle(bvNone);
    // Without a frame the tiles start at (0, 0). Neither 5 nor 3 is a multiple of 2, so the last
    // column and the last row are cut in half.
    EXPECT_EQ(toArt(paintOf(*panel)), art({"EFEFE", "GHGHG", "EFEFE"})) << "only the client piece";

    auto withBackground = skinWith(with(kNineRegions, {{"bgpictureindex", "1"}}), "background");
    // The frame is switched back on to show that a background picture covers the whole panel,
    // frame included.
    panel->SetBorderStyle(bvFrame);
    // Each skin here holds one control named like the skin, so the name has to change along with
    // the data for the new entry to be found.
    panel->SetSkinDataName("background");
    panel->SetSkinData(withBackground.get());
    EXPECT_EQ(toArt(paintOf(*panel)), art({"xyzxy", "uvwuv", "xyzxy"}));
    Rect client = panel->clientRect();
    panel->adjustClientRect(client);
    EXPECT_EQ(client, panel->clientRect()) << "the whole panel for the children";

    auto beyond = skinWith(with(kNineRegions, {{"bgpictureindex", "2"}}), "beyond");
    panel->SetSkinDataName("beyond");
    panel->SetSkinData(beyond.get());
    EXPECT_EQ(panel->SkinBgPictureIndex, -1) << "an index beyond the pictures is none";
    // With no background the frame is back, and the 3 x 1 client area shows one cut row of tiles,
    // EFE.
    EXPECT_EQ(toArt(paintOf(*panel)), art({"abbbc", "dEFEf", "ghhhi"}));
}

TEST_F(PanelTest, EmptyClientPieceIsNotTiled) {
    // The client rectangle runs from 1 to 1, so it has no width and nothing to tile with. The
    // panel then falls back to the framed look even though its border style is bvNone.
    auto data = skinWith(with(kNineRegions, {{"clientrect", "1,1,1,3"}}));
    auto* panel = place(5, 4);
    panel->SetSkinData(data.get());
    panel->SetBorderStyle(bvNone);
    const gfx::Bitmap image = paintOf(*panel);
    EXPECT_EQ(image.pixel(0, 0), fromArt(kLook).pixel(0, 0)) << "painted as a framed panel instead";
}

// A group box whose caption strip lies behind its text: the strip piece "S"
// has fixed ends of one pixel and text starting two pixels in.
TEST_F(PanelTest, GroupBoxDrawsItsCaptionStrip) {
    TestSkin skin = newSkin("groupbox");
    skin.addPicture(std::vector<std::string>{
        "abbcSSSS",
        "dEFfSSSS",
        "dGHf....",
        "ghhi....",
    });
    skin.control("groupbox", "panel",
                 {{"pictureindex", "0"},
                  {"skinrect", "0,0,4,4"},
                  {"lefttoppoint", "1,1"},
                  {"righttoppoint", "3,1"},
                  {"leftbottompoint", "1,3"},
                  {"rightbottompoint", "3,3"},
                  {"clientrect", "1,1,3,3"},
                  {"captionrect", "1,0,3,1"},
                  {"alignment", "taleftjustify"},
                  {"framerect", "4,0,8,2"},
                  {"frametextrect", "2,0,3,2"},
                  {"frameleftoffset", "1"},
                  {"framerightoffset", "1"},
                  {"fontcolor", "0"}});
    auto data = skin.load();
    auto* box = place<TskSkinGroupBox>(60, 30);
    box->setCaption("Ab");
    box->SetSkinData(data.get());
    const gfx::Bitmap image = paintOf(*box);
    EXPECT_EQ(image.pixel(0, 0), skintest::artColor('a'));
    EXPECT_EQ(image.pixel(1, 0), skintest::artColor('S')) << "the strip starts at the caption's left";
    // In the skin the caption ends one pixel before the right edge, 4 - 3. At a width of 60 it
    // therefore ends at 59, while its left edge stays at 1.
    EXPECT_EQ(box->CurCaptionRect, (Rect{1, 0, 59, 1})) << "the caption follows the width";
}

TEST_F(PanelTest, FoldingKeepsTheMinimumHeightAndUnfoldingShowsEveryChild) {
    auto* panel = place(100, 147);
    panel->SetCaptionMode(true);
    panel->SetRollUpMode(true);
    // The minimum of 100 is far above the folded height of 23, so folding works only if the
    // constraint is lifted for as long as the panel is folded.
    panel->setConstraints({0, 100, 0, 0});
    auto* shown = new Control(panel);
    shown->setParent(panel);
    auto* hidden = new Control(panel);
    hidden->setParent(panel);
    hidden->hide();
    int changes = 0;
    panel->OnChangeRollUpState = [&](Component&) { ++changes; };

    panel->SetRollUpState(true);
    EXPECT_EQ(panel->height(), 23) << "default caption height and one";
    // RealHeight holds the height to return to while the panel is folded, and -1 while it is not.
    EXPECT_EQ(panel->RealHeight(), 147);
    EXPECT_FALSE(shown->visible());
    panel->SetRollUpState(false);
    EXPECT_EQ(panel->height(), 147);
    EXPECT_EQ(panel->RealHeight(), -1);
    EXPECT_EQ(panel->constraints().minHeight, 100) << "the minimum survives";
    EXPECT_TRUE(shown->visible());
    EXPECT_TRUE(hidden->visible()) << "a child hidden before folding shows too";
    EXPECT_EQ(changes, 2);

    panel->SetRollUpState(true);
    // The mode goes off while the panel is still folded. The call after it must end at the full
    // height with the children visible, or the panel would be stuck at its caption.
    panel->SetRollUpMode(false);
    panel->SetRollUpState(false);
    EXPECT_EQ(panel->height(), 147) << "roll-up mode off still unfolds";
    EXPECT_TRUE(shown->visible());
    EXPECT_EQ(panel->constraints().minHeight, 100);
    // The panel is already unfolded here. Restoring once more would overwrite the minimum of 100
    // with empty constraints.
    panel->SetRollUpState(false);
    EXPECT_EQ(panel->constraints().minHeight, 100) << "no constraints written that were not saved";
}

TEST_F(PanelTest, CaptionClickTogglesCheckedFirstThenFolds) {
    auto* panel = place(100, 80);
    panel->SetCaptionMode(true);
    panel->SetCheckedMode(true);
    panel->SetRollUpMode(true);
    auto* child = new Control(panel);
    child->setParent(panel);
    std::vector<std::string> events;
    // Notes the fold state at the moment of the event. A plain "checked" therefore proves that the
    // panel had not folded yet when OnChecked ran.
    panel->OnChecked = [&](Component&) {
        events.push_back(panel->RollUpState() ? "checked folded" : "checked");
    };
    panel->OnChangeRollUpState = [&](Component&) { events.push_back("folded"); };
    // The point lies in the caption but to the right of the check box, so the click need not hit
    // the box to toggle it.
    panel->perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(30, 10));
    panel->perform(WM_LBUTTONUP, 0, makeLParam(30, 10));
    EXPECT_EQ(events, (std::vector<std::string>{"checked", "folded"}));
    EXPECT_TRUE(panel->Checked());

    events.clear();
    // The click left the panel checked and folded, so this sets the value it already has. A
    // handler of OnChecked must expect such repeats.
    panel->SetChecked(true);
    EXPECT_EQ(events, (std::vector<std::string>{"checked folded"})) << "the same value fires again";
    panel->SetChecked(false);
    EXPECT_FALSE(child->enabled()) << "the children follow the check box";
}

TEST_F(PanelTest, SkinChangeWhileFoldedTakesTheNewFoldedHeight) {
    TskSkinData data(nullptr);
    auto* panel = place(100, 147);
    panel->SetSkinData(&data);
    panel->SetCaptionMode(true);
    panel->SetRollUpMode(true);
    panel->SetRollUpState(true);
    EXPECT_EQ(panel->height(), 23);
    TestSkin skin = newSkin("panel");
    skin.addPicture(kLook);
    skin.control("panel", "panel", kNineRegions);
    // Loads into the data object the panel already uses. Nothing is called on the panel
    // afterwards, so it has to take over the new skin by itself.
    skin.loadInto(data);
    EXPECT_NE(panel->SkinIndex, -1);
    // The skin is 4 high and its client area 2, so a folded panel keeps 4 - 2 = 2.
    EXPECT_EQ(panel->height(), 2) << "the skin's frame without its client area";
    // The height to return to must survive the change from 23 to 2; taking the current height here
    // would lose 147.
    EXPECT_EQ(panel->RealHeight(), 147);
    panel->SetRollUpState(false);
    EXPECT_EQ(panel->height(), 147);
}

} // namespace
