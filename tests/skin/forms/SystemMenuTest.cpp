// The system menu with its window commands, opened from the caption, a
// system-menu button or Alt+Space, and the keyboard while it is open.

#include "TestSkins.h"

#include "skin/popups/TskSkinMenu.h"
#include "skin/popups/TskSkinPopupMenu.h"

#include "platform/menus/Menu.h"
#include "platform/menus/MenuItem.h"
#include "platform/ui/Keyboard.h"

using namespace skin;
using namespace skin::test;
using namespace platform::ui;
using platform::menus::MenuItem;

namespace {

// Separators become a dash and items without a name an empty text. Items made with only a caption,
// such as One and Two below, therefore show up as empty texts.
std::vector<std::string> namesOf(const MenuItem& root) {
    std::vector<std::string> names;
    for (int i = 0; i < root.count(); ++i)
        names.push_back(root.item(i)->isSeparator() ? "-" : root.item(i)->name());
    return names;
}

// Asks the application's filter directly, without a window, so the answer shows whether some open
// menu is filtering, whichever form it belongs to.
bool wheelIsSwallowed() {
    Message wheel{WM_MOUSEWHEEL, 0, 0};
    return Application::instance().filterMessage(wheel);
}

} // namespace

class SystemMenuTest : public SkinnedFormTest {
protected:
    // Presses the form's system-menu button and gives it.
    TskSkinStdButtonObject& pressSystemMenuButton() {
        // Index 4 holds the system-menu button only in the default frame, so call this with no
        // skin set on the form. The command check reports it if the order of the objects changes.
        auto& sysMenu = static_cast<TskSkinStdButtonObject&>(*skinner->FrameObjects()[4]);
        EXPECT_EQ(sysMenu.Command, cmSysMenu);
        const Point centre =
            form->windowRect().topLeft() + Point{sysMenu.ObjectRect.left + 5, sysMenu.ObjectRect.top + 5};
        // The hit test goes before the press at the same point, as it does for a real mouse. The
        // button is not released here: the callers send that themselves to see what it does.
        form->perform(WM_NCHITTEST, 0, makeLParam(centre.x, centre.y));
        form->perform(WM_NCLBUTTONDOWN, HTOBJECT, makeLParam(centre.x, centre.y));
        return sysMenu;
    }
};

TEST_F(SystemMenuTest, TheWindowCommandsThatApplyNow) {
    form->show();
    EXPECT_EQ(namesOf(*skinner->SystemMenuItems()),
              (std::vector<std::string>{"SKF_MINITEM", "SKF_MAXITEM", "SKF_ROLLUP", "-", "SKF_CLOSE"}));
    // Maximizing swaps the maximize command for restore, and the other entries stay.
    skinner->SetWindowState(TskWindowState::Maximized);
    EXPECT_EQ(namesOf(*skinner->SystemMenuItems()),
              (std::vector<std::string>{"SKF_MINITEM", "SKF_RESTORE", "SKF_ROLLUP", "-", "SKF_CLOSE"}));
    // Without the minimize, maximize and roll-up icons their commands go too. Restore stays,
    // because the window is still maximized; back in the normal state only close is left, without
    // a separator.
    skinner->SetBorderIcons(skin::biSystemMenu);
    EXPECT_EQ(namesOf(*skinner->SystemMenuItems()),
              (std::vector<std::string>{"SKF_RESTORE", "-", "SKF_CLOSE"}));
    skinner->SetWindowState(TskWindowState::Normal);
    EXPECT_EQ(namesOf(*skinner->SystemMenuItems()), (std::vector<std::string>{"SKF_CLOSE"}));

    // The application's own items stand between the window commands and close.
    skinner->SetBorderIcons(skin::biSystemMenu | skin::biMaximize);
    platform::menus::PopupMenu own(form.get());
    new MenuItem(&own.items(), "One");
    new MenuItem(&own.items(), "Two");
    skinner->SetSystemMenu(&own);
    // The items are asked for again after each change of state, because the list reflects the
    // state at the time of the call.
    MenuItem* items = skinner->SystemMenuItems();
    EXPECT_EQ(namesOf(*items), (std::vector<std::string>{"SKF_MAXITEM", "", "", "SKF_CLOSE"}));
    EXPECT_EQ(items->item(1)->caption(), "One");
    // Clicking an entry runs its command: the form is maximized, and the next list offers restore
    // in the same place.
    items->item(0)->click();
    EXPECT_EQ(skinner->WindowState(), TskWindowState::Maximized);
    EXPECT_EQ(namesOf(*skinner->SystemMenuItems()),
              (std::vector<std::string>{"SKF_RESTORE", "", "", "SKF_CLOSE"}));
}

