/*
 * Drives the button controls, and an edit and a memo beside them, through mouse and key events
 * sent to their Qt widgets, then checks the state and the handler calls on the control side. Each
 * test places its controls on the fixture's form, sets handlers and properties, and shows the form
 * before it sends input. Handlers count clicks or collect text in locals of the test. The last
 * test shows no form and hands a dialog key message straight to DialogKeyRoles.
 */
#include "ControlsTest.h"

#include "platform/controls/DialogKeys.h"

#include "platform/controls/Button.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Memo.h"
#include "platform/controls/SpeedButton.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace platform::ui;
using namespace platform::controls;
using namespace platform::ui::testing;

namespace {

using ButtonsTest = ControlsTest;

TEST_F(ButtonsTest, ButtonClicksOnceAndSetsTheFormsModalResult) {
    auto* ok = place<Button>(10, 10, 80, 25);
    ok->setCaption("\xC8\xB7\xB6\xA8"); // 确定
    ok->setModalResult(mrOk);
    int clicks = 0;
    ok->onClick = [&](Component&) { ++clicks; };
    showWith(nullptr);
    EXPECT_EQ(qtWidget<QPushButton>(*ok)->text(), QString::fromUtf8("确定"));
    // The point is in the button's own coordinates, here the middle of its 80 by 25 area.
    click(qtWidget<QPushButton>(*ok), QPoint(40, 12));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form->modalResult(), mrOk);
}

// Qt reports a press or a typed key from its own handling of the input: a
// handler that throws is reported by the application, which goes on.
TEST_F(ButtonsTest, AHandlerThatThrowsOnInputIsReported) {
    std::vector<std::string> reported;
    app->setExceptionReporter([&](const std::string& text) { reported.push_back(text); });
    // Puts the sender's name in the error, so the reported texts show which control threw and in
    // what order.
    const auto refuse = [](Component& sender) { throw std::runtime_error(sender.name() + " refused"); };
    const auto named = [](auto* control, const char* name) {
        control->setName(name);
        return control;
    };
    auto* button = named(place<Button>(10, 10, 80, 25), "button");
    auto* box = named(place<CheckBox>(10, 40, 120, 20), "box");
    auto* speed = named(place<SpeedButton>(100, 10, 25, 25), "speed");
    auto* edit = named(place<Edit>(10, 70, 80, 20), "edit");
    // Each control gets its own copy of the handler. The edit takes it as onChange, so a typed key
    // triggers it rather than a click.
    button->onClick = box->onClick = speed->onClick = edit->onChange = refuse;
    showWith(edit);
    click(qtWidget<QPushButton>(*button), QPoint(40, 12));
    click(qtWidget<QCheckBox>(*box), QPoint(5, 10));
    click(qtWidget<QToolButton>(*speed), QPoint(12, 12));
    sendKey(qtWidget<QLineEdit>(*edit), Qt::Key_A, "a");
    EXPECT_EQ(reported,
              (std::vector<std::string>{"button refused", "box refused", "speed refused", "edit refused"}));
    // The mark and the typed text stay although the handlers threw: the controls take over the new
    // state, and the exception does not roll it back.
    EXPECT_TRUE(box->checked());
    EXPECT_EQ(edit->text(), "a");
}

