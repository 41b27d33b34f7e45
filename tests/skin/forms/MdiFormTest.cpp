// An MDI form with three skinned children: a maximized child has no frame
// and fits the client area, the main caption names it, minimized children
// line up along the client area's bottom.

#include "TestSkins.h"

#include "platform/menus/MdiWindowMenu.h"
#include "platform/ui/MdiClient.h"
#include "platform/ui/WinControl_p.h"

#include <QRect>
#include <QWidget>
#include <QWindow>

using namespace skin;
using namespace skin::test;
using namespace platform::ui;
using platform::ui::testing::waitUntil;
using platform::ui::testing::waitUntilExposed;

namespace {
// Brings widgets of different windows into one coordinate system, so that their rectangles can be
// compared on the screen.
QRect screenRect(const QWidget* widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}
} // namespace

// The main form and its children each have a skinner and share one skin. The child shown last,
// children[2], is the active one at the start, and the tests count on that.
class MdiFormTest : public platform::ui::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        skin = MakeFrameSkin();
        AddFrameObjects(*skin);
        main = std::make_unique<Form>(nullptr);
        main->setFormStyle(FormStyle::MDIForm);
        main->setCaption("Main");
        main->setBounds(100, 100, 600, 400);
        app->setMainForm(main.get());
        mainSkinner = new TskSkinForm(main.get());
        mainSkinner->SetSkinData(skin.get());
        main->show();
        for (int i = 0; i < 3; ++i) {
            // The main form owns the child and the child its skinner, so the two vectors hold
            // plain pointers that own nothing.
            auto* child = new Form(main.get());
            child->setFormStyle(FormStyle::MDIChild);
            child->setCaption("Child" + std::to_string(i + 1));
            child->setBounds(10 * i, 10 * i, 200, 150);
            auto* skinner = new TskSkinForm(child);
            skinner->SetSkinData(skin.get());
            child->show();
            children.push_back(child);
            skinners.push_back(skinner);
        }
    }
    void TearDown() override {
        // Takes the children and skinners along. The skin is still held at this point, so the
        // forms normally go before it.
        main.reset();
        UiTest::TearDown();
    }
    // Read anew after each change of the main form's bounds, since the client area changes with
    // them.
    Size clientArea() const { return {main->mdiClient()->clientWidth(), main->mdiClient()->clientHeight()}; }

    std::unique_ptr<TskSkinData> skin;
    std::unique_ptr<Form> main;
    TskSkinForm* mainSkinner = nullptr;
    std::vector<Form*> children;
    std::vector<TskSkinForm*> skinners;
};

TEST_F(MdiFormTest, AMaximizedChildFitsTheClientAreaWithoutAFrame) {
    Form& child = *children[2];
    skinners[2]->SetWindowState(TskWindowState::Maximized);
    EXPECT_EQ(child.boundsRect(), Rect::fromSize(0, 0, clientArea().width, clientArea().height));
    EXPECT_EQ(child.clientOffset(), (Point{0, 0})) << "no frame";
    EXPECT_EQ(child.clientWidth(), clientArea().width);
    EXPECT_FALSE(child.hasWindowRegion());
    EXPECT_TRUE(mainSkinner->MaximizedChild());
    EXPECT_EQ(mainSkinner->CaptionText(), "Main - [Child3]");

    // The main form grows: the maximized child follows.
    main->setBounds(100, 100, 700, 500);
    EXPECT_EQ(child.boundsRect(), Rect::fromSize(0, 0, clientArea().width, clientArea().height));

    // The child goes back to the bounds from before it was maximized, 10 * 2 = 20 for left and
    // top, although the main form has grown in the meantime.
    skinners[2]->SetWindowState(TskWindowState::Normal);
    EXPECT_EQ(child.boundsRect(), Rect::fromSize(20, 20, 200, 150));
    EXPECT_EQ(child.clientOffset(), (Point{4, 20})) << "its frame is back";
    EXPECT_FALSE(mainSkinner->MaximizedChild());
    EXPECT_EQ(mainSkinner->CaptionText(), "Main");
}

// On a desktop the skinner's frameless children stay windows inside the
// main form's: the window manager neither places nor keeps them.
TEST_F(MdiFormTest, ASkinnedChildsWindowLiesInTheClientAreaFollowsTheMainFormAndGoesWithIt) {
    // Positions on the screen mean something only once the window is really shown.
    ASSERT_TRUE(waitUntilExposed(*main));
    QWidget* client = clientWidgetOf(*main->mdiClient());
    for (Form* child : children)
        EXPECT_TRUE(screenRect(client).contains(screenRect(widgetOf(*child))))
            << child->caption() << " at " << screenRect(widgetOf(*child)).x() << ","
            << screenRect(widgetOf(*child)).y() << ", client area at " << screenRect(client).x() << ","
            << screenRect(client).y();

    skinners[2]->SetWindowState(TskWindowState::Maximized);
    const QPoint before = client->mapToGlobal(QPoint(0, 0));
    main->setBounds(main->left() + 150, main->top() + 100, main->width(), main->height());
    // The window system may carry out the move later, so the test waits until the client area has
    // shifted by exactly (150, 100). The size is unchanged, so any difference in the checks below
    // comes from a child that did not follow.
    ASSERT_TRUE(waitUntil([&] { return client->mapToGlobal(QPoint(0, 0)) == before + QPoint(150, 100); }));
    EXPECT_EQ(screenRect(widgetOf(*children[2])), screenRect(client)) << "the maximized child";
    EXPECT_TRUE(screenRect(client).contains(screenRect(widgetOf(*children[0]))));

    main->hide();
    const auto anyShown = [&] {
        for (Form* child : children) {
            // The native window can be missing, hence the null check. Visibility and exposure are
            // both asked, because a widget may count as hidden while its window is still on the
            // screen.
            const QWindow* window = widgetOf(*child)->window()->windowHandle();
            if (widgetOf(*child)->isVisible() || (window && window->isExposed())) return true;
        }
        return false;
    };
    EXPECT_TRUE(waitUntil([&] { return !anyShown(); })) << "a child outlives its main form on the screen";
}

