// Message sequences of a form: sizing with a non-client frame, showing,
// activation and caption changes.

#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"
#include "tests/support/message_spy/MessageSpy.h"

#include <QImage>
#include <QWidget>

using namespace platform::ui;
using namespace platform::ui::testing;
namespace gfx = platform::gfx;

namespace {

// A frame of 3 pixels with a 19-pixel caption, drawn in navy, the way the
// skinner draws its default frame.
class FramedForm : public Form {
public:
    explicit FramedForm(Component* owner) : Form(owner) {
        // The order here matters: the hook is installed before frameChanged() is called, so a
        // frame calculated from then on uses the hook's margins and not the default ones.
        setOwnerDrawnFrame(true);
        hookWindowProc([this](Message& m, const WindowProc& next) {
            if (m.msg == WM_NCCALCSIZE) {
                Rect& r = fromParam<NcCalcSizeParams>(m.lParam)->rgrc[0];
                // On entry rgrc[0] is the window rectangle and on return it is the client
                // rectangle. A window of 300 by 200 at (100, 50) comes in as {100, 50, 400, 250}
                // and leaves as {103, 72, 397, 247}, a client area of 294 by 175. Returning
                // without next keeps the default processing from taking off a border of its own.
                r = {r.left + 3, r.top + 22, r.right - 3, r.bottom - 3};
                return;
            }
            if (m.msg == WM_NCPAINT) {
                WindowDC dc(*this);
                // A window DC has its origin at the corner of the window, not of the client area.
                // The fill also covers the client area, so the client has to be painted after the
                // frame, as the order WM_NCPAINT, WM_ERASEBKGND, WM_PAINT below has it.
                dc.canvas().fillRect({0, 0, width(), height()}, gfx::clNavy);
                return;
            }
            next(m);
        });
        frameChanged();
        setColor(gfx::clWhite);
    }
};

} // namespace

class FormSequenceTest : public UiTest {};

TEST_F(FormSequenceTest, ResizingAShownFormSendsTheSizingSequenceThenPaints) {
    FramedForm form(nullptr);
    form.setBounds(10, 10, 200, 150);
    form.show();
    ASSERT_TRUE(waitUntilExposed(form));

    // The spy starts only once the form is exposed, so the messages of the first showing do not
    // mix with those of the resize.
    MessageSpy spy;
    // Position and size both change, so WM_MOVE and WM_SIZE are both due.
    form.setBounds(20, 30, 300, 200);
    // QWidget::repaint() paints before it returns, whereas update() would leave the paint messages
    // to a later turn of the event loop, after the names are collected.
    widgetOf(form)->repaint();
    auto seen = names(spy.messagesTo(form));
    std::vector<std::string> expected{
        "WM_WINDOWPOSCHANGING", "WM_NCCALCSIZE", "WM_WINDOWPOSCHANGED", "WM_MOVE", "WM_SIZE", "WM_NCPAINT",
        "WM_ERASEBKGND",        "WM_PAINT"};
    EXPECT_EQ(seen, expected);

    // WM_MOVE and WM_SIZE tell where the client area is and how large.
    auto move = spy.entries()[3].message;
    // The client origin is the new window position plus the frame: 20 + 3 = 23 and 30 + 22 = 52.
    // The index 3 counts all recorded messages, which works because the form is the only control
    // here.
    EXPECT_EQ(xOfLParam(move.lParam), 23);
    EXPECT_EQ(yOfLParam(move.lParam), 52);
    auto size = spy.entries()[4].message;
    // The size is that of the client area: 300 - 3 - 3 = 294 and 200 - 22 - 3 = 175.
    EXPECT_EQ(xOfLParam(size.lParam), 294);
    EXPECT_EQ(yOfLParam(size.lParam), 175);
}