// The focus stays in the edit, so the keys reach the buttons only through their default and cancel
// roles.
TEST_F(ButtonsTest, EnterAndEscPressTheDefaultAndCancelButtons) {
    auto* edit = place<Edit>(10, 50, 80, 20);
    auto* ok = place<Button>(10, 10, 80, 25);
    auto* cancel = place<Button>(100, 10, 80, 25);
    ok->setDefault(true);
    cancel->setCancel(true);
    std::string pressed;
    ok->onClick = [&](Component&) { pressed += "ok "; };
    cancel->onClick = [&](Component&) { pressed += "cancel "; };
    showWith(edit);
    ASSERT_TRUE(edit->focused());
    typeKey(Qt::Key_Return, "\r");
    typeKey(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(pressed, "ok cancel ");
    // A disabled default button must ignore Enter, which leaves the collected text as it was.
    ok->setEnabled(false);
    typeKey(Qt::Key_Return, "\r");
    EXPECT_EQ(pressed, "ok cancel ");
}

// A memo that takes Enter as a new line leaves Esc to the dialog, whose
// cancel button closes it with the focus in the memo.
TEST_F(ButtonsTest, EscInAMemoThatTakesReturnsPressesTheCancelButton) {
    auto* memo = place<Memo>(10, 50, 120, 60);
    // With this set, Enter belongs to the memo even though the form has a default button.
    memo->setWantReturns(true);
    auto* ok = place<Button>(10, 10, 80, 25);
    auto* cancel = place<Button>(100, 10, 80, 25);
    ok->setDefault(true);
    cancel->setCancel(true);
    cancel->setModalResult(mrCancel);
    showWith(memo);
    ASSERT_TRUE(memo->focused());
    typeKey(Qt::Key_A, "a");
    typeKey(Qt::Key_Return, "\r");
    // Enter is stored as the two characters CR and LF, not as a single line feed.
    EXPECT_EQ(memo->text(), "a\r\n");
    EXPECT_EQ(form->modalResult(), mrNone) << "Enter in the memo pressed the default button";
    typeKey(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(form->modalResult(), mrCancel);
    // Esc went to the cancel button and left no character in the memo.
    EXPECT_EQ(memo->text(), "a\r\n");
}

TEST_F(ButtonsTest, CheckBoxReportsEachChangeOfItsMark) {
    auto* box = place<CheckBox>(10, 10, 120, 20);
    int clicks = 0;
    box->onClick = [&](Component&) { ++clicks; };
    // Setting the mark from code calls onClick too, but only when the mark changes: the first call
    // counts 1 and the repeated one adds nothing. The mouse click below clears the mark and makes
    // it 2.
    box->setChecked(true);
    box->setChecked(true);
    EXPECT_EQ(clicks, 1);
    showWith(nullptr);
    click(qtWidget<QCheckBox>(*box), QPoint(5, 10));
    EXPECT_FALSE(box->checked());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonsTest, RadioButtonsOfOneParentAreExclusive) {
    auto* enter = place<RadioButton>(10, 10, 150, 20);
    auto* ctrlEnter = place<RadioButton>(10, 40, 150, 20);
    // Checked before the form is shown, so the click on the other button has a mark to take away.
    enter->setChecked(true);
    int clicks = 0;
    ctrlEnter->onClick = [&](Component&) { ++clicks; };
    showWith(nullptr);
    click(qtWidget<QRadioButton>(*ctrlEnter), QPoint(5, 10));
    EXPECT_TRUE(ctrlEnter->checked());
    EXPECT_FALSE(enter->checked());
    EXPECT_EQ(clicks, 1);
    // A click on the checked one keeps it checked and reports nothing.
    click(qtWidget<QRadioButton>(*ctrlEnter), QPoint(5, 10));
    EXPECT_TRUE(ctrlEnter->checked());
    EXPECT_EQ(clicks, 1);
}

// The two buttons with group index 1 release each other, while the third is left without a group.
// Unlike a radio button, a group button reports a click even when it was already down.
TEST_F(ButtonsTest, SpeedButtonsOfAGroupStayDownOneAtATime) {
    auto* visitors = place<SpeedButton>(10, 10, 80, 25);
    auto* colleagues = place<SpeedButton>(100, 10, 80, 25);
    auto* other = place<SpeedButton>(190, 10, 80, 25);
    for (SpeedButton* b : {visitors, colleagues})
        b->setGroupIndex(1);
    visitors->setDown(true);
    int clicks = 0;
    colleagues->onClick = [&](Component&) { ++clicks; };
    showWith(nullptr);
    click(qtWidget<QToolButton>(*colleagues), QPoint(40, 12));
    EXPECT_TRUE(colleagues->down());
    EXPECT_FALSE(visitors->down());
    EXPECT_EQ(clicks, 1);
    // Clicking the down button of a group keeps it down unless all may be up.
    click(qtWidget<QToolButton>(*colleagues), QPoint(40, 12));
    EXPECT_TRUE(colleagues->down());
    colleagues->setAllowAllUp(true);
    click(qtWidget<QToolButton>(*colleagues), QPoint(40, 12));
    EXPECT_FALSE(colleagues->down());
    // One click moved the group, one changed nothing and one released the button; all three were
    // reported.
    EXPECT_EQ(clicks, 3);
    // Without a group a button never stays down.
    click(qtWidget<QToolButton>(*other), QPoint(40, 12));
    EXPECT_FALSE(other->down());
}

TEST_F(ButtonsTest, DialogKeysReachTheButtonOfTheirRole) {
    auto* button = place<Button>(10, 10, 75, 25);
    struct Case {
        bool isDefault, cancel, enabled;
        unsigned key;
        bool taken;
    };
    // Enter goes with the default role and Esc with the cancel role. The fifth row has both roles
    // but a disabled button, and the last an enabled button with no role; neither takes the key.
    const Case cases[] = {
        {true, false, true, VK_RETURN, true},  {true, false, true, VK_ESCAPE, false},
        {false, true, true, VK_ESCAPE, true},  {false, true, true, VK_RETURN, false},
        {true, true, false, VK_RETURN, false}, {false, false, true, VK_RETURN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.isDefault << c.cancel << c.enabled << " key " << c.key);
        // New roles for every row keep one row's settings out of the next. The button is shared,
        // so its enabled state is set each time.
        DialogKeyRoles roles;
        roles.setDefault(c.isDefault);
        roles.setCancel(c.cancel);
        button->setEnabled(c.enabled);
        Message message{CM_DIALOGKEY, c.key, 0, 0};
        EXPECT_EQ(roles.takes(*button, message), c.taken);
        // A taken key is also marked in the message with result 1, while an untaken one leaves the
        // 0 it was built with.
        EXPECT_EQ(message.result, c.taken ? 1 : 0);
    }
}

} // namespace
