/*
 * Checks single-line and multi-line text controls from both sides: it drives them through their
 * own setters, window messages or simulated keys, then compares their answers with the state of
 * the Qt widget underneath. Positions and lengths on the control side count bytes of GBK text with
 * two-byte line breaks, while Qt counts characters, so several expectations hinge on that
 * conversion. Keys go to whichever widget has the focus, which is why a control is shown with
 * focus before anything is typed. The later tests compare a memo's text and scroll positions with
 * values worked out afresh from the whole Qt document.
 */
#include "ControlsTest.h"

#include "platform/controls/Edit.h"
#include "platform/controls/Memo.h"
#include "platform/controls/TextSync_p.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <functional>

using namespace platform::ui;
using namespace platform::controls;
using namespace platform::ui::testing;

namespace {

using EditMemoTest = ControlsTest;

// Takes only lower-case letters and '\r', because the key code is counted up from Key_A: 'c' gives
// Key_A + 2. The focus widget is looked up again for each key, so some widget must hold the focus
// throughout.
void typeText(const std::string& keys) {
    for (char c : keys)
        sendKey(QApplication::focusWidget(), c == '\r' ? Qt::Key_Return : Qt::Key_A + (c - 'a'),
                QString(QChar(c)));
}

// Character 3 is the control code that Ctrl+C produces as text, so the event looks like a real key
// press.
void copyKeys() {
    sendKey(QApplication::focusWidget(), Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
}

TEST_F(EditMemoTest, SelectionAndCaretCountGbkBytes) {
    auto* edit = place<Edit>(5, 5, 150, 24);
    auto* memo = place<Memo>(5, 40, 150, 80);
    // The literal is split because 'a' is a hex digit and would otherwise be read as part of the
    // \xD0 escape. In bytes, 中 takes 0 and 1, a takes 2, and 文 takes 3 and 4, so a selection from
    // 2 with length 3 is "a文".
    edit->setText("\xD6\xD0"
                  "a\xCE\xC4");            // 中a文
    memo->setText("\xD6\xD0\r\n\xCE\xC4"); // 中 / 文
    edit->setSelection(2, 3);
    EXPECT_EQ(qtWidget<QLineEdit>(*edit)->selectedText(), QString::fromUtf8("a文"));
    EXPECT_EQ(edit->selStart(), 2);
    EXPECT_EQ(edit->selLength(), 3);
    // Byte 4 is the second half of 文, which spans bytes 3 and 4, so the caret moves on to 5.
    edit->setCaretPosition(4);
    EXPECT_EQ(edit->caretPosition(), 5); // inside a character: after it
    EXPECT_EQ(edit->selLength(), 0);

    // The line break takes bytes 2 and 3 and 文 takes 4 and 5, which makes a length of 4. Qt holds
    // the same break as the single character U+2029, so its selection is two characters long.
    memo->setSelection(2, 4); // the line break and 文
    EXPECT_EQ(qtWidget<QTextEdit>(*memo)->textCursor().selectedText(), QString::fromUtf8("\u2029文"));
    EXPECT_EQ(memo->selStart(), 2);
    EXPECT_EQ(memo->selLength(), 4);
    // Byte 4 is the start of the second line and a character boundary, so this caret stays where
    // it was put.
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
    // Upper-casing must change the single-byte letters and leave both bytes of 中 as they are. The
    // split literal keeps the c from joining the hex escape.
    edit->setText("ab\xD6\xD0"
                  "c");
    EXPECT_EQ(edit->text(), "AB\xD6\xD0"
                            "C");
    // Without this reset the keys typed below would arrive as capitals and the comparison with
    // "abc" would fail.
    edit->setCharCase(CharCase::Normal);

    edit->setText("");
    edit->setMaxLength(3);
    // The fourth key goes beyond the limit of 3 and is dropped, and the three accepted ones can be
    // undone.
    typeText("abcd");
    EXPECT_EQ(edit->text(), "abc");
    EXPECT_TRUE(edit->canUndo());
    edit->setMaxLength(0);

    // A paste is cut at the line break just as setText is, here with a bare newline. Character 22
    // is the control code of Ctrl+V.
    QApplication::clipboard()->setText(QStringLiteral("x\ny"));
    edit->setText("");
    sendKey(QApplication::focusWidget(), Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "x");

    edit->setAlignment(TextAlign::Right);
    EXPECT_TRUE(qtWidget<QLineEdit>(*edit)->alignment() & Qt::AlignRight);
    // The pair is left and right. Qt's margins run left, top, right, bottom, so 6 and 4 land in
    // the first and third places.
    edit->setMargins({6, 4});
    EXPECT_EQ(qtWidget<QLineEdit>(*edit)->textMargins(), QMargins(6, 0, 4, 0));
}

TEST_F(EditMemoTest, ReadOnlyRefusesTypingButCopies) {
    auto* edit = place<Edit>(5, 5, 150, 24);
    auto* memo = place<Memo>(5, 40, 150, 80);
    // Both controls are handled through their common base, so the text is set and read as the
    // caption.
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
        // With the clipboard emptied first, "fixed" can only come from the copy below. The text is
        // fully selected, so an accepted "x" would have replaced it, and the copy also shows that
        // the refused key left the selection alone.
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
        // Start 5 and length 6 cover " world", so a clear that goes through leaves "hello".
        memo->setSelection(5, 6);
        // Not calling next swallows the message, so the second pass shows that editCommand sends
        // WM_CLEAR through the hook chain instead of changing the text directly.
        auto hook = memo->hookWindowProc([refuse](Message& m, const WindowProc& next) {
            if (!(refuse && m.msg == WM_CLEAR)) next(m);
        });
        memo->editCommand(WM_CLEAR);
        // The hook holds its own copy of refuse, so it must go before the next pass installs
        // another one.
        memo->unhookWindowProc(hook);
        EXPECT_EQ(memo->text(), refuse ? "hello world" : "hello");
    }
    // The last pass set the text and then refused the clear, so undo must leave "hello world"
    // standing and not take back the setText.
    memo->editCommand(WM_UNDO);
    EXPECT_EQ(memo->text(), "hello world");
    // WM_CHAR is not accepted as an editing command and is answered with an exception.
    EXPECT_THROW(memo->editCommand(WM_CHAR), std::invalid_argument);
}

TEST_F(EditMemoTest, MemoWantsTabsAndReturnsOnlyWhenAsked) {
    auto* memo = place<Memo>(5, 5, 150, 80);
    showWith(memo);
    // The answer is a set of flags, so only the DLGC_WANTTAB bit is tested.
    EXPECT_FALSE(memo->perform(WM_GETDLGCODE) & DLGC_WANTTAB);
    memo->setWantTabs(true);
    EXPECT_TRUE(memo->perform(WM_GETDLGCODE) & DLGC_WANTTAB);
    memo->setWantReturns(false);
    // With returns unwanted, the Return between the letters leaves no line break behind. Typing
    // goes on after "ab" below, where the same key does break the line.
    typeText("a\rb");
    EXPECT_EQ(memo->text(), "ab");
    memo->setWantReturns(true);
    typeText("\rc");
    EXPECT_EQ(memo->text(), "ab\r\nc");
}

TEST_F(EditMemoTest, FormattingRectLeavesTheBandAroundToTheControl) {
    auto* memo = place<Memo>(5, 5, 150, 80);
    // The rectangle is set before the form is shown, so it has to survive the layout that showing
    // causes.
    memo->setFormattingRect({10, 6, 140, 74});
    showWith(nullptr);
    const QRect viewport = qtWidget<QTextEdit>(*memo)->viewport()->geometry();
    EXPECT_EQ(viewport.left(), 10);
    EXPECT_EQ(viewport.top(), 6);
    // QRect::right() and bottom() name the last pixel inside, while the control's rectangle ends
    // one past it: a viewport from 10 to 139 matches a right edge of 140.
    EXPECT_EQ(viewport.right() + 1, 140);
    EXPECT_EQ(viewport.bottom() + 1, 74);
    EXPECT_EQ(memo->formattingRect(), (Rect{10, 6, 140, 74}));
}

} // namespace

