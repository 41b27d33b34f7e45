// Text input into the Qt-backed edits through the window procedure: what an
// input method commits arrives as GBK WM_CHAR bytes, editing keys as their
// commands, and a hook can refuse each; drops wait for the control's consent.

#include "ControlsTest.h"

#include "platform/controls/Edit.h"
#include "platform/controls/Memo.h"
#include "tests/support/message_spy/MessageSpy.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTextEdit>

#include <functional>

using namespace platform::ui;
using namespace platform::ui::testing;
using platform::controls::Edit;
using platform::controls::Memo;

namespace {

// One row of the table: a key press, the command it must arrive as, and the outcome either way.
// The outcome strings join the text and the clipboard with a bar, so "|hello" means an empty text
// with "hello" on the clipboard.
struct EditingKey {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    unsigned command;
    // Text and clipboard after the key, when let through and when refused.
    std::string allowed, refused;
};

// Starts from "hello" all selected with "X" on the clipboard; the undo keys
// start from "hello" with "!" typed after it.
std::vector<EditingKey> editingKeys() {
    // A cut let through empties the text and leaves "|hello"; a paste replaces the whole selection
    // and gives "X|X"; an undo takes back only the typed "!", so "hello!" becomes "hello" while
    // the clipboard keeps "X". Each refused outcome is simply the starting state.
    return {{"Ctrl+X", Qt::Key_X, Qt::ControlModifier, WM_CUT, "|hello", "hello|X"},
            {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, WM_CUT, "|hello", "hello|X"},
            {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, WM_COPY, "hello|hello", "hello|X"},
            {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier, WM_COPY, "hello|hello", "hello|X"},
            {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, WM_PASTE, "X|X", "hello|X"},
            {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, WM_PASTE, "X|X", "hello|X"},
            {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, WM_UNDO, "hello|X", "hello!|X"},
            {"Alt+Backspace", Qt::Key_Backspace, Qt::AltModifier, WM_UNDO, "hello|X", "hello!|X"}};
}

} // namespace

// Every test here runs once for each control: the parameter is true for the memo and false for the
// edit. Tests hold the control as a WinControl and go through text() and setText(), which cast
// back by that same parameter.
class TextInputTest : public ControlsTest, public ::testing::WithParamInterface<bool> {
protected:
    // The edit or the memo, shown with the focus.
    WinControl* placeEditor() {
        // Both branches are cast because the conditional operator needs one common type.
        WinControl* editor = GetParam() ? static_cast<WinControl*>(place<Memo>(5, 5, 200, 100))
                                        : static_cast<WinControl*>(place<Edit>(5, 5, 200, 20));
        showWith(editor);
        // The tests send their keys to QApplication::focusWidget(), so without the focus they
        // would reach another widget or none.
        EXPECT_TRUE(editor->focused());
        return editor;
    }
    // The cast is unchecked, so the control passed in must be the one placeEditor() made under the
    // current parameter.
    std::string text(WinControl& editor) {
        return GetParam() ? static_cast<Memo&>(editor).text() : static_cast<Edit&>(editor).text();
    }
    void setText(WinControl& editor, const std::string& s) {
        if (GetParam())
            static_cast<Memo&>(editor).setText(s);
        else
            static_cast<Edit&>(editor).setText(s);
    }
    // Brings the focused widget to the starting state of a key: everything selected, or one typed
    // character for an undo to take back. The slot is invoked by name, so one call serves both
    // kinds of Qt widget.
    void selectAllOrTypeAtTheEnd(bool selectAll) {
        QWidget* w = QApplication::focusWidget();
        if (selectAll) {
            QMetaObject::invokeMethod(w, "selectAll");
            return;
        }
        // End comes first so that the "!" lands behind the text wherever the caret stood. It is
        // typed as a key, not set with setText(), so that there is an edit to undo.
        sendKey(w, Qt::Key_End, QString());
        sendKey(w, Qt::Key_Exclam, "!");
    }
};

