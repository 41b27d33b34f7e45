// Keys: filters first, then the form's short cuts, dialog keys for the
// form, the key and its characters for the focused control, key preview.

#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/Form.h"
#include "platform/ui/QtKeys_p.h"
#include "platform/ui/WinControl_p.h"
#include "tests/support/message_spy/MessageSpy.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

using namespace platform::ui;
using namespace platform::ui::testing;

// Sends Qt key and wheel events to a live form with two focusable controls and checks which
// filters, handlers and controls see them, and in what order. The fixture hands each of its tests
// an active form whose focus sits on edit, with other next to it as the place where the focus can
// go. Tests install their hooks and MessageSpy first and send input afterwards, then compare the
// recorded sequence with the expected one. The table test at the end needs no window and calls the
// key mapping directly.
class KeyboardTest : public UiTest {
protected:
    // The active control is chosen before show(), so the focus is on edit once the form becomes
    // active. A failing ASSERT here keeps the test body from running, so the bodies can rely on an
    // active form and a focused edit.
    void SetUp() override {
        UiTest::SetUp();
        form = std::make_unique<Form>(nullptr);
        form->setName("form");
        form->setBounds(0, 0, 200, 100);
        edit = new WinControl(form.get());
        edit->setName("edit");
        edit->setParent(form.get());
        edit->setBounds(10, 10, 100, 20);
        edit->setTabStop(true);
        other = new WinControl(form.get());
        other->setName("other");
        other->setParent(form.get());
        other->setBounds(10, 40, 100, 20);
        other->setTabStop(true);
        form->setActiveControl(edit);
        form->show();
        ASSERT_TRUE(waitUntilActive(*form));
        ASSERT_TRUE(edit->focused());
    }
    void type(int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        typeKey(key, text, mods);
    }

    // Destroyed with the fixture object, which happens after TearDown(). The two controls are
    // constructed with the form as their owner and kept as plain pointers.
    std::unique_ptr<Form> form;
    WinControl* edit = nullptr;
    WinControl* other = nullptr;
};

TEST_F(KeyboardTest, ALetterGoesAsKeyDownThenCharAfterTheFormDeclinedTheDialogChar) {
    MessageSpy spy({WM_KEYDOWN, WM_CHAR, WM_KEYUP, CM_DIALOGCHAR, CM_DIALOGKEY});
    std::string typed;
    edit->onKeyPress = [&](Control&, char& key) { typed += key; };
    type(Qt::Key_A, "a");
    std::vector<std::string> seen;
    for (auto& e : spy.entries())
        seen.push_back(e.targetName + " " + messageName(e.message.msg));
    // The form passes the dialog char to its children in order; nobody takes it.
    EXPECT_EQ(seen, (std::vector<std::string>{"edit WM_KEYDOWN", "form CM_DIALOGCHAR", "edit CM_DIALOGCHAR",
                                              "other CM_DIALOGCHAR", "edit WM_CHAR", "edit WM_KEYUP"}));
    // wParam of the key down is the virtual key code, 'A' (65), although the typed text is the
    // lower-case "a"; the character itself arrives through onKeyPress.
    EXPECT_EQ(spy.entries()[0].message.wParam, static_cast<WPARAM>('A'));
    EXPECT_EQ(typed, "a");
}

TEST_F(KeyboardTest, ReturnIsOfferedToTheFormAsDialogKeyAndAnAnswerEndsIt) {
    bool defaultButton = false;
    // The hook sits on other while edit has the focus, so it answers a key that was not aimed at
    // it: the form hands CM_DIALOGKEY on to its children. Returning result 1 without calling next
    // ends the search.
    other->hookWindowProc([&](Message& m, const WindowProc& next) {
        if (m.msg == CM_DIALOGKEY && m.wParam == VK_RETURN) {
            defaultButton = true;
            m.result = 1;
            return;
        }
        next(m);
    });
    MessageSpy spy({WM_KEYDOWN, WM_CHAR});
    type(Qt::Key_Return, "\r");
    EXPECT_TRUE(defaultButton);
    EXPECT_TRUE(spy.messagesTo(*edit).empty()) << "the control never saw the key";
}

