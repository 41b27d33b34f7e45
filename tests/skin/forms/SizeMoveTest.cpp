// Moving and sizing a skinned form: the loop under a caption press, the
// size limits, relayout while sizing with full drag, magnetic edges, and a
// loop started by another window.

#include "TestSkins.h"

#include "platform/ui/WinControl_p.h"

#include <QWidget>

using namespace skin;
using namespace skin::test;
using namespace platform::ui;
using namespace platform::ui::testing;

namespace {

// A size grip in the bottom-right corner of the form, as a status bar has one.
class Grip : public WinControl {
public:
    // The bounds come from the form's client size at this moment and are not linked to it: with a
    // 100 x 70 form the client area is 92 x 46, so the grip sits at (82, 36). Create it after the
    // form has its size.
    explicit Grip(Form& form) : WinControl(&form) {
        setParent(&form);
        setBounds(form.clientWidth() - 10, form.clientHeight() - 10, 10, 10);
        hookWindowProc([](Message& m, const WindowProc& next) {
            // The grip answers for every point it is asked about and does not call next, so a
            // press anywhere on it counts as one on the form's corner.
            if (m.msg == WM_NCHITTEST) {
                m.result = HTBOTTOMRIGHT;
                return;
            }
            next(m);
        });
    }
};

} // namespace

class SizeMoveTest : public SkinnedFormTest {
protected:
    void SetUp() override {
        SkinnedFormTest::SetUp();
        showSkinned(100, 70);
    }
    // Adds the form's current screen position, so call it again after the form has moved. With the
    // form at (100, 100), window point (144, 6) becomes (244, 106).
    Point screen(Point window) { return form->windowRect().topLeft() + window; }
    // The move is posted, not sent: it has to wait in the queue before the press, because the
    // press runs the loop that consumes it.
    void dragTo(QWidget* widget, Point s) {
        postMouse(widget, QEvent::MouseMove, {s.x, s.y}, Qt::LeftButton);
    }
    void releaseAt(QWidget* widget, Point s) {
        postMouse(widget, QEvent::MouseButtonRelease, {s.x, s.y}, Qt::NoButton);
    }
    // Object 0 is the close button, the first one AddFrameObjects adds. Its right edge stays 2
    // pixels inside the frame, so at width 140 it spans 130 to 138.
    const Rect& closeRect() { return skinner->FrameObjects()[0]->ObjectRect; }
};

