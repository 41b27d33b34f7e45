/*
 * Runs UI tests on one Qt application that lasts for the whole process, with a new fake clock and
 * fake desktop put into it by SetUp. The wait helpers handle messages until a condition holds or a
 * deadline passes, and the window state helpers build on them. Input helpers either deliver mouse
 * and key events at once or queue them for the message loop. Message numbers can be turned into
 * names so that recorded sequences read well in test results.
 */
#include "UiTest.h"

#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"
#include "platform/web/BrowserEngine.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <map>

namespace platform::ui::testing {

namespace {
// The offscreen platform cannot raise windows and says so every time; Qt
// warns of each activation asked for a window that takes no focus.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Matching is by part of the text, so any message containing one of these phrases is dropped;
    // the rest go to stderr in Qt's own format.
    if (text.contains("does not support raise") || text.contains("WindowDoesNotAcceptFocus")) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

// As the programs make it: ready for browser views, whose engine loads later.
Application* makeApplication() {
    // Qt needs argc and argv to stay valid as long as the application object, hence the static
    // storage.
    static int argc = 1;
    static char name[] = "platform_ui_test";
    static char* argv[] = {name, nullptr};
    // The browser engine has to be prepared before the Qt application is made, so this is skipped
    // when one already exists.
    if (!QCoreApplication::instance()) web::prepareBrowserEngine();
    return new Application(argc, argv); // lives until the process ends
}

} // namespace

Application& testApplication() {
    // Installed before the application is created, so that messages from its start-up pass the
    // filter too. Later calls install it again, which also undoes a handler set by a test.
    qInstallMessageHandler(quietMessages);
    // Made on the first call and shared by later ones, since Qt allows one application object per
    // process.
    static Application* app = makeApplication();
    return *app;
}

void UiTest::SetUp() {
    app = &testApplication();
    auto fakeClock = std::make_unique<FakeClock>();
    // The plain pointer is taken before the move hands ownership to the application. It lets the
    // test drive the clock, and it must not be used after another clock replaces this one.
    clock = fakeClock.get();
    app->setClock(std::move(fakeClock));
    auto fakeDesktop = std::make_unique<FakeDesktop>();
    // Same order as for the clock: keep the pointer first, then give the object away.
    desktop = fakeDesktop.get();
    app->setDesktop(std::move(fakeDesktop));
}

void UiTest::TearDown() {
    // Handles what the test left in the queue, so that posted input does not run in the middle of
    // the next test. A derived fixture that deletes its form does so before calling this.
    app->processMessages();
}

bool waitUntil(const std::function<bool()>& condition, int deadlineMs) {
    QDeadlineTimer deadline(deadlineMs);
    // Wakes the wait for conditions that no event of ours announces.
    QTimer poll;
    poll.start(2);
    // Queued messages are handled before the first check, so a condition they fulfil is seen
    // without waiting.
    testApplication().processMessages();
    while (!condition()) {
        // The condition is tested before the deadline. With a deadline of 0 the messages are still
        // handled once and the condition checked once, and true is returned if it already holds.
        // The 2 ms timer matters here too: without it an idle queue could keep the wait below from
        // returning, and the deadline would go unnoticed.
        if (deadline.hasExpired()) return false;
        testApplication().waitForMessages();
    }
    return true;
}

bool waitUntilExposed(const WinControl& control) {
    // The control may be nested at any depth; window() gives the top-level widget that holds it.
    // That widget must stay alive during the wait, as the condition keeps a plain pointer to it.
    QWidget* window = widgetOf(control)->window();
    // windowHandle() is null until the native window has been created, so it is tested on every
    // round before it is used.
    return waitUntil([window] { return window->windowHandle() && window->windowHandle()->isExposed(); });
}

bool waitUntilActive(const Form& form) {
    QWidget* window = widgetOf(form)->window();
    // A window that is not yet on screen cannot become active, so exposure is awaited first. The
    // two waits have separate deadlines, so the total can be the sum of both.
    return waitUntilExposed(form) && waitUntil([window] { return window->isActiveWindow(); });
}

bool windowManagerSets(Form& form, Qt::WindowStates state, const std::function<bool()>& done) {
    // Null before the native window exists, so callers must have waited for the window to appear,
    // as minimizeAndRestore does.
    QWindow* window = widgetOf(form)->windowHandle();
    // A window manager busy with other windows may drop a request made
    // while it still sets the window up. Qt takes the state as reached when
    // asked, so before asking again it is told the state the form is in.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Example: a minimize request is dropped, so the QWindow says minimized while the form is
        // still normal. The QWindow is set back to no state, and the request below is then a real
        // change again. If the QWindow already reports some other state, no reset is needed.
        if (attempt > 0 && window->windowStates() == state) {
            const WindowState now = form.windowState();
            window->setWindowStates(now == WindowState::Minimized   ? Qt::WindowMinimized
                                    : now == WindowState::Maximized ? Qt::WindowMaximized
                                                                    : Qt::WindowNoState);
        }
        window->setWindowStates(state);
        // Each of the three attempts waits half the deadline, so a failure takes about one and a
        // half times kWindowSystemDeadlineMs.
        if (waitUntil(done, kWindowSystemDeadlineMs / 2)) return true;
    }
    return false;
}

