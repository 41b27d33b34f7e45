// The skinned edit's input: a read-only edit refuses every change but lets
// its text be copied, Enter and Escape reach the form as dialog keys, a
// paste keeps the first line, and the end button clicks once on release.

#include "SkinnedControlTest.h"

#include "skin/controls/EditMenuItems.h"
#include "skin/controls/TskSkinEdit.h"
#include "skin/data/TskResourceStrData.h"

#include "skin/popups/TskSkinMenu.h"
#include "skin/popups/TskSkinPopupMenu.h"
#include "skin/popups/TskSkinPopupWindow.h"
#include "tests/skin/popups/StandInSkinForm.h"

#include "platform/menus/MenuItem.h"
#include "tests/support/message_spy/MessageSpy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>

using namespace platform::ui;
using namespace platform::ui::testing;

namespace skin::test {

class EditInputTest : public SkinnedControlTest {
protected:
    // Makes the edit active before the window is shown, then waits, since focus arrives through
    // the event loop. EXPECT is used because an ASSERT cannot return from a function that yields a
    // value.
    TskSkinEdit* focusedEdit(const std::string& text) {
        auto* edit = place<TskSkinEdit>(10, 10, 150, 22);
        edit->setText(text);
        form->setActiveControl(edit);
        show();
        EXPECT_TRUE(waitUntil([&] { return edit->focused(); }));
        return edit;
    }
};

TEST_F(EditInputTest, ReadOnlyRefusesEveryChangeButCopies) {
    auto* edit = focusedEdit("secret");
    edit->SetReadOnly(true);
    // The clipboard differs from the edit's text, so a cut that got through would show up here as
    // "secret" and a paste would show up in the edit.
    QGuiApplication::clipboard()->setText("pasted");
    // With the whole text selected, typing, cutting or deleting would each change it visibly if
    // the read-only state let them through.
    edit->selectAll();
    MessageSpy spy({WM_CHAR, WM_CUT, WM_PASTE, WM_CLEAR, WM_UNDO, WM_KEYDOWN, WM_COPY});
    typeKey(Qt::Key_A, "a");
    // The string is the control character that the key combination produces: Ctrl+X is the 24th
    // letter, hence 0x18, and likewise 0x16 for V, 0x1a for Z and 0x03 for C.
    typeKey(Qt::Key_X, "\x18", Qt::ControlModifier);
    typeKey(Qt::Key_V, "\x16", Qt::ControlModifier);
    typeKey(Qt::Key_Delete, QString());
    typeKey(Qt::Key_Z, "\x1a", Qt::ControlModifier);
    // The same commands again by the direct route, without the keyboard, which must be refused as
    // well.
    for (unsigned command : {WM_CUT, WM_PASTE, WM_CLEAR, WM_UNDO})
        edit->editCommand(command);
    EXPECT_EQ(edit->text(), "secret");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "pasted");
    // The messages must have reached the edit. Otherwise unchanged text would prove nothing, as
    // the keys might just have been lost on the way.
    const auto received = spy.messagesTo(*edit);
    for (unsigned msg : {WM_CHAR, WM_CUT, WM_PASTE, WM_CLEAR, WM_UNDO})
        EXPECT_NE(std::find(received.begin(), received.end(), msg), received.end()) << messageName(msg);

    // The selection is still in place after all the refused changes, so copying yields the whole
    // text.
    typeKey(Qt::Key_C, "\x03", Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "secret");

    // Once read-only is lifted, the typed letter replaces the selected text instead of being added
    // to it, so the result is "a" and not "asecret" or "secreta".
    edit->SetReadOnly(false);
    typeKey(Qt::Key_A, "a");
    EXPECT_EQ(edit->text(), "a");
}

TEST_F(EditInputTest, EnterAndEscapeGoToTheFormEvenWhenReadOnly) {
    auto* edit = focusedEdit("text");
    std::vector<char> pressed;
    edit->onKeyPress = [&](Control&, char& key) { pressed.push_back(key); };
    for (bool readOnly : {false, true}) {
        edit->SetReadOnly(readOnly);
        pressed.clear();
        // A new spy for each pass keeps the first pass's messages out of the second; `pressed` is
        // cleared for the same reason.
        MessageSpy spy({CM_DIALOGKEY});
        edit->perform(WM_CHAR, VK_RETURN, 1);
        edit->perform(WM_CHAR, VK_ESCAPE, 1);
        std::vector<WPARAM> toForm;
        // The spy sees the message for any target, so the entries are narrowed down to those that
        // arrived at the form itself.
        for (const auto& entry : spy.entries())
            if (entry.target == form.get()) toForm.push_back(entry.message.wParam);
        EXPECT_EQ(toForm, (std::vector<WPARAM>{VK_RETURN, VK_ESCAPE})) << readOnly;
        // The key handler still sees both keys, in order, even though they go to the form. Neither
        // of them ends up in the text.
        EXPECT_EQ(pressed, (std::vector<char>{'\r', '\x1b'}));
        EXPECT_EQ(edit->text(), "text");
    }
}

TEST_F(EditInputTest, PasteTakesTheFirstLineOnly) {
    auto* edit = focusedEdit("");
    QGuiApplication::clipboard()->setText("first\nsecond");
    // Everything from the line break on is dropped, so "second" is not joined to "first".
    edit->editCommand(WM_PASTE);
    EXPECT_EQ(edit->text(), "first");
}

