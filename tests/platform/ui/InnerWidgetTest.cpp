// A Qt widget inside a windowed control: its input passes the window
// procedure first and reaches the widget only through the default handling.

#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"
#include "tests/support/message_spy/MessageSpy.h"

#include <QApplication>
#include <QLineEdit>

using namespace platform::ui;
using namespace platform::ui::testing;

namespace {

// An edit control over a QLineEdit, as the controls of the layer are built.
class LineEdit : public WinControl {
public:
    explicit LineEdit(Component* owner) : WinControl(owner), edit_(new QLineEdit) {
        setInnerWidget(*this, edit_);
        setTabStop(true);
    }
    QLineEdit& edit() { return *edit_; }

protected:
    void wndProc(Message& m) override {
        // Answered here without the base class. Asking for characters keeps typed ones from being
        // offered to the form as CM_DIALOGCHAR first.
        if (m.msg == WM_GETDLGCODE) {
            m.result = DLGC_WANTCHARS | DLGC_WANTARROWS;
            return;
        }
        WinControl::wndProc(m);
    }

private:
    QLineEdit* edit_;
};

} // namespace

class InnerWidgetTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = std::make_unique<Form>(nullptr);
        form->setBounds(0, 0, 200, 100);
        edit = new LineEdit(form.get());
        edit->setParent(form.get());
        edit->setBounds(10, 10, 150, 24);
        // Set before show(), so that the activation gives the focus to this control.
        form->setActiveControl(edit);
        form->show();
        ASSERT_TRUE(waitUntilActive(*form));
        // The Qt focus must be on the inner line edit and not on the control's outer widget,
        // because that is where key events arrive.
        ASSERT_EQ(QApplication::focusWidget(), &edit->edit());
    }
    void type(int key, const QString& text) { sendKey(&edit->edit(), key, text); }

    std::unique_ptr<Form> form;
    LineEdit* edit = nullptr;
};

TEST_F(InnerWidgetTest, TypedCharactersReachTheWidgetAfterTheWindowProcedure) {
    MessageSpy spy({WM_KEYDOWN, WM_CHAR, CM_DIALOGCHAR});
    type(Qt::Key_A, "a");
    type(Qt::Key_B, "b");
    EXPECT_EQ(edit->edit().text(), "ab");
    EXPECT_EQ(names(spy.messagesTo(*edit)),
              (std::vector<std::string>{"WM_KEYDOWN", "WM_CHAR", "WM_KEYDOWN", "WM_CHAR"}))
        << "an edit wants its characters: no dialog char for the form";
    EXPECT_EQ(widgetOf(*edit)->geometry(), QRect(10, 10, 150, 24));
    // The inner widget fills the control, and its position is relative to the control's own
    // widget, hence 0, 0.
    EXPECT_EQ(edit->edit().geometry(), QRect(0, 0, 150, 24));
}

TEST_F(InnerWidgetTest, AKeyPressHandlerThatTakesTheCharacterKeepsItFromTheWidget) {
    edit->onKeyPress = [](Control&, char& key) {
        // The character is passed by reference, and setting it to 0 uses it up. The "y" typed
        // afterwards shows that other characters still pass.
        if (key == 'x') key = 0;
    };
    type(Qt::Key_X, "x");
    type(Qt::Key_Y, "y");
    EXPECT_EQ(edit->edit().text(), "y");
}

TEST_F(InnerWidgetTest, AHookCanSwallowTheMouseBeforeTheWidget) {
    edit->edit().setText("hello");
    // The cursor starts behind the last letter, so a click near the left edge that reaches the
    // widget is bound to move it, from 5 to 0.
    edit->edit().setCursorPosition(5);
    bool swallow = true;
    edit->hookWindowProc([&](Message& m, const WindowProc& next) {
        // Returning without next withholds the press from the line edit. The flag is captured by
        // reference, so the same hook lets the second click through.
        if (m.msg == WM_LBUTTONDOWN && swallow) return;
        next(m);
    });
    click(&edit->edit(), {2, 12});
    EXPECT_EQ(edit->edit().cursorPosition(), 5);
    swallow = false;
    click(&edit->edit(), {2, 12});
    EXPECT_EQ(edit->edit().cursorPosition(), 0);
}
