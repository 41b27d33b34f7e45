// The menu chain: what openers and the form hear, in which order, the
// sub-menu wait, the keys, and items or openers freed by a command.

#include "MenuFixture.h"

#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"
#include "skin/popups/PopupMessages.h"
#include "tests/support/message_spy/MessageSpy.h"

#include <memory>
#include <utility>

using namespace platform::ui;
using platform::menus::MenuItem;
using skin::testing::MenuFixture;

namespace {

class MenuChainTest : public MenuFixture {
protected:
    // A control that logs the menu messages it gets.
    Control* makeOpener(const std::string& name) {
        auto* opener = new Control(form);
        // The hook logs before it passes the message on, so an entry marks the moment of arrival.
        // The name is captured by value because the hook outlives this call.
        opener->hookWindowProc([this, name](Message& message, const WindowProc& next) {
            if (message.msg == skin::SKIN_MSG_MENUCLOSED) log.push_back(name + " closed");
            if (message.msg == skin::SKIN_MSG_MENUCOMMAND) log.push_back(name + " command");
            next(message);
        });
        return opener;
    }
    MenuItem* logged(MenuItem* item) {
        // The caption is read when the click happens and keeps its ampersand, which is why the
        // expected entries read "click &Quit". Returning the item lets a caller wrap the call
        // around a new one.
        item->onClick = [this, item](Component&) { log.push_back("click " + item->caption()); };
        return item;
    }
    // Top level: "&Open", "-", "&Recent" (with "One", "Two"), "&Quit".
    void addTree() {
        auto items = addItems(root(), {"&Open", "-", "&Recent", "&Quit"});
        for (auto* item : items)
            logged(item);
        for (auto* item : addItems(*items[2], {"One", "Two"}))
            logged(item);
    }
    // The screen point in the middle of an item of an open level.
    Point middleOf(int level, int index) {
        // The middle of ItemRect as it stands, with no window position added; the tests pass it
        // straight to MouseMoveAt().
        Rect r = window(level).MenuItems()[index]->ItemRect;
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    // Shared by the opener hooks and the click handlers, so its order is the order in which they
    // were called.
    std::vector<std::string> log;
};

TEST_F(MenuChainTest, TheOpenerHearsTheCloseBeforeTheCommandThatRunsAfterTheClick) {
    addTree();
    Control* opener = makeOpener("button");
    popupMenu->PopupFromControl(*opener, {10, 10, 60, 30}, false);
    EXPECT_EQ(host->opened, 1);
    // The accelerator chooses the item at once: closing, click and command all happen inside this
    // call, with no message loop run before the log is read.
    window(0).KeyDown('Q');
    EXPECT_EQ(log, (std::vector<std::string>{"button closed", "click &Quit", "button command"}));
    EXPECT_FALSE(menu().IsOpen());
    EXPECT_TRUE(menu().OpenWindows().empty());
}

TEST_F(MenuChainTest, ASecondOpenerClosesTheFirstMenuWhichTellsOnlyItsOwnOpener) {
    addTree();
    Control* first = makeOpener("first");
    Control* second = makeOpener("second");
    popupMenu->PopupFromControl(*first, {10, 10, 60, 30}, false);
    popupMenu->PopupFromControl(*second, {10, 40, 60, 60}, false);
    // Opening the second menu closes the first within the same call. Nothing was chosen, so no
    // command entry appears, and the second opener hears nothing until its own menu closes.
    EXPECT_EQ(log, (std::vector<std::string>{"first closed"}));
    EXPECT_EQ(host->closed, 1);
    EXPECT_EQ(menu().Opener(), second);
    window(0).KeyDown(VK_ESCAPE);
    EXPECT_EQ(log, (std::vector<std::string>{"first closed", "second closed"}));
}

TEST_F(MenuChainTest, ACommandThatFreesItsOpenerAndItsMenuLeavesNothingBehind) {
    auto items = addItems(root(), {"&Go"});
    Control* opener = makeOpener("edit");
    items[0]->onClick = [&](Component&) {
        // The handler goes with the menu: nothing of it is touched after.
        auto* freed = std::exchange(popupMenu, nullptr);
        // The opener has to go first: deleting the menu destroys its items and with them this
        // handler, through whose captures opener is reached. The pointer to the menu is a local,
        // so it stays usable, and the exchange above has cleared the fixture's copy.
        delete opener;
        delete freed;
    };
    popupMenu->PopupFromControl(*opener, {10, 10, 60, 30}, false);
    window(0).KeyDown(VK_RETURN);
    // Runs whatever was queued while the objects were being freed. The log then holds the close
    // alone, because the opener no longer exists when the command would be sent.
    app->processMessages();
    EXPECT_EQ(log, (std::vector<std::string>{"edit closed"}));
    EXPECT_FALSE(menu().IsOpen());
}

TEST_F(MenuChainTest, AClickedCommandThatFreesTheFormWithItsMenuLeavesNothingBehind) {
    auto items = addItems(root(), {"&Quit"});
    items[0]->onClick = [this](Component&) { delete std::exchange(form, nullptr); };
    popupMenu->popup(50, 60);
    auto& clicked = window(0);
    // Taken before the click, because afterwards the reference may no longer name a live window.
    // The token can be asked without touching the window, and it is checked only after the queue
    // has run.
    auto life = clicked.lifeToken();
    Rect r = clicked.MenuItems()[0]->ItemRect;
    clicked.perform(WM_LBUTTONUP, 0, makeLParam(r.left + 5, r.top + 5));
    EXPECT_EQ(form, nullptr);
    app->processMessages();
    EXPECT_TRUE(life.expired());
}

TEST_F(MenuChainTest, ResTingOnAnItemOpensItsSubMenuAfterTheWaitAndMovingOnCancelsIt) {
    addTree();
    popupMenu->popup(50, 60);
    window(0).MouseMoveAt(middleOf(0, 2));
    // The wait is 500: at 499 the sub-menu must still be closed, and one step more opens it.
    // Opening it this way also runs the parent item's click handler, as the log shows.
    clock->advance(499);
    EXPECT_EQ(menu().OpenWindows().size(), 1u);
    clock->advance(1);
    ASSERT_EQ(menu().OpenWindows().size(), 2u);
    EXPECT_TRUE(window(0).MenuItems()[2]->SubmenuOpen);
    EXPECT_EQ(log, (std::vector<std::string>{"click &Recent"}));

    // Closes from level 1 downwards and leaves the top level open. The pointer then goes by way of
    // the first item and rests 300 of the 500 on "&Recent" before it moves to "&Quit". A further
    // 1000 opens nothing, so leaving must drop the wait.
    menu().CloseLevels(1);
    window(0).MouseMoveAt(middleOf(0, 0));
    window(0).MouseMoveAt(middleOf(0, 2));
    clock->advance(300);
    window(0).MouseMoveAt(middleOf(0, 3));
    clock->advance(1000);
    EXPECT_EQ(menu().OpenWindows().size(), 1u);
    EXPECT_EQ(menu().PendingItem(), nullptr);
}

TEST_F(MenuChainTest, ClosingTheLevelOfAPendingItemStopsTheWait) {
    addTree();
    popupMenu->popup(50, 60);
    window(0).KeyDown(VK_RIGHT);
    ASSERT_EQ(menu().OpenWindows().size(), 1u) << "the first item has no sub-items";
    window(0).KeyDown(VK_DOWN);
    window(0).KeyDown(VK_RIGHT);
    ASSERT_EQ(menu().OpenWindows().size(), 2u);
    // Resting on an item of the sub-menu that has sub-items of its own arms the wait there.
    new MenuItem(window(1).MenuItems()[1]->SourceItem(), "Deeper");
    // The item got its sub-item after its window was opened, so arming the wait depends on the
    // source item's present state and not on what it held at opening.
    window(1).MouseMoveAt(middleOf(1, 1));
    ASSERT_NE(menu().PendingItem(), nullptr);
    // Left closes the level the wait belongs to. A wait left running would come due during the
    // 1000 below and act for an item whose window has closed.
    window(1).KeyDown(VK_LEFT);
    EXPECT_EQ(menu().PendingItem(), nullptr);
    app->processMessages();
    clock->advance(1000);
    EXPECT_EQ(menu().OpenWindows().size(), 1u);
}

TEST_F(MenuChainTest, KeysWalkTheSelectableItemsWithWrapAndOpenOrChoose) {
    addTree();
    (*root().item(3)).setEnabled(false);
    popupMenu->popup(50, 60);
    auto& w = window(0);
    // A key with the hot index and the number of open levels expected after it. With the divider
    // at 1 and item 3 disabled, only 0 and 2 can be selected. The steps build on each other, so
    // their order matters, and each key goes to the top window even while the sub-menu is open.
    struct Step {
        unsigned key;
        int hot;
        std::size_t levels;
    };
    const Step steps[] = {
        {VK_DOWN, 2, 1},                 // over the divider
        {VK_DOWN, 2, 1},                 // nothing selectable below; the walk wraps only from the last item
        {VK_UP, 0, 1},    {VK_UP, 2, 1}, // round to the bottom, the disabled item skipped
        {VK_RIGHT, 2, 2},                // opens the sub-menu
        {VK_LEFT, 2, 1},                 // closes it again
    };
    EXPECT_EQ(w.HotIndex(), 0);
    for (const Step& step : steps) {
        w.KeyDown(step.key);
        EXPECT_EQ(w.HotIndex(), step.hot) << step.key;
        EXPECT_EQ(menu().OpenWindows().size(), step.levels) << step.key;
    }
    EXPECT_FALSE(w.MenuItems()[2]->SubmenuOpen);
    // With "&Quit" enabled, the first Down goes from 2 to 3 and the second wraps from 3 to 0.
    // Earlier, Down stayed at 2 because 2 was not the last item.
    root().item(3)->setEnabled(true);
    w.KeyDown(VK_DOWN);
    w.KeyDown(VK_DOWN);
    EXPECT_EQ(w.HotIndex(), 0) << "round to the top from the last item";
    root().item(3)->setEnabled(false);
    w.KeyDown('q'); // the disabled item's accelerator selects it but runs nothing
    EXPECT_TRUE(menu().IsOpen());
    w.KeyDown(VK_ESCAPE);
    EXPECT_FALSE(menu().IsOpen());
}

TEST_F(MenuChainTest, ADisabledItemNeverOpensItsSubMenu) {
    addTree();
    root().item(2)->setEnabled(false);
    popupMenu->popup(50, 60);
    // Tries both ways in, the wait and the accelerator. The empty log shows that the item's click
    // handler did not run either.
    window(0).MouseMoveAt(middleOf(0, 2));
    clock->advance(1000);
    window(0).KeyDown('R');
    EXPECT_EQ(menu().OpenWindows().size(), 1u);
    EXPECT_TRUE(log.empty());
}

TEST_F(MenuChainTest, AFormWithoutSkinnerShowsNothing) {
    addTree();
    auto* bare = new Form(app);
    auto* orphan = new skin::TskSkinPopupMenu(bare);
    new MenuItem(&orphan->items(), "x");
    orphan->popup(10, 10);
    // The point keeps the value (-1, -1), not the (10, 10) asked for, so the refused call left no
    // trace of a popup.
    EXPECT_EQ(orphan->LastPopupPoint(), (Point{-1, -1}));
    delete bare;
}

TEST_F(MenuChainTest, CancelModeOnAWindowClosesTheWholeMenuAndTellsTheForm) {
    addTree();
    popupMenu->popup(50, 60);
    window(0).KeyDown(VK_DOWN);
    window(0).KeyDown(VK_RIGHT);
    // Created after the menu is open, so it records only what the cancel causes. The menu was
    // opened without an opener, which is why the form is the one told, exactly once although two
    // levels close.
    MessageSpy spy({skin::SKIN_MSG_MENUCLOSED});
    window(1).perform(CM_CANCELMODE);
    EXPECT_FALSE(menu().IsOpen());
    EXPECT_EQ(spy.messagesTo(*form), (std::vector<unsigned>{skin::SKIN_MSG_MENUCLOSED}));
}

TEST_F(MenuChainTest, OverAnInactiveApplicationTheLastLevelHoldsTheInput) {
    addTree();
    form->show();
    app->processMessages();
    app->setActiveForm(nullptr, WA_INACTIVE);
    app->processMessages();
    // The rest of the test depends on this state, so it stops here if the application still counts
    // as active.
    ASSERT_FALSE(app->isActive());
    popupMenu->popup(50, 60);
    ASSERT_TRUE(window(0).hasInputGrab());
    // The key goes to the form's widget, not to the menu's. One Down moves from 0 over the divider
    // to 2; a key delivered twice would end on 3, since "&Quit" is enabled here.
    platform::ui::testing::sendKey(widgetOf(*form), Qt::Key_Down, QString());
    EXPECT_EQ(window(0).HotIndex(), 2) << "the key reached the menu once";
    window(0).KeyDown(VK_RIGHT);
    ASSERT_EQ(menu().OpenWindows().size(), 2u);
    EXPECT_TRUE(window(1).hasInputGrab());

    // A press on the upper level closes the lower one and hands the input back.
    platform::ui::testing::sendMouse(clientWidgetOf(window(0)), QEvent::MouseButtonPress, {5, 5},
                                     Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(menu().OpenWindows().size(), 1u);
    EXPECT_TRUE(window(0).hasInputGrab());

    MessageSpy spy({skin::SKIN_MSG_MENUCLOSED});
    // A press on the form lies outside the menu: it closes every level, tells the form once and
    // leaves no window holding the input.
    platform::ui::testing::sendMouse(clientWidgetOf(*form), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton,
                                     Qt::LeftButton);
    EXPECT_FALSE(menu().IsOpen());
    EXPECT_EQ(spy.messagesTo(*form), (std::vector<unsigned>{skin::SKIN_MSG_MENUCLOSED}));
    EXPECT_EQ(app->inputGrab(), nullptr);

    // Escape past the skinner tells the form too.
    spy.clear();
    popupMenu->popup(50, 60);
    platform::ui::testing::sendKey(widgetOf(*form), Qt::Key_Escape, QString());
    EXPECT_FALSE(menu().IsOpen());
    EXPECT_EQ(spy.messagesTo(*form), (std::vector<unsigned>{skin::SKIN_MSG_MENUCLOSED}));
}

TEST_F(MenuChainTest, AModalLoopInTheCommandOfAClickedItemLeavesTheWindowAliveUntilTheClickReturned) {
    auto items = addItems(root(), {"&About"});
    bool windowAliveAfterLoop = false;
    std::weak_ptr<Component*> life;
    items[0]->onClick = [&](Component&) {
        // The nested loop runs queued work while the window's own mouse handler is still on the
        // stack, so the window must not be freed here. The flag starts as false, so a handler that
        // never ran fails the test too.
        app->processMessages(); // as a modal dialog's loop would
        windowAliveAfterLoop = !life.expired();
    };
    popupMenu->popup(50, 60);
    auto& clicked = window(0);
    // Filled in after the handler was set but before the click; the handler captures it by
    // reference and so sees this value.
    life = clicked.lifeToken();
    Rect r = clicked.MenuItems()[0]->ItemRect;
    clicked.perform(WM_LBUTTONUP, 0, makeLParam(r.left + 5, r.top + 5));
    EXPECT_TRUE(windowAliveAfterLoop);
    EXPECT_FALSE(menu().IsOpen());
    app->processMessages();
    EXPECT_TRUE(life.expired());
}

TEST_F(MenuChainTest, TheMenuOfAnMdiChildOpensThroughTheMainFormsSkinner) {
    auto* main = new Form(app);
    main->setFormStyle(FormStyle::MDIForm);
    app->setMainForm(main);
    auto* mainHost = new skin::testing::StandInSkinForm(*main);
    auto* child = new Form(app);
    child->setFormStyle(FormStyle::MDIChild);
    new skin::testing::StandInSkinForm(*child);
    auto* childMenu = new skin::TskSkinPopupMenu(child);
    new MenuItem(&childMenu->items(), "x");
    childMenu->popup(10, 10);
    // The child has a skin form of its own, yet the menu opens in the main form's.
    EXPECT_TRUE(mainHost->SkinMenu().IsOpen());
    EXPECT_EQ(mainHost->opened, 1);
    mainHost->SkinMenu().CloseAll();
    // Cleared before the forms are deleted, so that the application does not keep a pointer to a
    // freed main form.
    app->setMainForm(nullptr);
    delete child;
    delete main;
}

TEST_F(MenuChainTest, AnEditsMenuNeedsASkinAndTheCloseHandlerFiresOnce) {
    addTree();
    Control* edit = makeOpener("edit");
    popupMenu->PopupFromEdit(*edit, 10, 10);
    EXPECT_FALSE(menu().IsOpen()) << "no skin anywhere";
    int closes = 0;
    popupMenu->OnMenuClose = [&](Component& sender) {
        // The sender is the skin's menu, not the popup menu whose handler is called.
        EXPECT_EQ(&sender, &menu());
        ++closes;
    };
    popupMenu->popup(10, 10);
    window(0).KeyDown(VK_ESCAPE);
    // Closing a menu that Escape has already closed must not fire the handler a second time.
    menu().CloseAll();
    EXPECT_EQ(closes, 1);
}

TEST_F(MenuChainTest, RedundantDividersStayOutOfTheWindowUnlessTheMenuKeepsThem) {
    auto items = addItems(root(), {"-", "Open", "-", "Hidden", "-", "Quit", "-"});
    items[3]->setVisible(false);
    // Opens and closes the menu on each call, so the window's list is built anew with the setting
    // then in force. The captions are collected before the close, while the window is still open.
    const auto shown = [&] {
        popupMenu->popup(50, 60);
        std::vector<std::string> captions;
        for (const auto& item : window(0).MenuItems())
            captions.push_back(item->SourceItem()->caption());
        menu().CloseAll();
        return captions;
    };
    // The leading and trailing dividers go, and so does one of the two that become neighbours once
    // "Hidden" drops out. Without the reduction the hidden item still stays out, which leaves six
    // of the seven.
    EXPECT_EQ(shown(), (std::vector<std::string>{"Open", "-", "Quit"}));
    popupMenu->setAutoLineReduction(false);
    EXPECT_EQ(shown(), (std::vector<std::string>{"-", "Open", "-", "-", "Quit", "-"}));
}

} // namespace