TEST_F(SystemMenuTest, ARightClickOnTheCaptionOpensItAndTheKeysGoToIt) {
    form->show();
    desktop->setCursorPos({150, 110});
    form->perform(WM_NCRBUTTONDOWN, HTCAPTION, makeLParam(150, 110));
    ASSERT_TRUE(skinner->SkinMenu().IsOpen());
    EXPECT_TRUE(skinner->SkinMenuOpen());
    EXPECT_TRUE(wheelIsSwallowed()) << "the wheel does nothing while a menu is open";
    Message key{WM_KEYDOWN, VK_ESCAPE, 1};
    // The key goes through the application's filter and not to the form. A true result means the
    // menu took it, and Escape closes the menu.
    EXPECT_TRUE(app->filterMessage(key)) << "keys go to the menu";
    EXPECT_FALSE(skinner->SkinMenu().IsOpen());
    EXPECT_FALSE(skinner->SkinMenuOpen());
    EXPECT_FALSE(wheelIsSwallowed());
}

TEST_F(SystemMenuTest, AltSpaceOpensItAtTheSystemMenuButtonAndAgainAfterClosingTheOpenOne) {
    form->show();
    Message altSpace{WM_SYSKEYDOWN, VK_SPACE, 1 | KF_ALTDOWN_BIT};
    // The shortcut check itself opens the menu, so there is no separate key handler to call.
    EXPECT_TRUE(form->isShortCut(altSpace));
    ASSERT_TRUE(skinner->SkinMenu().IsOpen());
    EXPECT_EQ(skinner->SkinMenu().OpenWindows().size(), 1u);
    EXPECT_TRUE(form->isShortCut(altSpace)) << "the open menu closes before its items are built again";
    // Still one window, not two: the second Alt+Space replaces the open menu instead of stacking
    // another on it.
    EXPECT_EQ(skinner->SkinMenu().OpenWindows().size(), 1u);
    skinner->SkinMenu().CloseAll();
    EXPECT_FALSE(skinner->SkinMenuOpen());
}

TEST_F(SystemMenuTest, EachSkinnersFilterGoesWithItsOwnMenuInEitherOrder) {
    Form second(nullptr);
    second.setBounds(500, 100, 300, 200);
    auto* secondSkinner = new TskSkinForm(&second);
    form->show();
    second.show();
    // Both orders are needed. If closing a menu removed whichever filter was installed last, one
    // of the two orders would still pass.
    for (bool firstClosesFirst : {true, false}) {
        SCOPED_TRACE(firstClosesFirst);
        // A rectangle without width or height stands for a single point, here one on the first
        // form's caption.
        skinner->PopupSystemMenuIn({150, 110, 150, 110});
        secondSkinner->PopupSystemMenuIn({550, 110, 550, 110});
        TskSkinForm* one = firstClosesFirst ? skinner : secondSkinner;
        TskSkinForm* other = firstClosesFirst ? secondSkinner : skinner;
        one->SkinMenu().CloseAll();
        EXPECT_TRUE(wheelIsSwallowed()) << "the other menu is still open";
        other->SkinMenu().CloseAll();
        EXPECT_FALSE(wheelIsSwallowed());
    }
}

TEST_F(SystemMenuTest, TheSystemMenuButtonStaysDownWhileItsMenuIsOpen) {
    form->show();
    auto& sysMenu = pressSystemMenuButton();
    EXPECT_TRUE(skinner->SkinMenu().IsOpen());
    EXPECT_TRUE(sysMenu.Down);
    // A release would normally let a button up. Here the open menu holds it down, and only closing
    // the menu raises it.
    form->perform(WM_LBUTTONUP);
    EXPECT_TRUE(sysMenu.Down) << "its menu is still open";
    skinner->SkinMenu().CloseAll();
    EXPECT_FALSE(sysMenu.Down);
}

// A skinned pop-up menu as the form's system menu opens as itself from the
// button: with its own skin, its pop-up and its close event.
TEST_F(SystemMenuTest, ASkinnedPopupMenuOnTheButtonOpensWithItsOwnSkinAndEvents) {
    // Declared before the menu that uses it, so the skin is destroyed after the menu.
    auto ownSkin = MakeFrameSkin();
    TskSkinPopupMenu own(form.get());
    new MenuItem(&own.items(), "One");
    own.SetSkinData(ownSkin.get());
    int popups = 0, closes = 0;
    own.onPopup = [&](Component&) { ++popups; };
    own.OnMenuClose = [&](Component&) { ++closes; };
    skinner->SetSystemMenu(&own);
    form->show();
    auto& sysMenu = pressSystemMenuButton();
    ASSERT_TRUE(skinner->SkinMenu().IsOpen());
    // The form has no skin of its own in this test, so this pointer can only have come from the
    // pop-up menu.
    EXPECT_EQ(skinner->SkinMenu().CurrentSkinData(), ownSkin.get());
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(sysMenu.Down);
    form->perform(WM_LBUTTONUP);
    skinner->SkinMenu().CloseAll();
    // The close event must come exactly once, even though the mouse button was released while the
    // menu was open.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(sysMenu.Down);
    EXPECT_FALSE(wheelIsSwallowed());
}
