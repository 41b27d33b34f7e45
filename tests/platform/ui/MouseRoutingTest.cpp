// The mouse inside a form: non-client messages by hit code, windowless
// children painted by their parent and receiving the mouse, capture while a
// button is down, entering and leaving, double clicks by the clock.

#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"
#include "tests/support/message_spy/MessageSpy.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

using namespace platform::ui;
using namespace platform::ui::testing;
namespace gfx = platform::gfx;

namespace {

// A windowless control that paints itself in one colour.
class Swatch : public Control {
public:
    // The parent is passed twice: to the base constructor as owner, and to setParent, which makes
    // the swatch a child that the form paints and hit-tests. The order in which a test builds its
    // swatches becomes their z-order, the later one on top. They live on the test's stack, so they
    // are gone before the fixture's form is.
    Swatch(WinControl* parent, std::string name, Rect bounds, gfx::Color color) : Control(parent) {
        setName(std::move(name));
        setParent(parent);
        setBounds(bounds.left, bounds.top, bounds.width(), bounds.height());
        setColor(color);
    }

protected:
    void paint(Canvas& canvas) override { canvas.fillRect(clientRect(), color()); }
};

// Writes each event of the watched controls as one line, in the order of arrival and with the
// coordinates the control itself was given. The handlers keep a pointer to this log, so it must
// stay in place and alive as long as a watched control can still get mouse events.
struct MouseLog {
    std::vector<std::string> lines;
    void watch(Control& c) {
        // A double click arrives through the same handler as a single press; the ssDouble bit in
        // the shift state is what tells "dbl" from "down".
        c.onMouseDown = [this](Control& s, MouseButton, ShiftState shift, int x, int y) {
            lines.push_back(s.name() + (shift & ssDouble ? " dbl " : " down ") + std::to_string(x) + "," +
                            std::to_string(y));
        };
        c.onMouseMove = [this](Control& s, ShiftState, int x, int y) {
            lines.push_back(s.name() + " move " + std::to_string(x) + "," + std::to_string(y));
        };
        c.onMouseUp = [this](Control& s, MouseButton, ShiftState, int x, int y) {
            lines.push_back(s.name() + " up " + std::to_string(x) + "," + std::to_string(y));
        };
        c.onMouseEnter = [this](Component& s) { lines.push_back(s.name() + " enter"); };
        c.onMouseLeave = [this](Component& s) { lines.push_back(s.name() + " leave"); };
        c.onClick = [this](Component& s) { lines.push_back(s.name() + " click"); };
    }
};

} // namespace

class MouseRoutingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = std::make_unique<Form>(nullptr);
        form->setName("form");
        // The origin at (100, 100) makes client and screen points easy to tell apart in the
        // expectations: client (30, 5) is screen (130, 105).
        form->setBounds(100, 100, 200, 120);
        form->setColor(gfx::clWhite);
        form->show();
        // A failed assertion in SetUp keeps the test body from running, so the tests can rely on a
        // form that is already active.
        ASSERT_TRUE(waitUntilActive(*form));
    }
    void move(QPoint p) {
        sendMouse(clientWidgetOf(*form), QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
    }
    void press(QPoint p) {
        sendMouse(clientWidgetOf(*form), QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    }
    // A move changes no button, hence NoButton, but the last argument reports the left one as
    // still held. That is what sets a drag apart from move().
    void drag(QPoint p) {
        sendMouse(clientWidgetOf(*form), QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
    }
    // Qt reports the buttons held after the event, so a release names the left button as the one
    // that changed and leaves the held set empty.
    void release(QPoint p) {
        sendMouse(clientWidgetOf(*form), QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }

    std::unique_ptr<Form> form;
};

TEST_F(MouseRoutingTest, TheParentPaintsWindowlessChildrenInZOrder) {
    Swatch bottom(form.get(), "bottom", Rect::fromSize(10, 10, 60, 40), gfx::clRed);
    Swatch top(form.get(), "top", Rect::fromSize(40, 20, 60, 40), gfx::clBlue);
    // Grabbing renders the widget there and then, so no paint event has to be awaited. The point
    // (50, 30) lies in both swatches: bottom spans (10, 10) to (70, 50), top starts at (40, 20).
    QImage shot = clientWidgetOf(*form)->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(15, 15)), QColor(Qt::red));
    EXPECT_EQ(QColor(shot.pixel(50, 30)), QColor(Qt::blue)) << "the later child lies on top";
    EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(Qt::white)) << "erased with the form's colour";

    // With top hidden, the same point must show the swatch beneath it, not the old blue and not
    // the form's white.
    top.hide();
    shot = clientWidgetOf(*form)->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(50, 30)), QColor(Qt::red));
}

