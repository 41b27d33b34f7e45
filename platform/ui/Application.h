#pragma once

// The application: the forms in creation order, the active form, the mouse
// capture and the control under the mouse, message filters, broadcasts,
// posted work, and the clock and desktop everything else asks.

#include "Caret.h"
#include "Clock.h"
#include "Component.h"
#include "Control.h"
#include "HintController.h"
#include "Messages.h"
#include "Screen.h"
#include "WindowMessages.h"
#include "platform/gfx/Bitmap.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

class Control;
class Desktop;
class Form;
class QtEventLoop;
class WinControl;

using MessageFilter = std::function<void(Message& message, bool& handled)>;
using MessageObserver = std::function<void(const Control& target, const Message& message)>;
// True when the hook handled the message of the application window.
using ApplicationHook = std::function<bool(Message& message)>;
using ExceptionReporter = std::function<void(const std::string& text)>;
using ShowHintEvent = std::function<void(std::string& hint, bool& canShow, Control& control)>;
enum class StockIcon { Application, Error, Warning, Information, Question };

class Application : public Component {
public:
    // Creates the Qt application unless one exists.
    Application(int& argc, char** argv);
    ~Application() override;

    // The one application; fails loudly when there is none.
    static Application& instance();
    static Application* current() { return current_; }

    const std::string& title() const { return title_; }
    void setTitle(std::string title);

    Form* mainForm() const { return mainForm_; }
    void setMainForm(Form* form) { mainForm_ = form; }
    // Creates a form owned by the application; the first one becomes the main form.
    template <class F> F* createForm() {
        F* form = new F(this);
        if (!mainForm_) mainForm_ = form;
        return form;
    }

    Screen& screen() { return screen_; }
    const std::vector<Form*>& forms() const { return forms_; }
    Form* activeForm() const { return activeForm_; }
    Control* activeControl() const;

    // Sends the message to every form, in creation order, before returning;
    // `first`, when given, gets it before the others. A form freed on the
    // way gets nothing more.
    void broadcast(unsigned msg, WPARAM wParam = 0, LPARAM lParam = 0, Form* first = nullptr);

    // Filters see key and wheel messages before they are dispatched; the
    // newest filter first. A filter that sets handled (or the message number
    // to 0) stops the message.
    using FilterId = int;
    FilterId addMessageFilter(MessageFilter filter);
    void removeMessageFilter(FilterId id);
    bool filterMessage(Message& message);
    // Observers see every message as it enters a window procedure, before
    // any hook; in the order they were added.
    using ObserverId = int;
    ObserverId addMessageObserver(MessageObserver observer);
    void removeMessageObserver(ObserverId id);

    int hintPause() const { return hintPause_; }
    void setHintPause(int ms) { hintPause_ = ms; }
    int hintHidePause() const { return hintHidePause_; }
    void setHintHidePause(int ms) { hintHidePause_ = ms; }
    bool showHint() const { return showHint_; }
    void setShowHint(bool v) { showHint_ = v; }
    // How soon the next control's hint follows while one is shown.
    int hintShortPause() const { return hintShortPause_; }
    void setHintShortPause(int ms) { hintShortPause_ = ms; }
    // Asked before a hint shows: may change its text or keep it hidden.
    ShowHintEvent onShowHint;
    HintController& hints() { return hints_; }

    // Runs the work on the window thread later; callable from any thread.
    void post(std::function<void()> work);
    // Handles what is pending, posted work included, and returns.
    void processMessages();
    // Waits for messages, then handles them and returns.
    void waitForMessages();
    // Shows the main form and handles messages until terminate(), which may
    // also come before.
    void run();
    void terminate();
    bool terminated() const { return terminated_; }
    void minimize();
    void restore();
    // Brings the application in front of other programs: its active form,
    // else its main form, shown as it was before any minimize.
    void bringToFront();

    Clock& clock() { return *clock_; }
    Desktop& desktop() { return *desktop_; }
    // Tests put fakes in; the application keeps them.
    void setClock(std::unique_ptr<Clock> clock);
    void setDesktop(std::unique_ptr<Desktop> desktop);

    // The control that holds the mouse, and the window that receives its input.
    Control* captureControl() const { return captureControl_; }
    // `byPress`: taken because a button went down on the control, so its
    // release gives the mouse back.
    void setCaptureControl(Control* control, bool byPress = false);
    // A press with no button held while a press's capture is still there:
    // the release went to a pop-up of the window system (a native drop-down
    // list takes the mouse from the press that opened it), so the capture is
    // stale and is given up before the press is routed.
    void dropStaleCapture(unsigned heldButtons);
    WinControl* captureWindow() const;
    // Sends CM_MOUSELEAVE and CM_MOUSEENTER when the control under the mouse
    // changes, and lets its hint follow the cursor.
    void trackMouseControl(Control* underMouse, Point cursor = {});
    Control* mouseControl() const { return mouseControl_; }
    // Whether a press at the point is the second of a double click.
    bool isDoubleClick(const WinControl* window, unsigned buttonMsg, Point screenPoint);

