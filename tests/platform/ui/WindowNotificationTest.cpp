// The notifications the window system sends around input, placement and
// activation, each seen by the message spy in the order handlers rely on.

#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/Form.h"
#include "platform/ui/Input_p.h"
#include "platform/ui/WinControl_p.h"
#include "tests/support/message_spy/MessageSpy.h"

#include <QWidget>
#include <functional>

using namespace platform::ui;
using namespace platform::ui::testing;

namespace {

// The form is declared first and therefore destroyed last, after the two children that refer to
// it. The focused child is there to show which messages go to the active control and not to the
// window under the mouse.
struct Scene {
    Form form{nullptr};
    WinControl child{&form};
    WinControl focused{&form};

    Scene() {
        form.setName("form");
        form.setBounds(100, 100, 200, 120);
        child.setName("child");
        child.setParent(&form);
        child.setBounds(10, 10, 80, 60);
        focused.setName("focused");
        focused.setParent(&form);
        focused.setBounds(100, 10, 80, 60);
        form.setActiveControl(&focused);
        form.show();
        Application::instance().setActiveForm(&form, WA_ACTIVE);
        // Handles what showing and activating the form has posted, so that none of it reaches a
        // spy created after the scene.
        Application::instance().processMessages();
    }
};

// One row of the table: the spy records just the watched messages, act brings about the situation,
// and expected must match the whole record, including its order.
struct NotificationCase {
    const char* name;
    const char* situation;
    std::vector<unsigned> watched;
    std::function<void(Scene&)> act;
    std::vector<std::string> expected; // "target message"
};

std::vector<std::string> seen(const MessageSpy& spy) {
    std::vector<std::string> lines;
    for (const auto& e : spy.entries())
        lines.push_back(e.targetName + " " + messageName(e.message.msg));
    return lines;
}

KeyInput keyInput(bool press, unsigned vk) {
    KeyInput input;
    input.press = press;
    input.vk = vk;
    return input;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const NotificationCase& c, std::ostream* out) {
    *out << c.name;
}

// Sends a release without a press before it, as the context menu is asked for when the button goes
// up.
void releaseRight(WinControl& window) {
    sendMouse(clientWidgetOf(window), QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton, Qt::NoButton);
}

} // namespace

class WindowNotificationTest : public UiTest, public ::testing::WithParamInterface<NotificationCase> {};

TEST_P(WindowNotificationTest, MessagesArriveInOrder) {
    const NotificationCase& c = GetParam();
    Scene scene;
    MessageSpy spy(c.watched);
    c.act(scene);
    // Some notifications are posted and not sent at once, such as the one about the application
    // losing the activation. They have to be handled while the spy is still listening.
    app->processMessages();
    EXPECT_EQ(seen(spy), c.expected) << c.situation;
}

