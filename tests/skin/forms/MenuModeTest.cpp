// The keyboard on a form with a skinned menu bar: Alt (or F10) alone enters
// the menu mode, the arrows move the hot item, Enter or Down opens it,
// Escape closes the pull-down and then leaves; Alt with an access key opens
// that item, Alt+F4 still closes the form; short cuts run once per press.
// Commands that rebuild the bar, change its skin or free its form.

#include "MenuBarFixture.h"

#include "skin/popups/TskSkinMenu.h"
#include "skin/popups/TskSkinPopupMenu.h"
#include "skin/popups/TskSkinPopupWindow.h"

#include "platform/ui/WinControl.h"
#include "tests/support/message_spy/MessageSpy.h"

#include <QString>

#include <functional>

using namespace skin;
using namespace skin::test;
using namespace platform::ui;

// Adds nothing to the fixture; the name groups the keyboard tests.
class MenuModeTest : public MenuBarTest {};

TEST_F(MenuModeTest, AltArrowsEnterAndEscapeTwice) {
    int enters = 0, exits = 0;
    // The handlers refer to local counters, so they are good for the length of this test. The
    // sender is the bar, not the skinner on which the event is set.
    skinner->OnMainMenuEnter = [&](Component& sender) {
        EXPECT_EQ(&sender, bar);
        ++enters;
    };
    skinner->OnMainMenuExit = [&](Component&) { ++exits; };
    // Listens for the whole test, so the check near the end covers every key sent through the
    // filter up to there.
    MessageSpy spy({WM_KEYDOWN});

    pressAltAlone();
    EXPECT_TRUE(bar->MenuMode());
    EXPECT_TRUE(skinner->MenuBarMode());
    EXPECT_EQ(hotItem(), 0) << "the first item is hot";
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(wheelIsSwallowed());

    // State expected after the key; -1 means that no item is hot or down.
    struct Step {
        unsigned key;
        int hot, down;
        bool open;
    };
    // The hot item wraps round: Left from 0 gives 3 and Right from 3 gives 0. Opening turns the
    // hot item into the pressed one, so Down on item 0 gives hot -1, down 0. Right with a
    // pull-down open moves to item 1 and opens that one, and Escape closes it but leaves item 1
    // hot.
    const Step steps[] = {
        {VK_RIGHT, 1, -1, false},  {VK_LEFT, 0, -1, false},  {VK_LEFT, 3, -1, false},
        {VK_RIGHT, 0, -1, false},  {VK_DOWN, -1, 0, true},   {VK_RIGHT, 1, 1, true},
        {VK_ESCAPE, 1, -1, false}, {VK_RETURN, -1, 1, true}, {VK_ESCAPE, 1, -1, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key);
        EXPECT_TRUE(keyDown(step.key)) << "the filter takes every key";
        EXPECT_EQ(hotItem(), step.hot);
        EXPECT_EQ(downItem(), step.down);
        EXPECT_EQ(skinner->SkinMenu().IsOpen(), step.open);
        EXPECT_TRUE(skinner->MenuBarMode());
    }
    // The last step closed the pull-down but kept the menu mode, so this second Escape is the one
    // that leaves it.
    ASSERT_TRUE(keyDown(VK_ESCAPE));
    EXPECT_FALSE(bar->MenuMode());
    EXPECT_FALSE(skinner->MenuBarMode());
    EXPECT_EQ(hotItem(), -1);
    EXPECT_EQ(exits, 1);
    // The filter has to go along with the menu mode; a filter left behind would keep taking the
    // form's keys and wheel.
    EXPECT_FALSE(wheelIsSwallowed());
    EXPECT_FALSE(keyDown(VK_ESCAPE)) << "keys reach the form again";
    EXPECT_TRUE(spy.messagesTo(*form).empty()) << "no key reached a window while the bar held them";

    pressAltAlone();
    // The same command both enters and leaves, and the two events count the second round as well.
    pressAltAlone();
    EXPECT_FALSE(skinner->MenuBarMode()) << "Alt again leaves the menu mode";
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(exits, 2);
}

