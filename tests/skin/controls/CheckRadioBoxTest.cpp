// Check and radio boxes: group exclusion and the order of OnClick, the
// grayed cycle, the space bar on release, clicks that cannot take the
// focus, the accelerator, the action link, the check image table and the
// morph ticks.

#include "skin/controls/TskSkinCheckRadioBox.h"

#include "skin/draw/EffectBmp.h"
#include "tests/support/skin_test/SkinControlTest.h"

#include "platform/controls/ImageList.h"
#include "platform/ui/Action.h"

#include <gtest/gtest.h>

using namespace skin;
using namespace skin::test;
using namespace platform::ui;
using namespace platform::ui::testing;
namespace gfx = platform::gfx;

namespace {

// Six 16-pixel check images side by side, each of one colour with a white
// bottom-left pixel (left out when drawn), then the framed look below them.
const gfx::Color kPieces[] = {gfx::rgb(200, 0, 0),   gfx::rgb(0, 200, 0),   gfx::rgb(0, 0, 200),
                              gfx::rgb(200, 200, 0), gfx::rgb(0, 200, 200), gfx::rgb(200, 0, 200)};

// Each pixel of the grey fill is painted over: the six images cover rows 0 to 15, and the frame
// band covers rows 16 to 35. Sizes and places here must stay in step with the rectangles in
// checkSkin, which cut the pieces out of this picture again.
gfx::Bitmap checkPicture() {
    gfx::Bitmap b(96, 36);
    b.fill(gfx::rgb(90, 90, 90));
    for (int i = 0; i < 6; ++i) {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                b.setPixel(16 * i + x, y, kPieces[i]);
        // Row 15 of each piece starts with white, so the image test can tell a left-out pixel from
        // a drawn one. Without it, that pixel would show the piece's own colour.
        b.setPixel(16 * i, 15, gfx::clWhite);
    }
    // The left half is the dark normal frame (skinrect 0,16,48,36) and the right half the light
    // active one (48,16,96,36). Neither colour occurs in kPieces, so a frame pixel is not taken
    // for a check image.
    for (int y = 16; y < 36; ++y)
        for (int x = 0; x < 96; ++x)
            b.setPixel(x, y, x < 48 ? gfx::rgb(30, 30, 30) : gfx::rgb(220, 220, 220));
    return b;
}

// Gets the colour expected of a grayed image by sending one pixel through the effect bitmap at
// brightness 0.5 and reading it back. The expectation thus carries the effect's own rounding
// instead of a number written by hand.
gfx::Color lightened(gfx::Color c) {
    gfx::Bitmap one(1, 1);
    one.setPixel(0, 0, c);
    TskEffectBmp e(one);
    e.Brightness(0.5);
    e.Draw(one, 0, 0);
    return one.pixel(0, 0);
}

// The helpers send messages straight to the box. Tests that need the focus call showForm first;
// the others leave the form hidden.
class CheckRadioBoxTest : public SkinControlTest {
protected:
    // The height of 25 matters to the pixel checks: they expect a 16-pixel image to start at row
    // 4, which is (25 - 16) / 2. Boxes that share a form get different tops, such as 10 and 40, so
    // that they do not overlap.
    TskSkinCheckRadioBox* box(int top = 10) {
        auto* b = new TskSkinCheckRadioBox(form);
        b->setParent(form);
        b->setBounds(10, top, 120, 25);
        return b;
    }
    // The caller keeps the returned data while it paints, since SetSkinData is handed only the raw
    // pointer.
    std::unique_ptr<TskSkinData> checkSkin(const SkinKeys& extra = {}) {
        TestSkin skin = newSkin("checkbox");
        skin.addPicture(checkPicture());
        // Rectangles are left, top, right, bottom. In each pair the checked image comes first:
        // kPieces[0] and [1] are normal, [2] and [3] active, [4] and [5] disabled. So 16,0,32,16
        // is the normal unchecked image, kPieces[1].
        SkinKeys keys = {{"pictureindex", "0"},
                         {"skinrect", "0,16,48,36"},
                         {"activeskinrect", "48,16,96,36"},
                         {"lefttoppoint", "20,0"},
                         {"righttoppoint", "44,0"},
                         {"checkimagearea", "2,2,18,18"},
                         {"textarea", "20,0,46,20"},
                         {"checkimagerect", "0,0,16,16"},
                         {"uncheckimagerect", "16,0,32,16"},
                         {"activecheckimagerect", "32,0,48,16"},
                         {"activeuncheckimagerect", "48,0,64,16"},
                         {"unenabledcheckimagerect", "64,0,80,16"},
                         {"unenableduncheckimagerect", "80,0,96,16"}};
        keys.insert(keys.end(), extra.begin(), extra.end());
        skin.control("checkbox", "checkradio", keys);
        return skin.load();
    }
    // The pointer enters first, then the button goes down and up at the same point inside the box,
    // which makes it a whole click.
    static void clickOn(TskSkinCheckRadioBox& b) {
        b.perform(CM_MOUSEENTER);
        b.perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(5, 5));
        b.perform(WM_LBUTTONUP, 0, makeLParam(5, 5));
    }
    // A box that takes the focus drops its clicks while the form is hidden, so tests that click
    // such a box call this first.
    void showForm() {
        form->show();
        ASSERT_TRUE(waitUntilActive(*form));
    }
};

