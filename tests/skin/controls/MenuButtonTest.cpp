// Menu buttons: the menu opens below the button from the whole button or
// its arrow column, the button stays down while it shows and goes up when
// it closes or never opened, and the looks with the arrow column.

#include "ButtonTestSkin.h"

#include "skin/controls/TskSkinMenuButton.h"
#include "skin/controls/TskSkinMenuSpeedButton.h"

#include "platform/menus/MenuItem.h"
#include "skin/popups/TskSkinPopupMenu.h"
#include "skin/popups/TskSkinPopupWindow.h"
#include "tests/skin/popups/StandInSkinForm.h"

#include <gtest/gtest.h>

using namespace skin;
using namespace skin::test;
using namespace platform::ui;
namespace gfx = platform::gfx;

namespace {

class MenuButtonTest : public SkinControlTest {
protected:
    // The base must run first because it supplies the form that the host and the menu are built
    // on. The two items matter: a menu without any does not open.
    void SetUp() override {
        SkinControlTest::SetUp();
        form->setBounds(100, 100, 300, 200);
        host = new skin::testing::StandInSkinForm(*form);
        menu = new TskSkinPopupMenu(form);
        new platform::menus::MenuItem(&menu->items(), "One");
        new platform::menus::MenuItem(&menu->items(), "Two");
    }
    // Works for both button classes. SetCanFocused is called only for those derived from
    // TskSkinButton, and the compile-time condition keeps the call out of the others.
    template <class B> B* menuButton(int left = 10) {
        auto* b = new B(form);
        b->setParent(form);
        b->setBounds(left, 20, 80, 25);
        b->SetSkinPopupMenu(menu);
        b->OnShowTrackMenu = [this](Component&) { log.push_back("show"); };
        b->OnHideTrackMenu = [this](Component&) { log.push_back("hide"); };
        b->onClick = [this](Component&) { log.push_back("click"); };
        if constexpr (std::is_base_of_v<TskSkinButton, B>) b->SetCanFocused(false);
        return b;
    }
    // Enters and presses but doesn't release, so a test can look at the button while it is held.
    // The x value is relative to the button and decides between its main part and its arrow
    // column.
    void press(Control& c, int x = 5) {
        c.perform(CM_MOUSEENTER);
        c.perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(x, 5));
    }
    void release(Control& c, int x = 5) { c.perform(WM_LBUTTONUP, 0, makeLParam(x, 5)); }

    skin::testing::StandInSkinForm* host = nullptr;
    TskSkinPopupMenu* menu = nullptr;
    std::vector<std::string> log;
};

TEST_F(MenuButtonTest, OpensBelowAndGoesUpWhenTheMenuCloses) {
    auto* b = menuButton<TskSkinMenuButton>();
    press(*b);
    EXPECT_TRUE(b->MenuOpen);
    EXPECT_TRUE(b->Down());
    ASSERT_TRUE(host->SkinMenu().IsOpen());
    EXPECT_EQ(host->SkinMenu().Opener(), b);
    const Rect shown = host->SkinMenu().OpenWindows().at(0)->windowRect();
    // The window's rectangle is in screen coordinates, so the button's origin is converted before
    // its height is added.
    EXPECT_GE(shown.top, b->clientToScreen({0, 0}).y + b->height());
    // The release belongs to the menu.
    release(*b);
    EXPECT_TRUE(b->Down());
    host->SkinMenu().CloseAll();
    EXPECT_FALSE(b->MenuOpen);
    EXPECT_FALSE(b->Down());
    // No "click" is logged: when the whole button opens the menu, press and release are used up by
    // it.
    EXPECT_EQ(log, (std::vector<std::string>{"show", "hide"}));
}

TEST_F(MenuButtonTest, AMenuThatDoesNotOpenLeavesTheButtonUp) {
    auto* b = menuButton<TskSkinMenuButton>();
    // With no items nothing can open. The hide event still fires, without a show before it, so
    // handlers must not count on pairs.
    menu->items().clear();
    press(*b);
    EXPECT_FALSE(b->MenuOpen);
    EXPECT_FALSE(b->Down());
    EXPECT_EQ(log, std::vector<std::string>{"hide"});
}