TEST_F(MouseRoutingTest, MovingOverWindowlessChildrenEntersAndLeavesThem) {
    Swatch a(form.get(), "a", Rect::fromSize(10, 10, 30, 30), gfx::clRed);
    Swatch b(form.get(), "b", Rect::fromSize(60, 10, 30, 30), gfx::clBlue);
    MouseLog log;
    log.watch(*form);
    log.watch(a);
    log.watch(b);
    move({5, 5});
    move({15, 20});
    move({65, 20});
    move({5, 5});
    // The old control's leave comes before the new one's enter, and the enter before the first
    // move. The form counts as left once the pointer is over a child, though it stays inside the
    // form's widget. The control gets its own coordinates: (15, 20) is 5,10 in a, whose corner is
    // at (10, 10).
    EXPECT_EQ(log.lines, (std::vector<std::string>{"form enter", "form move 5,5", "form leave", "a enter",
                                                   "a move 5,10", "a leave", "b enter", "b move 5,10",
                                                   "b leave", "form enter", "form move 5,5"}));
    log.lines.clear();
    // Windowless children have no Qt widget of their own, so the leave of the form's widget has to
    // be passed to whichever control the pointer was last over, here the form itself.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(clientWidgetOf(*form), &leave);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"form leave"}));
}

// The window is left (as when a modal dialog covers it) and pressed again
// where the pointer stayed, without a move in between: the press enters the
// control first, so that the next leave reaches it and no hover look stays.
TEST_F(MouseRoutingTest, APressWithoutAMoveEntersTheControlSoThatTheNextLeaveReachesIt) {
    Swatch a(form.get(), "a", Rect::fromSize(10, 10, 30, 30), gfx::clRed);
    MouseLog log;
    log.watch(a);
    move({15, 15});
    QEvent covered(QEvent::Leave);
    QApplication::sendEvent(clientWidgetOf(*form), &covered);
    // Drops the lines of the first visit, so that the "a enter" expected below can come from
    // nothing but the press.
    log.lines.clear();
    press({15, 15});
    release({15, 15});
    QEvent coveredAgain(QEvent::Leave);
    QApplication::sendEvent(clientWidgetOf(*form), &coveredAgain);
    // The click is reported before the mouse-up handler runs.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"a enter", "a down 5,5", "a click", "a up 5,5", "a leave"}));
}

TEST_F(MouseRoutingTest, AWindowlessChildKeepsTheMouseWhileTheButtonIsDown) {
    Swatch a(form.get(), "a", Rect::fromSize(10, 10, 30, 30), gfx::clRed);
    Swatch b(form.get(), "b", Rect::fromSize(60, 10, 30, 30), gfx::clBlue);
    MouseLog log;
    log.watch(a);
    log.watch(b);
    move({15, 15});
    press({15, 15});
    // The capture is held by the windowless control itself, not by the form whose widget receives
    // the Qt events.
    EXPECT_EQ(app->captureControl(), &a);
    drag({70, 20}); // over b, still a's
    drag({20, 20}); // back over a
    // Released outside a but still delivered to it, as 60,10: (70, 20) less a's corner (10, 10).
    release({70, 20});
    EXPECT_EQ(app->captureControl(), nullptr);
    // While a held the capture, b got nothing even with the pointer over it. It is entered now
    // that the button is up.
    move({70, 20});
    // Capture does not stop hover tracking: a is left and entered again as the drag crosses its
    // edge, yet it goes on receiving the moves outside it.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a enter", "a move 5,5", "a down 5,5", "a leave",
                                                   "a move 60,10", "a enter", "a move 10,10", "a up 60,10",
                                                   "a leave", "b enter", "b move 10,10"}))
        << "no click: the button went up outside a";
}

TEST_F(MouseRoutingTest, AReleaseInsideClicksAndASecondPressInTimeIsADoubleClick) {
    Swatch a(form.get(), "a", Rect::fromSize(10, 10, 30, 30), gfx::clRed);
    MouseLog log;
    log.watch(a);
    press({15, 15});
    release({15, 15});
    // The fake clock decides what counts as a double click: 300 ms after the first press is in
    // time, 600 ms after the second is not. One pixel of movement, from 15 to 16, does not spoil
    // the pair.
    clock->advance(300);
    press({16, 15});
    release({16, 15});
    clock->advance(600);
    press({16, 15});
    release({16, 15});
    std::vector<std::string> downs;
    // Keeps presses and clicks and drops the enter and up lines. A release after a double press
    // clicks as well, so three clicks are expected for three presses.
    for (auto& l : log.lines)
        if (l.find(" down ") != std::string::npos || l.find(" dbl ") != std::string::npos ||
            l.find("click") != std::string::npos)
            downs.push_back(l);
    EXPECT_EQ(downs, (std::vector<std::string>{"a down 5,5", "a click", "a dbl 6,5", "a click", "a down 6,5",
                                               "a click"}));
}

