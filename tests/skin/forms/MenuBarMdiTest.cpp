// The menu bar of an MDI main form with three skinned children: a
// maximized child's four system buttons and their commands, the active
// child's menu merged by group index, and a skin change.

#include "MenuBarFixture.h"

#include "skin/popups/TskSkinMenu.h"

#include "platform/ui/MdiClient.h"
#include "platform/ui/WinControl_p.h"

#include <QWidget>

using namespace skin;
using namespace skin::test;
using namespace platform::ui;

namespace {

// Reads the bar's items and not the menu's, so merged items of a child's menu are included in the
// order shown.
std::vector<std::string> captionsOf(const TskSkinMainMenuBar& bar) {
    std::vector<std::string> captions;
    for (TskSkinMainMenuBarItem* item : bar.Items())
        captions.push_back(item->MenuItem->caption());
    return captions;
}

// The sub-item makes the new item one that opens a pull-down instead of running a command. It is
// also where a test can hang a short cut, as item(0).
MenuItem* addItem(platform::menus::Menu& menu, const std::string& caption, int group) {
    auto* item = new MenuItem(&menu.items(), caption);
    item->setGroupIndex(group);
    new MenuItem(item, caption + " item");
    return item;
}

} // namespace

// Builds an MDI main form with a bar and three shown children, of which just the second has a
// menu. The bar gets no skin data, so positions are those of the plain bar unless a test sets a
// skin.
class MenuBarMdiTest : public platform::ui::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Kept so that TearDown can put it back; the application must not go on pointing at this
        // fixture's form.
        previousMain = app->mainForm();
        main = std::make_unique<Form>(nullptr);
        main->setFormStyle(FormStyle::MDIForm);
        main->setCaption("Main");
        main->setBounds(100, 100, 600, 400);
        app->setMainForm(main.get());
        mainSkinner = new TskSkinForm(main.get());
        menu = new platform::menus::MainMenu(main.get());
        // The groups 0, 5 and 9 leave room between them: a child's group 2 falls between File and
        // Window, and its group 5 meets Window's.
        addItem(*menu, "&File", 0);
        addItem(*menu, "&Window", 5);
        addItem(*menu, "&Help", 9);
        bar = new TskSkinMainMenuBar(main.get());
        bar->setParent(main.get());
        bar->SetSkinForm(mainSkinner);
        mainSkinner->SetMainMenuBar(bar);
        bar->SetMainMenu(menu);
        main->show();
        for (int i = 0; i < 3; ++i) {
            auto* child = new Form(main.get());
            child->setFormStyle(FormStyle::MDIChild);
            child->setCaption("Child" + std::to_string(i + 1));
            child->setBounds(10 * i, 10 * i, 200, 150);
            skinners.push_back(new TskSkinForm(child));
            // Both lists are filled in the same round, so skinners[i] belongs to children[i] until
            // a test removes an entry.
            children.push_back(child);
        }
        // The second child's menu: an item of group 5 takes the place of the main form's.
        auto* childMenu = new platform::menus::MainMenu(children[1]);
        // Groups 2, 5 and 2 are added out of order on purpose: the merged bar has to bring View
        // next to Edit, ahead of Tools.
        childEdit = addItem(*childMenu, "&Edit", 2);
        childEdit->item(0)->setShortCut(platform::menus::shortCut('T', ssCtrl));
        childEdit->item(0)->onClick = [this](Component&) { ++childCommands; };
        addItem(*childMenu, "&Tools", 5);
        addItem(*childMenu, "&View", 2);
        // Shown after the second child's menu is complete, so no child is activated with a
        // half-built menu.
        for (Form* child : children)
            child->show();
    }
    void TearDown() override {
        main.reset();
        app->setMainForm(previousMain);
        UiTest::TearDown();
    }
    TskSkinMainMenuBarButton& button(int i) const {
        // Valid only while the child buttons are shown. They then take the first four places of
        // BarObjects; without them the same index holds a menu item and the cast would be wrong.
        return static_cast<TskSkinMainMenuBarButton&>(*bar->BarObjects().at(static_cast<std::size_t>(i)));
    }
    void click(const TskMenuBarObject& object) {
        const Rect& r = object.ObjectRect;
        // The point is worked out before any message is sent, because the press or release may
        // rebuild the bar and free the object. Callers must fetch a button again after a click.
        const Point p{r.left + r.width() / 2, r.top + r.height() / 2};
        desktop->setCursorPos(bar->clientToScreen(p));
        bar->perform(WM_MOUSEMOVE, 0, makeLParam(p.x, p.y));
        bar->perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(p.x, p.y));
        bar->perform(WM_LBUTTONUP, 0, makeLParam(p.x, p.y));
    }
    void activate(int i) { children[static_cast<std::size_t>(i)]->activate(WA_CLICKACTIVE); }

    Form* previousMain = nullptr;
    std::unique_ptr<Form> main;
    TskSkinForm* mainSkinner = nullptr;
    platform::menus::MainMenu* menu = nullptr;
    TskSkinMainMenuBar* bar = nullptr;
    std::vector<Form*> children;
    std::vector<TskSkinForm*> skinners;
    MenuItem* childEdit = nullptr;
    int childCommands = 0;
};

