// Aligned and anchored children, popup windows and the screen.

#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"
#include "tests/support/message_spy/MessageSpy.h"

#include <QRegion>
#include <QWidget>

using namespace platform::ui;
using namespace platform::ui::testing;
namespace gfx = platform::gfx;

// Places children on forms and compares the rectangles they end up with, and for windowed controls
// also the geometry, parent and flags of the Qt widget behind them. The helper child() creates a
// control, gives it bounds and aligns it last, so a test can describe a layout in a few lines and
// then resize the parent to see what follows. Tests about activation or focus show and activate
// the form before they look at it. The screen test first gives the desktop its own set of monitors
// and reads the answers through the application's screen.
class LayoutTest : public UiTest {
protected:
    // The bounds are set before the alignment, because an aligned control keeps part of them: a
    // top one its height, a left one its width, and its position decides the order among equals.
    Control* child(WinControl& parent, Rect bounds, Align align = Align::None) {
        auto* c = new Control(&parent);
        c->setParent(&parent);
        c->setBounds(bounds.left, bounds.top, bounds.width(), bounds.height());
        c->setAlign(align);
        return c;
    }
};

TEST_F(LayoutTest, AlignedChildrenShareTheClientAreaTopBottomLeftRightThenClient) {
    Form form(nullptr);
    form.setBounds(0, 0, 300, 200);
    // The children are created in a different order from the one in which they are laid out, so
    // the result depends on the alignment and not on creation.
    auto* client = child(form, Rect::fromSize(0, 0, 10, 10), Align::Client);
    auto* right = child(form, Rect::fromSize(0, 0, 40, 10), Align::Right);
    auto* top2 = child(form, Rect::fromSize(0, 50, 10, 30), Align::Top);
    // By now top2 has been moved up to 0 by its own alignment, so this one needs a negative top to
    // count as the higher of the two.
    auto* top1 = child(form, Rect::fromSize(0, -1, 10, 20), Align::Top); // above top2: goes first
    auto* bottom = child(form, Rect::fromSize(0, 0, 10, 25), Align::Bottom);
    auto* left = child(form, Rect::fromSize(0, 0, 50, 10), Align::Left);

    // Worked through for 300 x 200: the tops take 20 and 30 and leave 50 to 200, the bottom takes
    // 25 and leaves 50 to 175, left and right take 50 and 40, and the client gets 50 to 260
    // across.
    EXPECT_EQ(top1->boundsRect(), (Rect{0, 0, 300, 20}));
    EXPECT_EQ(top2->boundsRect(), (Rect{0, 20, 300, 50})) << "tops keep their order by position";
    EXPECT_EQ(bottom->boundsRect(), (Rect{0, 175, 300, 200}));
    EXPECT_EQ(left->boundsRect(), (Rect{0, 50, 50, 175}));
    EXPECT_EQ(right->boundsRect(), (Rect{260, 50, 300, 175}));
    EXPECT_EQ(client->boundsRect(), (Rect{50, 50, 260, 175}));

    form.setBounds(0, 0, 400, 300);
    EXPECT_EQ(client->boundsRect(), (Rect{50, 50, 360, 275}));
    // A hidden control gives up its place: the 30 of top2 go back to the client, whose top moves
    // from 50 to 20.
    top2->hide();
    EXPECT_EQ(client->boundsRect(), (Rect{50, 20, 360, 275}));
}

// A container with a frame and a caption strip of its own.
class FramedContainer : public WinControl {
public:
    using WinControl::WinControl;
    // Narrows the rectangle in place before children are aligned in it: a box of 100 x 80 leaves
    // {2, 20, 98, 78}.
    void adjustClientRect(Rect& rect) override {
        rect = {rect.left + 2, rect.top + 20, rect.right - 2, rect.bottom - 2};
    }
};

TEST_F(LayoutTest, AlignedChildrenFillTheAreaTheContainerLeaves) {
    Form form(nullptr);
    form.setBounds(0, 0, 300, 200);
    auto* box = new FramedContainer(&form);
    box->setParent(&form);
    box->setBounds(0, 0, 100, 80);
    auto* top = child(*box, Rect::fromSize(0, 0, 10, 15), Align::Top);
    auto* rest = child(*box, Rect::fromSize(0, 0, 10, 10), Align::Client);
    EXPECT_EQ(top->boundsRect(), (Rect{2, 20, 98, 35}));
    EXPECT_EQ(rest->boundsRect(), (Rect{2, 35, 98, 78}));
    box->setBounds(0, 0, 120, 80);
    EXPECT_EQ(rest->boundsRect(), (Rect{2, 35, 118, 78})) << "a new size aligns within the narrowed area";
}