    // Messages registered by name for this run.
    WindowMessageRegistry& windowMessages() { return windowMessages_; }

    // Called by the layer.
    void formCreated(Form* form);
    void formDestroyed(Form* form);
    void setActiveForm(Form* form, unsigned how);
    void controlDestroyed(Control* control);
    // Shift and Ctrl as they were at the last input event.
    ShiftState keyboardState() const { return keyboardState_; }
    void setKeyboardState(ShiftState state) { keyboardState_ = state; }
    // The key last pressed and not yet released, 0 when none: Alt or F10
    // pressed and released alone enters the menu.
    unsigned lastKeyDown() const { return lastKeyDown_; }
    void setLastKeyDown(unsigned vk) { lastKeyDown_ = vk; }

    // The application window, which has no window of its own here: its
    // hooks hear WM_ACTIVATEAPP, WM_SIZE when the application is minimized or
    // restored, WM_WINDOWPOSCHANGED when it shows, and "TaskbarCreated" when
    // the tray comes back. The newest hook first; one that answers true
    // keeps the message from the others.
    using HookId = int;
    HookId hookMainWindow(ApplicationHook hook);
    void unhookMainWindow(HookId id);
    LRESULT sendApplicationMessage(unsigned msg, WPARAM wParam = 0, LPARAM lParam = 0);
    // The tray host reports that the tray is back: "TaskbarCreated" goes to
    // the application's hooks and to every form.
    void trayCreated();
    // The pop-up that holds the mouse and keyboard, or null.
    WinControl* inputGrab() const { return inputGrab_; }
    // Lets go of the grab, tells the pop-up CM_CANCELMODE (LParam: the
    // control clicked outside it, or null) and hides it.
    void cancelInputGrab(Control* sender = nullptr);
    // The window at a screen point, the innermost windowed control; null
    // when none of the application's windows is there.
    WinControl* windowFromPoint(Point screen) const;

    // The caret of self-drawn controls.
    Caret& caret() { return caret_; }

    // Whether one of the application's forms is active.
    bool isActive() const { return active_; }

    // Call from inside a catch block: an exception that escaped a message
    // handler is shown in an error box and the program goes on.
    void handleException();
    // Runs message handling, handing what it throws to handleException().
    template <class F> void guarded(F&& work) {
        try {
            work();
        } catch (...) {
            handleException();
        }
    }
    // Tests script the error box; the default shows a message box.
    void setExceptionReporter(ExceptionReporter reporter) { exceptionReporter_ = std::move(reporter); }

    // The icon of the application's windows and task-bar button.
    const gfx::Bitmap& icon() const { return icon_; }
    void setIcon(const gfx::Bitmap& icon);
    // A stock icon of the desktop's theme at the given size.
    gfx::Bitmap stockIcon(StockIcon which, int size) const;
    // The side of a small icon (title bars, the tray).
    static constexpr int smallIconSize() { return 16; }

private:
    friend class Control;
    friend class WinControl;
    void activationChanged(bool active);
    void observeMessage(const Control& target, const Message& message);
    static Application* current_;
    std::unique_ptr<QtEventLoop> loop_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Desktop> desktop_;
    Screen screen_;
    HintController hints_;
    Caret caret_;
    std::string title_;
    Form* mainForm_ = nullptr;
    Form* activeForm_ = nullptr;
    std::vector<Form*> forms_;
    std::vector<std::pair<FilterId, MessageFilter>> filters_;
    FilterId nextFilterId_ = 1;
    std::vector<std::pair<ObserverId, MessageObserver>> observers_;
    ObserverId nextObserverId_ = 1;
    Control* captureControl_ = nullptr;
    bool captureByPress_ = false;
    Control* mouseControl_ = nullptr;
    struct LastPress {
        const WinControl* window = nullptr;
        unsigned msg = 0;
        Point point;
        std::int64_t time = 0;
    } lastPress_;
    WindowMessageRegistry windowMessages_;
    ShiftState keyboardState_ = 0;
    unsigned lastKeyDown_ = 0;
    int hintPause_ = 500;
    int hintHidePause_ = 2500;
    int hintShortPause_ = 50;
    std::vector<std::pair<HookId, ApplicationHook>> appHooks_;
    HookId nextHookId_ = 1;
    ExceptionReporter exceptionReporter_;
    gfx::Bitmap icon_;
    bool active_ = false;
    WinControl* inputGrab_ = nullptr;
    bool showHint_ = true;
    bool terminated_ = false;
};

} // namespace platform::ui
