// How a skinned button answers the pointer, the keys and the focus: clicks
// on release, repeat, groups, the default and cancel roles, Space and
// access keys, and a click dropped when the focus is refused.

#include "ButtonTestSkin.h"

#include "skin/controls/TskSkinButton.h"

#include "tests/support/message_spy/MessageSpy.h"

#include <QString>
#include <gtest/gtest.h>

using namespace skin;
using namespace skin::test;
using namespace platform::ui;
using platform::ui::testing::typeKey;
using platform::ui::testing::waitUntilActive;

namespace {

// A control that takes the focus and no keys, as an edit takes none of Enter and Esc.
class FocusTarget : public WinControl {
public:
    explicit FocusTarget(Component* owner) : WinControl(owner) { setTabStop(true); }
};

// Buttons on a form that stays hidden until showForm is called. All of them report to the one
// list, so clicks holds the captions in the order the clicks came.
class ButtonInputTest : public SkinControlTest {
protected:
    // The form owns the button, so no test deletes it. The caption is read at the time of the
    // click.
    TskSkinButton* button(const std::string& caption, int left) {
        auto* b = new TskSkinButton(form);
        b->setParent(form);
        b->setBounds(left, 10, 75, 25);
        b->setCaption(caption);
        b->onClick = [this, b](Component&) { clicks.push_back(b->caption()); };
        return b;
    }
    void showForm() {
        form->show();
        // A failed assertion here leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(waitUntilActive(*form));
    }
    // The messages go straight to the control without moving a pointer, so a test has to send
    // CM_MOUSEENTER itself before the button counts as hovered.
    void press(Control& c) { c.perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(2, 2)); }
    void release(Control& c) { c.perform(WM_LBUTTONUP, 0, makeLParam(2, 2)); }

    std::vector<std::string> clicks;
};

TEST_F(ButtonInputTest, ClicksOnReleaseOverTheButtonOnly) {
    TskSkinButton* b = button("b", 10);
    // The form is not shown and cannot give the focus. A button that wanted it would drop the
    // click, as ClickThatCannotTakeTheFocusIsDropped shows.
    b->SetCanFocused(false);
    b->perform(CM_MOUSEENTER);
    press(*b);
    EXPECT_TRUE(b->Down());
    EXPECT_TRUE(clicks.empty());
    release(*b);
    EXPECT_EQ(clicks, std::vector<std::string>{"b"});
    EXPECT_FALSE(b->Down());

    // Leaving before the release calls the click off, so the count stays at 1, and the button must
    // still come up.
    press(*b);
    b->perform(CM_MOUSELEAVE);
    release(*b);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(b->Down());
}

TEST_F(ButtonInputTest, RepeatClicksWhileHeldOverTheButton) {
    TskSkinButton* b = button("r", 10);
    b->SetCanFocused(false);
    b->RepeatMode = true;
    b->perform(CM_MOUSEENTER);
    press(*b);
    // The count goes to 2 after 250 ms held, stays there for 300 ms away from the button, reaches
    // 3 after 100 ms back over it, and 4 with the release, which is a click of its own.
    clock->advance(250);
    EXPECT_EQ(clicks.size(), 2u);
    b->perform(CM_MOUSELEAVE);
    clock->advance(300);
    EXPECT_EQ(clicks.size(), 2u);
    b->perform(CM_MOUSEENTER);
    clock->advance(100);
    EXPECT_EQ(clicks.size(), 3u);
    release(*b);
    EXPECT_EQ(clicks.size(), 4u);
    EXPECT_FALSE(b->Repeating());
}

TEST_F(ButtonInputTest, GroupedButtonsClickOnPressAndStayDownAlone) {
    TskSkinButton* one = button("1", 10);
    TskSkinButton* two = button("2", 90);
    for (TskSkinButton* b : {one, two}) {
        // Joining a group also takes away the wish for the focus, so these presses work on the
        // hidden form without SetCanFocused.
        b->SetGroupIndex(1);
        EXPECT_FALSE(b->CanFocused());
        b->perform(CM_MOUSEENTER);
    }
    press(*one);
    // The click is already there before the release, unlike that of a button outside a group.
    EXPECT_EQ(clicks, std::vector<std::string>{"1"});
    release(*one);
    EXPECT_TRUE(one->Down());
    press(*two);
    release(*two);
    EXPECT_TRUE(two->Down());
    EXPECT_FALSE(one->Down());
    EXPECT_EQ(clicks, (std::vector<std::string>{"1", "2"}));
    // Pressing a down button again does nothing without AllowAllUp, and raises it with it.
    press(*two);
    release(*two);
    EXPECT_TRUE(two->Down());
    two->AllowAllUp = true;
    press(*two);
    release(*two);
    EXPECT_FALSE(two->Down());
    // Being raised counts as a click too, hence the second "2"; the press that was ignored added
    // nothing.
    EXPECT_EQ(clicks, (std::vector<std::string>{"1", "2", "2"}));
}

