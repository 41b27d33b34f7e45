// The application's own window procedure, its activation, and exceptions
// that escape a message handler.

#include "tests/platform/dialogs/ModalHelper.h"
#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"
#include "platform/ui/WindowMessages.h"

#include <QWidget>
#include <stdexcept>

using namespace platform::ui;
using namespace platform::ui::testing;

// Collects the ids of the hooks a test installs so that TearDown can take them off even when an
// expectation failed. The hooks refer to locals of the test body, which are gone by then, so none
// may stay on the application.
class ApplicationWindowTest : public UiTest {
protected:
    void TearDown() override {
        for (auto id : hooks)
            app->unhookMainWindow(id);
        // The reporter may refer to a test's locals as well, so it is cleared before the base
        // class tears down.
        app->setExceptionReporter(nullptr);
        UiTest::TearDown();
    }
    // Installs a hook that logs its name, the message and wParam, for example "new WM_SIZE 1". The
    // answer is what the hook returns: true keeps the message from the older hooks, false lets it
    // go on to them.
    void recordInHook(std::vector<std::string>& log, const char* name, bool answer) {
        hooks.push_back(app->hookMainWindow([&log, name, answer](Message& m) {
            log.push_back(std::string(name) + " " + messageName(m.msg) + " " + std::to_string(m.wParam));
            return answer;
        }));
    }
    std::vector<Application::HookId> hooks;
};

TEST_F(ApplicationWindowTest, HooksHearMinimizeAndRestoreNewestFirstAndMayKeepAMessage) {
    std::vector<std::string> log;
    recordInHook(log, "old", false);
    recordInHook(log, "new", false);
    app->minimize();
    app->restore();
    // Each step sends WM_WINDOWPOSCHANGED before WM_SIZE, and both hooks hear one message before
    // the next is sent. The wParam of WM_SIZE is 1 for minimized and 0 for restored.
    EXPECT_EQ(log, (std::vector<std::string>{"new WM_WINDOWPOSCHANGED 0", "old WM_WINDOWPOSCHANGED 0",
                                             "new WM_SIZE 1", "old WM_SIZE 1", "new WM_WINDOWPOSCHANGED 0",
                                             "old WM_WINDOWPOSCHANGED 0", "new WM_SIZE 0", "old WM_SIZE 0"}));
    log.clear();
    recordInHook(log, "keeper", true);
    // The keeper is the newest hook and answers true, so neither "new" nor "old" gets to log this
    // message.
    app->sendApplicationMessage(WM_USER);
    EXPECT_EQ(log, (std::vector<std::string>{"keeper 0x0400 0"}));
    // Taking off the keeper and then "new" leaves only "old" to hear the next message. Their ids
    // are popped as well, so that TearDown does not unhook them a second time.
    app->unhookMainWindow(hooks.back());
    hooks.pop_back();
    app->unhookMainWindow(hooks.back());
    hooks.pop_back();
    log.clear();
    app->sendApplicationMessage(WM_USER);
    EXPECT_EQ(log, (std::vector<std::string>{"old 0x0400 0"}));
}

TEST_F(ApplicationWindowTest, TheTrayComingBackSendsTaskbarCreatedToTheHooksAndForms) {
    const unsigned taskbarCreated = registerWindowMessage("TaskbarCreated");
    int hookSaw = 0, formSaw = 0;
    hooks.push_back(app->hookMainWindow([&](Message& m) {
        hookSaw += m.msg == taskbarCreated;
        return false;
    }));
    Form form(nullptr);
    form.hookWindowProc([&](Message& m, const WindowProc& next) {
        formSaw += m.msg == taskbarCreated;
        next(m);
    });
    // One call has to reach both the application's hooks and the forms, and each of them exactly
    // once.
    app->trayCreated();
    EXPECT_EQ(hookSaw, 1);
    EXPECT_EQ(formSaw, 1);
}

TEST_F(ApplicationWindowTest, AThrowingHandlerShowsTheErrorBoxAndTheFormGoesOn) {
    std::vector<std::string> reported;
    app->setExceptionReporter([&](const std::string& text) { reported.push_back(text); });
    Form form(nullptr);
    form.setBounds(100, 100, 200, 100);
    int presses = 0;
    form.hookWindowProc([&](Message& m, const WindowProc& next) {
        // The count goes up only for button presses, and only the first one throws. The second
        // press runs on to the form's own procedure, which shows that the form still handles input
        // after the error.
        if (m.msg == WM_LBUTTONDOWN && ++presses == 1) throw std::runtime_error("handler failed");
        // An int is no std::exception and has no text to report, so the reporter gets "unknown
        // error" for it.
        if (m.msg == WM_TIMER) throw 42;
        next(m);
    });
    form.show();
    app->processMessages();
    click(clientWidgetOf(form), {10, 10});
    clock->advance(1000); // not a double click
    click(clientWidgetOf(form), {10, 10});
    form.setTimer(1, 10);
    // Exactly one interval passes, so the timer fires and throws once. It is killed right after,
    // so that it cannot add a second report.
    clock->advance(10);
    form.killTimer(1);
    EXPECT_EQ(reported, (std::vector<std::string>{"handler failed", "unknown error"}));
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(form.visible());
    EXPECT_TRUE(widgetOf(form)->isVisible());
}

// What an exception says may come from a peer: markup in it shows as text,
// under the caption every box of the program draws itself.
TEST_F(ApplicationWindowTest, TheErrorBoxShowsMarkupAsText) {
    const std::string markup = "<b><font color=red size=7>BIG</font></b>";
    ShownBoxText shown;
    // Arranged beforehand, because the box comes up inside the guarded call and its text must have
    // been read by the time that call returns.
    readBoxWhenShown(shown);
    app->guarded([&] { throw std::runtime_error(markup); });
    EXPECT_EQ(shown.format, Qt::PlainText);
    EXPECT_EQ(shown.text.toStdString(), markup);
    EXPECT_EQ(shown.caption, QString::fromStdString(app->title()));
}

TEST_F(ApplicationWindowTest, IconsAreKeptAndStockIconsHaveTheAskedSize) {
    platform::gfx::Bitmap icon(32, 32);
    icon.fill(platform::gfx::clRed);
    app->setIcon(icon);
    EXPECT_EQ(app->icon().width(), 32);
    auto stock = app->stockIcon(StockIcon::Error, Application::smallIconSize());
    EXPECT_EQ(stock.width(), 16);
    EXPECT_EQ(stock.height(), 16);
    // Takes the red icon off the application object again, so that it does not stay behind after
    // this test.
    app->setIcon({});
}