TEST_F(FormSequenceTest, TheClientAreaSitsWhereNcCalcSizePutItInsideTheDrawnFrame) {
    FramedForm form(nullptr);
    form.setBounds(100, 50, 300, 200);
    form.show();
    app->processMessages();

    EXPECT_EQ(form.clientRect(), (Rect{0, 0, 294, 175}));
    EXPECT_EQ(form.clientOffset(), (Point{3, 22}));
    EXPECT_EQ(form.clientOrigin(), (Point{103, 72}));
    // The client widget is placed relative to the form's outer widget, so its corner is the client
    // offset and not the screen position (103, 72).
    EXPECT_EQ(clientWidgetOf(form)->geometry(), QRect(3, 22, 294, 175));

    QImage shot = widgetOf(form)->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(1, 1)), QColor(0, 0, 128)) << "frame";
    // Row 21 is the last one of the caption, as the client area begins at row 22.
    EXPECT_EQ(QColor(shot.pixel(150, 21)), QColor(0, 0, 128)) << "caption";
    EXPECT_EQ(QColor(shot.pixel(3, 22)), QColor(255, 255, 255)) << "client";
    // The client area ends at column 296 and row 196, so this is the first pixel diagonally beyond
    // it.
    EXPECT_EQ(QColor(shot.pixel(297, 197)), QColor(0, 0, 128)) << "bottom right frame";
}

TEST_F(FormSequenceTest, OwnerDrawnFrameMakesTheWindowFrameless) {
    Form plain(nullptr);
    EXPECT_FALSE(widgetOf(plain)->windowFlags() & Qt::FramelessWindowHint);
    FramedForm skinned(nullptr);
    EXPECT_TRUE(widgetOf(skinned)->windowFlags() & Qt::FramelessWindowHint);
    plain.setBorderStyle(BorderStyle::None);
    EXPECT_TRUE(widgetOf(plain)->windowFlags() & Qt::FramelessWindowHint);

    // A fixed border: the program sizes the window, the user cannot.
    plain.setBorderStyle(BorderStyle::Dialog);
    plain.setBounds(0, 0, 150, 90);
    EXPECT_EQ(widgetOf(plain)->size(), QSize(150, 90));
    // Equal minimum and maximum sizes are how a Qt window is kept from being resized by the user.
    // They have to follow setBounds(), or the 150 by 90 asked for above could not be reached.
    EXPECT_EQ(widgetOf(plain)->minimumSize(), widgetOf(plain)->maximumSize());
    plain.setBorderStyle(BorderStyle::Sizeable);
    // Going back to a sizeable border has to lift the limits that the dialog border set.
    EXPECT_NE(widgetOf(plain)->minimumSize(), widgetOf(plain)->maximumSize());
}

TEST_F(FormSequenceTest, ShowingActivatesAndHandsTheFocusToTheActiveControl) {
    Form form(nullptr);
    form.setBounds(0, 0, 200, 100);
    // Declared after the form, so it is destroyed before its owner and parent.
    WinControl edit(&form);
    edit.setParent(&form);
    edit.setBounds(10, 10, 80, 20);
    edit.setTabStop(true);
    form.setActiveControl(&edit);

    // CM_ENTER is watched although neither list below contains it: the first focus given by
    // showing the form must arrive as WM_SETFOCUS alone.
    MessageSpy spy({WM_SHOWWINDOW, WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, CM_ENTER});
    form.show();
    ASSERT_TRUE(waitUntilActive(form));
    EXPECT_EQ(names(spy.messagesTo(form)),
              (std::vector<std::string>{"WM_SHOWWINDOW", "WM_NCACTIVATE", "WM_ACTIVATE"}));
    EXPECT_EQ(names(spy.messagesTo(edit)), (std::vector<std::string>{"WM_SETFOCUS"}));
    EXPECT_TRUE(form.active());
    EXPECT_EQ(app->activeForm(), &form);
    EXPECT_EQ(app->activeControl(), &edit);
}