TEST_F(MouseRoutingTest, AControlFreedByItsOwnReleaseIsLeftAlone) {
    // Allocated with new because its own handler deletes it; a control on the stack would be
    // destroyed twice.
    auto* window = new WinControl(form.get());
    window->setParent(form.get());
    window->setBounds(10, 10, 30, 30);
    bool freed = false;
    window->onMouseUp = [&](Control& sender, MouseButton, ShiftState, int, int) {
        freed = true;
        delete &sender; // this handler with it: nothing of it is touched after
    };
    // The messages go straight to the window procedure, without a Qt event. By the time the second
    // call returns the control is gone, so the release handling must not touch any of its members
    // once onMouseUp has run.
    window->perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(5, 5));
    window->perform(WM_LBUTTONUP, 0, makeLParam(5, 5));
    EXPECT_TRUE(freed);
    // The destructor must also have taken the control out of its parent's list, or the form would
    // keep a dangling pointer.
    EXPECT_TRUE(form->controls().empty());
}

TEST_F(MouseRoutingTest, TheNonClientAreaGetsHitTestCursorAndNcMessagesWithTheHitCode) {
    // Takes over the hit test and returns without calling next, so the form's own answer cannot
    // replace this one. The other messages pass through unchanged.
    form->hookWindowProc([this](Message& m, const WindowProc& next) {
        if (m.msg == WM_NCHITTEST) {
            // The hit test carries screen coordinates. Taking off the window's corner turns (130,
            // 105) into (30, 5), which lies in the top 20 rows and so gives HTOBJECT.
            Point p = Point{xOfLParam(m.lParam), yOfLParam(m.lParam)} - form->windowRect().topLeft();
            m.result = p.y < 20 ? HTOBJECT : HTCLIENT;
            return;
        }
        next(m);
    });
    // WM_LBUTTONDOWN is watched too, so a client press sent in addition to the non-client one
    // would show up in the lists below.
    MessageSpy spy({WM_NCHITTEST, WM_SETCURSOR, WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_LBUTTONDOWN});
    sendMouse(clientWidgetOf(*form), QEvent::MouseButtonPress, {30, 5}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(names(spy.messagesTo(*form)),
              (std::vector<std::string>{"WM_NCHITTEST", "WM_SETCURSOR", "WM_NCLBUTTONDOWN"}));
    const auto& e = spy.entries();
    EXPECT_EQ(xOfLParam(e[0].message.lParam), 130);
    EXPECT_EQ(yOfLParam(e[0].message.lParam), 105);
    // WM_SETCURSOR packs two values: the hit code in the low word and the mouse message that led
    // to it in the high word.
    EXPECT_EQ(loWord(e[1].message.lParam), HTOBJECT);
    EXPECT_EQ(static_cast<unsigned>(hiWord(e[1].message.lParam)), WM_LBUTTONDOWN);
    EXPECT_EQ(e[2].message.wParam, static_cast<WPARAM>(HTOBJECT));
    EXPECT_EQ(xOfLParam(e[2].message.lParam), 130) << "screen coordinates";
    EXPECT_EQ(app->captureControl(), nullptr) << "a non-client press takes no capture";
    sendMouse(clientWidgetOf(*form), QEvent::MouseButtonRelease, {30, 5}, Qt::LeftButton, Qt::NoButton);

    spy.clear();
    // Row 50 is below the strip, so the hook answers HTCLIENT: the same two questions come first,
    // but the press then arrives as a client message.
    press({30, 50});
    EXPECT_EQ(names(spy.messagesTo(*form)),
              (std::vector<std::string>{"WM_NCHITTEST", "WM_SETCURSOR", "WM_LBUTTONDOWN"}));
    release({30, 50});
}

TEST_F(MouseRoutingTest, AWindowWithTheCaptureGetsClientMessagesFromOtherWindows) {
    // Unlike a Swatch, this child is a window with a Qt widget of its own, so events can be sent
    // to either widget and the capture has to redirect them.
    WinControl panel(form.get());
    panel.setName("panel");
    panel.setParent(form.get());
    panel.setBounds(100, 10, 50, 50);
    MouseLog log;
    log.watch(*form);
    log.watch(panel);
    sendMouse(clientWidgetOf(panel), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(app->captureControl(), &panel);
    // Created after the press, whose own hit test would otherwise be counted.
    MessageSpy spy({WM_NCHITTEST});
    drag({10, 10}); // over the form, outside the panel
    sendMouse(clientWidgetOf(*form), QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(spy.entries().empty()) << "no hit test while captured";
    // The release at (10, 10) in the form is turned into the panel's coordinates: 10 - 100 and 10
    // - 10 give -90,0. Negative values must survive the packing into the message.
    EXPECT_EQ(log.lines.back(), "panel up -90,0");
    EXPECT_EQ(app->captureControl(), nullptr);
}