TEST_F(KeyboardTest, CtrlEnterTypesALineFeedAndEnterAReturn) {
    // Asking for all keys keeps Return away from the form's dialog handling, so it arrives here as
    // a character. The hook returns without calling next, so the answer cannot be overwritten.
    edit->hookWindowProc([](Message& m, const WindowProc& next) {
        if (m.msg == WM_GETDLGCODE) {
            m.result = DLGC_WANTALLKEYS | DLGC_WANTCHARS;
            return;
        }
        next(m);
    });
    MessageSpy spy({WM_CHAR});
    // Both calls pass the same text "\r", so the line feed comes from the Ctrl modifier: the first
    // gives '\n' (10), the second '\r' (13).
    type(Qt::Key_Return, "\r", Qt::ControlModifier);
    type(Qt::Key_Return, "\r");
    std::vector<WPARAM> chars;
    for (auto& e : spy.entries())
        if (e.targetName == "edit") chars.push_back(e.message.wParam);
    EXPECT_EQ(chars, (std::vector<WPARAM>{'\n', '\r'}));
}

TEST_F(KeyboardTest, TabMovesTheFocusUnlessTheControlWantsTabs) {
    type(Qt::Key_Tab, "\t");
    app->processMessages();
    EXPECT_TRUE(other->focused());
    EXPECT_EQ(form->activeControl(), other);

    // next runs first and the result is set afterwards, otherwise the default handling could
    // replace DLGC_WANTTAB with its own answer.
    other->hookWindowProc([](Message& m, const WindowProc& next) {
        next(m);
        if (m.msg == WM_GETDLGCODE) m.result = DLGC_WANTTAB;
    });
    // Created after the first Tab, so the single WM_KEYDOWN counted below belongs to the second
    // one, which other keeps for itself.
    MessageSpy spy({WM_KEYDOWN});
    type(Qt::Key_Tab, "\t");
    EXPECT_TRUE(other->focused());
    EXPECT_EQ(spy.messagesTo(*other).size(), 1u);
}

TEST_F(KeyboardTest, FocusChangesSendExitEnterAndFocusChangedToTheForm) {
    MessageSpy spy({WM_KILLFOCUS, WM_SETFOCUS, CM_EXIT, CM_ENTER, CM_FOCUSCHANGED});
    other->setFocus();
    std::vector<std::string> seen;
    for (auto& e : spy.entries())
        if (e.target == edit || e.target == other || e.target == form.get())
            seen.push_back(e.targetName + " " + messageName(e.message.msg));
    EXPECT_EQ(seen, (std::vector<std::string>{"edit WM_KILLFOCUS", "other WM_SETFOCUS", "edit CM_EXIT",
                                              "form CM_FOCUSCHANGED", "edit CM_FOCUSCHANGED",
                                              "other CM_FOCUSCHANGED", "other CM_ENTER"}));
    // Index 3 is the fourth message, the CM_FOCUSCHANGED to the form; its lParam carries the
    // control that has gained the focus.
    EXPECT_EQ(fromParam<WinControl>(spy.entries()[3].message.lParam), other);
}

TEST_F(KeyboardTest, FiltersShortCutsAndKeyPreviewComeBeforeTheControl) {
    std::vector<std::string> order;
    // The filter also sees messages other than WM_KEYDOWN, such as the key up, so it notes just
    // the key down to give one entry per key. It marks F2 as handled whatever the message is.
    auto filter = app->addMessageFilter([&](Message& m, bool& handled) {
        if (m.msg == WM_KEYDOWN) order.push_back("filter");
        if (m.wParam == VK_F2) handled = true;
    });
    form->onShortCut = [&](Message& m, bool& handled) {
        order.push_back("shortcut");
        handled = m.wParam == VK_F3;
    };
    form->setKeyPreview(true);
    // The key comes by reference, and setting it to 0 consumes it: F4 stops at the preview and
    // edit hears nothing.
    form->onKeyDown = [&](Control&, unsigned& key, ShiftState) {
        order.push_back("preview");
        if (key == VK_F4) key = 0;
    };
    edit->onKeyDown = [&](Control&, unsigned&, ShiftState) { order.push_back("edit"); };

    // F1 is claimed by nobody and shows the full path. F2, F3 and F4 are then each stopped one
    // stage later than the one before, and order is cleared in between so that each list covers a
    // single key.
    type(Qt::Key_F1, "");
    EXPECT_EQ(order, (std::vector<std::string>{"filter", "shortcut", "preview", "edit"}));
    order.clear();
    type(Qt::Key_F2, "");
    EXPECT_EQ(order, (std::vector<std::string>{"filter"}));
    order.clear();
    type(Qt::Key_F3, "");
    EXPECT_EQ(order, (std::vector<std::string>{"filter", "shortcut"}));
    order.clear();
    type(Qt::Key_F4, "");
    EXPECT_EQ(order, (std::vector<std::string>{"filter", "shortcut", "preview"}));

    // The filter holds a reference to the local order, so it must not stay registered after this
    // test. With it gone, F2 travels on to edit, which shows that nothing else was stopping it.
    app->removeMessageFilter(filter);
    order.clear();
    type(Qt::Key_F2, "");
    EXPECT_EQ(order, (std::vector<std::string>{"shortcut", "preview", "edit"}));
}