TEST_F(MenuBarMdiTest, AMaximizedChildShowsFourButtonsEnabledByItsBorderIcons) {
    activate(2);
    // biMinimize is left out, so the fourth button must still be there but disabled.
    skinners[2]->SetBorderIcons(skin::biSystemMenu | skin::biMaximize);
    skinners[2]->SetWindowState(TskWindowState::Maximized);
    ASSERT_TRUE(bar->ChildButtonsShown());
    ASSERT_EQ(bar->ChildButtonCount(), 4);
    // The order within BarObjects, not from left to right: the system menu stands at the left end,
    // while close is rightmost and maximize comes to its left.
    const TskStdCommand order[] = {cmSysMenu, cmClose, cmMaximize, cmMinimize};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(button(i).Command, order[i]) << i;
    EXPECT_TRUE(button(0).Enabled);
    EXPECT_TRUE(button(1).Enabled);
    EXPECT_TRUE(button(2).Enabled);
    EXPECT_FALSE(button(3).Enabled) << "no biMinimize";
    EXPECT_EQ(button(0).ObjectRect.left, 2) << "the system menu at the left end";
    EXPECT_EQ(button(1).ObjectRect.right, bar->width() - 2) << "close at the right end";
    EXPECT_EQ(button(2).ObjectRect.right, button(1).ObjectRect.left - 2);
    // The items make room for the system menu button, with the same gap of 2 pixels as between the
    // buttons.
    EXPECT_EQ(bar->Items().front()->ObjectRect.left, button(0).ObjectRect.right + 2);

    skinners[2]->SetWindowState(TskWindowState::Normal);
    EXPECT_FALSE(bar->ChildButtonsShown());
    EXPECT_EQ(bar->ChildButtonCount(), 0);
    // With the buttons gone, the bar's objects are its menu items again and nothing else.
    EXPECT_EQ(bar->BarObjects().size(), bar->Items().size());
}

