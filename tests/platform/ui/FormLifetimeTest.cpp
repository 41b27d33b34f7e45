// Closing, deferred freeing and modal showing of forms.

#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"
#include "tests/support/message_spy/MessageSpy.h"

using namespace platform::ui;
using namespace platform::ui::testing;

namespace {

// Sets the caller's flag when it is destroyed. The flag is held by reference, so it must outlive
// the form.
class TrackedForm : public Form {
public:
    TrackedForm(Component* owner, bool& freed) : Form(owner), freed_(freed) {}
    ~TrackedForm() override { freed_ = true; }

private:
    bool& freed_;
};

} // namespace

class FormLifetimeTest : public UiTest {};

TEST_F(FormLifetimeTest, AFormClosedFromInsideItsOwnHookIsFreedOnlyAfterTheHandlerReturns) {
    bool freed = false;
    auto* form = new TrackedForm(nullptr, freed);
    form->onClose = [](Form&, CloseAction& action) { action = CloseAction::Free; };
    bool sawFormAfterClose = false;
    form->hookWindowProc([&, form](Message& m, const WindowProc& next) {
        if (m.msg == WM_USER) {
            // With CloseAction::Free the form is hidden at once, but its deletion is only queued,
            // because this handler is still running inside it.
            form->close();
            // Still whole: its members and window can be used until we return.
            sawFormAfterClose = !freed && form->caption().empty() && widgetOf(*form) != nullptr;
            m.result = 7;
            return;
        }
        next(m);
    });
    form->show();
    // The 7 comes back from the handler, which shows that the message finished normally on a form
    // that was already closed. The queued deletion runs in processMessages below.
    EXPECT_EQ(form->perform(WM_USER), 7);
    EXPECT_TRUE(sawFormAfterClose);
    EXPECT_FALSE(freed);
    EXPECT_FALSE(form->visible());
    app->processMessages();
    EXPECT_TRUE(freed);
}

TEST_F(FormLifetimeTest, FreeingAFormSendsWmDestroyOnceBeforeItsComponentsGo) {
    bool freed = false;
    auto* form = new TrackedForm(nullptr, freed);
    auto* part = new Component(form);
    std::vector<std::string> log;
    form->hookWindowProc([&, part](Message& m, const WindowProc& next) {
        // Reading the part is possible only while the form still has its components. A second
        // WM_DESTROY would add a second entry to the log.
        if (m.msg == WM_DESTROY)
            log.push_back(std::string("destroy, part owned: ") + (part->owner() ? "yes" : "no"));
        next(m);
    });
    // Left running on purpose: deleting the form has to stop its timers too, or they would fire
    // for a window that is gone.
    form->setTimer(1, 10);
    delete form;
    EXPECT_EQ(log, (std::vector<std::string>{"destroy, part owned: yes"}));
    EXPECT_EQ(clock->activeTimers(), 0u);
}

TEST_F(FormLifetimeTest, ReleasingTwiceOrFreeingBeforeTheDeferredFreeIsSafe) {
    bool freed = false;
    auto* form = new TrackedForm(nullptr, freed);
    form->release();
    // The second request must not lead to a second delete when the queue is worked off.
    form->release();
    app->processMessages();
    EXPECT_TRUE(freed);

    bool freed2 = false;
    auto* other = new TrackedForm(nullptr, freed2);
    other->release();
    delete other; // the owner got there first
    // The request from release is still waiting here, and it has to notice that its form is
    // already gone.
    app->processMessages();
    EXPECT_TRUE(freed2);
}

TEST_F(FormLifetimeTest, CloseQueryCanRefuseAndCloseActionsApply) {
    Form form(nullptr);
    form.show();
    bool allow = false;
    // Reads the flag at the time of the call, so the same handler first refuses and later allows
    // the closing.
    form.onCloseQuery = [&](Form&, bool& canClose) { canClose = allow; };
    form.close();
    EXPECT_TRUE(form.visible());
    allow = true;
    // The query now agrees, but the close action has the last word, and None keeps the form open.
    // With no onClose handler, the default action below hides it.
    form.onClose = [](Form&, CloseAction& action) { action = CloseAction::None; };
    form.close();
    EXPECT_TRUE(form.visible());
    form.onClose = nullptr;
    form.close();
    EXPECT_FALSE(form.visible());
}

TEST_F(FormLifetimeTest, ClosingTheMainFormTerminatesTheApplication) {
    Form form(nullptr);
    app->setMainForm(&form);
    form.show();
    form.close();
    EXPECT_TRUE(app->terminated());
    app->setMainForm(nullptr);
    // Returning also clears the terminated flag, so the application can be run again afterwards.
    app->run(); // returns at once: terminated before it started
    EXPECT_FALSE(app->terminated());
}

TEST_F(FormLifetimeTest, ShowModalReturnsTheModalResultSetWhileItRuns) {
    Form dialog(nullptr);
    MessageSpy spy({WM_SHOWWINDOW});
    // showModal does not return until the form is done, so the checks and the result are posted
    // beforehand and run inside its loop.
    app->post([&] {
        EXPECT_TRUE(dialog.visible());
        EXPECT_TRUE(dialog.isModal());
        dialog.setModalResult(mrOk);
    });
    EXPECT_EQ(dialog.showModal(), mrOk);
    EXPECT_FALSE(dialog.visible());
    EXPECT_FALSE(dialog.isModal());
    // One WM_SHOWWINDOW for showing the dialog and one for hiding it.
    EXPECT_EQ(spy.messagesTo(dialog).size(), 2u);

    app->post([&] { dialog.close(); });
    EXPECT_EQ(dialog.showModal(), mrCancel) << "closing a modal form cancels it";
}

TEST_F(FormLifetimeTest, AModalFormKeepsRunningWhileItsCloseHandlerSaysNone) {
    Form dialog(nullptr);
    int closes = 0;
    dialog.onClose = [&](Form&, CloseAction& action) {
        // The posted mrYes causes the first close, which is turned down, and mrNo is posted in its
        // place. The second close passes with the default action. So showModal returns mrNo after
        // two closes, and the refused mrYes must not linger.
        if (++closes > 1) return;
        action = CloseAction::None;
        app->post([&] { dialog.setModalResult(mrNo); });
    };
    app->post([&] { dialog.setModalResult(mrYes); });
    EXPECT_EQ(dialog.showModal(), mrNo);
    EXPECT_EQ(closes, 2);
}

TEST_F(FormLifetimeTest, MinimizingTheApplicationTellsItsFormsWithWmSize) {
    Form form(nullptr);
    form.setBounds(0, 0, 200, 100);
    form.show();
    // The spy starts after the form is shown, so the sizes sent while showing do not get in front
    // of the two entries checked below.
    MessageSpy spy({WM_SIZE});
    app->minimize();
    EXPECT_EQ(form.windowState(), WindowState::Minimized);
    app->restore();
    EXPECT_EQ(form.windowState(), WindowState::Normal);
    ASSERT_GE(spy.entries().size(), 2u);
    EXPECT_EQ(spy.entries()[0].message.wParam, SIZE_MINIMIZED);
    EXPECT_EQ(spy.entries()[1].message.wParam, SIZE_RESTORED);
    // The low word of lParam is the width, back at 200 once the form is restored.
    EXPECT_EQ(xOfLParam(spy.entries()[1].message.lParam), 200);
}
