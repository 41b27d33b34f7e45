// The menu bar's looks, its layout with the track mark, and the mouse:
// commands on the press, pull-downs below (or above) their item that follow
// the pointer along the bar.

#include "MenuBarFixture.h"

#include "skin/popups/TskSkinMenu.h"
#include "skin/popups/TskSkinPopupWindow.h"

using namespace skin;
using namespace skin::test;
using namespace platform::ui;
namespace gfx = platform::gfx;

// Drives the main menu bar through hovers, presses, keys and a hand-moved clock, and checks
// painted pixels, item states and the pull-down windows. Items are addressed by index: 1 is
// "&Edit", 2 runs a command at once and 3 is the help menu. Setting the main menu again gives the
// bar fresh items, which is how tests bring in a changed enabled state. The bar, its skinner and
// the skinner's menu share the menu mode, so tests that open a pull-down also check that closing
// it, or failing to open it, clears that mode everywhere.
class MainMenuBarLookTest;

namespace {

// The fills of the bar without a skin. Hot and down are the same two colours that the tabs bar
// uses for its hot and its active tab.
const Color kPlainFace = gfx::colorToRGB(gfx::clBtnFace), kHotFill = rgb(182, 189, 210),
            kDownFill = rgb(133, 147, 181);

// One look with what it must show in both passes. The default fill is sampled at (1, 1), inside
// the one-pixel frame that the corner pixel tells of; the skinned fill is sampled in the middle of
// the top row.
struct LookCase {
    const char* name;
    // Puts item 1 ("&Edit") into the look.
    std::function<void(MainMenuBarLookTest&)> make;
    Color defaultFill;
    bool navyFrame;
    Color skinnedFill, skinnedText;
};

} // namespace

class MainMenuBarLookTest : public MenuBarTest {
protected:
    // A member of the fixture, so that the lambdas may reach the fixture's protected helpers
    // through the reference they are given.
    static std::vector<LookCase> cases() {
        return {
            {"normal", [](MainMenuBarLookTest&) {}, kPlainFace, false, kNormal, kNormalText},
            {"hot", [](MainMenuBarLookTest& t) { t.hover(1); }, kHotFill, true, kHot, kHotText},
            {"down", [](MainMenuBarLookTest& t) { t.press(1); }, kDownFill, true, kDown, kDownText},
            {"disabled",
             [](MainMenuBarLookTest& t) {
                 t.edit->setEnabled(false);
                 t.bar->SetMainMenu(t.menu);
             },
             kPlainFace, false, kNormal, kDisabledText},
        };
    }
};

TEST_F(MainMenuBarLookTest, EachLookOfAnItemDefaultAndSkinned) {
    // The skin data is declared outside the loop over the looks, so it lives through the whole
    // skinned pass. The bar lets go of it at the end of the pass, before the pointer goes out of
    // scope.
    for (bool skinned : {false, true}) {
        std::unique_ptr<TskSkinData> data;
        if (skinned) {
            data = MenuBarSkin(dir / "bar").load();
            bar->SetSkinData(data.get());
        }
        for (const LookCase& c : cases()) {
            SCOPED_TRACE(std::string(c.name) + (skinned ? " skinned" : " default"));
            // Undoes the "disabled" case, which leaves the application's item switched off for
            // whatever runs next, including the second pass.
            edit->setEnabled(true);
            bar->SetMainMenu(menu); // fresh items, nothing hot
            c.make(*this);
            const Bitmap image = itemImage(1);
            const int w = image.width(), h = image.height();
            if (skinned) {
                EXPECT_EQ(h, 14) << "as high as the item's look";
                EXPECT_EQ(image.pixel(w / 2, 0), c.skinnedFill) << "the middle tiled from the look";
                EXPECT_TRUE(hasColour(image, c.skinnedText)) << "the caption in the look's colour";
            } else {
                EXPECT_EQ(image.pixel(0, 0), c.navyFrame ? gfx::colorToRGB(gfx::clNavy) : kPlainFace);
                EXPECT_EQ(image.pixel(1, 1), c.defaultFill);
                // Compares two truth values: the shadow colour must appear in the disabled look
                // and must be absent from the other three.
                EXPECT_EQ(hasColour(image, gfx::colorToRGB(gfx::clBtnShadow)),
                          std::string(c.name) == "disabled");
            }
            // The "down" case opens a pull-down, which would otherwise still be open in the next
            // case.
            skinner->SkinMenu().CloseAll();
        }
        bar->SetSkinData(nullptr);
    }
}

