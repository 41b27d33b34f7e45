// An MDI main form with three children: activation, the size and move loop
// inside the client window, maximize and restore, cascade and tile, close,
// and the client window's procedure hooked and unhooked.

#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/MdiClient.h"
#include "platform/ui/WinControl_p.h"
#include "tests/support/message_spy/MessageSpy.h"

#include <QRegion>
#include <QWidget>
#include <memory>

using namespace platform::ui;
using namespace platform::ui::testing;

namespace {

// A child with a frame of its own: 3-pixel borders and a 19-pixel caption,
// as the skinner draws them; the caption moves it, the bottom-right corner sizes it.
class Child : public Form {
public:
    // Needs an MDI main form in place, because setFormStyle() throws without one. The frame hook
    // goes in before setBounds(), so the bounds given here already get this frame. The constructor
    // also shows the child, and the one created last ends up in front and active.
    Child(Component* owner, const std::string& caption, Rect bounds) : Form(owner) {
        setName(caption);
        setFormStyle(FormStyle::MDIChild);
        hookWindowProc([this](Message& m, const WindowProc& next) {
            if (m.msg == WM_NCCALCSIZE) {
                // The rectangle comes in as the whole window and goes out as the client area. The
                // 22 is the caption of 19 plus the border of 3, so a window of 200 x 150 keeps a
                // client area of 194 x 125. Calling next afterwards could take off a second frame.
                Rect& r = fromParam<NcCalcSizeParams>(m.lParam)->rgrc[0];
                r = {r.left + 3, r.top + 22, r.right - 3, r.bottom - 3};
                return;
            }
            if (m.msg == WM_NCHITTEST) {
                // The message carries screen coordinates, so the window's own corner is subtracted
                // first. The caption is tested first and takes the full width of the top 22 rows;
                // at 200 x 150 the sizing corner starts at (197, 147), and the other borders count
                // as client area.
                Point p = Point{xOfLParam(m.lParam), yOfLParam(m.lParam)} - windowRect().topLeft();
                m.result = p.y < 22                                      ? HTCAPTION
                           : (p.x >= width() - 3 && p.y >= height() - 3) ? HTBOTTOMRIGHT
                                                                         : HTCLIENT;
                return;
            }
            next(m);
        });
        setBounds(bounds.left, bounds.top, bounds.width(), bounds.height());
        setCaption(caption);
        show();
    }
};

} // namespace

class MdiTest : public UiTest {
protected:
    // The main form has to be registered and made an MDI form before the children are built, since
    // their constructor relies on it. The tool bar takes 30 of the 430 rows and leaves a client
    // window of 600 x 400. The children overlap in steps, with C last and so in front.
    void SetUp() override {
        UiTest::SetUp();
        previousMain = app->mainForm();
        main = std::make_unique<Form>(nullptr);
        main->setBounds(100, 100, 600, 430);
        app->setMainForm(main.get());
        main->setFormStyle(FormStyle::MDIForm);
        toolBar = new WinControl(main.get());
        toolBar->setParent(main.get());
        toolBar->setBounds(0, 0, 600, 30);
        toolBar->setAlign(Align::Top);
        main->show();
        ASSERT_TRUE(waitUntilActive(*main));
        a = std::make_unique<Child>(nullptr, "A", Rect::fromSize(10, 10, 200, 150));
        b = std::make_unique<Child>(nullptr, "B", Rect::fromSize(50, 40, 200, 150));
        c = std::make_unique<Child>(nullptr, "C", Rect::fromSize(90, 70, 200, 150));
        app->processMessages();
    }
    // The children have no owner, so the fixture frees them, and it does so before main because
    // they live inside its client window. The former main form is put back before the base class
    // cleans up.
    void TearDown() override {
        a.reset();
        b.reset();
        c.reset();
        main.reset();
        app->setMainForm(previousMain);
        UiTest::TearDown();
    }
    // Dereferences the client window without a check, so it may be called just while main exists
    // as an MDI form.
    MdiClient& client() { return *main->mdiClient(); }

    Form* previousMain = nullptr;
    std::unique_ptr<Form> main;
    WinControl* toolBar = nullptr;
    std::unique_ptr<Child> a, b, c;
};

TEST_F(MdiTest, TheClientWindowTakesWhatAlignedControlsLeaveAndHoldsTheChildrenInZOrder) {
    EXPECT_EQ(client().boundsRect(), (Rect{0, 30, 600, 430}));
    // The list runs from front to back, which is the reverse of the order of creation.
    EXPECT_EQ(client().children(), (std::vector<Form*>{c.get(), b.get(), a.get()}));
    EXPECT_EQ(main->activeMDIChild(), c.get());
    // Activation exists on two levels: one child is active inside the client window while main
    // stays the active top-level form.
    EXPECT_TRUE(c->active());
    EXPECT_FALSE(a->active());
    EXPECT_TRUE(main->active());
    // Inside the client window, below the tool bar, inside the child's own frame.
    EXPECT_EQ(a->clientToScreen({0, 0}), (Point{100 + 0 + 10 + 3, 100 + 30 + 10 + 22}));
    EXPECT_EQ(widgetOf(*a)->parentWidget(), clientWidgetOf(client()));
}

