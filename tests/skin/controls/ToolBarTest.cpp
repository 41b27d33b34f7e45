// The tool bar: scroll buttons that appear when six buttons do not fit,
// one step per quick click, a step every interval while held, both ends,
// the hit codes, leaving, the three looks of the scroll buttons, and what
// the bar hands to its speed buttons.

#include "skin/controls/TskSkinSpeedButton.h"
#include "skin/controls/TskSkinToolBar.h"

#include "tests/support/skin_test/SkinControlTest.h"

#include <gtest/gtest.h>

using namespace skin;
using namespace skin::test;
using namespace platform::ui;
namespace gfx = platform::gfx;

namespace {

// Keeps the six buttons beside the bar, so that a test can read the scroll position from where
// they lie.
class ToolBarTest : public SkinControlTest {
protected:
    // A bar 100 pixels wide holding six buttons of 25.
    TskSkinToolBar* barWithSixButtons() {
        auto* bar = new TskSkinToolBar(form);
        bar->setParent(form);
        // Starts at 200, where the buttons' 150 pixels fit. Scrolling is allowed next, and only
        // the last step, down to 100, makes them too wide.
        bar->setBounds(0, 0, 200, 25);
        for (int i = 0; i < 6; ++i) {
            auto* button = new TskSkinSpeedButton(form);
            button->setParent(bar);
            button->setBounds(25 * i, 0, 25, 25);
            // Kept from left to right; scrolled reads the first one.
            buttons.push_back(button);
        }
        bar->SetCanScroll(true);
        bar->setWidth(100);
        return bar;
    }
    // The scroll buttons lie outside the client area, so they are pressed through non-client
    // messages with the hit code in wParam.
    static void press(TskSkinToolBar& bar, int hit) {
        bar.perform(WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit));
    }
    static void release(TskSkinToolBar& bar, int hit) {
        bar.perform(WM_NCLBUTTONUP, static_cast<WPARAM>(hit));
    }
    // The first button starts at 0 and moves left with the content: a left of -20 means scrolled
    // by 20.
    int scrolled() const { return -buttons.front()->left(); }
    std::vector<TskSkinSpeedButton*> buttons;
};

TEST_F(ToolBarTest, SixButtonsTooManyShowTheScrollButtons) {
    auto* bar = barWithSixButtons();
    EXPECT_TRUE(bar->Scroll().ButtonsVisible);
    EXPECT_EQ(bar->clientWidth(), 76) << "twelve pixels for each button";
    EXPECT_EQ(bar->clientOffset().x, 12);
    // Six buttons of 25 end at pixel 149, counted from 0.
    EXPECT_EQ(bar->Scroll().ScrollContentEnd, 149);
    // In coordinates of the whole bar: 12 for the left button plus 76 of client area gives 88. The
    // hit tests below use client coordinates, where the same edge is 76.
    EXPECT_EQ(bar->RightButton().rect, (Rect{88, 0, 100, 25}));

    auto hit = [&](int x) {
        const Point screen = bar->clientToScreen({x, 5});
        return bar->perform(WM_NCHITTEST, 0, makeLParam(screen.x, screen.y));
    };
    EXPECT_EQ(hit(-1), HTSCROLLLEFT);
    EXPECT_EQ(hit(76), HTSCROLLRIGHT) << "from the client width on";
    EXPECT_EQ(hit(75), HTCLIENT);

    // Growing back must also return the 24 pixels taken by the scroll buttons.
    bar->setWidth(200);
    EXPECT_FALSE(bar->Scroll().ButtonsVisible) << "everything fits again";
    EXPECT_EQ(bar->clientWidth(), 200);
}

TEST_F(ToolBarTest, AQuickClickScrollsOneStepAndAHeldButtonEveryInterval) {
    auto* bar = barWithSixButtons();
    // Sets the size of one step, not the position.
    bar->SetScrollOffset(20);
    press(*bar, HTSCROLLRIGHT);
    // The clock stands still between press and release, so no timer step can have caused the 20.
    release(*bar, HTSCROLLRIGHT);
    EXPECT_EQ(scrolled(), 20) << "one step, at the release";

    // Held this time: nothing at 49, the first step at 50.
    press(*bar, HTSCROLLRIGHT);
    clock->advance(49);
    EXPECT_EQ(scrolled(), 20);
    clock->advance(1);
    EXPECT_EQ(scrolled(), 40);
    clock->advance(50);
    EXPECT_EQ(scrolled(), 60);
    clock->advance(50);
    // 60 + 20 would be 80, but 150 pixels of buttons in 76 of client area leave only 74 to scroll.
    EXPECT_EQ(scrolled(), 74) << "never past the content's end";
    clock->advance(50);
    EXPECT_EQ(bar->ScrollTimerMode, 0) << "at the end the timer stops";
    // The press has already scrolled by timer, so its release must add no step.
    release(*bar, HTSCROLLRIGHT);
    EXPECT_EQ(scrolled(), 74);

    press(*bar, HTSCROLLLEFT);
    // Four steps lead back from 74 over 54, 34 and 14 to 0; the remaining ticks let the timer find
    // the end and stop.
    for (int i = 0; i < 6; ++i)
        clock->advance(50);
    EXPECT_EQ(scrolled(), 0);
    EXPECT_EQ(bar->ScrollTimerMode, 0);
    release(*bar, HTSCROLLLEFT);
}

