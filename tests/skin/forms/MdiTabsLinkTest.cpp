// The skinners of MDI children keep the tabs bar of their main form up to
// date: shown, hidden, renamed, activated and freed children.

#include "TestSkins.h"

#include "skin/forms/TskMDITabsLink.h"
#include "skin/forms/TskSkinMDITabsBar.h"
#include "skin/popups/TskSkinMenuItem.h"
#include "skin/popups/TskSkinPopupWindow.h"

#include "platform/menus/MenuItem.h"
#include "platform/ui/MdiClient.h"

#include <algorithm>

using namespace skin;
using namespace skin::test;
using namespace platform::ui;

namespace {

// Notes what the children's skinners tell it.
class RecordingTabs : public Component, public TskMDITabsLink {
public:
    // Passing the main form as owner ties this object's life to that form; a test may still delete
    // it earlier to see how the skinner copes.
    explicit RecordingTabs(Component* owner) : Component(owner) {}
    void AddTab(Form& child) override { log.push_back("add " + child.caption()); }
    void DeleteTab(Form& child) override { log.push_back("delete " + child.caption()); }
    void ChildCaptionChanged(Form& child) override { log.push_back("caption " + child.caption()); }
    void UpdateActiveTab() override { log.push_back("active"); }
    // Entries stand in call order and hold the caption the child had at the moment of the call, so
    // a child renamed from "One" to "First" is logged as "delete First" when it is hidden later.
    std::vector<std::string> log;
};

} // namespace

// Gives each test a shown MDI main form with a skinner but no tabs bar. The test attaches its own
// link with SetMDITabsBar before it shows children, so that the link hears of the first one.
class MdiTabsLinkTest : public platform::ui::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        skin = MakeFrameSkin();
        main = std::make_unique<Form>(nullptr);
        main->setFormStyle(FormStyle::MDIForm);
        main->setBounds(100, 100, 600, 400);
        app->setMainForm(main.get());
        mainSkinner = new TskSkinForm(main.get());
        mainSkinner->SetSkinData(skin.get());
        main->show();
    }
    void TearDown() override {
        // The form goes before the base class tears down the application, and before the skin
        // data, which lives until the fixture itself is destroyed.
        main.reset();
        UiTest::TearDown();
    }
    // The child is returned hidden, owned by the main form. Its caption is set before its skinner
    // exists, so making a child logs nothing and the first entry comes from show().
    Form& addChild(const std::string& caption) {
        auto* child = new Form(main.get());
        child->setFormStyle(FormStyle::MDIChild);
        child->setCaption(caption);
        child->setBounds(10, 10, 200, 150);
        (new TskSkinForm(child))->SetSkinData(skin.get());
        return *child;
    }
    static TskSkinForm* skinnerOf(Form& child) { return platform::ui::findOwned<TskSkinForm>(&child); }
    // Each tab's caption, with "*" on the active one.
    std::vector<std::string> tabs(const TskSkinMDITabsBar& bar) const {
        // The order is that of the bar's own list, so a comparison checks order, captions and the
        // active mark in one step, as in "One", "Two*".
        std::vector<std::string> result;
        for (const auto& tab : bar.Tabs())
            result.push_back(tab->Child->caption() + (tab->Active ? "*" : ""));
        return result;
    }

    std::unique_ptr<TskSkinData> skin;
    std::unique_ptr<Form> main;
    TskSkinForm* mainSkinner = nullptr;
};