namespace {

// The text as the widget holds it, converted whole: what the memo's text must be after any edit.
std::string wholeText(const Memo& memo) {
    // toPlainText turns paragraph and line separators into newlines and no-break spaces into plain
    // spaces, so the memo's own text has to show them the same way.
    return toWindowsText(clientWidgetOf(memo)->findChild<QTextEdit*>()->toPlainText());
}

TEST_F(EditMemoTest, MemoTextFollowsEveryKindOfEdit) {
    for (bool rich : {false, true}) {
        SCOPED_TRACE(rich ? "rich edit" : "memo");
        // A rich edit is used through the Memo interface, so one set of cases covers both classes.
        Memo* memo = rich ? place<RichEdit>(5, 5, 200, 100) : place<Memo>(5, 5, 200, 100);
        memo->setText("one\r\n\xD6\xD0two\r\nthree\r\nfour");
        QTextEdit* edit = qtWidget<QTextEdit>(*memo);
        // Positions are Qt's: one per character here and one per line break, 中 included. An anchor
        // of 0 or more makes a selection from there to position. The cursor is a separate one on
        // the document, so the widget's own cursor is not moved.
        const auto at = [edit](int position, int anchor = -1) {
            QTextCursor cursor(edit->document());
            cursor.setPosition(anchor < 0 ? position : anchor);
            if (anchor >= 0) cursor.setPosition(position, QTextCursor::KeepAnchor);
            return cursor;
        };
        struct Case {
            const char* what;
            std::function<void()> edit;
        };
        // The cases build on each other, so their order matters: undo and redo act on the edit
        // before them, and the last append needs the clear ahead of it. The first one puts x
        // between t and w, since 中 is at 4, t at 5 and w at 6 after "one" and its break.
        const Case cases[] = {
            {"type in a middle line", [&] { at(6).insertText("x"); }},
            {"break a line", [&] { at(2).insertText("\n"); }},
            {"join two lines", [&] { at(3).deleteChar(); }},
            {"insert several lines", [&] { at(0).insertText(QString::fromUtf8("a\nb中\n\nc")); }},
            {"delete across lines", [&] { at(12, 3).removeSelectedText(); }},
            {"a soft line break and a no-break space",
             [&] { at(1).insertText(QString(QChar::LineSeparator) + QChar::Nbsp); }},
            {"undo", [&] { edit->undo(); }},
            {"redo", [&] { edit->redo(); }},
            {"empty the last line",
             [&] {
                 QTextCursor c = at(0);
                 c.movePosition(QTextCursor::End);
                 // Selecting back from the end to the start of the block removes the last line's
                 // characters but keeps the line, so the text must end in a line break.
                 c.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
                 c.removeSelectedText();
             }},
            {"replace everything",
             [&] {
                 edit->selectAll();
                 edit->textCursor().insertText("all\nnew");
             }},
            {"append a line", [&] { memo->appendLine("\xCE\xC4 added"); }},
            {"set the text", [&] { memo->setText("set\r\nagain"); }},
            {"clear", [&] { edit->clear(); }},
            {"append to nothing", [&] { memo->appendLine("first"); }},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            c.edit();
            // Checked after each step, so a text that drifts is caught at the edit that caused it
            // and not at the end.
            EXPECT_EQ(memo->text(), wholeText(*memo));
        }
        delete memo;
    }
}

TEST_F(EditMemoTest, AppendedLinesKeepTheViewAtTheEndOrWhereItWas) {
    auto* memo = place<Memo>(5, 5, 200, 100);
    memo->setNativeBarsVisible(false);
    std::string text = "line 0";
    for (int i = 1; i < 100; ++i)
        text += "\r\nline " + std::to_string(i);
    memo->setText(text);
    showWith(memo);
    memo->perform(WM_VSCROLL, scrollWParam(SB_THUMBPOSITION, 10));
    memo->appendLine("line 100");
    // Pending events run before the position is read, so a scroll that comes late would still be
    // noticed.
    app->processMessages();
    EXPECT_EQ(memo->text(), text + "\r\nline 100");
    EXPECT_EQ(memo->scrollInfo(ScrollBarKind::Vertical).position, 10);
    EXPECT_FALSE(memo->canUndo()); // set text is not the operator's to undo

    // From the bottom the view must follow the new line instead.
    memo->perform(WM_VSCROLL, SB_BOTTOM);
    memo->appendLine("line 101");
    app->processMessages();
    const ScrollInfo info = memo->scrollInfo(ScrollBarKind::Vertical);
    EXPECT_EQ(info.max, 101);
    EXPECT_EQ(info.position, info.max - info.page + 1);
}

// Wrapped lines and lines of a taller script count one by one, wherever the view is.
TEST_F(EditMemoTest, MemoScrollsByLaidOutLines) {
    auto* memo = place<Memo>(5, 5, 120, 100);
    memo->setNativeBarsVisible(false);
    memo->setWordWrap(true);
    std::string text;
    // Each third line, counted from 0, is the long one: 14 long and 26 short lines.
    for (int i = 0; i < 40; ++i)
        text += (i ? "\r\n" : "") + (i % 3 ? std::string("short ") + std::to_string(i)
                                           : std::string("a line long enough to wrap twice in the memo"));
    text += "\r\n\xD6\xD0\xCE\xC4"; // 中文, from a font of its own
    memo->setText(text);
    showWith(memo);
    QTextEdit* edit = qtWidget<QTextEdit>(*memo);
    // Each laid-out line's top, walking the whole layout.
    std::vector<int> tops;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        const QRectF blockRect = edit->document()->documentLayout()->blockBoundingRect(block);
        // A line's rectangle is relative to its block, so it is moved by the block's place in the
        // document. The cast drops the fraction, as the scroll bar holds whole pixels.
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            tops.push_back(
                static_cast<int>(block.layout()->lineAt(i).rect().translated(blockRect.topLeft()).top()));
    }
    const ScrollInfo info = memo->scrollInfo(ScrollBarKind::Vertical);
    // There are 41 paragraphs, so more than 41 lines proves that wrapping took place.
    ASSERT_GT(tops.size(), 41u);
    EXPECT_EQ(info.max, static_cast<int>(tops.size()) - 1);
    const int last = info.max - info.page + 1;
    for (int line = 0; line <= last; ++line) {
        SCOPED_TRACE(line);
        memo->perform(WM_VSCROLL, scrollWParam(SB_THUMBPOSITION, line));
        // Near the end a line's top can lie beyond the furthest pixel the bar can reach, so the
        // bar stops at its maximum while the reported position still names the line.
        EXPECT_EQ(edit->verticalScrollBar()->value(),
                  std::min(tops[static_cast<std::size_t>(line)], edit->verticalScrollBar()->maximum()));
        EXPECT_EQ(memo->scrollInfo(ScrollBarKind::Vertical).position, line);
    }
}

} // namespace
