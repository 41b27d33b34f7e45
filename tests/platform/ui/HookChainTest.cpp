/*
 * Sends a probe message to a control and compares the log written by everything the message
 * passes. Observers of the application hear it first, in the order added, then the hooks from the
 * newest to the oldest, then the control's wndProc, and last its defaultHandler. A hook hands the
 * message on by calling next; one that does not call it ends the route. Hooks, observers and
 * control all refer to a log owned by the test, so the log is declared before the control.
 */
#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/WinControl.h"

using namespace platform::ui;
using platform::ui::testing::UiTest;

namespace {

constexpr unsigned kProbe = WM_USER + 1;

class Recording : public WinControl {
public:
    explicit Recording(std::vector<std::string>& log) : WinControl(nullptr), log_(log) {}

protected:
    void wndProc(Message& m) override {
        if (m.msg == kProbe) log_.push_back("own");
        WinControl::wndProc(m);
    }
    void defaultHandler(Message& m) override {
        if (m.msg == kProbe) log_.push_back("default");
        WinControl::defaultHandler(m);
    }

private:
    std::vector<std::string>& log_;
};

WindowHook logging(std::vector<std::string>& log, std::string name) {
    // The name is copied because the hook outlives this call, while the log is only referred to.
    return [&log, name](Message& m, const WindowProc& next) {
        if (m.msg == kProbe) log.push_back(name);
        next(m);
    };
}

} // namespace

class HookChainTest : public UiTest {};

TEST_F(HookChainTest, RemovingTheFirstHookKeepsTheSecondAndTheDefaultRunsLast) {
    std::vector<std::string> log;
    Recording control(log);
    auto first = control.hookWindowProc(logging(log, "first"));
    control.hookWindowProc(logging(log, "second"));
    control.perform(kProbe);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first", "own", "default"}));

    log.clear();
    control.unhookWindowProc(first);
    control.perform(kProbe);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "own", "default"}));
}

TEST_F(HookChainTest, HooksRemovedWhileAMessagePassesAreSkippedAndAHookCanSwallow) {
    std::vector<std::string> log;
    Recording control(log);
    auto inner = control.hookWindowProc(logging(log, "inner"));
    // Declared before the hook so that the lambda can name its own id. It is captured by reference
    // and read only when a message passes, by which time the id has been assigned.
    WindowProcChain::HookId outer = 0;
    outer = control.hookWindowProc([&](Message& m, const WindowProc& next) {
        log.push_back("outer");
        control.unhookWindowProc(inner);
        control.unhookWindowProc(outer); // itself, while running
        // next stays usable after the running hook has removed itself, and it skips the removed
        // inner hook, going straight to the control.
        next(m);
    });
    control.perform(kProbe);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "own", "default"}));

    log.clear();
    control.hookWindowProc([&](Message& m, const WindowProc&) {
        log.push_back("swallow");
        // With no call to next, the result set here is what perform() returns.
        m.result = 42;
    });
    EXPECT_EQ(control.perform(kProbe), 42);
    EXPECT_EQ(log, (std::vector<std::string>{"swallow"}));
}

TEST_F(HookChainTest, ObserversSeeAMessageBeforeTheHooksInTheOrderAddedUntilRemoved) {
    std::vector<std::string> log;
    Recording control(log);
    control.hookWindowProc([&](Message& m, const WindowProc&) {
        if (m.msg == kProbe) log.push_back("swallow");
    });
    const auto observing = [&log](std::string name) {
        return [&log, name](const Control&, const Message& m) {
            if (m.msg == kProbe) log.push_back(name);
        };
    };
    Application::ObserverId second = 0;
    const auto first = app->addMessageObserver([&](const Control& target, const Message& m) {
        if (m.msg != kProbe) return;
        log.push_back(&target == &control ? "first" : "first, elsewhere");
        // The second observer still hears the message already on its way; the removal counts from
        // the next message on, as the second half confirms.
        app->removeMessageObserver(second); // while the message passes
    });
    second = app->addMessageObserver(observing("second"));
    control.perform(kProbe);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "swallow"}));

    log.clear();
    app->removeMessageObserver(first);
    const auto third = app->addMessageObserver(observing("third"));
    control.perform(kProbe);
    EXPECT_EQ(log, (std::vector<std::string>{"third", "swallow"}));
    // Observers belong to the application and not to the control, so this one must go before the
    // log it refers to.
    app->removeMessageObserver(third);
}