TEST_F(MdiTest, AClickActivatesAChildBehindTheActiveOne) {
    MessageSpy spy({WM_MOUSEACTIVATE, WM_NCACTIVATE, WM_ACTIVATE});
    // The point is at (118, 167) on the screen, clear of B, which starts at (150, 170), and of C
    // further down, so the click really lands on A.
    click(clientWidgetOf(*a), {5, 5});
    EXPECT_EQ(names(spy.messagesTo(*a)),
              (std::vector<std::string>{"WM_MOUSEACTIVATE", "WM_NCACTIVATE", "WM_ACTIVATE"}));
    EXPECT_EQ(names(spy.messagesTo(*c)), (std::vector<std::string>{"WM_NCACTIVATE", "WM_ACTIVATE"}));
    for (const auto& e : spy.entries()) {
        if (e.target == c.get()) {
            // A wParam of 0 means deactivation in both messages, so C is told to step back while A
            // is told to come forward.
            EXPECT_EQ(e.message.wParam, 0u) << messageName(e.message.msg);
        }
    }
    // The clicked child moves to the front and the others keep their order among themselves.
    EXPECT_EQ(client().children(), (std::vector<Form*>{a.get(), c.get(), b.get()}));
    EXPECT_TRUE(a->active());
    EXPECT_FALSE(c->active());

    // Next sends the active one to the back, previous brings the back one forward.
    client().next();
    EXPECT_EQ(client().children(), (std::vector<Form*>{c.get(), b.get(), a.get()}));
    EXPECT_TRUE(c->active());
    client().previous();
    EXPECT_EQ(client().children(), (std::vector<Form*>{a.get(), c.get(), b.get()}));
    EXPECT_TRUE(a->active());
}

TEST_F(MdiTest, AChildIsAFormOfItsOwnWithItsFocusedControlAndItsRegion) {
    WinControl edit(a.get());
    edit.setParent(a.get());
    edit.setBounds(5, 5, 80, 20);
    edit.setTabStop(true);
    EXPECT_EQ(edit.parentForm(), a.get());
    // While C is the active child, A just remembers its control; the focus moves there when A is
    // activated.
    a->setActiveControl(&edit);
    EXPECT_FALSE(edit.focused()) << "its child is not active yet";
    a->activate(WA_ACTIVE);
    EXPECT_TRUE(edit.focused());
    EXPECT_EQ(a->activeControl(), &edit);
    EXPECT_TRUE(main->active());

    const Rect shape[] = {{0, 0, 200, 150}};
    a->setWindowRegion(platform::gfx::Region::fromRects(shape));
    EXPECT_FALSE(widgetOf(*a)->mask().isEmpty());
}

TEST_F(MdiTest, TheSizeAndMoveLoopWorksInScreenCoordinatesInsideTheClient) {
    // Screen position of child B's caption: client window at (100, 130), B at (50, 40).
    MessageSpy spy({WM_GETMINMAXINFO, WM_MOVING, WM_SIZING});
    std::vector<Rect> moving;
    b->hookWindowProc([&moving](Message& m, const WindowProc& next) {
        // The rectangle behind lParam is copied, because the pointer is of use just while the
        // message is being handled.
        if (m.msg == WM_MOVING) moving.push_back(*fromParam<Rect>(m.lParam));
        if (m.msg == WM_GETMINMAXINFO) {
            // next goes first so that the limits written afterwards are the ones that stand.
            next(m);
            fromParam<MinMaxInfo>(m.lParam)->minTrackSize = {150, 100};
            return;
        }
        next(m);
    });
    // Pressing the caption runs the whole move loop before sendMouse() returns, so the move and
    // the release must already be waiting in the queue. Posted positions are screen coordinates,
    // whereas the press is relative to the widget.
    postMouse(widgetOf(*b), QEvent::MouseMove, {180, 190}, Qt::LeftButton);
    postMouse(widgetOf(*b), QEvent::MouseButtonRelease, {180, 190}, Qt::NoButton);
    sendMouse(widgetOf(*b), QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton); // (160, 180)
    ASSERT_EQ(moving.size(), 1u);
    // The pointer goes from (160, 180) to (180, 190), so B moves by (20, 10): from (150, 170) to
    // (170, 180) on the screen.
    EXPECT_EQ(moving[0], Rect::fromSize(170, 180, 200, 150)) << "in screen coordinates";
    EXPECT_EQ(b->boundsRect(), Rect::fromSize(70, 50, 200, 150)) << "in the client window's";
    EXPECT_TRUE(b->active()) << "pressing its caption activated it";

    // The bottom-right corner, now at screen (370, 330), sized to the minimum track size and beyond.
    postMouse(widgetOf(*b), QEvent::MouseMove, {200, 200}, Qt::LeftButton);
    postMouse(widgetOf(*b), QEvent::MouseButtonRelease, {200, 200}, Qt::NoButton);
    sendMouse(widgetOf(*b), QEvent::MouseButtonPress, {199, 149}, Qt::LeftButton, Qt::LeftButton);
    // The press at screen (369, 329) and the move to (200, 200) would shrink B to 31 x 21, so the
    // minimum of 150 x 100 from the hook applies. The top left corner stays where it is.
    EXPECT_EQ(b->boundsRect(), Rect::fromSize(70, 50, 150, 100));
    EXPECT_EQ(names(spy.messagesTo(*b)),
              (std::vector<std::string>{"WM_GETMINMAXINFO", "WM_MOVING", "WM_GETMINMAXINFO", "WM_SIZING"}));
}