TEST_F(SizeMoveTest, DraggingTheCaptionMovesTheFormAndThePressReachesNoObject) {
    ASSERT_TRUE(waitUntilActive(*form));
    std::vector<std::string> downs;
    skinner->OnMouseDownEvent = [&downs](const std::string& id, int, int, const Rect&, MouseButton) {
        downs.push_back(id);
    };
    // The press at window point (50, 10) is screen point (150, 110). Dragging to (170, 140) is a
    // step of (20, 30), which takes the form from (100, 100) to (120, 130).
    dragTo(widgetOf(*form), {170, 140});
    releaseAt(widgetOf(*form), {170, 140});
    sendMouse(widgetOf(*form), QEvent::MouseButtonPress, {50, 10}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(form->boundsRect(), Rect::fromSize(120, 130, 100, 70));
    EXPECT_TRUE(downs.empty()) << "the caption saw the press that ran the loop";
    EXPECT_FALSE(skinner->InSizeMove());
}

TEST_F(SizeMoveTest, TheLimitsAreTheSkinsMinimumAndTheMonitor) {
    MinMaxInfo info{};
    form->perform(WM_GETMINMAXINFO, 0, toLParam(&info));
    // The skin's picture is 60 x 40 and its client area 16 high, so the least height is 40 - 16 =
    // 24.
    EXPECT_EQ(info.minTrackSize, (Point{60, 24})) << "the picture's width, its height less the client area";
    EXPECT_EQ(info.maxTrackSize, (Point{1024, 728})) << "the work area";
    skinner->MinWidth = 200;
    skinner->MaxHeight = 500;
    form->perform(WM_GETMINMAXINFO, 0, toLParam(&info));
    EXPECT_EQ(info.minTrackSize, (Point{200, 24}));
    EXPECT_EQ(info.maxTrackSize, (Point{1024, 500}));
    skinner->MaximizeOnFullScreen = true;
    form->perform(WM_GETMINMAXINFO, 0, toLParam(&info));
    EXPECT_EQ(info.maxTrackSize, (Point{1024, 500}));
    // Zero lifts the skinner's own height limit. Only then can the full-screen setting show, since
    // 500 capped the height both before and after it was turned on.
    skinner->MaxHeight = 0;
    form->perform(WM_GETMINMAXINFO, 0, toLParam(&info));
    EXPECT_EQ(info.maxTrackSize, (Point{1024, 768})) << "the whole monitor";
}

TEST_F(SizeMoveTest, SizingWithFullDragLaysTheFrameOutBeforeTheFormHasItsSize) {
    form->perform(WM_ENTERSIZEMOVE);
    Rect proposed = Rect::fromSize(100, 100, 140, 70);
    form->perform(WM_SIZING, WMSZ_RIGHT, toLParam(&proposed));
    // The form is still 100 wide while the frame is already laid out for the proposed 140. The
    // later setBounds must then find the close button in its final place.
    EXPECT_EQ(form->width(), 100);
    EXPECT_EQ(skinner->FrameWidth(), 140);
    EXPECT_EQ(closeRect(), (Rect{130, 2, 138, 10}));
    form->setBounds(100, 100, 140, 70);
    form->perform(WM_EXITSIZEMOVE);
    EXPECT_EQ(closeRect(), (Rect{130, 2, 138, 10}));
}

TEST_F(SizeMoveTest, MagneticEdgesSnapAndLetGoWhenTheCursorMovesOn) {
    skinner->Magnetic = true;
    // The cursor must stand here before the loop begins. It is (50, 10) from the form's corner,
    // and each moveTo below keeps that distance between the proposed corner and the cursor.
    desktop->setCursorPos({150, 110});
    form->perform(WM_ENTERSIZEMOVE);
    auto moveTo = [&](int left, int top, Point cursor) {
        desktop->setCursorPos(cursor);
        // The handler answers by changing this rectangle in place, so its corner after the call is
        // the result.
        Rect r = Rect::fromSize(left, top, 100, 70);
        form->perform(WM_MOVING, 0, toLParam(&r));
        return r.topLeft();
    };
    EXPECT_EQ(moveTo(40, 300, {90, 310}), (Point{40, 300})) << "far from every edge";
    EXPECT_EQ(moveTo(4, 300, {54, 310}), (Point{0, 300})) << "4 pixels from the left edge: snaps";
    EXPECT_EQ(moveTo(2, 300, {52, 310}), (Point{0, 300})) << "the cursor moved 2: stays";
    EXPECT_EQ(moveTo(-1, 300, {49, 310}), (Point{0, 300})) << "5: still stays";
    // These calls build on each other and cannot be reordered. The snap happened with the cursor
    // at 54; at 48 it has moved by 6, so the form leaves 0 for -6. The next cursor step of 402
    // gives 396.
    EXPECT_EQ(moveTo(-2, 300, {48, 310}), (Point{-6, 300})) << "6: follows the cursor";
    EXPECT_EQ(moveTo(400, 300, {450, 310}), (Point{396, 300})) << "leaving: still where the cursor says";
    // The proposed right edge is 1020 and the bottom 725, which lie 4 and 3 pixels from the work
    // area's 1024 and 728.
    EXPECT_EQ(moveTo(920, 655, {970, 665}), (Point{924, 658})) << "right and bottom edges";
    form->perform(WM_EXITSIZEMOVE);
}

TEST_F(SizeMoveTest, ALoopStartedByASizeGripLeavesHoverAndRelayoutAlive) {
    ASSERT_TRUE(waitUntilActive(*form));
    Grip grip(*form);
    // This is the screen position of the grip's own point (5, 5), where the press lands. The drag
    // adds (30, 20) to it, so the form grows from 100 x 70 to 130 x 90 with its corner fixed.
    const Point gripCorner =
        screen(form->clientOffset()) + Point{form->clientWidth() - 5, form->clientHeight() - 5};
    dragTo(widgetOf(grip), gripCorner + Point{30, 20});
    releaseAt(widgetOf(grip), gripCorner + Point{30, 20});
    sendMouse(widgetOf(grip), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(form->boundsRect(), Rect::fromSize(100, 100, 130, 90));
    EXPECT_FALSE(skinner->InSizeMove());

    form->setBounds(100, 100, 150, 90);
    EXPECT_EQ(closeRect(), (Rect{140, 2, 148, 10})) << "the frame follows the size";
    // The centre of the close button at its new place, (140, 2, 148, 10). A hit there needs the
    // layout from the resize after the loop.
    const Point close = screen({144, 6});
    desktop->setCursorPos(close);
    form->perform(WM_NCHITTEST, 0, makeLParam(close.x, close.y));
    clock->advance(50);
    EXPECT_EQ(skinner->HoverIndex(), 0) << "the hover still tracks";
}