TEST_F(MenuBarTest, ASkinnedBarTakesTheSkinsHeightAndDrawsItsStripBehindTheItems) {
    EXPECT_EQ(bar->height(), 22);
    EXPECT_EQ(bar->align(), Align::Top);
    auto data = MenuBarSkin(dir / "bar").load();
    bar->SetSkinData(data.get());
    EXPECT_TRUE(bar->Skinned());
    EXPECT_EQ(bar->height(), 16);
    bar->setHeight(40);
    EXPECT_EQ(bar->height(), 16) << "a skinned bar keeps the skin's height";
    const Bitmap image = barImage();
    // The last column of the bottom row lies to the right of the items, so the strip itself shows
    // there.
    EXPECT_EQ(image.pixel(image.width() - 1, 15), kBarFill);
    EXPECT_EQ(item(0).ObjectRect.topLeft(), (Point{2, 1})) << "items start at the skin's items rectangle";
    EXPECT_EQ(item(1).ObjectRect.left, item(0).ObjectRect.right);

    bar->SetSkinData(nullptr);
    EXPECT_FALSE(bar->Skinned());
    EXPECT_EQ(bar->height(), 22);
    // Without a skin the items keep two pixels free above and below: 22 - 2 - 2 = 18.
    EXPECT_EQ(item(0).ObjectRect, Rect::fromSize(2, 2, item(0).ObjectRect.width(), 18));
}

TEST_F(MenuBarTest, ItemsThatDoNotFitHideBehindTheTrackMarkAndComeBackEnabled) {
    // Switched off before the bar takes the menu, so that one of the two hidden items has to come
    // back disabled and the other enabled.
    help->setEnabled(false);
    bar->SetMainMenu(menu);
    bar->setAlign(Align::None);
    // Wide enough for the first two items and the track mark, so items 2 and 3 must hide. The
    // alignment is dropped first, as a bar aligned to the top takes its width from its parent.
    const int fits = item(1).ObjectRect.right + 2 + 5;
    bar->setWidth(fits);
    Bitmap image = barImage();
    image = barImage(); // hiding twice keeps what was saved the first time
    EXPECT_TRUE(bar->HasHiddenItems());
    EXPECT_TRUE(item(1).ItemVisible);
    for (int i : {2, 3}) {
        EXPECT_FALSE(item(i).ItemVisible) << i;
        EXPECT_FALSE(item(i).Enabled) << i;
    }
    EXPECT_TRUE(run->enabled()) << "the application's item is never disabled";
    const Rect mark = bar->TrackMarkRect();
    EXPECT_TRUE(hasColour(image, gfx::colorToRGB(gfx::clBtnShadow)));
    EXPECT_EQ(image.pixel(mark.left + 2, mark.top + mark.height() / 2 - 4), kPlainFace);

    // The hot mark, and its menu of the hidden items.
    bar->perform(WM_MOUSEMOVE, 0, makeLParam(mark.left + 2, mark.top + 5));
    EXPECT_TRUE(bar->TrackMarkHot());
    bar->perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(mark.left + 2, mark.top + 5));
    ASSERT_TRUE(skinner->SkinMenu().IsOpen());
    const auto& shown = skinner->SkinMenu().LastWindow()->MenuItems();
    // The menu holds the two hidden items in the bar's order, and each row leads back to the
    // application's own item.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->SourceItem(), run);
    skinner->SkinMenu().CloseAll();

    bar->setWidth(400);
    // The picture is not needed: painting makes the bar work out again which items fit the new
    // width.
    barImage();
    EXPECT_FALSE(bar->HasHiddenItems());
    EXPECT_TRUE(item(2).ItemVisible);
    EXPECT_TRUE(item(2).Enabled) << "back and enabled";
    EXPECT_FALSE(item(3).Enabled) << "a disabled item stays disabled";
}

TEST_F(MenuBarTest, ANarrowSkinnedBarDrawsTheTrackMarkInTheSkinsColours) {
    auto data = MenuBarSkin(dir / "bar").load();
    bar->SetSkinData(data.get());
    bar->setAlign(Align::None);
    bar->setWidth(item(0).ObjectRect.right + 2 + 5 + 2);
    EXPECT_TRUE(hasColour(barImage(), rgb(1, 2, 3)));
    const Rect mark = bar->TrackMarkRect();
    bar->perform(WM_MOUSEMOVE, 0, makeLParam(mark.left + 2, mark.top + 5));
    EXPECT_TRUE(hasColour(barImage(), rgb(4, 5, 6)));
}

TEST_F(MenuBarTest, AnItemTheApplicationFreesLeavesTheBar) {
    // The item is hot when it is freed, so the bar must also forget it as the hot one. Afterwards
    // index 2 means the help item, which moved down from 3.
    hover(2);
    delete run;
    barImage();
    EXPECT_EQ(bar->Items().size(), 3u);
    hover(2);
    EXPECT_EQ(hotItem(), 2);
    EXPECT_EQ(item(2).MenuItem, help);
}

TEST_F(MenuBarTest, AnItemWithoutSubItemsRunsOnThePress) {
    press(2);
    EXPECT_EQ(runs, 1) << "before any release";
    EXPECT_FALSE(skinner->SkinMenu().IsOpen());
    EXPECT_EQ(downItem(), -1);
}

