/*
 * Checks that the edit, memo and rich edit keep the program's view of the text in step with the Qt
 * widget's. Text set by the program is compared on the Qt side, and typed keys are read back
 * through the platform class. The keys are typed after showWith has shown the form and given the
 * control the focus.
 */
#include "ControlsTest.h"

#include "platform/controls/Edit.h"
#include "platform/controls/Memo.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTextEdit>

using namespace platform::ui;
using namespace platform::controls;
using namespace platform::ui::testing;

namespace {

using TextControlsTest = ControlsTest;

TEST_F(TextControlsTest, EditKeepsItsCaptionAndWidgetInStep) {
    auto* edit = place<Edit>(5, 5, 100, 20);
    int changes = 0;
    edit->onChange = [&](Component&) { ++changes; };
    edit->setText("\xD6\xD0 a"); // 中 a
    EXPECT_EQ(qtWidget<QLineEdit>(*edit)->text(), QString::fromUtf8("中 a"));
    showWith(edit);
    ASSERT_TRUE(edit->focused());
    // Puts the cursor behind the text without selecting, so the typed letter is appended and
    // replaces nothing.
    qtWidget<QLineEdit>(*edit)->end(false);
    typeKey(Qt::Key_B, "b");
    EXPECT_EQ(edit->text(), "\xD6\xD0 ab");
    // One change comes from setText and one from the typed letter: the edit also reports text set
    // by the program.
    EXPECT_EQ(changes, 2);

    edit->setReadOnly(true);
    typeKey(Qt::Key_C, "c");
    EXPECT_EQ(edit->text(), "\xD6\xD0 ab");
    edit->setPasswordChar('*');
    EXPECT_EQ(qtWidget<QLineEdit>(*edit)->echoMode(), QLineEdit::Password);
}

TEST_F(TextControlsTest, MemoHandsOutWindowsLineBreaksAndLetsKeyPressSwallowEnter) {
    auto* memo = place<Memo>(5, 5, 200, 100);
    memo->setText("one\r\ntwo");
    // Qt holds a bare line feed between lines; text() turns it back into carriage return and line
    // feed, and lines() leaves the breaks out.
    EXPECT_EQ(qtWidget<QTextEdit>(*memo)->toPlainText(), "one\ntwo");
    EXPECT_EQ(memo->lines(), (std::vector<std::string>{"one", "two"}));
    memo->appendLine("three");
    EXPECT_EQ(memo->text(), "one\r\ntwo\r\nthree");

    showWith(memo);
    ASSERT_TRUE(memo->focused());
    memo->setText("");
    std::string pressed;
    memo->onKeyPress = [&](Control&, char& key) {
        pressed += key;
        // Setting the key to 0 drops it after the handler has seen it: pressed holds the return,
        // the memo does not.
        if (key == '\r') key = 0; // the chat's "send on Enter"
    };
    typeKey(Qt::Key_X, "x");
    typeKey(Qt::Key_Return, "\r");
    EXPECT_EQ(pressed, "x\r");
    EXPECT_EQ(memo->text(), "x");
    memo->onKeyPress = nullptr;
    typeKey(Qt::Key_Return, "\r");
    typeKey(Qt::Key_Y, "y");
    EXPECT_EQ(memo->text(), "x\r\ny");
}

TEST_F(TextControlsTest, ScrollInformationFollowsThePlatformsConventions) {
    auto* rich = place<RichEdit>(5, 5, 200, 60);
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    rich->setText(text);
    showWith(rich);
    const QScrollBar* qt = qtWidget<QTextEdit>(*rich)->verticalScrollBar();
    const ScrollInfo info = rich->scrollInfo(ScrollBarKind::Vertical);
    ASSERT_GT(info.page, 0);
    EXPECT_EQ(info.min, 0);
    // The maximum includes the visible page, whereas Qt's maximum is already the last position, so
    // one page less one is taken off before comparing.
    EXPECT_EQ(info.max - info.page + 1, qt->maximum()); // the last position
    EXPECT_EQ(info.position, 0);
    rich->setScrollPosition(ScrollBarKind::Vertical, 10);
    EXPECT_EQ(qt->value(), 10);

    // Without scroll bars the control also gives up its frame.
    rich->setScrollBars(ScrollStyle::None);
    EXPECT_EQ(qtWidget<QTextEdit>(*rich)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(qtWidget<QTextEdit>(*rich)->frameShape(), QFrame::NoFrame);
}

TEST_F(TextControlsTest, RichEditTypesInTheChosenFont) {
    auto* rich = place<RichEdit>(5, 5, 200, 100);
    showWith(rich);
    platform::gfx::Font red;
    red.height = -16;
    red.style = platform::gfx::fsBold;
    red.color = platform::gfx::clRed;
    // Nothing is selected, so the font applies to what is typed next. It must outlast the new
    // paragraph, as the font is read back after the "b" on the second line.
    rich->setSelectionFont(red);
    typeKey(Qt::Key_A, "a");
    typeKey(Qt::Key_Return, "\r");
    typeKey(Qt::Key_B, "b");
    EXPECT_EQ(rich->text(), "a\r\nb");
    const platform::gfx::Font typed = rich->selectionFont();
    EXPECT_EQ(typed.height, -16);
    EXPECT_EQ(typed.style, platform::gfx::fsBold);
    EXPECT_EQ(typed.color, platform::gfx::clRed);
}

} // namespace
