// Size and placement of the menu windows in the work area, without a skin.

#include "MenuFixture.h"

#include "platform/gfx/TextRender.h"
#include "platform/ui/WindowAlpha.h"
#include "skin/draw/SkinText.h"

using namespace platform::ui;
using skin::testing::MenuFixture;

namespace {

// Eight items whose widest caption is the fourth, so the width is decided by an item that is
// neither first nor last.
class PopupGeometryTest : public MenuFixture {
protected:
    void addEight() {
        addItems(root(), {"One", "Two", "Three", "A longer caption", "Five", "Six", "Seven", "Eight"});
    }
};

TEST_F(PopupGeometryTest, EightDefaultItemsTakeTheirHeightsAndTheWidestCaption) {
    addEight();
    popupMenu->popup(50, 60);
    ASSERT_EQ(menu().OpenWindows().size(), 1u);
    auto& w = window(0);
    // Eight rows of 20 plus 4 give 164, the height the placement tests below rely on.
    EXPECT_EQ(w.height(), 8 * 20 + 4);
    int widest = skin::MeasureWideTextWidth(menu().DefMenuItemFont, u"A longer caption");
    // The caption is measured with the menu's own default font, so the expectation follows
    // whatever font the machine supplies.
    EXPECT_EQ(w.width(), widest + 2 + 19 + 19 + 10);
    EXPECT_EQ(w.boundsRect().topLeft(), (Point{50, 60}));
    EXPECT_FALSE(w.Scrolling());
    EXPECT_TRUE(w.visible());
}

TEST_F(PopupGeometryTest, ALimitScrollsTheWindow) {
    addEight();
    menu().MaxMenuItemsInWindow = 5;
    popupMenu->popup(50, 60);
    auto& w = window(0);
    // Five rows of 20, the usual 4 and another 20 for two scroll bands of 10 make 124.
    EXPECT_EQ(w.height(), 5 * 20 + 4 + 20);
    EXPECT_TRUE(w.Scrolling());
    EXPECT_TRUE(w.ScrollByLimit());
    EXPECT_EQ(w.ShownCount(), 5);
    // The first item starts below the upper scroll band: 2 pixels of frame, then 10 of band.
    EXPECT_EQ(w.MenuItems()[0]->ItemRect.top, 2 + 10);
}

TEST_F(PopupGeometryTest, PlacementFollowsTheRoomInTheWorkArea) {
    struct Case {
        const char* name;
        int workAreaBottom;
        Point at;
        Point expected; // x -1: the window's right edge at the work area's
    };
    // The window is 164 pixels high.
    const Case cases[] = {
        {"below", 728, {50, 60}, {50, 60}},
        {"above in the lower half", 728, {50, 700}, {50, 700 - 164}},
        {"at the right edge", 728, {1020, 60}, {-1, 60}},
        {"upper half, no room below: bottom, beside", 200, {50, 60}, {51, 200 - 164}},
        {"neither way: top, beside", 200, {50, 100}, {51, 0}},
    };
    addEight();
    for (const Case& c : cases) {
        // Set before the menu opens, because the placement is worked out from the work area at
        // that time. Only the work area varies; the monitor stays 768 high.
        desktop->setMonitors({{{0, 0, 1024, 768}, {0, 0, 1024, c.workAreaBottom}, true}});
        popupMenu->popup(c.at.x, c.at.y);
        auto& w = window(0);
        Point expected = c.expected;
        if (expected.x == -1) expected.x = 1024 - w.width();
        EXPECT_EQ(w.boundsRect().topLeft(), expected) << c.name;
        menu().CloseAll();
    }
}

TEST_F(PopupGeometryTest, TheWorkAreaIsThatOfTheAnchorsMonitorNotTheForms) {
    // The form on the left monitor, the menu opened at the cursor near the
    // bottom of the right one, which has the taller work area.
    desktop->setMonitors({{{0, 0, 1024, 768}, {0, 0, 1024, 728}, true},
                          {{1024, 0, 2048, 1200}, {1024, 0, 2048, 1160}, false}});
    addEight();
    popupMenu->popup(1100, 1100);
    // Downwards the window would reach 1264, past 1160, so it opens above the point. Measured
    // against the form's monitor the result would be different.
    EXPECT_EQ(menu().MonitorWorkArea(), (Rect{1024, 0, 2048, 1160}));
    EXPECT_EQ(window(0).boundsRect().topLeft(), (Point{1100, 1100 - 164}));
}

TEST_F(PopupGeometryTest, ASubMenuOpensBesideItsItemOrAtItsLeftWithoutRoom) {
    auto items = addItems(root(), {"File", "Edit"});
    addItems(*items[0], {"Open", "Save"});
    // At 50 there is room to the right of the menu, at 900 there is not.
    for (int x : {50, 900}) {
        popupMenu->popup(x, 60);
        window(0).KeyDown(VK_RIGHT);
        ASSERT_EQ(menu().OpenWindows().size(), 2u) << x;
        Rect parent = window(0).boundsRect();
        Rect sub = window(1).boundsRect();
        Rect item = window(0).MenuItems()[0]->ItemRect;
        // Item rectangles count from their window's corner, so the parent's position is added.
        // Taking off the 2 pixels of frame puts the first sub-item level with its parent item.
        EXPECT_EQ(sub.top, parent.top + item.top - 2) << x;
        if (x == 50)
            EXPECT_EQ(sub.left, parent.left + item.right + 1);
        else
            EXPECT_EQ(sub.right, parent.left + item.left - 1);
        menu().CloseAll();
    }
}

TEST_F(PopupGeometryTest, TheMergedWindowShowsBothListsFromTheStartIndex) {
    platform::menus::MenuItem first(nullptr), second(nullptr);
    addItems(first, {"a", "b", "c"});
    addItems(second, {"d", "e"});
    // Start index 1 leaves out "a", so b, c, d and e remain.
    menu().PopupMerged(nullptr, nullptr, 1, {10, 10, 10, 10}, first, second, false);
    auto& w = window(0);
    ASSERT_EQ(w.MenuItems().size(), 4u);
    EXPECT_EQ(w.MenuItems()[0]->SourceItem()->caption(), "b");
    EXPECT_EQ(w.MenuItems()[3]->SourceItem()->caption(), "e");
    // A merged window is 2 pixels higher than a plain one with as many items: 86 instead of 84.
    EXPECT_EQ(w.height(), 4 * 20 + 6);
    // The open window still refers to items of the two local menus, so it has to close before they
    // go out of scope.
    menu().CloseAll();
}

} // namespace

