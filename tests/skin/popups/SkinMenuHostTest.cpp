// Finding a form's skinner, and the messages that close its menu.

#include "StandInSkinForm.h"

#include "platform/ui/Messages.h"
#include "tests/support/ui_test/UiTest.h"

using namespace platform::ui;
using skin::testing::StandInSkinForm;

namespace {

// The forms here are locals of the tests, so no shared set-up is needed.
class SkinMenuHostTest : public platform::ui::testing::UiTest {};

TEST_F(SkinMenuHostTest, FindsTheFirstSkinnerAmongTheOwnedComponents) {
    Form form(app);
    EXPECT_EQ(skin::FindSkinForm(&form), nullptr);
    EXPECT_EQ(skin::FindSkinForm(nullptr), nullptr);
    // A component that is no skinner comes first, so the search has to pass over it.
    new Component(&form);
    auto* first = new StandInSkinForm(form);
    // A second skinner shows that the earliest one wins.
    new StandInSkinForm(form);
    EXPECT_EQ(skin::FindSkinForm(&form), first);
    EXPECT_EQ(&first->SkinMenu().OwnerForm(), &form);
}

TEST(MenuCloseMessages, AreThePressesMovesAndFocusChangesOfTheForm) {
    // Presses count both inside the form and on its border or caption.
    const unsigned closing[] = {WM_MOVE,          WM_SIZE,          WM_ACTIVATE,      WM_KILLFOCUS,
                                WM_CANCELMODE,    WM_MOUSEACTIVATE, WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN,
                                WM_NCMBUTTONDOWN, WM_LBUTTONDOWN,   WM_RBUTTONDOWN,   WM_MBUTTONDOWN,
                                WM_PARENTNOTIFY};
    for (unsigned msg : closing)
        EXPECT_TRUE(skin::IsMenuCloseMessage(msg)) << msg;
    // Near relatives of the closing messages that must leave the menu open: a button's release as
    // against its press, and gaining the focus as against losing it.
    for (unsigned msg : {WM_MOUSEMOVE, WM_LBUTTONUP, WM_KEYDOWN, WM_SETFOCUS, WM_PAINT, WM_TIMER})
        EXPECT_FALSE(skin::IsMenuCloseMessage(msg)) << msg;
}

} // namespace
