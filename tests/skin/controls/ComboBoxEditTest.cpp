// The combo box's edit style: the inner edit over the text area, typing
// completed from the list at most every 200 ms, Backspace and Delete left
// alone, input-method text completed like typed keys, and the arrow keys
// stepping the items.

#include "SkinnedControlTest.h"

#include "skin/controls/TskCustomEdit.h"
#include "skin/controls/TskSkinCustomComboBox.h"

#include <QApplication>
#include <QInputMethodEvent>

using namespace platform::ui;
using namespace platform::ui::testing;

namespace skin::test {

// Each test starts with the edit style on, the inner edit focused and five items, at indexes 0 to
// 4.
class ComboBoxEditTest : public SkinnedControlTest {
protected:
    void SetUp() override {
        SkinnedControlTest::SetUp();
        c = place<TskSkinComboBox>(10, 10, 150, 20);
        for (const char* item : {"apple", "banana", "apricot", "pear", "\xC0\xE6\xD7\xD3"})
            c->AddItem(item);
        c->SetStyle(skcbEditStyle);
        c->onClick = [this](Component&) { ++clicks; };
        form->setActiveControl(c);
        show();
        ASSERT_NE(c->Edit(), nullptr);
        ASSERT_TRUE(waitUntil([&] { return c->Edit()->focused(); }));
        // Moves the clock well past the 200 ms between completions before a test types its first
        // key.
        clock->advance(1000);
    }
    // Valid only in the edit style, as Edit() is null in the fixed one. It asks the combo box each
    // time, so it also finds the edit made after a change of style.
    TskCustomEdit& edit() { return *c->Edit(); }
    TskSkinComboBox* c = nullptr;
    int clicks = 0;
};

TEST_F(ComboBoxEditTest, TheEditLiesOverTheTextAreaAndTakesTheTabStop) {
    EXPECT_FALSE(c->tabStop());
    EXPECT_TRUE(edit().tabStop());
    // Brings TextRect up to date before it is compared.
    c->CalcRects();
    EXPECT_EQ(edit().left(), c->TextRect.left);
    EXPECT_EQ(edit().width(), c->TextRect.width());
    // The edit may be lower than the text area, so it only has to lie within it vertically.
    EXPECT_GE(edit().top(), c->TextRect.top);
    EXPECT_LE(edit().top() + edit().height(), c->TextRect.bottom);

    c->SetItemIndex(1);
    EXPECT_EQ(edit().text(), "banana");
    // Leaving the edit style removes the inner edit, and the tab stop and the focus go back to the
    // combo box.
    c->SetStyle(skcbFixedStyle);
    EXPECT_EQ(c->Edit(), nullptr);
    EXPECT_TRUE(c->tabStop());
    EXPECT_TRUE(waitUntil([&] { return c->focused(); }));
}

TEST_F(ComboBoxEditTest, TypingCompletesFromTheListButBackspaceAndDeleteDoNot) {
    typeKey(Qt::Key_A, "a");
    clock->advance(250);
    // The p replaces the completed rest of the first word, which gives "ap". The first match is
    // "apple", with the caret after the two typed letters and "ple" selected.
    typeKey(Qt::Key_P, "p");
    EXPECT_EQ(edit().text(), "apple");
    EXPECT_EQ(edit().selStart(), 2);
    EXPECT_EQ(edit().selLength(), 3);
    EXPECT_EQ(c->ItemIndex(), 0);
    EXPECT_EQ(c->Text(), "apple");

    // Within 200 ms of a completion the typed text stays as it is.
    typeKey(Qt::Key_R, "r");
    // The r has replaced the selected "ple". "apricot" would match, but the last completion was
    // less than 200 ms ago.
    EXPECT_EQ(edit().text(), "apr");

    // With the wait over, only the key itself can be what holds the completion back.
    clock->advance(250);
    typeKey(Qt::Key_Backspace, "");
    EXPECT_EQ(edit().text(), "ap");
    edit().setCaretPosition(0);
    typeKey(Qt::Key_Delete, "");
    EXPECT_EQ(edit().text(), "p");
    // The search still follows the text in the list.
    EXPECT_EQ(c->ListBox().ItemIndex(), 3);
}

TEST_F(ComboBoxEditTest, InputMethodTextCompletesLikeTypedKeys) {
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("梨"));
    QApplication::sendEvent(QApplication::focusWidget(), &commit);
    EXPECT_EQ(edit().text(), "\xC0\xE6\xD7\xD3");
    EXPECT_EQ(c->ItemIndex(), 4);
    // Positions count bytes: the one committed character takes two, and the completed rest is the
    // other two.
    EXPECT_EQ(edit().selStart(), 2);
    EXPECT_EQ(edit().selLength(), 2);
}

TEST_F(ComboBoxEditTest, ArrowsStepTheItemsAndTheOpenListTakesEnter) {
    c->SetItemIndex(1);
    // Drops the click that setting the item has just counted.
    clicks = 0;
    typeKey(Qt::Key_Down, "");
    EXPECT_EQ(edit().text(), "apricot");
    EXPECT_EQ(edit().selLength(), 7);
    EXPECT_EQ(clicks, 1);
    typeKey(Qt::Key_Up, "");
    typeKey(Qt::Key_Up, "");
    // One step more than there are items above: from 2 to 1, to 0, and then it stays at 0.
    typeKey(Qt::Key_Up, "");
    EXPECT_EQ(c->ItemIndex(), 0);
    EXPECT_EQ(edit().text(), "apple");

    // Stepping onto an item that an earlier item begins with keeps it.
    c->AddItem("app");
    c->SetItemIndex(4);
    typeKey(Qt::Key_Down, "");
    // A search for "app" would find "apple" at index 0 first, so the step must not be followed by
    // one.
    EXPECT_EQ(c->ItemIndex(), 5);
    EXPECT_EQ(edit().text(), "app");

    c->DropDown();
    ASSERT_TRUE(c->DroppedDown());
    EXPECT_TRUE(edit().focused());
    // Moves the selection in the open list; Enter then takes it into the edit.
    c->ListBox().SetItemIndex(3);
    typeKey(Qt::Key_Return, "\r");
    EXPECT_FALSE(c->DroppedDown());
    EXPECT_EQ(edit().text(), "pear");
    EXPECT_EQ(edit().selLength(), 4);
}

TEST_F(ComboBoxEditTest, CharCaseAndHideSelectionReachTheEditMadeBeforeOrAfter) {
    using platform::controls::CharCase;
    c->SetCharCase(CharCase::Upper);
    c->SetHideSelection(false);
    EXPECT_EQ(edit().charCase(), CharCase::Upper);
    EXPECT_FALSE(edit().hideSelection());
    // No edit exists while the case is set to Lower, so the combo box has to keep both settings
    // and give them to the next edit.
    c->SetStyle(skcbFixedStyle);
    c->SetCharCase(CharCase::Lower);
    c->SetStyle(skcbEditStyle);
    ASSERT_NE(c->Edit(), nullptr);
    EXPECT_EQ(edit().charCase(), CharCase::Lower);
    EXPECT_FALSE(edit().hideSelection());
}

} // namespace skin::test
