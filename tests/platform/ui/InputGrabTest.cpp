// Pop-ups that take the mouse and keyboard while open, also over an
// inactive application, and that never leave a grab behind.

#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"
#include "tests/support/message_spy/MessageSpy.h"

#include <QApplication>
#include <QWidget>
#include <functional>

using namespace platform::ui;
using namespace platform::ui::testing;

namespace {

bool grabLeft() {
    // Looks at both levels, the application's own record of a grab and the mouse and keyboard
    // grabbers of Qt, as either could be left over without the other.
    return Application::instance().inputGrab() || QWidget::mouseGrabber() || QWidget::keyboardGrabber();
}

} // namespace

class InputGrabTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = std::make_unique<Form>(nullptr);
        form->setName("form");
        form->setBounds(100, 100, 300, 200);
        form->show();
        // A window manager activates the form a little later; that must be over
        // before the application is made inactive below.
        ASSERT_TRUE(waitUntilActive(*form));
        popup = new WinControl(form.get());
        popup->setName("popup");
        popup->setPopup(true);
        // Well away from the form, which spans 100 to 399 across and 100 to 299 down, so a press
        // on the form is always outside the pop-up.
        popup->setBounds(500, 500, 80, 120);
        popup->hide();
        app->processMessages();
        // Opened from the tray: the application is not active.
        app->setActiveForm(nullptr, WA_INACTIVE);
        app->processMessages();
    }
    // Separate from SetUp(), which leaves the pop-up hidden and without a grab, so each test
    // chooses when the grab begins.
    void open() {
        popup->show();
        popup->grabInput();
    }
    std::unique_ptr<Form> form;
    WinControl* popup = nullptr;
};

TEST_F(InputGrabTest, APopupOverAnInactiveApplicationTakesKeysAndClosesOnAClickOutside) {
    ASSERT_FALSE(app->isActive());
    open();
    std::vector<unsigned> keys;
    popup->onKeyDown = [&](Control&, unsigned& key, ShiftState) { keys.push_back(key); };
    MessageSpy spy({WM_KEYDOWN, CM_CANCELMODE, WM_LBUTTONDOWN});

    sendKey(widgetOf(*popup), Qt::Key_Down, QString());
    // Sent to the form's widget, yet expected at the pop-up: the grab redirects keys whichever
    // window they were aimed at.
    sendKey(widgetOf(*form), Qt::Key_Return, "\r");
    EXPECT_EQ(keys, (std::vector<unsigned>{VK_DOWN, VK_RETURN}));

    sendMouse(clientWidgetOf(*form), QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(spy.messagesTo(*form), std::vector<unsigned>{}) << "the closing click is used up";
    ASSERT_EQ(spy.messagesTo(*popup), (std::vector<unsigned>{WM_KEYDOWN, WM_KEYDOWN, CM_CANCELMODE}));
    // CM_CANCELMODE carries the control that was pressed, so the pop-up can tell where the click
    // went. The assertion above ensures that there is a last entry to read.
    EXPECT_EQ(fromParam<Control>(spy.entries().back().message.lParam), form.get());
    EXPECT_FALSE(popup->visible());
    EXPECT_FALSE(grabLeft());
}

TEST_F(InputGrabTest, APressInsideThePopupStaysWithIt) {
    open();
    MessageSpy spy({CM_CANCELMODE, WM_LBUTTONDOWN});
    sendMouse(clientWidgetOf(*popup), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(spy.messagesTo(*popup), (std::vector<unsigned>{WM_LBUTTONDOWN}));
    EXPECT_TRUE(popup->hasInputGrab());
    // The press left the grab in place, so it is given back before the fixture is torn down.
    popup->releaseInput();
}

// One way in which a pop-up can lose its grab. The pointer is passed by reference so that a case
// which deletes the pop-up can also clear the fixture's member.
struct ClosingCase {
    const char* name;
    std::function<void(InputGrabTest&, WinControl*&)> close;
};

// Found by GoogleTest through the argument's type; without it a failing case would be printed as
// raw bytes.
void PrintTo(const ClosingCase& c, std::ostream* out) {
    *out << c.name;
}

class InputGrabClosingTest : public InputGrabTest, public ::testing::WithParamInterface<ClosingCase> {
protected:
    void closeIt() { GetParam().close(*this, popup); }
    friend struct ClosingCase;
};

TEST_P(InputGrabClosingTest, NoGrabIsLeftBehind) {
    open();
    // Confirms that there is a grab to lose, as otherwise the last check would pass without
    // anything having been released.
    ASSERT_TRUE(grabLeft());
    closeIt();
    EXPECT_FALSE(grabLeft());
}

INSTANTIATE_TEST_SUITE_P(Ways, InputGrabClosingTest,
                         ::testing::Values(ClosingCase{"Hidden",
                                                       [](InputGrabTest&, WinControl*& p) { p->hide(); }},
                                           ClosingCase{"Freed",
                                                       [](InputGrabTest&, WinControl*& p) {
                                                           delete p;
                                                           p = nullptr;
                                                       }},
                                           ClosingCase{"ScreenGoing",
                                                       [](InputGrabTest&, WinControl*&) {
                                                           Application::instance().cancelInputGrab();
                                                       }},
                                           ClosingCase{"AnotherPopupTakingIt",
                                                       [](InputGrabTest&, WinControl*& p) {
                                                           // A local that is destroyed at the end of this case
                                                           // while it holds the grab. The case thus covers two
                                                           // steps: the first pop-up loses the grab to another,
                                                           // and the other gives it up when destroyed.
                                                           WinControl other(p->owner());
                                                           other.setPopup(true);
                                                           other.grabInput();
                                                           EXPECT_FALSE(p->hasInputGrab());
                                                       }}),
                         [](const auto& info) { return info.param.name; });

TEST_F(InputGrabTest, WindowFromPointFindsTheInnermostWindow) {
    WinControl child(form.get());
    child.setParent(form.get());
    child.setBounds(10, 10, 50, 50);
    ASSERT_TRUE(waitUntilExposed(*form));
    // On an X server the windows of other programs may lie over the form a while.
    EXPECT_TRUE(waitUntil([&] { return app->windowFromPoint(child.clientToScreen({5, 5})) == &child; }));
    // The child covers only 10 to 59 in both directions, so this point belongs to the form itself.
    EXPECT_EQ(app->windowFromPoint(form->clientToScreen({200, 150})), form.get());
    EXPECT_EQ(app->windowFromPoint({5000, 5000}), nullptr);
}
