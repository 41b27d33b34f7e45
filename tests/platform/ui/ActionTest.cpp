// Actions shared by controls.

#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/Action.h"
#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"

using namespace platform::ui;
using namespace platform::ui::testing;

class ActionTest : public UiTest {};

TEST_F(ActionTest, LinkedControlsFollowTheActionAndExecuteItWhileEnabled) {
    Form form(nullptr);
    form.setBounds(0, 0, 200, 100);
    // The form owns the button and the action, so neither is freed by hand unless the test wants
    // to see what a deletion does.
    auto* button = new Control(&form);
    button->setParent(&form);
    button->setBounds(10, 10, 50, 20);
    auto* action = new Action(&form);
    int runs = 0, changes = 0;
    action->onExecute = [&](Component&) { ++runs; };
    action->onChange = [&](Component&) { ++changes; };
    action->setCaption("\xB7\xA2\xCB\xCD"); // 发送
    action->link(*button);
    EXPECT_EQ(button->caption(), "\xB7\xA2\xCB\xCD");

    form.show();
    app->processMessages();
    // The point lies inside the button, which spans 10 to 60 across and 10 to 30 down, so the
    // click travels from the form's client widget through the button to the action.
    click(clientWidgetOf(form), {15, 15});
    EXPECT_EQ(runs, 1);

    action->setEnabled(false);
    action->setChecked(true);
    action->setImageIndex(3);
    EXPECT_FALSE(button->enabled());
    // A disabled action refuses a direct call as well, not just clicks, and the run count stays at
    // 1.
    EXPECT_FALSE(action->execute());
    EXPECT_EQ(runs, 1);
    // One change for each setter so far: caption, enabled, checked and image index. Linking and
    // executing do not count as changes.
    EXPECT_EQ(changes, 4);

    action->setEnabled(true);
    // The button goes while still linked. The action must drop its pointer, or the setCaption
    // below would write to a freed control.
    delete button;
    EXPECT_TRUE(action->linkedControls().empty()) << "a freed control is forgotten";
    action->setCaption("other");
    EXPECT_TRUE(action->execute());
    EXPECT_EQ(runs, 2);
}

TEST_F(ActionTest, AnUnlinkedControlNoLongerFollows) {
    Control control(nullptr);
    Action action(nullptr);
    action.link(control);
    action.unlink(control);
    action.setCaption("later");
    EXPECT_EQ(control.caption(), "");
    // The click handler must be empty too, or a click could still run the action after the
    // unlinking.
    EXPECT_FALSE(control.onClick);
}

TEST_F(ActionTest, LinkedControlsHearOfTheLinkAndOfEveryChange) {
    Control control(nullptr);
    Action action(nullptr);
    std::vector<std::pair<WPARAM, Action*>> heard;
    control.hookWindowProc([&](Message& m, const WindowProc& next) {
        // wParam tells the two cases apart, 1 for the link itself and 0 for a later change, and
        // lParam carries the action's address.
        if (m.msg == CM_ACTIONCHANGED) heard.emplace_back(m.wParam, reinterpret_cast<Action*>(m.lParam));
        next(m);
    });
    action.link(control);
    action.setChecked(true);
    const std::vector<std::pair<WPARAM, Action*>> expected{{1, &action}, {0, &action}};
    EXPECT_EQ(heard, expected) << "linking first, then the change, each naming the action";
}