INSTANTIATE_TEST_SUITE_P(
    Situations, WindowNotificationTest,
    ::testing::Values(
        NotificationCase{
            "PressOnAChild",
            "a press on a child window tells its parent, then cancels the focused control's mode",
            {WM_PARENTNOTIFY, CM_CANCELMODE, WM_LBUTTONDOWN},
            [](Scene& s) {
                // Pressed on child while focused is the active control: each of the three messages
                // has a different target, and the press itself comes last.
                sendMouse(clientWidgetOf(s.child), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton,
                          Qt::LeftButton);
            },
            {"form WM_PARENTNOTIFY", "focused CM_CANCELMODE", "child WM_LBUTTONDOWN"}},
        NotificationCase{"RightButtonRelease",
                         "a right-button release asks the window, then its parent, for a context menu",
                         {WM_RBUTTONUP, WM_CONTEXTMENU},
                         [](Scene& s) { releaseRight(s.child); },
                         {"child WM_RBUTTONUP", "child WM_CONTEXTMENU", "form WM_CONTEXTMENU"}},
        NotificationCase{"MenuKey",
                         "the menu key asks for a context menu",
                         {WM_KEYUP, WM_CONTEXTMENU},
                         [](Scene& s) { routeKey(s.focused, keyInput(false, VK_APPS)); },
                         {"focused WM_KEYUP", "focused WM_CONTEXTMENU", "form WM_CONTEXTMENU"}},
        NotificationCase{"ShiftF10",
                         "Shift+F10 asks for a context menu",
                         {WM_SYSKEYDOWN, WM_CONTEXTMENU},
                         [](Scene& s) {
                             // The key input carries no modifiers; they are read from the
                             // application's keyboard state. It is put back to 0 afterwards
                             // because the application outlives this case, and a Shift left down
                             // would reach the next.
                             Application::instance().setKeyboardState(ssShift);
                             routeKey(s.focused, keyInput(true, VK_F10));
                             Application::instance().setKeyboardState(0);
                         },
                         {"focused WM_SYSKEYDOWN", "focused WM_CONTEXTMENU", "form WM_CONTEXTMENU"}},
        NotificationCase{"NewPlace",
                         "a new place is offered, taken, then moved and sized into",
                         {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE},
                         [](Scene& s) { s.child.setBounds(20, 20, 50, 40); },
                         {"child WM_WINDOWPOSCHANGING", "child WM_NCCALCSIZE", "child WM_WINDOWPOSCHANGED",
                          "child WM_MOVE", "child WM_SIZE"}},
        NotificationCase{"BackFromTheTaskBar",
                         "a window back from the task bar repaints its frame, then its children's",
                         {WM_SYNCPAINT, WM_NCPAINT},
                         [](Scene& s) { ASSERT_TRUE(minimizeAndRestore(s.form)); },
                         {"form WM_SYNCPAINT", "form WM_NCPAINT", "child WM_NCPAINT", "focused WM_NCPAINT"}},
        NotificationCase{
            "ApplicationDeactivated",
            "the application losing the activation cancels the form's modes",
            {WM_CANCELMODE, CM_CANCELMODE, WM_ACTIVATE, WM_ACTIVATEAPP},
            [](Scene&) { Application::instance().setActiveForm(nullptr, WA_INACTIVE); },
            {"form WM_CANCELMODE", "focused CM_CANCELMODE", "form WM_ACTIVATE", "form WM_ACTIVATEAPP"}},
        NotificationCase{
            "ApplicationReactivated",
            "the application coming back tells the forms before the active one",
            {WM_ACTIVATE, WM_ACTIVATEAPP},
            [](Scene& s) {
                Application::instance().setActiveForm(nullptr, WA_INACTIVE);
                // Lets the deactivation be completed first. Without this the return would follow
                // at once and the application would count as active throughout. The first two
                // expected lines come from leaving, the last two from coming back, where
                // WM_ACTIVATEAPP precedes WM_ACTIVATE.
                Application::instance().processMessages();
                Application::instance().setActiveForm(&s.form, WA_ACTIVE);
            },
            {"form WM_ACTIVATE", "form WM_ACTIVATEAPP", "form WM_ACTIVATEAPP", "form WM_ACTIVATE"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(WindowNotificationTest, APlaceChangedWhileOfferedIsTheOneTaken) {
    Scene scene;
    scene.child.hookWindowProc([](Message& m, const WindowProc& next) {
        // The proposal is changed through the pointer before next sees it, so the width of 50
        // becomes 54. The control and its Qt widget must both take the changed value.
        if (m.msg == WM_WINDOWPOSCHANGING) fromParam<WindowPos>(m.lParam)->cx += 4;
        next(m);
    });
    scene.child.setBounds(0, 0, 50, 40);
    EXPECT_EQ(scene.child.width(), 54);
    EXPECT_EQ(clientWidgetOf(scene.child)->width(), 54);
}

TEST_F(WindowNotificationTest, SwitchingBetweenFormsKeepsTheApplicationActive) {
    Scene scene;
    Form other(nullptr);
    other.setName("other");
    MessageSpy spy({WM_ACTIVATEAPP});
    // Between the two calls no form is active. Whether the application has lost the activation is
    // settled later, from the queue, and by then other is active, so no form gets WM_ACTIVATEAPP.
    // Handling messages between the calls would change the result.
    app->setActiveForm(nullptr, WA_INACTIVE);
    app->setActiveForm(&other, WA_ACTIVE);
    app->processMessages();
    EXPECT_TRUE(spy.entries().empty());
    EXPECT_TRUE(app->isActive());
}