namespace {

class PopupFadeTest : public skin::testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        desktop->setSupportsWindowOpacity(true);
        menu().MenusAlphaBlend = true;
        menu().MenusAlphaBlendValue = 150;
        auto items = addItems(root(), {"One", "Two"});
        // Gives the first item a sub-menu, which the right arrow key opens as the second window.
        addItems(*items[0], {"Inside"});
    }
};

TEST_F(PopupFadeTest, TheFirstWindowFadesInToTheValueAndDeeperOnesShowAtIt) {
    menu().MenusAlphaBlendAnimation = true;
    popupMenu->popup(50, 60);
    ASSERT_EQ(menu().OpenWindows().size(), 1u);
    // Neither the clock nor the message queue is moved on by the test, so the fade must have
    // reached its end value before popup() returned.
    EXPECT_EQ(windowAlpha(window(0)), 150);
    window(0).KeyDown(VK_RIGHT);
    ASSERT_EQ(menu().OpenWindows().size(), 2u);
    EXPECT_EQ(windowAlpha(window(1)), 150);
}

TEST_F(PopupFadeTest, WhatRunsBeforeTheFadeMayCloseTheMenu) {
    menu().MenusAlphaBlendAnimation = true;
    // The posted call runs while popup() is still at work, so popup() must cope with its window
    // being gone when it gets to the fade.
    app->post([this] { menu().CloseAll(); });
    popupMenu->popup(50, 60);
    EXPECT_TRUE(menu().OpenWindows().empty());
    app->processMessages();
}

} // namespace
