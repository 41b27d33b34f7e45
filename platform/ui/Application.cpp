#include "Application.h"

#include "Form.h"
#include "QtClock_p.h"
#include "QtDesktop_p.h"
#include "QtEventLoop_p.h"
#include "WinControl_p.h"
#include "WindowNotifications_p.h"
#include "WindowPlatform.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace platform::ui {

Application* Application::current_ = nullptr;

Application::Application(int& argc, char** argv)
    : Component(nullptr), screen_(*this), hints_(*this), caret_(*this) {
    if (current_) throw std::logic_error("only one Application may exist");
    loop_ = std::make_unique<QtEventLoop>(argc, argv);
    endWindowSystemStart();
    clock_ = std::make_unique<QtClock>();
    desktop_ = std::make_unique<QtDesktop>();
    current_ = this;
}

Application::~Application() {
    destroying();
    destroyComponents();
    current_ = nullptr;
}

Application& Application::instance() {
    if (!current_) throw std::logic_error("no Application: create one before any window");
    return *current_;
}

void Application::setTitle(std::string title) {
    // Not Qt's display name: Qt would append it to every window's title.
    title_ = std::move(title);
}

Control* Application::activeControl() const {
    return activeForm_ ? static_cast<Control*>(activeForm_->activeControl()) : nullptr;
}

void Application::broadcast(unsigned msg, WPARAM wParam, LPARAM lParam, Form* first) {
    std::vector<std::weak_ptr<Component*>> targets;
    if (first) targets.push_back(first->lifeToken());
    for (Form* form : forms_)
        if (form != first) targets.push_back(form->lifeToken());
    for (auto& token : targets)
        if (auto alive = token.lock()) static_cast<Form*>(*alive)->perform(msg, wParam, lParam);
}

Application::FilterId Application::addMessageFilter(MessageFilter filter) {
    filters_.emplace_back(nextFilterId_, std::move(filter));
    return nextFilterId_++;
}

void Application::removeMessageFilter(FilterId id) {
    filters_.erase(
        std::remove_if(filters_.begin(), filters_.end(), [id](const auto& f) { return f.first == id; }),
        filters_.end());
}

bool Application::filterMessage(Message& message) {
    auto filters = filters_; // a filter may add or remove filters
    for (auto it = filters.rbegin(); it != filters.rend(); ++it) {
        bool handled = false;
        it->second(message, handled);
        if (handled || message.msg == WM_NULL) return true;
    }
    return false;
}

Application::ObserverId Application::addMessageObserver(MessageObserver observer) {
    observers_.emplace_back(nextObserverId_, std::move(observer));
    return nextObserverId_++;
}

void Application::removeMessageObserver(ObserverId id) {
    std::erase_if(observers_, [id](const auto& o) { return o.first == id; });
}

void Application::observeMessage(const Control& target, const Message& message) {
    const auto observers = observers_; // an observer may add or remove observers
    for (const auto& [id, observer] : observers)
        observer(target, message);
}

void Application::post(std::function<void()> work) {
    loop_->post(std::move(work));
}

void Application::processMessages() {
    loop_->processEvents();
}

void Application::waitForMessages() {
    loop_->waitForEvents();
}

void Application::run() {
    if (mainForm_ && !terminated_) {
        sendApplicationMessage(WM_WINDOWPOSCHANGED);
        mainForm_->show();
    }
    while (!terminated_)
        waitForMessages();
    // A terminate() before run() ended this run at once; the next one starts afresh.
    terminated_ = false;
}

void Application::terminate() {
    terminated_ = true;
    // Wakes a loop that waits for events.
    post([] {});
}

void Application::bringToFront() {
    Form* form = activeForm_ ? activeForm_ : mainForm_;
    if (!form || !form->visible()) return;
    if (bridgeOf(*form).isMinimized()) restore();
    form->activate(WA_ACTIVE);
}

void Application::minimize() {
    // The hooks hear it first: a form one of them hides (the tray icon hides
    // the main form into the tray) leaves the window manager once, and is
    // not iconified as well: the two requests would race there, and the
    // window could come back iconified or be hidden again by a late report.
    sendApplicationMessage(WM_WINDOWPOSCHANGED);
    sendApplicationMessage(WM_SIZE, SIZE_MINIMIZED);
    for (Form* form : forms_)
        if (form->visible()) bridgeOf(*form).showState(WindowState::Minimized);
}