TEST_F(MdiFormTest, MinimizedChildrenLineUpAndFollowTheClientArea) {
    skinners[0]->SetWindowState(TskWindowState::Minimized);
    skinners[1]->SetWindowState(TskWindowState::Minimized);
    // A minimized child is 60 by 24, so its top lies 24 above the client area's lower edge. The
    // second one starts at x 60, where the first ends.
    const int bottom = clientArea().height - 24;
    EXPECT_EQ(children[0]->boundsRect(), Rect::fromSize(0, bottom, 60, 24));
    EXPECT_EQ(children[1]->boundsRect(), Rect::fromSize(60, bottom, 60, 24));

    main->setBounds(100, 100, 600, 300);
    const int newBottom = clientArea().height - 24;
    EXPECT_EQ(children[0]->top(), newBottom);
    EXPECT_EQ(children[1]->top(), newBottom);
}

// The window menu of the main form lists the skinned children; choosing a
// child the skinner minimized brings it back to its bounds.
TEST_F(MdiFormTest, TheWindowMenuFollowsSkinnedChildrenAndBringsBackAMinimizedOne) {
    platform::menus::MenuItem windowItem{nullptr, "Window"};
    // Declared after the item it fills, so it is destroyed first and does not outlive that item.
    // Both go before the main form does.
    platform::menus::MdiWindowMenu menu{nullptr};
    menu.setItem(&windowItem);
    menu.setForm(main.get());
    // Lists the captions in menu order with a star on the checked one, which is the active child.
    const auto shown = [&] {
        std::vector<std::string> result;
        for (int i = 0; i < windowItem.count(); ++i)
            result.push_back(windowItem.item(i)->caption() + (windowItem.item(i)->checked() ? "*" : ""));
        return result;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"Child1", "Child2", "Child3*"}));
    // No refresh is asked for: the menu has to pick up the new caption by itself, as it does later
    // with the activation and the hidden child.
    children[1]->setCaption("Second");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Child1", "Second", "Child3*"}));

    const Rect before = children[0]->boundsRect();
    skinners[0]->SetWindowState(TskWindowState::Minimized);
    // Makes sure that minimizing changed the bounds; otherwise the comparison after the click
    // would prove nothing.
    ASSERT_NE(children[0]->boundsRect(), before);
    windowItem.item(0)->click();
    EXPECT_EQ(skinners[0]->WindowState(), TskWindowState::Normal);
    EXPECT_EQ(children[0]->boundsRect(), before);
    EXPECT_EQ(main->activeMDIChild(), children[0]);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Child1*", "Second", "Child3"}));

    children[2]->hide();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Child1*", "Second"}));
}

// The skin may go before the forms (teardown frees it first): the skinners
// fall back to the plain frame, and children leaving still size the rest.
TEST_F(MdiFormTest, ChildrenOutliveTheirSkin) {
    skinners[2]->SetWindowState(TskWindowState::Maximized);
    skin.reset();
    for (TskSkinForm* skinner : skinners)
        EXPECT_FALSE(skinner->Skinned());
    EXPECT_FALSE(mainSkinner->Skinned());
    // The maximized front child goes first, then its neighbour, so the remaining child has to
    // become active and be sized without a skin. The vector keeps the two freed pointers, and
    // nothing may use them from here on.
    delete children[2];
    delete children[1];
    EXPECT_EQ(main->activeMDIChild(), children[0]);
    EXPECT_GE(children[0]->width(), skinners[0]->GetMinimumWidth());
}

// The window system tells every widget of the activated window, the
// children's too: the MDI form stays the active form and its front child
// looks active with it, maximized or not.
TEST_F(MdiFormTest, TheFormAndItsFrontChildLookActiveWhenTheWindowIsActivated) {
    for (TskWindowState state : {TskWindowState::Maximized, TskWindowState::Normal}) {
        SCOPED_TRACE(state == TskWindowState::Maximized ? "maximized" : "normal");
        skinners[2]->SetWindowState(state);
        // Takes the activation away from the main form, so that showing the main form again is a
        // real change. It stays open until the end of the pass.
        Form other(nullptr);
        other.setBounds(700, 500, 100, 80);
        other.show();
        ASSERT_TRUE(platform::ui::testing::waitUntilActive(other));
        main->show();
        ASSERT_TRUE(platform::ui::testing::waitUntilActive(*main));
        // The condition is never true, so this waits out its full limit. Activation messages that
        // arrive late then still count in the checks below.
        waitUntil([] { return false; }, 200);
        EXPECT_EQ(app->activeForm(), main.get());
        EXPECT_TRUE(mainSkinner->IsFormActive()) << "the caption is drawn inactive";
        EXPECT_TRUE(skinners[2]->IsFormActive());
        EXPECT_FALSE(skinners[1]->IsFormActive());
    }
}