TEST_F(MenuBarMdiTest, TheButtonsRestoreMinimizeAndCloseTheChild) {
    struct Case {
        int button;
        TskWindowState state;
        bool visible;
    };
    // Button 2 restores a child that is already maximized, and button 3 minimizes it. In both
    // cases no maximized child remains, so the buttons must vanish from the bar.
    const Case cases[] = {{2, TskWindowState::Normal, true}, {3, TskWindowState::Minimized, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        activate(0);
        skinners[0]->SetWindowState(TskWindowState::Maximized);
        ASSERT_TRUE(bar->ChildButtonsShown());
        click(button(c.button));
        EXPECT_EQ(skinners[0]->WindowState(), c.state);
        EXPECT_FALSE(bar->ChildButtonsShown()) << "no maximized child is left";
        // Brings the child back from the minimized state, so the next part starts from a normal
        // window.
        skinners[0]->SetWindowState(TskWindowState::Normal);
    }
    activate(0);
    skinners[0]->SetWindowState(TskWindowState::Maximized);
    click(button(1));
    // Closing hides the child here and does not free it, so the pointer can still be asked.
    EXPECT_FALSE(children[0]->visible()) << "closed";
    EXPECT_FALSE(bar->ChildButtonsShown());

    // The system-menu button opens the child's system menu and stays down while it is open.
    activate(2);
    skinners[2]->SetWindowState(TskWindowState::Maximized);
    click(button(0));
    EXPECT_TRUE(mainSkinner->SkinMenu().IsOpen());
    EXPECT_TRUE(button(0).Down);
    mainSkinner->SkinMenu().CloseAll();
    // The button is released by the closing of the menu, not by the mouse button going up in
    // click().
    EXPECT_FALSE(button(0).Down);
}

TEST_F(MenuBarMdiTest, TheActiveChildsMenuMergesByGroupIndexAndFollowsActivation) {
    // The first child has no menu of its own, so the main form's three items stand alone.
    activate(0);
    EXPECT_FALSE(bar->Merged());
    EXPECT_EQ(captionsOf(*bar), (std::vector<std::string>{"&File", "&Window", "&Help"}));

    activate(1);
    EXPECT_TRUE(bar->Merged());
    EXPECT_FALSE(bar->ScrollMenu) << "off while merged";
    // The groups read 0, 2, 2, 5, 9. Window, of group 5, gives way to the child's Tools and is not
    // shown beside it.
    EXPECT_EQ(captionsOf(*bar), (std::vector<std::string>{"&File", "&Edit", "&View", "&Tools", "&Help"}))
        << "by group, equal groups in their menu's order; the child's group 5 replaces the main form's";

    // Another child without a menu: the merge has to be undone and Window must come back.
    activate(2);
    EXPECT_FALSE(bar->Merged());
    EXPECT_EQ(captionsOf(*bar), (std::vector<std::string>{"&File", "&Window", "&Help"}));

    activate(1);
    ASSERT_TRUE(bar->Merged());
    delete children[1];
    // Keeps the list free of the dead pointer. The later children move down one place, so from
    // here the indexes no longer match those of skinners.
    children.erase(children.begin() + 1);
    EXPECT_EQ(bar->Items().size(), 3u) << "the freed child's items went with it";
}

TEST_F(MenuBarMdiTest, TheMainFormsShortCutsReachTheActiveChildsMenu) {
    activate(1);
    // The key message holds just the letter; the Ctrl key comes from the application's keyboard
    // state, which is set back afterwards so that it does not affect the keys that follow.
    app->setKeyboardState(ssCtrl);
    Message ctrlT{WM_KEYDOWN, 'T', 1};
    // The message is offered to the main form, though the short cut belongs to the menu of its
    // active child.
    EXPECT_TRUE(main->isShortCut(ctrlT));
    EXPECT_EQ(childCommands, 1);
    app->setKeyboardState(0);

    Message altE{WM_SYSKEYDOWN, 'E', 1 | KF_ALTDOWN_BIT};
    EXPECT_TRUE(main->isShortCut(altE)) << "the merged item's access key";
    EXPECT_TRUE(mainSkinner->SkinMenu().IsOpen());
    // File is at 0 and the child's Edit at 1, so the access key must find an item that is not in
    // the main form's own menu.
    EXPECT_EQ(bar->Items()[1]->MenuItem, childEdit);
    EXPECT_TRUE(bar->Items()[1]->Down);
    mainSkinner->SkinMenu().CloseAll();

    activate(0);
    app->setKeyboardState(ssCtrl);
    Message again{WM_KEYDOWN, 'T', 1};
    EXPECT_FALSE(main->isShortCut(again)) << "another child is active";
    app->setKeyboardState(0);
}

TEST_F(MenuBarMdiTest, TheMainFormsMenuModeTakesTheChildsKeys) {
    activate(0);
    // Enters the menu mode with the first item hot; the Right key below starts from there.
    main->perform(WM_SYSCOMMAND, SC_KEYMENU);
    ASSERT_TRUE(mainSkinner->MenuBarMode());
    // The child's own filter comes first, as while a menu of its own was open.
    skinners[0]->InstallMenuFilter();
    Message right{WM_KEYDOWN, VK_RIGHT, 1};
    EXPECT_TRUE(app->filterMessage(right));
    EXPECT_TRUE(bar->Items()[1]->Active) << "one key, one step, on the main form's bar";
    EXPECT_FALSE(bar->Items()[0]->Active);
    // Both skinners are taken out of the menu mode, so no filter stays behind for the teardown.
    skinners[0]->MainMenuExit();
    mainSkinner->MainMenuExit();
}

TEST_F(MenuBarMdiTest, ASkinChangeKeepsTheItemsTheButtonsAndTheSkinsHeight) {
    // This fixture has no directory of its own. The two skins go into subdirectories of one path,
    // which is removed as a whole at the end.
    const auto dir =
        std::filesystem::temp_directory_path() / ("quorvo-test-" + std::to_string(::getpid()) + "-mdi");
    auto data = MenuBarSkin(dir / "one").load();
    bar->SetSkinData(data.get());
    activate(1);
    skinners[1]->SetWindowState(TskWindowState::Maximized);
    ASSERT_EQ(bar->ChildButtonCount(), 4);
    // Loads another skin into the same data object. The bar is not given the data again, so it has
    // to follow the change by itself, with a child maximized and its menu merged.
    MenuBarSkin(dir / "two", {}, 12).loadInto(*data);
    // The first skin was 16 high and the new one is 12; the bar takes the height from the skin
    // rectangle.
    EXPECT_EQ(bar->height(), 12);
    EXPECT_EQ(bar->ChildButtonCount(), 4);
    EXPECT_EQ(captionsOf(*bar), (std::vector<std::string>{"&File", "&Edit", "&View", "&Tools", "&Help"}));
    EXPECT_TRUE(bar->Items().front()->HasDescription);
    std::filesystem::remove_all(dir);
}

// An MDI form other than the application's main form, as one a tool window
// opens: its children's states still reach its bar and its caption.
TEST_F(MenuBarMdiTest, AChildRestoredOnAnMdiFormThatIsNotTheMainFormLeavesItsBarAndCaption) {
    activate(2);
    // The frame drawn without a child's name, kept to compare with the frame after the restore.
    const platform::gfx::Bitmap plainFrame = main->nonClientImage();
    skinners[2]->SetWindowState(TskWindowState::Maximized);
    ASSERT_NE(main->nonClientImage(), plainFrame) << "the caption names the child";
    ASSERT_TRUE(bar->ChildButtonsShown());
    Form other(nullptr);
    // The fixture's form is now an ordinary MDI form. Code that looked up the application's main
    // form would reach other, which has neither bar nor children.
    app->setMainForm(&other);

    QWidget* barWidget = clientWidgetOf(*bar);
    const Rect& r = button(2).ObjectRect;
    // A copy of the centre, taken before the click. Restoring the child removes the button, and r
    // must not be read after that.
    const QPoint restore(r.left + r.width() / 2, r.top + r.height() / 2);
    desktop->setCursorPos(bar->clientToScreen({restore.x(), restore.y()}));
    // Sent through the bar's widget and not with perform, so the click takes the same way through
    // the window layer as a real one. The move comes first, without a button.
    platform::ui::testing::sendMouse(barWidget, QEvent::MouseMove, restore, Qt::NoButton, Qt::NoButton);
    platform::ui::testing::click(barWidget, restore);
    EXPECT_EQ(skinners[2]->WindowState(), TskWindowState::Normal);
    EXPECT_FALSE(bar->ChildButtonsShown());
    EXPECT_EQ(mainSkinner->CaptionText(), "Main");
    EXPECT_EQ(main->nonClientImage(), plainFrame) << "the caption drawn again without the child";

    // Maximized again: it fills its own MDI form's client area.
    skinners[1]->SetWindowState(TskWindowState::Maximized);
    EXPECT_EQ(sizeOf(children[1]->boundsRect()),
              (Size{main->mdiClient()->clientWidth(), main->mdiClient()->clientHeight()}));
    EXPECT_TRUE(bar->ChildButtonsShown());
    EXPECT_EQ(mainSkinner->CaptionText(), "Main - [Child2]");
    // Put back before other goes out of scope; the application would otherwise keep a pointer to a
    // destroyed form.
    app->setMainForm(main.get());
}