TEST_F(CheckRadioBoxTest, GroupExcludesPlainCheckBoxesAndTellsTheUncheckedOneFirst) {
    auto *a = box(10), *b = box(40);
    a->GroupIndex = b->GroupIndex = 1;
    std::vector<std::string> clicks;
    // The handlers read the state at the moment they are called, so the log proves both the order
    // of the events and that each box had already changed.
    a->OnClick = [&](Component&) { clicks.push_back(a->Checked() ? "a on" : "a off"); };
    b->OnClick = [&](Component&) { clicks.push_back(b->Checked() ? "b on" : "b off"); };
    a->SetChecked(true);
    b->SetChecked(true);
    EXPECT_FALSE(a->Checked());
    EXPECT_EQ(clicks, (std::vector<std::string>{"a on", "a off", "b on"}));

    clicks.clear();
    // Both boxes are checked after this: the direct state still fires a's OnClick but does not
    // uncheck b.
    a->SetState(cbChecked);
    EXPECT_TRUE(b->Checked()) << "a state set directly leaves the group alone";
    EXPECT_EQ(clicks, (std::vector<std::string>{"a on"}));
}

TEST_F(CheckRadioBoxTest, ClicksCycleThroughGrayedAndACheckedRadioStaysQuiet) {
    showForm();
    auto* check = box(10);
    check->SetAllowGrayed(true);
    std::vector<TCheckBoxState> states;
    // From unchecked, three clicks go through grayed and checked and return to unchecked, so the
    // cycle closes.
    for (int i = 0; i < 3; ++i) {
        clickOn(*check);
        states.push_back(check->State());
    }
    EXPECT_EQ(states, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));

    check->SetState(cbGrayed);
    check->SetChecked(false);
    EXPECT_EQ(check->State(), cbGrayed) << "unchecking by assignment keeps the grayed state";

    auto* radio = box(40);
    radio->SetRadio(true);
    radio->SetChecked(true);
    int clicks = 0;
    // Set only after the radio box is checked, so the counter sees nothing but the click that
    // follows.
    radio->OnClick = [&](Component&) { ++clicks; };
    clickOn(*radio);
    EXPECT_TRUE(radio->Checked());
    EXPECT_EQ(clicks, 0);
}