TEST_F(MenuButtonTest, OpeningAnotherButtonsMenuRaisesTheFirst) {
    auto* first = menuButton<TskSkinMenuButton>(10);
    // The first button covers 10 to 90, so this one at 100 does not overlap it. Both use the same
    // menu, and opening it here has to end the first button's hold on it.
    auto* second = menuButton<TskSkinMenuSpeedButton>(100);
    press(*first);
    press(*second);
    EXPECT_FALSE(first->Down());
    EXPECT_FALSE(first->MenuOpen);
    EXPECT_TRUE(second->Down());
    EXPECT_TRUE(second->MenuOpen);
    EXPECT_EQ(host->SkinMenu().Opener(), second);
    host->SkinMenu().CloseAll();
    EXPECT_FALSE(second->Down());
}

TEST_F(MenuButtonTest, InTrackModeOnlyTheArrowColumnOpensTheMenu) {
    auto* b = menuButton<TskSkinMenuButton>();
    b->SetTrackButtonMode(true);
    // At x = 10 the press lands left of the arrow column and acts as an ordinary click once
    // released.
    press(*b, 10);
    EXPECT_FALSE(b->MenuOpen);
    EXPECT_FALSE(host->SkinMenu().IsOpen());
    release(*b, 10);
    EXPECT_EQ(log, std::vector<std::string>{"click"});
    // 65 of 80 lies in the arrow column, so here the press alone opens the menu.
    press(*b, 80 - 15);
    EXPECT_TRUE(b->MenuOpen);
    // The open menu shows in the default look: left hot, arrow column pressed.
    const gfx::Bitmap look = paintOf(*b);
    EXPECT_EQ(look.pixel(5, 5), gfx::rgb(182, 189, 210));
    EXPECT_EQ(look.pixel(80 - 3, 3), gfx::rgb(133, 147, 181));
}

TEST_F(MenuButtonTest, SpaceOpensTheMenu) {
    auto* b = menuButton<TskSkinMenuButton>();
    // Undoes the helper's setting, as the key test needs the focus. The form also has to be shown
    // and active before setFocus can take effect.
    b->SetCanFocused(true);
    form->show();
    ASSERT_TRUE(platform::ui::testing::waitUntilActive(*form));
    b->setFocus();
    b->perform(WM_KEYDOWN, VK_SPACE);
    EXPECT_TRUE(b->MenuOpen);
    EXPECT_TRUE(host->SkinMenu().IsOpen());
}

TEST_F(MenuButtonTest, ResizableLookSplitsIntoActiveAndDownPartsWhileOpen) {
    TestSkin skin = newSkin("resize");
    skin.addPicture(buttonPictureArt());
    SkinKeys keys = buttonKeys();
    // Adds corner points and a client piece to the plain button's keys, which lets the picture
    // stretch to the button's size. The width therefore stays 80 below.
    for (SkinKeys::value_type key : SkinKeys{{"lefttoppoint", "1,1"},
                                             {"righttoppoint", "5,1"},
                                             {"leftbottompoint", "1,3"},
                                             {"rightbottompoint", "5,3"},
                                             {"clientrect", "1,1,5,3"}})
        keys.push_back(key);
    skin.control("resizebutton", "button", keys);
    auto data = skin.load();
    auto* b = menuButton<TskSkinMenuButton>();
    b->SetSkinDataName("resizebutton");
    b->SetTrackButtonMode(true);
    b->SetSkinData(data.get());
    EXPECT_EQ(b->width(), 80);
    // The low byte of a pixel gives back the letter of the art it came from: 'n' at rest, then 'a'
    // for the main part and 'd' for the arrow column while the menu is open.
    EXPECT_EQ(static_cast<char>(paintOf(*b).pixel(40, 20) & 0xFF), 'n');
    press(*b, 70);
    ASSERT_TRUE(b->MenuOpen);
    const gfx::Bitmap look = paintOf(*b);
    EXPECT_EQ(static_cast<char>(look.pixel(40, 20) & 0xFF), 'a');
    EXPECT_EQ(static_cast<char>(look.pixel(80 - 2, 2) & 0xFF), 'd');
}

} // namespace