TEST_F(LayoutTest, AnchorsKeepTheDistancesToTheEdgesTheyNameWhenTheParentResizes) {
    Form form(nullptr);
    form.setBounds(0, 0, 300, 200);
    auto* fixed = child(form, Rect::fromSize(10, 10, 50, 20));
    auto* corner = child(form, Rect::fromSize(240, 170, 50, 20));
    // Without akLeft and akTop the control keeps its size and moves. It stays 10 from the right
    // and bottom edges, so at 400 x 260 its left is 400 - 10 - 50 = 340 and its top 260 - 10 - 20
    // = 230.
    corner->setAnchors(akRight | akBottom);
    auto* stretch = child(form, Rect::fromSize(10, 40, 280, 100));
    // Anchored to opposite edges it grows by what the parent gains: 280 + 100 wide and 100 + 60
    // high.
    stretch->setAnchors(akLeft | akTop | akRight | akBottom);
    auto* floating = child(form, Rect::fromSize(100, 40, 100, 20));
    // With neither left nor right named it moves by half of the parent's gain: 100 + 100 / 2 =
    // 150.
    floating->setAnchors(akTop);

    form.setBounds(0, 0, 400, 260);
    EXPECT_EQ(fixed->boundsRect(), Rect::fromSize(10, 10, 50, 20));
    EXPECT_EQ(corner->boundsRect(), Rect::fromSize(340, 230, 50, 20));
    EXPECT_EQ(stretch->boundsRect(), Rect::fromSize(10, 40, 380, 160));
    EXPECT_EQ(floating->boundsRect(), Rect::fromSize(150, 40, 100, 20)) << "centred between the edges";
}

TEST_F(LayoutTest, AChildWindowFollowsItsBoundsAndItsScreenPositionFollowsTheParents) {
    Form form(nullptr);
    form.setBounds(100, 50, 300, 200);
    // Declared after the form and therefore destroyed before it, so the panel leaves its parent
    // while the parent still exists.
    WinControl panel(&form);
    panel.setParent(&form);
    panel.setBounds(10, 20, 100, 50);
    EXPECT_EQ(widgetOf(panel)->parentWidget(), clientWidgetOf(form));
    EXPECT_EQ(widgetOf(panel)->geometry(), QRect(10, 20, 100, 50));
    // The form's origin plus the panel's position: 100 + 10 and 50 + 20.
    EXPECT_EQ(panel.clientOrigin(), (Point{110, 70}));
    EXPECT_EQ(panel.screenToClient({115, 75}), (Point{5, 5}));
    panel.setParent(nullptr);
    EXPECT_FALSE(widgetOf(panel)->isVisible()) << "a control without a parent has no window on the desktop";
}

TEST_F(LayoutTest, AChildHiddenBeforeItsParentShowsStaysHiddenThen) {
    Form form(nullptr);
    form.setBounds(0, 0, 300, 200);
    WinControl panel(&form);
    panel.setParent(&form);
    // Qt shows a widget's children along with it unless they were hidden explicitly, so hiding the
    // panel must reach its widget even while the form is not visible.
    panel.hide();
    form.show();
    EXPECT_FALSE(widgetOf(panel)->isVisible());
    panel.show();
    EXPECT_TRUE(widgetOf(panel)->isVisible());
    form.hide();
}