TEST_F(MenuModeTest, TypedKeysGoThroughTheWindowLayerToTheBarAndNotToTheFocusedControl) {
    auto* focused = new WinControl(form.get());
    focused->setParent(form.get());
    focused->setTabStop(true);
    focused->setBounds(10, 60, 80, 20);
    // The focus and typed keys need an active window, so the test waits here before it sets the
    // focus.
    ASSERT_TRUE(platform::ui::testing::waitUntilActive(*form));
    focused->setFocus();
    MessageSpy spy({WM_KEYDOWN});

    // Alt pressed and released with no other key; the window layer has to turn this into the
    // command that pressAltAlone sends directly.
    platform::ui::testing::typeKey(Qt::Key_Alt, QString(), Qt::AltModifier);
    EXPECT_TRUE(skinner->MenuBarMode()) << "Alt pressed and released alone";
    EXPECT_EQ(hotItem(), 0);
    spy.clear(); // the Alt key itself reached the focused control before
    platform::ui::testing::typeKey(Qt::Key_Right, QString());
    EXPECT_EQ(hotItem(), 1);
    platform::ui::testing::typeKey(Qt::Key_Down, QString());
    EXPECT_TRUE(skinner->SkinMenu().IsOpen());
    platform::ui::testing::typeKey(Qt::Key_Escape, "\x1b");
    EXPECT_FALSE(skinner->SkinMenu().IsOpen());
    EXPECT_EQ(hotItem(), 1);
    platform::ui::testing::typeKey(Qt::Key_Escape, "\x1b");
    EXPECT_FALSE(skinner->MenuBarMode());
    // The right, down and both escape keys went to the bar, though the control kept the focus
    // throughout.
    EXPECT_TRUE(spy.messagesTo(*focused).empty());

    platform::ui::testing::typeKey(Qt::Key_E, "e", Qt::AltModifier);
    EXPECT_TRUE(item(1).Down) << "Alt+E";
    // Ends the menu mode entered by Alt+E, so the next key meets a form without a filter.
    skinner->SkinMenu().CloseAll();
    platform::ui::testing::typeKey(Qt::Key_F4, QString(), Qt::AltModifier);
    EXPECT_FALSE(form->visible()) << "Alt+F4";
}

TEST_F(MenuModeTest, ADownKeyInAPulldownMovesInItAndAClickElsewhereLeaves) {
    pressAltAlone();
    // Opens the pull-down of the first item, which has two entries and so room for one step down.
    keyDown(VK_DOWN);
    ASSERT_TRUE(skinner->SkinMenu().IsOpen());
    // The test compares with this value and does not assume which entry is hot after opening.
    const int before = skinner->SkinMenu().LastWindow()->HotIndex();
    keyDown(VK_DOWN);
    EXPECT_EQ(skinner->SkinMenu().LastWindow()->HotIndex(), before + 1) << "the pull-down's next item";
    // A point in the form below the bar. The form gets the message, not the bar, and must close
    // the pull-down and leave the menu mode at once.
    form->perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(5, 150));
    EXPECT_FALSE(skinner->SkinMenu().IsOpen());
    EXPECT_FALSE(skinner->MenuBarMode());
    EXPECT_EQ(downItem(), -1);
}

// A menu with nothing in it shows nothing, so the form holds no keys for it:
// neither from a point nor from a control (as a menu button opens it).
TEST_F(MenuModeTest, AnEmptyPopupMenuLeavesKeysAndWheelToTheForm) {
    auto* empty = new TskSkinPopupMenu(form.get());
    // Both ways of opening have to notice the empty menu before they take hold of keys and wheel.
    const std::function<void()> opens[] = {
        [&] { empty->popup(150, 150); },
        [&] { empty->PopupFromControl(*form, Rect::fromSize(150, 150, 40, 20), false); },
    };
    for (const auto& open : opens) {
        open();
        EXPECT_FALSE(skinner->SkinMenu().IsOpen());
        EXPECT_FALSE(skinner->SkinMenuOpen());
        EXPECT_FALSE(wheelIsSwallowed());
        EXPECT_FALSE(keyDown(VK_ESCAPE)) << "keys reach the form";
    }
    // The counterpart: the same menu with one item opens and takes the wheel, so the checks above
    // did not pass merely because popup does nothing.
    new MenuItem(&empty->items(), "One");
    empty->popup(150, 150);
    EXPECT_TRUE(skinner->SkinMenu().IsOpen()) << "with an item it opens";
    EXPECT_TRUE(wheelIsSwallowed());
}

TEST_F(MenuModeTest, AltWithAnAccessKeyOpensOrRunsThatItemAndAltF4ClosesTheForm) {
    EXPECT_TRUE(altKey('E'));
    EXPECT_TRUE(item(1).Down);
    EXPECT_TRUE(skinner->SkinMenu().IsOpen());
    EXPECT_TRUE(skinner->MenuBarMode());
    skinner->SkinMenu().CloseAll();
    // The access key entered the menu mode just for this pull-down, so closing it leaves the mode
    // too. After Alt alone, Escape would return to the hot item instead.
    EXPECT_FALSE(skinner->MenuBarMode());

    // Run has no sub-items, so the key runs its command and opens nothing.
    EXPECT_TRUE(altKey('R'));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(altKey('Q')) << "no item has it";

    ASSERT_TRUE(form->visible());
    // The bar must decline this key, since a short cut that is taken would not reach the form's
    // own handling on the next line, which closes it.
    EXPECT_FALSE(altKey(VK_F4)) << "never an access key";
    form->perform(WM_SYSKEYDOWN, VK_F4, 1 | KF_ALTDOWN_BIT);
    EXPECT_FALSE(form->visible());
}

TEST_F(MenuModeTest, EveryPressRunsItsShortCutAndASecondOfferOfOneMessageDoesNot) {
    app->setKeyboardState(ssCtrl);
    // Two presses with equal contents but as separate messages: both must run, so the contents
    // alone may not decide that a press was already handled.
    Message first{WM_KEYDOWN, 'X', 1};
    EXPECT_TRUE(form->isShortCut(first));
    Message second{WM_KEYDOWN, 'X', 1};
    EXPECT_TRUE(form->isShortCut(second));
    EXPECT_EQ(cuts, 2);
    EXPECT_TRUE(skinner->ShortCutDone());
    // One message can be offered more than once on its way. The second offer is declined and the
    // count stays at 2.
    EXPECT_FALSE(form->isShortCut(second)) << "the same message offered again";
    EXPECT_EQ(cuts, 2);
    app->setKeyboardState(0);
}