TEST_F(KeyboardTest, AltKeysAreSystemKeysAndAltF4ClosesTheForm) {
    MessageSpy spy({WM_SYSKEYDOWN, WM_SYSCOMMAND, WM_CLOSE});
    // The key itself goes to the focused control as WM_SYSKEYDOWN; the closing then happens at the
    // form, as WM_SYSCOMMAND followed by WM_CLOSE. The form is hidden, not freed, so it can still
    // be asked for visible().
    type(Qt::Key_F4, "", Qt::AltModifier);
    EXPECT_EQ(names(spy.messagesTo(*edit)), (std::vector<std::string>{"WM_SYSKEYDOWN"}));
    EXPECT_TRUE(spy.entries()[0].message.lParam & KF_ALTDOWN_BIT);
    EXPECT_EQ(names(spy.messagesTo(*form)), (std::vector<std::string>{"WM_SYSCOMMAND", "WM_CLOSE"}));
    EXPECT_FALSE(form->visible());
}

TEST_F(KeyboardTest, AltPressedAndReleasedAloneAsksForTheMenu) {
    MessageSpy spy({WM_SYSCOMMAND});
    type(Qt::Key_Alt, "", Qt::AltModifier);
    ASSERT_EQ(spy.messagesTo(*form).size(), 1u);
    // The low four bits of a WM_SYSCOMMAND wParam are reserved for the system, so they are masked
    // off before the command is compared.
    EXPECT_EQ(spy.entries()[0].message.wParam & 0xFFF0, SC_KEYMENU);
}

TEST_F(KeyboardTest, WheelMessagesPassTheFiltersAndGoToTheFocus) {
    bool swallow = true;
    auto filter = app->addMessageFilter([&](Message& m, bool& handled) {
        // Swallows the wheel by rewriting the message to WM_NULL and leaves handled alone, so a
        // filter's change to the message itself has to be respected.
        if (m.msg == WM_MOUSEWHEEL && swallow) m.msg = WM_NULL;
    });
    MessageSpy spy({WM_MOUSEWHEEL});
    // The point (5, 5) lies outside edit, which starts at (10, 10), so edit receiving the wheel
    // shows that the focus picks the target and not the pointer. The angle of 120 is one notch and
    // comes back in the high word of wParam.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(clientWidgetOf(*form), &wheel);
    EXPECT_TRUE(spy.entries().empty());
    swallow = false;
    QApplication::sendEvent(clientWidgetOf(*form), &wheel);
    ASSERT_EQ(spy.messagesTo(*edit).size(), 1u);
    EXPECT_EQ(hiWord(spy.entries()[0].message.wParam), 120);
    app->removeMessageFilter(filter);
}

TEST(VirtualKeyTest, QtKeysMapToThePlatformsCodes) {
    // Several Qt keys may share one code: Return and Enter both give VK_RETURN, and Less gives the
    // comma key's code because Qt names the shifted character. A key without a counterpart gives
    // 0.
    struct Case {
        int qt;
        unsigned vk;
    } cases[] = {{Qt::Key_A, 'A'},
                 {Qt::Key_7, '7'},
                 {Qt::Key_F10, VK_F10},
                 {Qt::Key_Return, VK_RETURN},
                 {Qt::Key_Enter, VK_RETURN},
                 {Qt::Key_Backtab, VK_TAB},
                 {Qt::Key_Alt, VK_MENU},
                 {Qt::Key_PageDown, VK_NEXT},
                 {Qt::Key_Comma, VK_OEM_COMMA},
                 {Qt::Key_Less, VK_OEM_COMMA},
                 {Qt::Key_Minus, VK_OEM_MINUS},
                 {Qt::Key_yen, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(virtualKeyOf(c.qt), c.vk) << std::hex << c.qt;
}