TEST_F(CheckRadioBoxTest, SpaceTogglesOnReleaseAndTheAcceleratorTogglesToo) {
    showForm();
    auto* b = box();
    b->setCaption("&Agree");
    b->setFocus();
    ASSERT_TRUE(waitUntil([&] { return b->focused(); }));
    b->perform(WM_KEYDOWN, VK_SPACE);
    EXPECT_FALSE(b->Checked()) << "nothing at the press";
    b->perform(WM_KEYUP, VK_SPACE);
    EXPECT_TRUE(b->Checked());
    // The & in the caption makes A the accelerator, and a lower-case letter matches it. The result
    // 1 says the key was taken, while 0 for x says the box did not want it.
    EXPECT_EQ(b->perform(CM_DIALOGCHAR, 'a'), 1);
    EXPECT_FALSE(b->Checked());
    EXPECT_EQ(b->perform(CM_DIALOGCHAR, 'x'), 0);
}

TEST_F(CheckRadioBoxTest, AClickThatCannotTakeTheFocusIsDropped) {
    auto* b = box();
    clickOn(*b); // the form is not shown: nothing can take the focus
    EXPECT_FALSE(b->Checked());
    // The form is still hidden, so this setting is the only difference between the two clicks.
    b->SetCanFocused(false);
    clickOn(*b);
    EXPECT_TRUE(b->Checked()) << "a box that never takes the focus takes the click";
}

TEST_F(CheckRadioBoxTest, FollowsTheLinkedActionsCheckedStateAndRunsItOnlyForItsOwnChecks) {
    auto* b = box();
    // Lets the click below work although the form is never shown.
    b->SetCanFocused(false);
    Action action(nullptr);
    int runs = 0;
    // An action that flips its own state when run would otherwise run on and on.
    action.onExecute = [&](Component&) {
        ++runs;
        action.setChecked(!action.checked());
    };
    action.setChecked(true);
    action.link(*b);
    EXPECT_TRUE(b->Checked());
    action.setChecked(false);
    EXPECT_FALSE(b->Checked());
    EXPECT_EQ(runs, 0) << "the action's own state runs nothing";
    // Both start unchecked. One run flips the action to checked; a second one, set off by that
    // change coming back to the box, would flip it to unchecked again and count 2.
    clickOn(*b);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(action.checked());
    EXPECT_TRUE(b->Checked());
    // The action is a local and dies before the form's box, so the link has to be undone here.
    action.unlink(*b);
}

// The expected colour is that of the image's pixels other than its left-out corner.
struct ImageCase {
    const char* name;
    bool enabled, mouseIn;
    TCheckBoxState state;
    gfx::Color centre;
};

TEST_F(CheckRadioBoxTest, FlatSkinnedBoxDrawsTheCheckImageOfItsState) {
    auto data = checkSkin();
    auto* b = box();
    b->SetSkinData(data.get());
    b->setCaption("Ab");
    const ImageCase cases[] = {
        {"unchecked", true, false, cbUnchecked, kPieces[1]},
        {"checked", true, false, cbChecked, kPieces[0]},
        {"grayed", true, false, cbGrayed, lightened(kPieces[0])},
        {"hot unchecked", true, true, cbUnchecked, kPieces[3]},
        {"hot checked", true, true, cbChecked, kPieces[2]},
        {"hot grayed", true, true, cbGrayed, lightened(kPieces[2])},
        {"disabled unchecked", false, false, cbUnchecked, kPieces[5]},
        {"disabled checked", false, false, cbChecked, kPieces[4]},
        {"disabled grayed", false, false, cbGrayed, lightened(kPieces[4])},
    };
    for (const ImageCase& c : cases) {
        b->setEnabled(c.enabled);
        // Set directly instead of sending a mouse message, so each case fixes its look without
        // depending on the one before.
        b->MouseIn = c.mouseIn;
        b->SetState(c.state);
        const gfx::Bitmap image = paintOf(*b);
        // The image covers (3, 4) to (18, 19). The four pixels are its row 1, its last column, its
        // left-out corner at row 15, and the column just left of it, which must stay free.
        EXPECT_EQ(image.pixel(3, 4 + 1), c.centre) << c.name << ": image at (3, 4)";
        EXPECT_EQ(image.pixel(18, 4 + 8), c.centre) << c.name;
        EXPECT_NE(image.pixel(3, 4 + 15), c.centre) << c.name << ": the bottom-left colour is left out";
        EXPECT_NE(image.pixel(2, 12), c.centre) << c.name;
    }
}