TEST_F(MenuModeTest, TwoSkinnersFiltersGoInEitherOrder) {
    Form other(nullptr);
    other.setBounds(520, 100, 300, 200);
    auto* otherSkinner = new TskSkinForm(&other);
    auto* otherBar = new TskSkinMainMenuBar(&other);
    otherBar->setParent(&other);
    otherBar->SetSkinForm(otherSkinner);
    otherSkinner->SetMainMenuBar(otherBar);
    // The same menu is shown by two bars on two forms; each bar has its own items and its own menu
    // mode.
    otherBar->SetMainMenu(menu);
    other.show();
    for (bool firstLeavesFirst : {true, false}) {
        SCOPED_TRACE(firstLeavesFirst);
        skinner->SetMainMenuBar(bar);
        // Both skinners are in menu mode now, the fixture's first. In round one the filter
        // installed first is removed first, in round two the one installed last.
        pressAltAlone();
        other.perform(WM_SYSCOMMAND, SC_KEYMENU);
        TskSkinForm* one = firstLeavesFirst ? skinner : otherSkinner;
        TskSkinForm* two = firstLeavesFirst ? otherSkinner : skinner;
        one->MainMenuExit();
        // Removing one filter must not take the other with it, whichever of them was installed
        // first.
        EXPECT_TRUE(wheelIsSwallowed()) << "the other bar is still in menu mode";
        two->MainMenuExit();
        EXPECT_FALSE(wheelIsSwallowed());
    }
}

class BarCommandTest : public MenuBarTest {
protected:
    void runCommand(const std::function<void()>& command, const std::function<void()>& trigger) {
        // The handler refers to command and does not copy it, so trigger has to fire it before
        // this function returns. The next call replaces the handler.
        run->onClick = [&](Component&) { command(); };
        trigger();
    }
    platform::menus::MainMenu* second = nullptr;
    // Must stay alive as long as the bar uses it; the test takes it off the bar before it loads
    // the next one.
    std::unique_ptr<TskSkinData> otherSkin;
};

// Each command runs from a press on the item, from its access key and from
// Enter in the menu mode; none may touch what it freed.
TEST_F(BarCommandTest, ACommandThatRebuildsTheBarChangesItsSkinOrFreesItsFormTouchesNothingFreed) {
    // Three routes to Run, item 2. The last enters with item 0 hot, moves right twice and presses
    // Enter. The functions go through the fixture's pointers, so they also work on a form built
    // anew.
    const std::vector<std::pair<const char*, std::function<void()>>> triggers = {
        {"press", [this] { press(2); }},
        {"access key", [this] { altKey('R'); }},
        {"enter",
         [this] {
             pressAltAlone();
             keyDown(VK_RIGHT);
             keyDown(VK_RIGHT);
             keyDown(VK_RETURN);
         }},
    };
    for (const auto& [triggerName, trigger] : triggers) {
        SCOPED_TRACE(triggerName);
        {
            SCOPED_TRACE("new main menu");
            second = new platform::menus::MainMenu(form.get());
            new MenuItem(&second->items(), "&Only");
            // The command replaces the items of the bar, including the one whose press is still
            // being handled.
            runCommand([this] { bar->SetMainMenu(second); }, trigger);
            ASSERT_EQ(bar->Items().size(), 1u);
            EXPECT_EQ(bar->Items()[0]->MenuItem->caption(), "&Only");
            EXPECT_FALSE(skinner->MenuBarMode());
            // The old menu goes back to the bar before the second is deleted, so the bar does not
            // show a freed menu.
            bar->SetMainMenu(menu);
            delete second;
        }
        {
            SCOPED_TRACE("new skin");
            // One directory per trigger keeps the skins' files apart. The assignment frees the
            // skin of the round before, which the bar no longer uses.
            otherSkin = MenuBarSkin(dir / triggerName).load();
            runCommand([this] { bar->SetSkinData(otherSkin.get()); }, trigger);
            EXPECT_TRUE(bar->Skinned());
            EXPECT_EQ(bar->Items().size(), 4u);
            // Back to the plain bar for the next trigger.
            bar->SetSkinData(nullptr);
        }
    }
    // A loop of its own, because each round destroys the form and with it the menu, the bar and
    // the skinner.
    for (const auto& [triggerName, trigger] : triggers) {
        SCOPED_TRACE(triggerName);
        runCommand([this] { form.reset(); }, trigger);
        EXPECT_EQ(form, nullptr);
        // With the form freed in the middle of its own menu command, a filter still registered
        // would be called on a dead skinner.
        EXPECT_FALSE(wheelIsSwallowed()) << "the freed skinner's filter went with it";
        // Gives the next trigger a fresh form and new pointers.
        buildForm();
    }
}