TEST_F(LayoutTest, APopupShowsOnTopWithoutTakingTheActivation) {
    Form form(nullptr);
    form.show();
    form.activate(WA_ACTIVE);
    WinControl popup(nullptr);
    // There is no show() in this test: setPopup() is enough to bring the window up, without an
    // owner or a parent.
    popup.setPopup(true);
    popup.setBounds(500, 400, 80, 60);
    app->processMessages();
    EXPECT_TRUE(widgetOf(popup)->isVisible());
    EXPECT_TRUE(widgetOf(popup)->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(popup.windowRect(), Rect::fromSize(500, 400, 80, 60));
    EXPECT_TRUE(form.active());

    MessageSpy spy({WM_MOUSEACTIVATE, WM_LBUTTONDOWN});
    // MA_NOACTIVATE refuses the activation but lets the press through, which is why WM_LBUTTONDOWN
    // still follows and the form remains active.
    popup.hookWindowProc([](Message& m, const WindowProc& next) {
        if (m.msg == WM_MOUSEACTIVATE) {
            m.result = MA_NOACTIVATE;
            return;
        }
        next(m);
    });
    click(clientWidgetOf(popup), {5, 5});
    EXPECT_EQ(names(spy.messagesTo(popup)), (std::vector<std::string>{"WM_MOUSEACTIVATE", "WM_LBUTTONDOWN"}));
    EXPECT_TRUE(form.active());
}

TEST_F(LayoutTest, TheScreenAnswersFromTheDesktop) {
    // Each entry holds the bounds, the work area and whether it is the primary. The second monitor
    // lies to the left at negative coordinates, so the desktop runs from -1024 to 1280.
    desktop->setMonitors(
        {{{0, 0, 1280, 1024}, {0, 0, 1280, 984}, true}, {{-1024, 0, 0, 768}, {-1024, 0, 0, 768}, false}});
    Screen& screen = app->screen();
    EXPECT_EQ(screen.workAreaRect(), (Rect{0, 0, 1280, 984}));
    EXPECT_EQ(screen.width(), 1280);
    EXPECT_EQ(screen.desktopRect(), (Rect{-1024, 0, 1280, 1024}));
    EXPECT_FALSE(screen.monitorFromPoint({-10, 10}).primary);
    EXPECT_FALSE(screen.monitorFromPoint({-2000, 10}).primary) << "nearest monitor";
    // The rectangle runs from -100 to 200, with 100 pixels on the left monitor and 200 on the
    // primary.
    EXPECT_TRUE(screen.monitorFromRect(Rect::fromSize(-100, 0, 300, 100)).primary)
        << "most of it on the primary";
}

TEST_F(LayoutTest, TheWindowRegionBecomesTheWidgetMask) {
    Form form(nullptr);
    form.setBounds(0, 0, 100, 80);
    // A full-width strip above a narrower body: (5, 50) falls beside the body, which starts at 10,
    // and (50, 50) falls inside it.
    const Rect shape[] = {{0, 0, 100, 20}, {10, 20, 90, 80}};
    form.setWindowRegion(gfx::Region::fromRects(shape));
    EXPECT_TRUE(form.hasWindowRegion());
    QRegion mask = widgetOf(form)->mask();
    EXPECT_TRUE(mask.contains(QPoint(1, 1)));
    EXPECT_FALSE(mask.contains(QPoint(5, 50)));
    EXPECT_TRUE(mask.contains(QPoint(50, 50)));
    form.clearWindowRegion();
    // In Qt an empty mask means that none is set, so the whole widget shows again.
    EXPECT_TRUE(widgetOf(form)->mask().isEmpty());
}

TEST_F(LayoutTest, FreeingTheFocusedControlLeavesTheFormWithoutActiveControl) {
    Form form(nullptr);
    auto* edit = new WinControl(&form);
    edit->setParent(&form);
    edit->setBounds(0, 0, 50, 20);
    bool exitAfterFree = false;
    form.setActiveControl(edit);
    form.show();
    ASSERT_TRUE(waitUntilActive(form));
    ASSERT_EQ(form.activeControl(), edit);
    edit->onExit = [&](Component&) { exitAfterFree = true; };
    // Freed while it has the focus. The form must drop it as active control and from its list of
    // children, or both would keep a dangling pointer.
    delete edit;
    EXPECT_EQ(form.activeControl(), nullptr);
    EXPECT_FALSE(exitAfterFree) << "a control being freed hears nothing more";
    EXPECT_TRUE(form.controls().empty());
}

TEST_F(LayoutTest, AFormPlacedOnAControlIsAChildWindowUntilTakenOff) {
    Form main(nullptr);
    main.setBounds(0, 0, 300, 200);
    main.show();
    main.activate(WA_ACTIVE);
    Form page(&main);
    // A parent turns the form from a window of its own into a child widget, so showing it does not
    // take the activation from main. Taking the parent away makes it a top-level window again.
    page.setParent(&main);
    page.setBounds(0, 0, 100, 100);
    page.show();
    EXPECT_FALSE(widgetOf(page)->isWindow());
    EXPECT_EQ(widgetOf(page)->parentWidget(), clientWidgetOf(main));
    EXPECT_EQ(app->activeForm(), &main);
    EXPECT_EQ(page.parentForm(), &main);
    page.setParent(nullptr);
    EXPECT_TRUE(widgetOf(page)->isWindow());
    EXPECT_TRUE(widgetOf(page)->windowFlags() & Qt::Window);
}
