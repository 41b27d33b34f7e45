// What the window system asks on its own reaches the window procedure as a
// command the form may refuse; a child's size grip sizes its form.

#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"
#include "tests/support/message_spy/MessageSpy.h"

#include <QWidget>

using namespace platform::ui;
using namespace platform::ui::testing;

class WindowSystemRequestTest : public UiTest {};

// A form and a spy are made anew for both cases. The request comes from the window manager, must
// reach the form as a single WM_SYSCOMMAND, and the form's own state must then agree with it.
TEST_F(WindowSystemRequestTest, StateChangesOfTheWindowSystemArriveAsSystemCommands) {
    struct Case {
        Qt::WindowStates state;
        unsigned command;
        WindowState result;
    };
    const Case cases[] = {{Qt::WindowMinimized, SC_MINIMIZE, WindowState::Minimized},
                          {Qt::WindowMaximized, SC_MAXIMIZE, WindowState::Maximized}};
    for (const Case& c : cases) {
        Form form(nullptr);
        form.setBounds(50, 50, 200, 100);
        form.show();
        ASSERT_TRUE(waitUntilExposed(form));
        // Made once the form is exposed, so messages from showing it are not in the record and
        // entries()[0] is the command that the state change caused.
        MessageSpy spy({WM_SYSCOMMAND});
        EXPECT_TRUE(windowManagerSets(form, c.state, [&] { return form.windowState() == c.result; }));
        ASSERT_EQ(spy.messagesTo(form).size(), 1u);
        EXPECT_EQ(spy.entries()[0].message.wParam, c.command);
        EXPECT_EQ(form.windowState(), c.result);

        // Without this the record would still hold the first command: the count below would be 2,
        // and entries()[0] would not be the restore.
        spy.clear();
        // De-iconified, restored.
        EXPECT_TRUE(windowManagerSets(form, Qt::WindowNoState,
                                      [&] { return form.windowState() == WindowState::Normal; }))
            << "from " << c.command;
        ASSERT_EQ(spy.messagesTo(form).size(), 1u);
        EXPECT_EQ(spy.entries()[0].message.wParam, SC_RESTORE);
        EXPECT_EQ(form.windowState(), WindowState::Normal);
    }
}

// As the main form's own minimize button does: the tray icon, among the
// application's hooks, hears it, and the other windows go with it.
TEST_F(WindowSystemRequestTest, TheMainFormMinimizedByTheWindowSystemMinimizesTheApplication) {
    Form main(nullptr), other(nullptr);
    app->setMainForm(&main);
    for (Form* form : {&main, &other}) {
        form->setBounds(50, 50, 200, 100);
        form->show();
        ASSERT_TRUE(waitUntilExposed(*form));
    }
    std::vector<WPARAM> sizes;
    const auto hook = app->hookMainWindow([&sizes](Message& m) {
        if (m.msg == WM_SIZE) sizes.push_back(m.wParam);
        return false;
    });
    EXPECT_TRUE(windowManagerSets(main, Qt::WindowMinimized, [&] { return !sizes.empty(); }));
    EXPECT_EQ(sizes, std::vector<WPARAM>{SIZE_MINIMIZED});
    // The other form is polled, because the hook hearing about the main form does not prove that
    // the rest have followed yet.
    EXPECT_TRUE(waitUntil([&] { return other.windowState() == WindowState::Minimized; }));
    // The hook writes to a local vector and the application holds a pointer to a local form, so
    // both are withdrawn before the function ends.
    app->unhookMainWindow(hook);
    app->setMainForm(nullptr);
}

TEST_F(WindowSystemRequestTest, AFormThatKeepsItsOwnStateRefusesAndTheWindowStaysNormal) {
    Form form(nullptr);
    form.show();
    ASSERT_TRUE(waitUntilExposed(form));
    std::vector<WPARAM> heard;
    form.hookWindowProc([&heard](Message& m, const WindowProc& next) {
        // The low four bits of a system command's wParam are reserved for the system, so they are
        // masked off before comparing, as Win32 asks.
        if (m.msg == WM_SYSCOMMAND && (m.wParam & 0xFFF0) == SC_MINIMIZE) {
            heard.push_back(m.wParam);
            // Leaving without calling next keeps the command from the rest of the window
            // procedure, and that is the refusal.
            return; // the skinner minimizes in its own way
        }
        next(m);
    });
    // Both halves are needed: the widget is not minimized before the request either, so that half
    // alone would hold at once and prove nothing.
    EXPECT_TRUE(windowManagerSets(form, Qt::WindowMinimized,
                                  [&] { return !heard.empty() && !widgetOf(form)->isMinimized(); }));
    EXPECT_EQ(heard, std::vector<WPARAM>{SC_MINIMIZE});
    EXPECT_EQ(form.windowState(), WindowState::Normal);
    EXPECT_FALSE(widgetOf(form)->isMinimized());

    // The program's own requests are not asked back.
    Form other(nullptr);
    other.setBounds(50, 50, 200, 100);
    other.show();
    ASSERT_TRUE(waitUntilExposed(other));
    MessageSpy spy({WM_SYSCOMMAND});
    other.setWindowState(WindowState::Maximized);
    // Done once the window system has given it the whole screen.
    EXPECT_TRUE(waitUntil([&] { return other.width() > 200; }));
    EXPECT_TRUE(spy.messagesTo(other).empty());
    EXPECT_TRUE(widgetOf(other)->isMaximized());
}

TEST_F(WindowSystemRequestTest, AChildsSizeGripSizesItsFormThroughTheSizeLoop) {
    Form form(nullptr);
    form.setBounds(100, 100, 300, 200);
    WinControl grip(&form);
    grip.setParent(&form);
    grip.setBounds(280, 180, 20, 20);
    // Answering HTBOTTOMRIGHT to the hit test makes a plain child count as the lower right corner
    // of a frame. Other messages go on through next.
    grip.hookWindowProc([](Message& m, const WindowProc& next) {
        if (m.msg == WM_NCHITTEST) {
            m.result = HTBOTTOMRIGHT;
            return;
        }
        next(m);
    });
    form.show();
    app->processMessages();
    MessageSpy spy({WM_SYSCOMMAND, WM_ENTERSIZEMOVE, WM_SIZING, WM_EXITSIZEMOVE});
    // The move and the release are queued before the press is sent, since the size loop runs
    // inside the press and needs them there to follow the mouse and to end.
    postMouse(widgetOf(grip), QEvent::MouseMove, {420, 330}, Qt::LeftButton);
    postMouse(widgetOf(grip), QEvent::MouseButtonRelease, {420, 330}, Qt::NoButton);
    sendMouse(widgetOf(grip), QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton,
              Qt::LeftButton); // screen (390, 290)

    EXPECT_EQ(names(spy.messagesTo(form)), (std::vector<std::string>{"WM_SYSCOMMAND", "WM_ENTERSIZEMOVE",
                                                                     "WM_SIZING", "WM_EXITSIZEMOVE"}));
    // The command carries the dragged corner in its low four bits, so here it is compared whole.
    EXPECT_EQ(spy.entries()[0].message.wParam, SC_SIZE | static_cast<unsigned>(WMSZ_BOTTOMRIGHT));
    // The press is at screen (390, 290) and the move goes to (420, 330), a difference of 30 and
    // 40. The size grows from 300 x 200 to 330 x 240 while the corner at (100, 100) stays.
    EXPECT_EQ(form.boundsRect(), Rect::fromSize(100, 100, 330, 240));
    EXPECT_EQ(grip.boundsRect(), Rect::fromSize(280, 180, 20, 20)) << "the grip itself stays";
}