TEST_F(CheckRadioBoxTest, FlatDefaultBoxFramesNavyUnderThePointer) {
    auto* b = box();
    const gfx::Color shadow = gfx::colorToRGB(gfx::clBtnShadow), navy = gfx::rgb(0, 0, 128);
    EXPECT_EQ(paintOf(*b).pixel(3, 5), shadow);
    b->MouseIn = true;
    EXPECT_EQ(paintOf(*b).pixel(3, 5), navy);
    b->SetChecked(true);
    const gfx::Bitmap checked = paintOf(*b);
    // Counts black pixels inside the frame, whose corner is at (3, 5), so the test asks for a mark
    // without fixing its shape.
    int black = 0;
    for (int y = 6; y < 19; ++y)
        for (int x = 4; x < 16; ++x)
            black += checked.pixel(x, y) == gfx::clBlack;
    EXPECT_GT(black, 0);
}

TEST_F(CheckRadioBoxTest, MorphTakesFiveTicksEachWayAndEndsExactly) {
    auto data = checkSkin({{"morphing", "1"}});
    auto* b = box();
    // The flat style does not morph, as the end of this test shows, so it is switched off first.
    b->SetFlat(false);
    b->SetSkinData(data.get());
    b->perform(CM_MOUSEENTER);
    ASSERT_TRUE(b->Morphing());
    std::vector<double> factors;
    for (int tick = 0; tick < 6; ++tick) {
        clock->advance(20);
        factors.push_back(b->MorphFactor());
    }
    // The comparison is exact. Adding 0.2 again and again would fail at the third tick with
    // 0.6000000000000001.
    EXPECT_EQ(factors, (std::vector<double>{0.2, 0.4, 0.6, 0.8, 1.0, 1.0}));
    EXPECT_FALSE(b->Morphing()) << "the tick after the end stops the timer";

    // The way back also takes five ticks, down to exactly 0, and the sixth stops the timer.
    b->perform(CM_MOUSELEAVE);
    for (int tick = 0; tick < 6; ++tick)
        clock->advance(20);
    EXPECT_EQ(b->MorphFactor(), 0.0);
    EXPECT_FALSE(b->Morphing());

    b->SetFlat(true);
    b->SetSkinData(data.get());
    b->perform(CM_MOUSEENTER);
    EXPECT_FALSE(b->Morphing()) << "never in the flat style";
}

TEST_F(CheckRadioBoxTest, ItsImageShowsGreyedWhileDisabled) {
    auto* images = new platform::controls::ImageList(form, 10, 10);
    gfx::Bitmap red(10, 10);
    red.fill(gfx::clRed);
    images->add(red);
    auto* b = box();
    b->setCaption("Sound");
    b->SetImages(images);
    b->SetImageIndex(0);
    const auto count = [](const gfx::Bitmap& image, gfx::Color color) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == gfx::colorToRGB(color);
        return n;
    };
    // The 10 x 10 image is drawn whole and at its own size, which gives 100 pixels.
    EXPECT_EQ(count(paintOf(*b), gfx::clRed), 100);
    b->setEnabled(false);
    const gfx::Bitmap disabled = paintOf(*b);
    EXPECT_EQ(count(disabled, gfx::clRed), 0);
    // A 10 x 10 square shifted by one pixel right and down leaves a row of 10 and a column of 10
    // visible that share one corner: 10 + 10 - 1 = 19. More is allowed, as other parts may use the
    // same colour.
    EXPECT_GE(count(disabled, gfx::clBtnHighlight), 19) << "the highlight edge below and right of the shape";
}

} // namespace