TEST_F(MenuBarTest, APulldownOpensBelowItsItemAboveWithPopupToUpAndFollowsThePointer) {
    for (bool up : {false, true}) {
        SCOPED_TRACE(up);
        bar->PopupToUp = up;
        press(0);
        ASSERT_TRUE(skinner->SkinMenu().IsOpen());
        EXPECT_TRUE(item(0).Down);
        EXPECT_TRUE(bar->MenuMode());
        EXPECT_TRUE(skinner->MenuBarMode());
        // Item rectangles are in the bar's client coordinates and the window's are on the screen,
        // so the item is moved by the client origin before the two are compared.
        const Rect itemOnScreen = item(0).ObjectRect.translated(bar->clientOrigin().x, bar->clientOrigin().y);
        Rect window = skinner->SkinMenu().LastWindow()->windowRect();
        EXPECT_EQ(window.left, itemOnScreen.left);
        if (up)
            EXPECT_EQ(window.bottom, itemOnScreen.top);
        else
            EXPECT_EQ(window.top, itemOnScreen.bottom);

        hover(1);
        EXPECT_FALSE(item(0).Down);
        EXPECT_TRUE(item(1).Down);
        ASSERT_TRUE(skinner->SkinMenu().IsOpen());
        window = skinner->SkinMenu().LastWindow()->windowRect();
        EXPECT_EQ(window.left, item(1).ObjectRect.left + bar->clientOrigin().x) << "the pull-down moved";
        EXPECT_EQ(skinner->SkinMenu().LastWindow()->MenuItems()[0]->SourceItem(), cut);

        // The first item starts at (2, 2), so this point is on the bar but on no item.
        bar->perform(WM_MOUSEMOVE, 0, makeLParam(1, 1));
        EXPECT_TRUE(item(1).Down) << "off the items the pressed one stays";
        skinner->SkinMenu().CloseAll();
        EXPECT_EQ(downItem(), -1);
        EXPECT_FALSE(bar->MenuMode());
        EXPECT_FALSE(skinner->MenuBarMode());
        EXPECT_FALSE(wheelIsSwallowed());
    }
}

TEST_F(MenuBarTest, APulldownThatDoesNotOpenLeavesNothingDown) {
    // With every sub-item invisible the pull-down has nothing to show and no window opens.
    for (int i = 0; i < help->count(); ++i)
        help->item(i)->setVisible(false);
    press(3);
    EXPECT_FALSE(skinner->SkinMenu().IsOpen());
    EXPECT_EQ(downItem(), -1);
    EXPECT_FALSE(skinner->SkinMenuOpen());
    EXPECT_FALSE(skinner->MenuBarMode());
    EXPECT_FALSE(wheelIsSwallowed());

    // In the keyboard's menu mode the item stays hot.
    pressAltAlone();
    EXPECT_EQ(hotItem(), 0);
    // Left from the first item wraps round to the last one, index 3.
    keyDown(VK_LEFT);
    ASSERT_EQ(hotItem(), 3);
    keyDown(VK_RETURN);
    EXPECT_EQ(downItem(), -1);
    EXPECT_EQ(hotItem(), 3);
    // Here the menu mode came from the keyboard, not from the press, so a pull-down that fails to
    // open does not end it.
    EXPECT_TRUE(skinner->MenuBarMode());
}

TEST_F(MenuBarTest, SkinnedItemsMorphAndAnimateOnTheClock) {
    auto data = MenuBarSkin(dir / "morph", {{"morphing", "1"}}).load();
    bar->SetSkinData(data.get());
    hover(0);
    EXPECT_EQ(item(0).MorphFactor, 0);
    EXPECT_TRUE(bar->MorphTimerRunning());
    clock->advance(25 * 2);
    // 50 ms give 0.4, that is 0.2 for each 25 ms. The next 100 ms would bring it to 1.2, but the
    // factor stops at 1 and the timer with it.
    EXPECT_DOUBLE_EQ(item(0).MorphFactor, 0.4);
    const Color between = itemImage(0).pixel(item(0).ObjectRect.width() / 2, 0);
    EXPECT_NE(between, kNormal);
    EXPECT_NE(between, kHot);
    clock->advance(25 * 4);
    EXPECT_EQ(item(0).MorphFactor, 1);
    EXPECT_FALSE(bar->MorphTimerRunning());
    EXPECT_EQ(itemImage(0).pixel(item(0).ObjectRect.width() / 2, 0), kHot);

    // Two frames of the hot look side by side: 5 pixels each, stretched.
    auto animated =
        MenuBarSkin(dir / "animate",
                    {{"animateskinrect", "10,0,20,14"}, {"framecount", "2"}, {"animateinterval", "40"}})
            .load();
    bar->SetSkinData(animated.get());
    hover(1);
    EXPECT_TRUE(bar->AnimationTimerRunning());
    EXPECT_EQ(item(1).FrameIndex, 0);
    clock->advance(40);
    EXPECT_EQ(item(1).FrameIndex, 1);
    // 160 ms in all are four intervals of 40, yet the index stops at 3, one past the two frames,
    // and the timer ends.
    clock->advance(120);
    EXPECT_EQ(item(1).FrameIndex, 3) << "one past the last frame: the hot look";
    EXPECT_FALSE(bar->AnimationTimerRunning());
    bar->perform(WM_MOUSEMOVE, 0, makeLParam(bar->width() - 1, 1));
    EXPECT_EQ(item(1).FrameIndex, 0) << "without inactive animation the frames drop at once";
}
