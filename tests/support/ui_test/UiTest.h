#pragma once

// The one application of a test binary, with a fake clock and desktop per
// test, and helpers that deliver Qt input the way the window system would.

#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"
#include "tests/support/fake_ui/FakeClock.h"
#include "tests/support/fake_ui/FakeDesktop.h"

#include <QEvent>
#include <QPoint>
#include <Qt>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class QWidget;

namespace platform::ui::testing {

Application& testApplication();

class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Application* app = nullptr;
    FakeClock* clock = nullptr;
    FakeDesktop* desktop = nullptr;
};

// A real window system maps, activates and focuses a window a little after
// it was asked to. Handles events until the condition holds or the deadline
// passes; answers whether it holds. Never needed offscreen, harmless there.
constexpr int kWindowSystemDeadlineMs = 5000;
bool waitUntil(const std::function<bool()>& condition, int deadlineMs = kWindowSystemDeadlineMs);
// Waits until the window system shows the form's window on the screen.
bool waitUntilExposed(const WinControl& control);
// Waits until the window system shows the form and makes it its active window.
bool waitUntilActive(const Form& form);
// The window manager changes the form's window state, as a task-bar click
// or its keys do, a little later; a busy one may drop the request, which is
// then made again. Answers whether `done` came to hold.
bool windowManagerSets(Form& form, Qt::WindowStates state, const std::function<bool()>& done);
// As the task bar does it: the window system minimizes the form's window,
// then restores it. Waits for each; answers whether both got done.
bool minimizeAndRestore(Form& form);

// Sends a mouse event to a widget at a point in its own coordinates.
void sendMouse(QWidget* widget, int type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons);
// Press and release of the left button.
void click(QWidget* widget, QPoint local);
// Posts a mouse event with a screen position, for modal loops to meet.
void postMouse(QWidget* widget, int type, QPoint global, Qt::MouseButtons buttons);
// Sends press and release; a null widget (nothing has the focus) fails the test.
void sendKey(QWidget* widget, int qtKey, const QString& text,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void postKey(QWidget* widget, int qtKey);
// Sends the key where the window system would: to the widget that has the
// focus, else to the active window.
void typeKey(int qtKey, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Message names for readable failures.
std::string messageName(unsigned msg);
std::vector<std::string> names(const std::vector<unsigned>& messages);

} // namespace platform::ui::testing
