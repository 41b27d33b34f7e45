// The window menu of an MDI form follows its children.

#include "platform/menus/MdiWindowMenu.h"
#include "platform/ui/MdiClient.h"
#include "tests/support/ui_test/UiTest.h"

#include <memory>

using namespace platform::ui;
using namespace platform::menus;
using namespace platform::ui::testing;

namespace {

// Sets up a main MDI form with three children and a window menu that already holds one item of the
// application's own, "Tile". Items for the children appear after it.
class MdiWindowMenuTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The application object outlives the test, so its main form is remembered here and put
        // back in TearDown.
        previousMain = app->mainForm();
        main = std::make_unique<Form>(nullptr);
        main->setBounds(0, 0, 500, 400);
        app->setMainForm(main.get());
        main->setFormStyle(FormStyle::MDIForm);
        main->show();
        // The parent item owns the new one, so no pointer is kept.
        new MenuItem(&windowItem, "Tile");
        menu.setItem(&windowItem);
        menu.setForm(main.get());
        for (const char* caption : {"one", "two", "three"}) {
            children.push_back(std::make_unique<Form>(nullptr));
            children.back()->setFormStyle(FormStyle::MDIChild);
            children.back()->setCaption(caption);
            children.back()->show();
        }
    }
    void TearDown() override {
        // The children go before their main form. The menu is a member and lives longer than both,
        // so it has to cope with their removal.
        children.clear();
        main.reset();
        app->setMainForm(previousMain);
        UiTest::TearDown();
    }
    // Captions of the window menu, the checked one marked.
    std::vector<std::string> shown() const {
        std::vector<std::string> result;
        for (int i = 0; i < windowItem.count(); ++i)
            result.push_back(windowItem.item(i)->caption() + (windowItem.item(i)->checked() ? "*" : ""));
        return result;
    }

    Form* previousMain = nullptr;
    std::unique_ptr<Form> main;
    MenuItem windowItem{nullptr, "Window"};
    MdiWindowMenu menu{nullptr};
    std::vector<std::unique_ptr<Form>> children;
};

TEST_F(MdiWindowMenuTest, ItemsFollowTheChildrenTheirCaptionsAndTheActiveOne) {
    // The child shown last is the active one.
    EXPECT_EQ(shown(), (std::vector<std::string>{"Tile", "one", "two", "three*"}));

    children[0]->activate(WA_ACTIVE);
    children[1]->setCaption("second");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Tile", "one*", "second", "three"}));

    // Closing merely hides the form, which the vector still owns, but its item must disappear.
    children[0]->close(); // hidden: the front one of the rest becomes active
    EXPECT_EQ(shown(), (std::vector<std::string>{"Tile", "second", "three*"}));

    // Destroying the active child removes its item and passes the mark to the one left.
    children[2].reset();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Tile", "second*"}));
}

TEST_F(MdiWindowMenuTest, ChoosingAnItemBringsItsChildBackToTheFront) {
    children[1]->setWindowState(WindowState::Minimized);
    // Index 2 is "two": "Tile" has index 0 and "one" has index 1.
    windowItem.item(2)->click();
    EXPECT_EQ(main->activeMDIChild(), children[1].get());
    EXPECT_EQ(children[1]->windowState(), WindowState::Normal);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Tile", "one", "two*", "three"}));

    // Without a form the children's items are withdrawn.
    menu.setForm(nullptr);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Tile"})) << "the application's own items stay";
}

} // namespace