TEST_F(MdiTabsLinkTest, TheChildrensSkinnersTellTheMainFormsBar) {
    auto* recording = new RecordingTabs(main.get());
    // Set before the children are made. The two addChild calls leave the log empty, which is why
    // its first entry below can be "add One".
    mainSkinner->SetMDITabsBar(recording);
    std::vector<std::string>& log = recording->log;
    Form& one = addChild("One");
    Form& two = addChild("Two");

    one.show();
    EXPECT_EQ(log.front(), "add One");
    EXPECT_NE(std::find(log.begin(), log.end(), "active"), log.end()) << "activation follows the showing";
    log.clear();
    two.show();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "add Two");
    // The one deactivated and the other activated both ask for an update.
    EXPECT_GE(std::count(log.begin(), log.end(), "active"), 2);

    log.clear();
    one.setCaption("First");
    EXPECT_EQ(log, (std::vector<std::string>{"caption First"}));

    log.clear();
    one.hide();
    // The first entry alone is compared, since hiding a child may also move the activation and log
    // more after it.
    EXPECT_EQ(log.front(), "delete First");

    log.clear();
    // From here on the reference two is dangling and must not be used.
    delete &two;
    EXPECT_NE(std::find(log.begin(), log.end(), "active"), log.end()) << "a freed child asks too";

    // The main form's activation updates its bar; its other messages tell nobody.
    log.clear();
    main->perform(WM_ACTIVATE, WA_ACTIVE);
    // The whole log is compared, so a second update or a tab call for the main form itself would
    // fail here.
    EXPECT_EQ(log, (std::vector<std::string>{"active"}));
    log.clear();
    main->setCaption("Main");
    EXPECT_TRUE(log.empty());
    // This frees the log as well. The skinner has to drop its pointer, and the two calls on the
    // child below then run with no bar attached; a kept pointer would be used after its object was
    // freed.
    delete recording;
    EXPECT_EQ(mainSkinner->MDITabsBar(), nullptr);
    one.show();
    one.setCaption("Again");
}

TEST_F(MdiTabsLinkTest, TabsFollowTheChildrenShownHiddenActivatedAndFreed) {
    auto* bar = new TskSkinMDITabsBar(main.get());
    bar->setParent(main.get());
    bar->setBounds(0, 0, 300, 21);
    mainSkinner->SetMDITabsBar(bar);
    Form& one = addChild("One");
    Form& two = addChild("Two");
    one.show();
    two.show();
    // Showing a child activates it, so the mark is on the one shown last.
    EXPECT_EQ(tabs(*bar), (std::vector<std::string>{"One", "Two*"}));

    main->mdiClient()->activateChild(one, WA_ACTIVE);
    EXPECT_EQ(tabs(*bar), (std::vector<std::string>{"One*", "Two"}));

    // Shown again, a child's tab comes at the end.
    one.hide();
    EXPECT_EQ(tabs(*bar), (std::vector<std::string>{"Two*"}));
    one.show();
    EXPECT_EQ(tabs(*bar), (std::vector<std::string>{"Two", "One*"}));

    // A right click opens the child's own system menu through the main form's skinner.
    bar->SetSkinForm(mainSkinner);
    // Gives the tabs their rectangles after the changes above; the next line reads TabRect to aim
    // the click.
    bar->LayoutTabs();
    // Index 1 is "One" here, because showing it again moved it behind "Two". The point lies 5
    // pixels inside the tab's left edge and 5 below the top of a bar 21 high.
    bar->perform(WM_RBUTTONDOWN, MK_RBUTTON, makeLParam(bar->Tabs()[1]->TabRect.left + 5, 5));
    ASSERT_TRUE(mainSkinner->SkinMenu().IsOpen());
    const auto& shown = mainSkinner->SkinMenu().OpenWindows().front()->MenuItems();
    ASSERT_FALSE(shown.empty());
    platform::menus::MenuItem* source = shown.front()->SourceItem();
    ASSERT_NE(source, nullptr);
    // Taken while the menu is open: shown refers into an open window, so it must not be read after
    // CloseAll. The parent of the first item shown is the menu's root, which is compared with the
    // child's own system menu.
    platform::menus::MenuItem* root = source->parentItem();
    mainSkinner->SkinMenu().CloseAll();
    EXPECT_EQ(root, skinnerOf(one)->SystemMenuItems());

    delete &two;
    EXPECT_EQ(tabs(*bar), (std::vector<std::string>{"One*"}));
}
