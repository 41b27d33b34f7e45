// The modal move and size loop, driven by posted mouse events.

#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"
#include "tests/support/message_spy/MessageSpy.h"

#include <QWidget>

using namespace platform::ui;
using namespace platform::ui::testing;

namespace {

// A form whose top 20 pixels are its caption and whose bottom-right corner sizes it.
class CaptionForm : public Form {
public:
    explicit CaptionForm(Component* owner) : Form(owner) {
        setOwnerDrawnFrame(true);
        setBounds(100, 100, 200, 150);
        // Answers the hit test in window coordinates, the caption first. At 200 x 150 the sizing
        // corner begins at (195, 145), so a press at (198, 148) starts sizing. The hook reads the
        // current width and height, so the corner follows the form as it grows.
        hookWindowProc([this](Message& m, const WindowProc& next) {
            if (m.msg == WM_NCHITTEST) {
                Point p = Point{xOfLParam(m.lParam), yOfLParam(m.lParam)} - windowRect().topLeft();
                m.result = p.y < 20                                      ? HTCAPTION
                           : (p.x >= width() - 5 && p.y >= height() - 5) ? HTBOTTOMRIGHT
                                                                         : HTCLIENT;
                return;
            }
            next(m);
        });
        show();
    }
};

} // namespace

// The press is sent and does not return until the modal loop ends, while drags, releases and keys
// are posted to the queue. A test must therefore post them before it presses: the loop then finds
// them waiting. Nothing posted after pressAt could end the loop.
class SizeMoveLoopTest : public UiTest {
protected:
    void pressAt(Form& form, QPoint windowPoint) {
        sendMouse(widgetOf(form), QEvent::MouseButtonPress, windowPoint, Qt::LeftButton, Qt::LeftButton);
    }
    // Takes a screen point, unlike pressAt, because the form moves under the cursor during the
    // loop and a point relative to it would shift.
    void dragTo(Form& form, QPoint screen) {
        postMouse(widgetOf(form), QEvent::MouseMove, screen, Qt::LeftButton);
    }
    void releaseAt(Form& form, QPoint screen) {
        postMouse(widgetOf(form), QEvent::MouseButtonRelease, screen, Qt::NoButton);
    }
};

TEST_F(SizeMoveLoopTest, DraggingTheCaptionMovesTheFormWithinWhatWmMovingAllows) {
    CaptionForm form(nullptr);
    ASSERT_TRUE(waitUntilActive(form));
    // The form keeps its left edge at 50 or more.
    form.hookWindowProc([](Message& m, const WindowProc& next) {
        if (m.msg == WM_MOVING) {
            // The message carries a pointer to the proposed rectangle, and what the handler leaves
            // there is what the loop applies. Translating it keeps the size, where setting left
            // alone would make the form narrower.
            Rect& r = *fromParam<Rect>(m.lParam);
            if (r.left < 50) r = r.translated(50 - r.left, 0);
        }
        next(m);
    });
    MessageSpy spy({WM_NCLBUTTONDOWN, WM_SYSCOMMAND, WM_ENTERSIZEMOVE, WM_GETMINMAXINFO, WM_MOVING, WM_MOVE,
                    WM_EXITSIZEMOVE});
    // Measured from the press at (120, 110), this is 100 left and 30 down: the form would go to
    // (0, 130), and the hook makes that (50, 130).
    dragTo(form, {20, 140});
    dragTo(form, {170, 160});
    releaseAt(form, {170, 160});
    pressAt(form, {20, 10}); // screen (120, 110); returns when the loop ends

    // The last drag is 50 right and 50 down from the press, so (100, 100) becomes (150, 150). Each
    // step counts from where the drag began; the earlier correction to 50 does not carry over.
    EXPECT_EQ(form.boundsRect(), Rect::fromSize(150, 150, 200, 150));
    EXPECT_EQ(
        names(spy.messagesTo(form)),
        (std::vector<std::string>{"WM_NCLBUTTONDOWN", "WM_SYSCOMMAND", "WM_ENTERSIZEMOVE", "WM_GETMINMAXINFO",
                                  "WM_MOVING", "WM_MOVE", "WM_MOVING", "WM_MOVE", "WM_EXITSIZEMOVE"}));
    // The low bits of the command hold the hit code, telling the loop which part was gripped.
    EXPECT_EQ(spy.entries()[1].message.wParam, SC_MOVE | static_cast<unsigned>(HTCAPTION));
    // The first WM_MOVE reports where WM_MOVING put the form, not where the cursor was.
    EXPECT_EQ(xOfLParam(spy.entries()[5].message.lParam), 50);
    EXPECT_EQ(yOfLParam(spy.entries()[5].message.lParam), 130);
}