bool minimizeAndRestore(Form& form) {
    if (!waitUntilExposed(form)) return false;
    // Success is judged by the state the form itself reports, not by the QWindow, which takes on a
    // requested state before the window manager has acted. The restore is not asked for when the
    // minimize was not seen.
    return windowManagerSets(form, Qt::WindowMinimized,
                             [&] { return form.windowState() == WindowState::Minimized; }) &&
           windowManagerSets(form, Qt::WindowNoState,
                             [&] { return form.windowState() == WindowState::Normal; });
}

void sendMouse(QWidget* widget, int type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons) {
    // `button` is the one that caused the event, `buttons` are those held once it has happened.
    QMouseEvent event(static_cast<QEvent::Type>(type), QPointF(local), QPointF(widget->mapToGlobal(local)),
                      button, buttons, Qt::NoModifier);
    // sendEvent delivers before it returns and does not take ownership, so the event can live on
    // the stack.
    QApplication::sendEvent(widget, &event);
}

void click(QWidget* widget, QPoint local) {
    sendMouse(widget, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
    // The button is already up when a release is reported, so no button is listed as held; the
    // press above lists the left one.
    sendMouse(widget, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
}

void postMouse(QWidget* widget, int type, QPoint global, Qt::MouseButtons buttons) {
    // Made when delivered, as the window system does: Qt keeps one shared
    // state per pointer, so events made ahead would all end at the last position.
    QPointer<QWidget> target(widget);
    testApplication().post([target, type, global, buttons] {
        // The widget may have been destroyed between posting and delivery; the QPointer is then
        // null and the event is dropped.
        if (!target) return;
        // A move has no button of its own. Any other type is sent as an event of the left button.
        Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        // The local position is worked out at delivery, so it follows a widget that has moved
        // meanwhile. For global (110, 60), a widget at (100, 50) gets (10, 10); if an earlier
        // event moved it to (105, 50), it gets (5, 10).
        QMouseEvent event(static_cast<QEvent::Type>(type), QPointF(target->mapFromGlobal(global)),
                          QPointF(global), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    });
}

void sendKey(QWidget* widget, int qtKey, const QString& text, Qt::KeyboardModifiers modifiers) {
    // typeKey passes null when there is neither a focused widget nor an active window. The test is
    // marked as failed, but it goes on running after the return.
    if (!widget) {
        ADD_FAILURE() << "no widget to send the key " << qtKey
                      << " to: nothing has the focus and no window is active";
        return;
    }
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    // The release goes to the same widget even if the press moved the focus elsewhere, so the
    // widget must survive the handling of the press.
    QApplication::sendEvent(widget, &release);
}

void typeKey(int qtKey, const QString& text, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    // Without a focused widget the key goes to the active window; if that is missing as well,
    // sendKey reports the failure.
    sendKey(focus ? focus : QApplication::activeWindow(), qtKey, text, modifiers);
}

void postKey(QWidget* widget, int qtKey) {
    // The event must come from the heap, because the queue takes ownership and deletes it after
    // delivery. The call returns before the key is handled, which lets a test queue a key for a
    // loop it is about to enter. Just the press is posted, with no text and no release.
    QApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, qtKey, Qt::NoModifier));
}

std::string messageName(unsigned msg) {
    // Built once, on the first call. The numbers act as keys, so if two constants had the same
    // value, the name listed first would be kept.
    static const std::map<unsigned, std::string> known = {{WM_MOVE, "WM_MOVE"},
                                                          {WM_SIZE, "WM_SIZE"},
                                                          {WM_ACTIVATE, "WM_ACTIVATE"},
                                                          {WM_SETFOCUS, "WM_SETFOCUS"},
                                                          {WM_KILLFOCUS, "WM_KILLFOCUS"},
                                                          {WM_SETTEXT, "WM_SETTEXT"},
                                                          {WM_PAINT, "WM_PAINT"},
                                                          {WM_CLOSE, "WM_CLOSE"},
                                                          {WM_ERASEBKGND, "WM_ERASEBKGND"},
                                                          {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
                                                          {WM_SETCURSOR, "WM_SETCURSOR"},
                                                          {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"},
                                                          {WM_GETMINMAXINFO, "WM_GETMINMAXINFO"},
                                                          {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
                                                          {WM_NCHITTEST, "WM_NCHITTEST"},
                                                          {WM_NCPAINT, "WM_NCPAINT"},
                                                          {WM_NCACTIVATE, "WM_NCACTIVATE"},
                                                          {WM_GETDLGCODE, "WM_GETDLGCODE"},
                                                          {WM_NCMOUSEMOVE, "WM_NCMOUSEMOVE"},
                                                          {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"},
                                                          {WM_NCLBUTTONUP, "WM_NCLBUTTONUP"},
                                                          {WM_KEYDOWN, "WM_KEYDOWN"},
                                                          {WM_KEYUP, "WM_KEYUP"},
                                                          {WM_CHAR, "WM_CHAR"},
                                                          {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
                                                          {WM_SYSKEYUP, "WM_SYSKEYUP"},
                                                          {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
                                                          {WM_TIMER, "WM_TIMER"},
                                                          {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
                                                          {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
                                                          {WM_LBUTTONUP, "WM_LBUTTONUP"},
                                                          {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
                                                          {WM_MOUSEWHEEL, "WM_MOUSEWHEEL"},
                                                          {WM_SIZING, "WM_SIZING"},
                                                          {WM_MOVING, "WM_MOVING"},
                                                          {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"},
                                                          {WM_ENTERSIZEMOVE, "WM_ENTERSIZEMOVE"},
                                                          {WM_EXITSIZEMOVE, "WM_EXITSIZEMOVE"},
                                                          {CM_DIALOGKEY, "CM_DIALOGKEY"},
                                                          {CM_DIALOGCHAR, "CM_DIALOGCHAR"},
                                                          {CM_FOCUSCHANGED, "CM_FOCUSCHANGED"},
                                                          {CM_MOUSEENTER, "CM_MOUSEENTER"},
                                                          {CM_MOUSELEAVE, "CM_MOUSELEAVE"},
                                                          {CM_VISIBLECHANGED, "CM_VISIBLECHANGED"},
                                                          {CM_TEXTCHANGED, "CM_TEXTCHANGED"},
                                                          {CM_ENTER, "CM_ENTER"},
                                                          {CM_EXIT, "CM_EXIT"},
                                                          {CM_WANTSPECIALKEY, "CM_WANTSPECIALKEY"},
                                                          {WM_RBUTTONUP, "WM_RBUTTONUP"},
                                                          {WM_PARENTNOTIFY, "WM_PARENTNOTIFY"},
                                                          {WM_CONTEXTMENU, "WM_CONTEXTMENU"},
                                                          {WM_CANCELMODE, "WM_CANCELMODE"},
                                                          {WM_ACTIVATEAPP, "WM_ACTIVATEAPP"},
                                                          {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
                                                          {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
                                                          {WM_SYNCPAINT, "WM_SYNCPAINT"},
                                                          {WM_CUT, "WM_CUT"},
                                                          {WM_COPY, "WM_COPY"},
                                                          {WM_PASTE, "WM_PASTE"},
                                                          {WM_CLEAR, "WM_CLEAR"},
                                                          {WM_UNDO, "WM_UNDO"},
                                                          {CM_CANCELMODE, "CM_CANCELMODE"}};
    auto it = known.find(msg);
    if (it != known.end()) return it->second;
    char buffer[16];
    // Unknown numbers are padded to at least four hex digits: 0x401 becomes 0x0401, while 0x12345
    // keeps its five. A 32-bit value needs at most ten characters and the end mark, which fits the
    // buffer.
    std::snprintf(buffer, sizeof buffer, "0x%04X", msg);
    return buffer;
}

std::vector<std::string> names(const std::vector<unsigned>& messages) {
    std::vector<std::string> result;
    // Order and repeats are kept, so the result can be compared with an expected sequence of
    // messages.
    for (unsigned m : messages)
        result.push_back(messageName(m));
    return result;
}

} // namespace platform::ui::testing