TEST_P(TextInputTest, EditingKeysReachTheHookAsCommandsAndCanBeRefused) {
    WinControl* editor = placeEditor();
    for (const EditingKey& k : editingKeys()) {
        for (bool refuse : {false, true}) {
            setText(*editor, "hello");
            QGuiApplication::clipboard()->setText("X");
            // An undo needs a typed change to take back; the other commands need a selection to
            // act on.
            selectAllOrTypeAtTheEnd(k.command != WM_UNDO);
            std::vector<unsigned> commands;
            // The hook sees a message before the control does, and the control gets it only
            // through next(m); returning early is the refusal. The range from WM_CUT to WM_UNDO
            // also takes in WM_CLEAR, so a key that cleared instead of cutting would show up in
            // the list.
            auto hook = editor->hookWindowProc([&](Message& m, const WindowProc& next) {
                if (m.msg >= WM_CUT && m.msg <= WM_UNDO) {
                    commands.push_back(m.msg);
                    if (refuse) return;
                }
                next(m);
            });
            sendKey(QApplication::focusWidget(), k.key, QString(), k.modifiers);
            // The hook refers to locals of this pass, so it has to come off before they go out of
            // scope and before the next pass adds its own.
            editor->unhookWindowProc(hook);
            std::string seen = text(*editor) + "|" + QGuiApplication::clipboard()->text().toStdString();
            // Compares the whole list, so a command that arrives twice fails as well as one that
            // never comes.
            EXPECT_EQ(commands, std::vector<unsigned>{k.command}) << k.name;
            EXPECT_EQ(seen, refuse ? k.refused : k.allowed) << k.name << (refuse ? " refused" : " allowed");
        }
    }
}

// With no owner of the clipboard on X this Qt hands back data of no format,
// whose paste would end the program; the text stays as it was.
TEST_P(TextInputTest, APasteWithNoClipboardOwnerChangesNothing) {
    WinControl* editor = placeEditor();
    const struct {
        const char* name;
        std::function<void()> paste;
    } pastes[] = {
        {"Ctrl+V", [] { sendKey(QApplication::focusWidget(), Qt::Key_V, QString(), Qt::ControlModifier); }},
        {"Shift+Insert",
         [] { sendKey(QApplication::focusWidget(), Qt::Key_Insert, QString(), Qt::ShiftModifier); }},
        {"the command",
         [&] {
             if (GetParam()) static_cast<Memo*>(editor)->editCommand(WM_PASTE);
         }},
    };
    for (const auto& p : pastes) {
        setText(*editor, "hello");
        QGuiApplication::clipboard()->setText("X");
        QGuiApplication::clipboard()->clear(); // gives the clipboard up: nobody owns it
        // With everything selected, a paste of empty text would wipe out "hello", so the check
        // below catches that too.
        selectAllOrTypeAtTheEnd(true);
        p.paste();
        EXPECT_EQ(text(*editor), "hello") << p.name;
    }
}

TEST_P(TextInputTest, InputMethodTextArrivesAsGbkCharactersAndCanBeRefused) {
    WinControl* editor = placeEditor();
    setText(*editor, "");
    std::string typed;
    bool refuse = false;
    // The handler gets the byte by reference; setting it to 0 drops the character before it
    // reaches the text.
    editor->onKeyPress = [&](Control&, char& key) {
        typed += key;
        if (refuse) key = 0;
    };
    MessageSpy spy({WM_CHAR});
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("中文"));
    QApplication::sendEvent(QApplication::focusWidget(), &commit);
    EXPECT_EQ(typed, "\xD6\xD0\xCE\xC4") << "two WM_CHARs per Chinese character";
    // Two characters of two bytes each make four messages, all addressed to the control itself.
    EXPECT_EQ(spy.messagesTo(*editor).size(), 4u);
    EXPECT_EQ(text(*editor), "\xD6\xD0\xCE\xC4");

    // From here each byte is turned into 0, so the second commit must leave the text of the first
    // one untouched.
    refuse = true;
    QInputMethodEvent again;
    again.setCommitString(QString::fromUtf8("中"));
    QApplication::sendEvent(QApplication::focusWidget(), &again);
    EXPECT_EQ(text(*editor), "\xD6\xD0\xCE\xC4");
}

TEST_P(TextInputTest, TextDropsAreRefusedUnlessTheControlAllowsThem) {
    WinControl* editor = placeEditor();
    // A QTextEdit is a scroll area whose viewport receives the drag events, while a QLineEdit
    // receives them itself.
    QWidget* target = GetParam() ? qtWidget<QTextEdit>(*editor)->viewport()
                                 : static_cast<QWidget*>(qtWidget<QLineEdit>(*editor));
    QMimeData text;
    text.setText("dropped");
    auto enter = [&] {
        QDragEnterEvent e(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        // Cleared first, so a true result can only come from a handler that accepted the event.
        e.setAccepted(false);
        QApplication::sendEvent(target, &e);
        return e.isAccepted();
    };
    EXPECT_FALSE(enter());
    editor->setAcceptTextDrops(true);
    EXPECT_TRUE(enter());
}

// The generated names end in Edit or Memo instead of 0 and 1, which tells at once which control
// failed.
INSTANTIATE_TEST_SUITE_P(EditAndMemo, TextInputTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Memo" : "Edit"; });