// As a window hidden into the tray comes back at once: shown again before the
// window system has told the focus gone, the form is active again.
TEST_F(FormSequenceTest, AnActiveFormHiddenAndShownAgainAtOnceIsActiveAgain) {
    Form form(nullptr);
    form.setBounds(0, 0, 200, 100);
    form.show();
    ASSERT_TRUE(waitUntilActive(form));

    form.hide();
    // The form counts as inactive as soon as hide() returns, with no events processed in between.
    EXPECT_FALSE(form.active());
    MessageSpy spy({WM_ACTIVATE});
    form.show();
    form.activate(WA_ACTIVE);
    EXPECT_TRUE(waitUntilActive(form));
    // Pending events and anything due on the fake clock run before the checks, so a late report of
    // the lost focus would show up as an inactive form.
    app->processMessages();
    clock->advance(1000);
    EXPECT_TRUE(form.active());
    EXPECT_EQ(app->activeForm(), &form);
    ASSERT_FALSE(spy.entries().empty()) << "no WM_ACTIVATE";
    // Only the last WM_ACTIVATE is pinned down; others may come before it. The assertion above is
    // needed because back() on an empty list is undefined.
    EXPECT_EQ(spy.entries().back().message.wParam, WA_ACTIVE);
}

TEST_F(FormSequenceTest, AClickOnAnInactiveFormAsksWmMouseActivateFirst) {
    Form first(nullptr), second(nullptr);
    first.setBounds(0, 0, 100, 100);
    second.setBounds(200, 0, 100, 100);
    first.show();
    second.show();
    // The second form was shown last, so the first is activated explicitly to make the click land
    // on an inactive form.
    first.activate(WA_ACTIVE);
    ASSERT_TRUE(first.active());

    MessageSpy spy({WM_MOUSEACTIVATE, WM_NCACTIVATE, WM_ACTIVATE, WM_LBUTTONDOWN});
    sendMouse(clientWidgetOf(second), QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(names(spy.messagesTo(first)), (std::vector<std::string>{"WM_NCACTIVATE", "WM_ACTIVATE"}));
    EXPECT_EQ(names(spy.messagesTo(second)), (std::vector<std::string>{"WM_MOUSEACTIVATE", "WM_NCACTIVATE",
                                                                       "WM_ACTIVATE", "WM_LBUTTONDOWN"}));
    // Six messages are expected in all. With the question to the second form at index 0 and the
    // first form's WM_NCACTIVATE at 1, index 2 is the first form's WM_ACTIVATE, sent before the
    // second form gets its own.
    EXPECT_EQ(spy.entries()[2].message.wParam, 0u) << "the first form goes inactive";
    EXPECT_EQ(spy.entries().back().message.msg, WM_LBUTTONDOWN);
    // The entry just before the button message is the second form's WM_ACTIVATE, whose wParam
    // tells an activation by mouse from one by the program.
    EXPECT_EQ(spy.entries()[spy.entries().size() - 2].message.wParam, WA_CLICKACTIVE);
    sendMouse(clientWidgetOf(second), QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
}

TEST_F(FormSequenceTest, AWindowAnsweringNoActivateAndEatKeepsItsFormInactiveAndLosesTheClick) {
    Form first(nullptr), popup(nullptr);
    first.show();
    popup.show();
    first.activate(WA_ACTIVE);
    popup.hookWindowProc([](Message& m, const WindowProc& next) {
        if (m.msg == WM_MOUSEACTIVATE) {
            // The hook has to return without calling next, since the default processing could
            // replace the answer in m.result.
            m.result = MA_NOACTIVATEANDEAT;
            return;
        }
        next(m);
    });
    MessageSpy spy({WM_LBUTTONDOWN});
    sendMouse(clientWidgetOf(popup), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(first.active());
    EXPECT_FALSE(popup.active());
    EXPECT_TRUE(spy.entries().empty());
}

TEST_F(FormSequenceTest, AFormTheWindowSystemDoesNotActivateEndsUpReportedInactive) {
    // A window that takes no focus: the window system refuses to activate it.
    Form refused(nullptr), first(nullptr);
    refused.setName("refused");
    first.setName("first");
    refused.setBounds(250, 0, 200, 100);
    WinControl other(&refused);
    other.setParent(&refused);
    other.setBounds(10, 10, 80, 20);
    refused.setActiveControl(&other);
    widgetOf(refused)->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    refused.show();
    // This form can only be waited for as exposed; waiting for it to become active would not
    // succeed.
    ASSERT_TRUE(waitUntilExposed(refused));
    first.setBounds(0, 0, 200, 100);
    WinControl edit(&first);
    edit.setParent(&first);
    edit.setBounds(10, 10, 80, 20);
    first.setActiveControl(&edit);
    first.show();
    ASSERT_TRUE(waitUntilActive(first));
    ASSERT_TRUE(edit.focused());

    MessageSpy spy({WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS});
    refused.activate(WA_CLICKACTIVE);
    // activate() reports the form active at once, ahead of the window system. The state is taken
    // back later, when the window system turns out not to have followed.
    EXPECT_TRUE(refused.active()) << "asked for, not yet answered";
    app->processMessages();
    clock->advance(1000);

    EXPECT_FALSE(refused.active());
    EXPECT_TRUE(first.active()) << "the window system kept the first form active";
    EXPECT_EQ(app->activeForm(), &first);
    EXPECT_TRUE(edit.focused());
    EXPECT_FALSE(other.focused());
    std::vector<std::string> seen;
    for (auto& e : spy.entries())
        seen.push_back(e.targetName + " " + messageName(e.message.msg) + " " +
                       std::to_string(e.message.wParam));
    // The numbers are the wParam: 0 inactive, 1 active, 2 active by click. The first two entries
    // are the request and the last two its reversal. WM_SETFOCUS and WM_KILLFOCUS are recorded as
    // well, so their absence shows that no control lost or gained the focus.
    EXPECT_EQ(seen, (std::vector<std::string>{"first WM_ACTIVATE 0", "refused WM_ACTIVATE 2",
                                              "refused WM_ACTIVATE 0", "first WM_ACTIVATE 1"}))
        << "the focus never left the first form's edit";
}

TEST_F(FormSequenceTest, CaptionChangeGoesThroughWmSetTextToTheWindowTitle) {
    Form form(nullptr);
    std::string seenInHook;
    form.hookWindowProc([&](Message& m, const WindowProc& next) {
        // The default processing runs first, because caption() still returns the old text until it
        // has stored the new one.
        next(m);
        if (m.msg == WM_SETTEXT) seenInHook = form.caption(); // stored by the default processing
    });
    MessageSpy spy({WM_SETTEXT, CM_TEXTCHANGED});
    form.setCaption("\xC1\xC4\xCC\xEC"); // 聊天 in GBK
    EXPECT_EQ(names(spy.messagesTo(form)), (std::vector<std::string>{"WM_SETTEXT", "CM_TEXTCHANGED"}));
    EXPECT_EQ(seenInHook, "\xC1\xC4\xCC\xEC");
    // The caption stays four GBK bytes inside the form, while the window title is the same two
    // characters in Unicode.
    EXPECT_EQ(widgetOf(form)->windowTitle(), QString::fromUtf8("聊天"));
}

// A repaint of a small area paints the windowless controls it meets and no others.
TEST_F(FormSequenceTest, ARepaintPaintsOnlyTheGraphicControlsInItsArea) {
    Form form(nullptr);
    form.setBounds(10, 10, 200, 150);
    auto place = [&form](int left) {
        // Not deleted here: the form is passed as the owner.
        auto* control = new Control(&form);
        control->setParent(&form);
        control->setBounds(left, 10, 40, 20);
        return control;
    };
    Control* left = place(10);
    Control* right = place(120);
    form.show();
    ASSERT_TRUE(waitUntilExposed(form));

    MessageSpy spy;
    // The area spans 15 to 18 in both directions. The left control covers columns 10 to 49 and
    // rows 10 to 29, the right one starts at column 120, so only the left one is met.
    clientWidgetOf(form)->repaint(15, 15, 4, 4);
    EXPECT_EQ(names(spy.messagesTo(*left)), std::vector<std::string>{"WM_PAINT"});
    EXPECT_TRUE(spy.messagesTo(*right).empty());
    // Now both controls are in the area. The spy was not cleared, so a single WM_PAINT for the
    // right one also confirms that it got none from the small repaint.
    clientWidgetOf(form)->repaint(0, 0, 200, 100);
    EXPECT_EQ(names(spy.messagesTo(*right)), std::vector<std::string>{"WM_PAINT"});
}
