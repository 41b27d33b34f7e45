#include "ControlsTest.h"

#include "platform/controls/Edit.h"
#include "platform/controls/Memo.h"

#include <QClipboard>
#include <QLineEdit>
#include <QTextEdit>

using namespace platform::ui;
using namespace platform::controls;
using namespace platform::ui::testing;

namespace {

using EditMemoTest = ControlsTest;

void typeText(const std::string& keys) {
    for (char c : keys)
        sendKey(QApplication::focusWidget(), c == '\r' ? Qt::Key_Return : Qt::Key_A + (c - 'a'),
                QString(QChar(c)));
}

void copyKeys() {
    sendKey(QApplication::focusWidget(), Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
}

TEST_F(EditMemoTest, SelectionAndCaretCountGbkBytes) {
    auto* edit = place<Edit>(5, 5, 150, 24);
    auto* memo = place<Memo>(5, 40, 150, 80);
    edit->setText("\xD6\xD0"
                  "a\xCE\xC4");            // 中a文
    memo->setText("\xD6\xD0\r\n\xCE\xC4"); // 中 / 文
    edit->setSelection(2, 3);
    EXPECT_EQ(qtWidget<QLineEdit>(*edit)->selectedText(), QString::fromUtf8("a文"));
    EXPECT_EQ(edit->selStart(), 2);
    EXPECT_EQ(edit->selLength(), 3);
    edit->setCaretPosition(4);
    EXPECT_EQ(edit->caretPosition(), 5); // inside a character: after it
    EXPECT_EQ(edit->selLength(), 0);

    memo->setSelection(2, 4); // the line break and 文
    EXPECT_EQ(qtWidget<QTextEdit>(*memo)->textCursor().selectedText(), QString::fromUtf8("\u2029文"));
    EXPECT_EQ(memo->selStart(), 2);
    EXPECT_EQ(memo->selLength(), 4);
    memo->setCaretPosition(4);
    EXPECT_EQ(memo->caretPosition(), 4);
}

TEST_F(EditMemoTest, RulesOnTheText) {
    auto* edit = place<Edit>(5, 5, 150, 24);
    showWith(edit);
    edit->setText("one\r\ntwo");
    EXPECT_EQ(edit->text(), "one"); // a single line
    edit->setCharCase(CharCase::Upper);
    EXPECT_EQ(edit->text(), "ONE");
    edit->setText("ab\xD6\xD0"
                  "c");
    EXPECT_EQ(edit->text(), "AB\xD6\xD0"
                            "C");
    edit->setCharCase(CharCase::Normal);

    edit->setText("");
    edit->setMaxLength(3);
    typeText("abcd");
    EXPECT_EQ(edit->text(), "abc");
    EXPECT_TRUE(edit->canUndo());
    edit->setMaxLength(0);

    QApplication::clipboard()->setText(QStringLiteral("x\ny"));
    edit->setText("");
    sendKey(QApplication::focusWidget(), Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "x");

    edit->setAlignment(TextAlign::Right);
    EXPECT_TRUE(qtWidget<QLineEdit>(*edit)->alignment() & Qt::AlignRight);
    edit->setMargins({6, 4});
    EXPECT_EQ(qtWidget<QLineEdit>(*edit)->textMargins(), QMargins(6, 0, 4, 0));
}

TEST_F(EditMemoTest, ReadOnlyRefusesTypingButCopies) {
    auto* edit = place<Edit>(5, 5, 150, 24);
    auto* memo = place<Memo>(5, 40, 150, 80);
    for (WinControl* control : std::initializer_list<WinControl*>{edit, memo}) {
        SCOPED_TRACE(control == edit ? "edit" : "memo");
        control->setCaption("fixed");
        if (control == edit) {
            edit->setReadOnly(true);
            edit->selectAll();
        } else {
            memo->setReadOnly(true);
            memo->selectAll();
        }
        showWith(control);
        QApplication::clipboard()->clear();
        typeText("x");
        copyKeys();
        EXPECT_EQ(control->caption(), "fixed");
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("fixed"));
    }
}

TEST_F(EditMemoTest, MemoEditingCommandsPassTheWindowProcedureAndCanBeRefused) {
    auto* memo = place<Memo>(5, 5, 200, 100);
    showWith(memo);
    for (bool refuse : {false, true}) {
        SCOPED_TRACE(refuse);
        memo->setText("hello world");
        memo->setSelection(5, 6);
        auto hook = memo->hookWindowProc([refuse](Message& m, const WindowProc& next) {
            if (!(refuse && m.msg == WM_CLEAR)) next(m);
        });
        memo->editCommand(WM_CLEAR);
        memo->unhookWindowProc(hook);
        EXPECT_EQ(memo->text(), refuse ? "hello world" : "hello");
    }
    memo->editCommand(WM_UNDO);
    EXPECT_EQ(memo->text(), "hello world");
    EXPECT_THROW(memo->editCommand(WM_CHAR), std::invalid_argument);
}

TEST_F(EditMemoTest, MemoWantsTabsAndReturnsOnlyWhenAsked) {
    auto* memo = place<Memo>(5, 5, 150, 80);
    showWith(memo);
    EXPECT_FALSE(memo->perform(WM_GETDLGCODE) & DLGC_WANTTAB);
    memo->setWantTabs(true);
    EXPECT_TRUE(memo->perform(WM_GETDLGCODE) & DLGC_WANTTAB);
    memo->setWantReturns(false);
    typeText("a\rb");
    EXPECT_EQ(memo->text(), "ab");
    memo->setWantReturns(true);
    typeText("\rc");
    EXPECT_EQ(memo->text(), "ab\r\nc");
}

TEST_F(EditMemoTest, FormattingRectLeavesTheBandAroundToTheControl) {
    auto* memo = place<Memo>(5, 5, 150, 80);
    memo->setFormattingRect({10, 6, 140, 74});
    showWith(nullptr);
    const QRect viewport = qtWidget<QTextEdit>(*memo)->viewport()->geometry();
    EXPECT_EQ(viewport.left(), 10);
    EXPECT_EQ(viewport.top(), 6);
    EXPECT_EQ(viewport.right() + 1, 140);
    EXPECT_EQ(viewport.bottom() + 1, 74);
    EXPECT_EQ(memo->formattingRect(), (Rect{10, 6, 140, 74}));
}

} // namespace