TEST_F(MdiTest, MaximizeFillsTheClientRestoreReturnsCascadeAndTileArrange) {
    b->setWindowState(WindowState::Maximized);
    EXPECT_EQ(b->boundsRect(), (Rect{0, 0, 600, 400}));
    main->setBounds(100, 100, 700, 430);
    EXPECT_EQ(b->boundsRect(), (Rect{0, 0, 700, 400})) << "follows the client window";
    b->setWindowState(WindowState::Normal);
    // The bounds from before maximizing come back unchanged, although the client window has been
    // resized in the meantime.
    EXPECT_EQ(b->boundsRect(), Rect::fromSize(50, 40, 200, 150));

    a->setWindowState(WindowState::Minimized);
    // The height of 25 is this frame's caption part of 22 plus the lower border of 3, with no
    // client area left.
    EXPECT_EQ(a->boundsRect(), Rect::fromSize(0, 400 - 25, 160, 25)) << "its frame alone, at the bottom";

    client().cascade(); // the two normal ones, the back one first
    // The client window is now 700 x 400. With two windows and a step of 24, each gets 676 x 376,
    // and the second ends exactly at the lower right corner.
    EXPECT_EQ(b->boundsRect(), Rect::fromSize(0, 0, 676, 376));
    EXPECT_EQ(c->boundsRect(), Rect::fromSize(24, 24, 676, 376));
    EXPECT_EQ(a->windowState(), WindowState::Minimized);

    a->setWindowState(WindowState::Normal);
    client().tile(); // three: two columns, two rows, the front one first
    // Two columns of 700 / 2 and two rows of 400 / 2, filled row by row; with three children the
    // fourth cell stays empty.
    EXPECT_EQ(c->boundsRect(), Rect::fromSize(0, 0, 350, 200));
    EXPECT_EQ(b->boundsRect(), Rect::fromSize(350, 0, 350, 200));
    EXPECT_EQ(a->boundsRect(), Rect::fromSize(0, 200, 350, 200));
}

TEST_F(MdiTest, ClosingTheActiveChildActivatesTheNextAndFreeingOneLeavesTheRest) {
    MessageSpy spy({CM_MDICHILDRENCHANGED});
    // Closing hides the child and takes it out of the client window but does not free it, so c may
    // still be asked for its state.
    c->close();
    EXPECT_FALSE(c->visible());
    EXPECT_EQ(client().children(), (std::vector<Form*>{b.get(), a.get()}));
    EXPECT_TRUE(b->active());
    EXPECT_FALSE(c->active());
    EXPECT_FALSE(spy.messagesTo(*main).empty()) << "the lists of children hear of it";

    // Frees B while it is the active child; the client window must forget it and activate A, the
    // one that is left.
    b.reset();
    EXPECT_EQ(client().children(), (std::vector<Form*>{a.get()}));
    EXPECT_TRUE(a->active());
}

TEST_F(MdiTest, TheClientWindowsProcedureIsHookedAndUnhookedLikeAnyOther) {
    int erased = 0;
    auto hook = client().hookWindowProc([&erased](Message& m, const WindowProc& next) {
        if (m.msg == WM_ERASEBKGND) {
            ++erased;
            m.result = 1;
            return;
        }
        next(m);
    });
    // repaint() paints at once in Qt instead of queuing an update, so the count can be checked on
    // the next line.
    clientWidgetOf(client())->repaint();
    EXPECT_EQ(erased, 1);
    // The hook refers to the local counter while the client window lives on until TearDown(), so
    // it has to be removed within the test. The count staying at 1 proves that it no longer runs.
    client().unhookWindowProc(hook);
    clientWidgetOf(client())->repaint();
    EXPECT_EQ(erased, 1);
}

TEST_F(MdiTest, OnlyAnMdiMainFormTakesChildren) {
    // Takes the application's main form away while the fixture still owns it; TearDown() sets the
    // former one again.
    app->setMainForm(nullptr);
    Form orphan(nullptr);
    EXPECT_THROW(orphan.setFormStyle(FormStyle::MDIChild), std::logic_error);
    // A refused style leaves the form as it was, so the exception can be caught and the form used
    // further.
    EXPECT_EQ(orphan.formStyle(), FormStyle::Normal);
}