void Application::restore() {
    for (Form* form : forms_)
        if (form->visible() && bridgeOf(*form).isMinimized()) bridgeOf(*form).showState(WindowState::Normal);
    sendApplicationMessage(WM_WINDOWPOSCHANGED);
    sendApplicationMessage(WM_SIZE, SIZE_RESTORED);
}

void Application::setClock(std::unique_ptr<Clock> clock) {
    clock_ = std::move(clock);
}

void Application::setDesktop(std::unique_ptr<Desktop> desktop) {
    desktop_ = std::move(desktop);
}

void Application::setCaptureControl(Control* control, bool byPress) {
    captureByPress_ = control && byPress;
    if (control == captureControl_) return;
    Control* old = captureControl_;
    captureControl_ = control;
    if (old) old->perform(WM_CAPTURECHANGED, 0, toLParam(control));
}

void Application::dropStaleCapture(unsigned heldButtons) {
    if (captureControl_ && captureByPress_ && heldButtons == 0) setCaptureControl(nullptr);
}

WinControl* Application::captureWindow() const {
    if (!captureControl_) return nullptr;
    if (captureControl_->isWindowed()) return static_cast<WinControl*>(captureControl_);
    return captureControl_->parent();
}

void Application::trackMouseControl(Control* underMouse, Point cursor) {
    hints_.mouseOver(underMouse, cursor);
    if (underMouse == mouseControl_) return;
    // While a control holds the mouse, only it hears of entering and leaving.
    auto tells = [this](Control* c) { return c && (!captureControl_ || c == captureControl_); };
    Control* old = mouseControl_;
    mouseControl_ = underMouse;
    std::weak_ptr<Component*> newToken = underMouse ? underMouse->lifeToken() : std::weak_ptr<Component*>();
    if (tells(old)) old->perform(CM_MOUSELEAVE);
    if (underMouse && newToken.expired()) return;
    if (mouseControl_ == underMouse && tells(underMouse)) underMouse->perform(CM_MOUSEENTER);
}

bool Application::isDoubleClick(const WinControl* window, unsigned buttonMsg, Point p) {
    std::int64_t now = clock_->nowMs();
    // The box around the first press inside which the second one counts.
    constexpr int kDoubleClickBox = 4;
    bool dbl = lastPress_.window == window && lastPress_.msg == buttonMsg &&
               now - lastPress_.time <= desktop_->doubleClickTimeMs() &&
               std::abs(p.x - lastPress_.point.x) <= kDoubleClickBox / 2 &&
               std::abs(p.y - lastPress_.point.y) <= kDoubleClickBox / 2;
    // A third press starts over.
    lastPress_ = dbl ? LastPress{} : LastPress{window, buttonMsg, p, now};
    return dbl;
}

void Application::formCreated(Form* form) {
    forms_.push_back(form);
}

void Application::formDestroyed(Form* form) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
    if (mainForm_ == form) mainForm_ = nullptr;
    if (activeForm_ == form) activeForm_ = nullptr;
}

void Application::setActiveForm(Form* form, unsigned how) {
    if (form == activeForm_) return;
    Form* old = activeForm_;
    activeForm_ = form;
    std::weak_ptr<Component*> token = form ? form->lifeToken() : std::weak_ptr<Component*>();
    if (old) {
        auto oldToken = old->lifeToken();
        cancelModeForDeactivation(*old);
        if (!oldToken.expired()) old->activeStateChanged(false, WA_INACTIVE);
    }
    if (form && !token.expired() && activeForm_ == form) activationChanged(true);
    // The window system deactivates one window before it activates the
    // next: the application is inactive only when none follows.
    if (!form)
        post([token = lifeToken()] {
            if (auto alive = token.lock())
                if (auto* app = static_cast<Application*>(*alive); !app->activeForm_)
                    app->activationChanged(false);
        });
    if (form && !token.expired() && activeForm_ == form) form->activeStateChanged(true, how);
}

void Application::controlDestroyed(Control* control) {
    hints_.controlDestroyed(control);
    if (captureControl_ == control) captureControl_ = nullptr;
    if (mouseControl_ == control) mouseControl_ = nullptr;
    if (lastPress_.window == control) lastPress_ = {};
}

} // namespace platform::ui