TEST_F(EditInputTest, EndButtonClicksOnceOnReleaseOverIt) {
    auto* edit = place<TskSkinEdit>(10, 10, 150, 22);
    edit->SetButtonMode(true);
    int clicks = 0;
    edit->OnButtonClick = [&](Component&) { ++clicks; };
    show();
    // The press focuses the edit only in a window the window manager activated.
    EXPECT_TRUE(waitUntilActive(*form));
    QWidget* window = widgetOf(*edit);
    // Points in the edit's own coordinates: x = 150 - 11 = 139 falls on the button at the right
    // end, x = 20 on the text. Both are at mid-height of the 22 pixels.
    const QPoint button(150 - 11, 11), text(20, 11);
    // WM_LBUTTONUP is watched so that a release wrongly delivered to the text area as well would
    // show in the exact comparison below.
    MessageSpy spy({WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_LBUTTONUP});
    // The pointer has to arrive first: the move is what makes the button active before the press.
    sendMouse(window, QEvent::MouseMove, button, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(edit->ButtonActive);
    sendMouse(window, QEvent::MouseButtonPress, button, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(edit->ButtonDown);
    sendMouse(window, QEvent::MouseButtonRelease, button, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(edit->focused());
    // The button lies outside the client area, so a click on it consists of exactly one non-client
    // press and one non-client release.
    EXPECT_EQ(names(spy.messagesTo(*edit)), names({WM_NCLBUTTONDOWN, WM_NCLBUTTONUP}));

    sendMouse(window, QEvent::MouseButtonPress, button, Qt::LeftButton, Qt::LeftButton);
    // The left button stays held while the pointer moves onto the text. The button loses its
    // active state, and the release there leaves the count at 1.
    sendMouse(window, QEvent::MouseMove, text, Qt::NoButton, Qt::LeftButton);
    EXPECT_FALSE(edit->ButtonActive);
    sendMouse(window, QEvent::MouseButtonRelease, text, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EditInputTest, ContextMenuAtTheCentreForTheMenuKeyRunsItsCommandAndGoesAfterIt) {
    loadDefaultSkin();
    auto* skinForm = new skin::testing::StandInSkinForm(*form);
    skinForm->skinData = &skin;
    auto* edit = focusedEdit("secret");
    edit->SetReadOnly(true);
    edit->selectAll();
    QGuiApplication::clipboard()->setText("before");
    // A position of (-1, -1) is the Windows convention for a context menu asked for by the
    // keyboard. There is no pointer position to use, so the menu opens at the edit's centre, x =
    // 75 for a width of 150.
    edit->perform(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit), makeLParam(-1, -1));
    TskSkinMenu& chain = skinForm->SkinMenu();
    ASSERT_TRUE(chain.IsOpen());
    TskSkinPopupMenu* menu = edit->SysPopupMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->LastPopupPoint(), edit->clientOrigin() + (Point{edit->width() / 2, edit->height() / 2}));
    // Read-only leaves Copy as the one usable command, and Select all is off because everything is
    // selected already. The two separators report themselves as enabled.
    std::vector<bool> enabled;
    for (int i = 0; i < menu->items().count(); ++i)
        enabled.push_back(menu->items().item(i)->enabled());
    // Undo, -, Cut, Copy, Paste, Delete, -, Select all.
    EXPECT_EQ(enabled, (std::vector<bool>{false, true, false, true, false, false, true, false}));

    // The token tells whether the menu object still exists without touching it, which would be
    // invalid after its destruction.
    auto token = menu->lifeToken();
    // The first item that can be chosen is highlighted: Copy.
    chain.OpenWindows().at(0)->KeyDown(VK_RETURN);
    EXPECT_FALSE(chain.IsOpen());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "secret");
    // The edit lets go of the menu at once, but the object itself must outlive the key call that
    // is still running inside it. It is freed when the message queue is next processed.
    EXPECT_EQ(edit->SysPopupMenu(), nullptr);
    EXPECT_FALSE(token.expired()) << "freed inside the call that ran its command";
    app->processMessages();
    EXPECT_TRUE(token.expired());
}

TEST(EditMenuItems, EnabledByTheEditsStateWithCaptionsFromTheSkin) {
    struct Case {
        const char* name;
        EditMenuState state;
        // Undo, Cut, Copy, Paste, Delete, Select all.
        std::vector<bool> enabled;
    };
    // The state's values are, in order: undo possible, selection start, selection length, text
    // length, read-only, and text on the clipboard. {false, 0, 5, 5, false, false} selects all 5
    // characters, so Select all is off, and Paste is off for lack of clipboard text.
    const std::vector<Case> cases{
        {"selection", {true, 1, 2, 5, false, true}, {true, true, true, true, true, true}},
        {"read-only", {true, 1, 2, 5, true, true}, {false, false, true, false, false, true}},
        {"all selected, empty clipboard",
         {false, 0, 5, 5, false, false},
         {false, true, true, false, true, false}},
        {"nothing selected", {false, 2, 0, 5, false, true}, {false, false, false, true, false, true}},
    };
    for (const Case& c : cases) {
        const auto items = EditMenuItems(c.state, nullptr);
        ASSERT_EQ(items.size(), 8u);
        EXPECT_EQ(items[1].caption, "-");
        EXPECT_EQ(items[6].caption, "-");
        std::vector<bool> enabled;
        // Positions 1 and 6 are the separators and are skipped, so the six flags line up with the
        // expected list.
        for (std::size_t i : {0, 2, 3, 4, 5, 7})
            enabled.push_back(items[i].enabled);
        EXPECT_EQ(enabled, c.enabled) << c.name;
    }
    TskResourceStrData strings;
    // One caption is replaced by the skin's strings. The Cut caption is not among them and must
    // fall back to the built-in text.
    strings.SetResStrings({"EDIT_COPY=Copy it"});
    const auto items = EditMenuItems({}, &strings);
    EXPECT_EQ(items[3].caption, "Copy it");
    EXPECT_EQ(items[2].caption, "\xBC\xF4\xC7\xD0");
    EXPECT_EQ(items[7].command, EditMenuCommand::SelectAll);
}

} // namespace skin::test