TEST_F(SizeMoveLoopTest, SizingKeepsTheMinimumTrackSizeAndTheSizingRectangleDecides) {
    CaptionForm form(nullptr);
    ASSERT_TRUE(waitUntilActive(form));
    form.hookWindowProc([](Message& m, const WindowProc& next) {
        // The default handling goes first here, so that the minimum written afterwards is not
        // overwritten by the default limits.
        next(m);
        if (m.msg == WM_GETMINMAXINFO) fromParam<MinMaxInfo>(m.lParam)->minTrackSize = {120, 80};
        if (m.msg == WM_SIZING && m.wParam == WMSZ_BOTTOMRIGHT) {
            Rect& r = *fromParam<Rect>(m.lParam);
            r.bottom = r.top + (r.height() / 10) * 10; // whole tens only
        }
    });
    // From the press at (298, 248) the first drag asks for 52 x 52, which the minimum raises to
    // 120 x 80. The second is 52 right and 58 down, giving 252 x 208, and the hook cuts the height
    // to 200.
    MessageSpy spy({WM_SIZING, WM_SIZE});
    dragTo(form, {150, 150}); // 150 smaller each way: stops at 120 x 80
    dragTo(form, {350, 306}); // 50 and 6 larger
    releaseAt(form, {350, 306});
    pressAt(form, {198, 148}); // screen (298, 248)

    EXPECT_EQ(names(spy.messagesTo(form)),
              (std::vector<std::string>{"WM_SIZING", "WM_SIZE", "WM_SIZING", "WM_SIZE"}));
    EXPECT_EQ(form.boundsRect(), Rect::fromSize(100, 100, 252, 200));
}

TEST_F(SizeMoveLoopTest, EscapeCancelsAndPutsTheFormBack) {
    CaptionForm form(nullptr);
    ASSERT_TRUE(waitUntilActive(form));
    MessageSpy spy({WM_EXITSIZEMOVE});
    dragTo(form, {300, 300});
    // No release is posted: Escape alone has to end the loop, or pressAt would not return.
    postKey(widgetOf(form), Qt::Key_Escape);
    pressAt(form, {20, 10});
    // The drag had been handled before the key, so the old bounds must be restored, not merely
    // kept.
    EXPECT_EQ(form.boundsRect(), Rect::fromSize(100, 100, 200, 150));
    // Cancelling still sends WM_EXITSIZEMOVE, once, so handlers that pair it with the enter
    // message stay balanced.
    EXPECT_EQ(spy.entries().size(), 1u);
}

TEST_F(SizeMoveLoopTest, SystemCommandsCloseMinimizeAndMaximize) {
    Form form(nullptr);
    form.show();
    form.perform(WM_SYSCOMMAND, SC_MAXIMIZE);
    EXPECT_EQ(form.windowState(), WindowState::Maximized);
    form.perform(WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_EQ(form.windowState(), WindowState::Normal);
    MessageSpy spy({WM_CLOSE});
    form.perform(WM_SYSCOMMAND, SC_CLOSE);
    EXPECT_EQ(spy.messagesTo(form).size(), 1u);
    // Closing hides the form and does not destroy it, which is why a form on the stack can still
    // be asked afterwards.
    EXPECT_FALSE(form.visible());
}