TEST_F(ToolBarTest, LeavingEndsAPressAndTheHoveredLook) {
    auto* bar = barWithSixButtons();
    bar->HotScroll = true;
    bar->perform(WM_NCMOUSEMOVE, HTSCROLLRIGHT);
    EXPECT_TRUE(bar->RightButton().mouseIn);
    EXPECT_EQ(bar->ScrollTimerMode, 2) << "hovering scrolls with HotScroll";
    // Pressed on top of the hover, and no release follows: the leave message alone has to clear
    // both states and the timer.
    press(*bar, HTSCROLLRIGHT);
    bar->perform(CM_MOUSELEAVE);
    EXPECT_FALSE(bar->RightButton().mouseIn);
    EXPECT_FALSE(bar->RightButton().pressed) << "a press released elsewhere ends here";
    EXPECT_EQ(bar->ScrollTimerMode, 0);
}

TEST_F(ToolBarTest, ScrollButtonsInThreeLooks) {
    auto* bar = barWithSixButtons();
    form->show();
    app->processMessages();
    const gfx::Color navy = gfx::rgb(0, 0, 128);
    // Reads two pixels of the right button, whose rectangle starts at x 88: its corner for the
    // frame and (90, 3) for the fill.
    auto look = [&]() -> std::pair<gfx::Color, gfx::Color> {
        const gfx::Bitmap& nc = bar->nonClientImage();
        return {nc.pixel(88, 0), nc.pixel(90, 3)};
    };
    EXPECT_EQ(look(), std::make_pair(gfx::colorToRGB(gfx::clBtnShadow), gfx::colorToRGB(gfx::clBtnFace)));
    bar->perform(WM_NCMOUSEMOVE, HTSCROLLRIGHT);
    EXPECT_EQ(look(), std::make_pair(navy, gfx::rgb(0xB6, 0xBD, 0xD2))) << "hovered";
    press(*bar, HTSCROLLRIGHT);
    EXPECT_EQ(look(), std::make_pair(navy, gfx::rgb(0x85, 0x93, 0xB5))) << "pressed";
    // Ends the press, so that the skinned part starts with no button down.
    release(*bar, HTSCROLLRIGHT);

    TestSkin skin = newSkin("resize");
    // Three looks of 3 by 3 side by side: 'a' at rest, 'b' active, 'c' down.
    skin.addPicture(std::vector<std::string>{"aaabbbccc", "aaabbbccc", "aaabbbccc"});
    skin.control("resizebutton", "button",
                 {{"pictureindex", "0"},
                  {"skinrect", "0,0,3,3"},
                  {"activeskinrect", "3,0,6,3"},
                  {"downskinrect", "6,0,9,3"},
                  {"lefttoppoint", "1,1"},
                  {"righttoppoint", "2,1"},
                  {"leftbottompoint", "1,2"},
                  {"rightbottompoint", "2,2"},
                  {"clientrect", "1,1,2,2"}});
    auto data = skin.load();
    bar->SetSkinData(data.get());
    // Hovering the left button also has to take the hover from the right one, which is why both
    // are checked.
    bar->perform(WM_NCMOUSEMOVE, HTSCROLLLEFT);
    EXPECT_EQ(bar->nonClientImage().pixel(90, 3), skintest::artColor('a'))
        << "the right one from the skin at rest";
    EXPECT_EQ(bar->nonClientImage().pixel(3, 3), skintest::artColor('b')) << "the left one hovered";
    EXPECT_EQ(buttons[0]->SkinData(), data.get()) << "the bar's skin reaches its buttons";
}

TEST_F(ToolBarTest, FlatModeReachesTheButtons) {
    auto* bar = barWithSixButtons();
    // Set after the buttons were placed, so the bar must pass the change on to children it already
    // has.
    bar->SetFlat(true);
    for (auto* button : buttons)
        EXPECT_TRUE(button->Flat());
}

} // namespace