TEST_F(ButtonInputTest, EnterClicksTheDefaultButtonAndEscTheCancelButton) {
    TskSkinButton* ok = button("ok", 10);
    TskSkinButton* cancel = button("cancel", 90);
    ok->SetDefault(true);
    ok->ModalResult = mrOk;
    cancel->Cancel = true;
    cancel->ModalResult = mrCancel;
    auto* edit = new FocusTarget(form);
    edit->setParent(form);
    edit->setBounds(10, 50, 50, 20);
    showForm();
    edit->setFocus();
    // The focus is on a control that is no button, so the default button is the one that answers
    // Enter and looks ready.
    EXPECT_TRUE(ok->ActsAsDefault);
    EXPECT_TRUE(ok->ActiveLook);

    MessageSpy spy({CM_DIALOGKEY, WM_KEYDOWN});
    typeKey(Qt::Key_Return, "\r");
    EXPECT_EQ(clicks, std::vector<std::string>{"ok"});
    EXPECT_EQ(form->modalResult(), mrOk);
    // Enter reaches the button as a dialog key only. It never sees WM_KEYDOWN, because the focus
    // is still on the other control.
    EXPECT_EQ(spy.messagesTo(*ok), std::vector<unsigned>{CM_DIALOGKEY});
    typeKey(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok", "cancel"}));
    // The later click replaces the result left by the first one.
    EXPECT_EQ(form->modalResult(), mrCancel);

    // Another button with the focus takes Enter, and the default one looks plain.
    cancel->setFocus();
    EXPECT_FALSE(ok->ActsAsDefault);
    EXPECT_FALSE(ok->ActiveLook);
    EXPECT_TRUE(cancel->ActsAsDefault);
    typeKey(Qt::Key_Return, "\r");
    EXPECT_EQ(clicks.back(), "cancel");
    // One click more than before: the default button did not answer the same Enter as well.
    EXPECT_EQ(clicks.size(), 3u);
    // Back on a control that is no button, the default button is ready again.
    edit->setFocus();
    EXPECT_TRUE(ok->ActiveLook);
}

TEST_F(ButtonInputTest, SpaceGoesDownAndClicksOnRelease) {
    TskSkinButton* b = button("space", 10);
    showForm();
    b->setFocus();
    // Key down and key up are sent apart to see the state between them; typeKey further down makes
    // one whole stroke and so adds exactly one click.
    b->perform(WM_KEYDOWN, VK_SPACE);
    EXPECT_TRUE(b->Down());
    EXPECT_TRUE(clicks.empty());
    b->perform(WM_KEYUP, VK_SPACE);
    EXPECT_FALSE(b->Down());
    EXPECT_EQ(clicks.size(), 1u);
    typeKey(Qt::Key_Space, " ");
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ButtonInputTest, AccessKeyFocusesAndClicks) {
    TskSkinButton* save = button("&Save", 10);
    auto* edit = new FocusTarget(form);
    edit->setParent(form);
    edit->setBounds(10, 50, 50, 20);
    showForm();
    edit->setFocus();
    // The focused control takes no characters, so the bare letter can serve as an access key. The
    // caption in clicks keeps its ampersand.
    typeKey(Qt::Key_S, "s");
    EXPECT_EQ(clicks, std::vector<std::string>{"&Save"});
    EXPECT_TRUE(save->focused());
}

TEST_F(ButtonInputTest, ClickThatCannotTakeTheFocusIsDropped) {
    // The form is not shown: the press cannot give the button the focus.
    TskSkinButton* b = button("b", 10);
    b->perform(CM_MOUSEENTER);
    // SetCanFocused is left alone here, so the press asks for the focus and fails. The button must
    // not stay down after that.
    press(*b);
    release(*b);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(b->Down());
}

TEST_F(ButtonInputTest, LosingTheFocusRaisesAButtonHeldBySpace) {
    TskSkinButton* b = button("b", 10);
    TskSkinButton* other = button("o", 90);
    showForm();
    b->setFocus();
    b->perform(WM_KEYDOWN, VK_SPACE);
    ASSERT_TRUE(b->Down());
    // No key up is ever sent to the first button: the loss of focus alone has to raise it, and
    // without a click.
    other->setFocus();
    EXPECT_FALSE(b->Down());
    EXPECT_TRUE(clicks.empty());
}

} // namespace
