// Pop-ups that own the input while they are open, and the window under a
// screen point.

#include "Application.h"
#include "QtConvert_p.h"
#include "WinControl.h"
#include "WindowBridge_p.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace platform::ui {

namespace {

// Walks up from the control itself, so a window counts as within itself.
bool isWithin(const Control& control, const WinControl& window) {
    for (const Control* c = &control; c; c = c->parent())
        if (c == &window) return true;
    return false;
}

} // namespace

void WinControl::grabInput() {
    Application& app = Application::instance();
    if (app.inputGrab_ == this) return;
    // The old holder must let go before inputGrab_ changes, because releaseInput does nothing for
    // a window that is not the recorded holder.
    if (app.inputGrab_) app.inputGrab_->releaseInput();
    app.inputGrab_ = this;
    bridge_->grabInput(true);
}

void WinControl::releaseInput() {
    Application* app = Application::current();
    if (!app || app->inputGrab_ != this) return;
    app->inputGrab_ = nullptr;
    bridge_->grabInput(false);
}

bool WinControl::hasInputGrab() const {
    Application* app = Application::current();
    return app && app->inputGrab() == this;
}

void Application::cancelInputGrab(Control* sender) {
    WinControl* grab = inputGrab_;
    if (!grab) return;
    grab->releaseInput();
    // The CM_CANCELMODE handler may destroy the pop-up; it is hidden only if it is still alive.
    auto token = grab->lifeToken();
    grab->perform(CM_CANCELMODE, 0, toLParam(sender));
    if (!token.expired()) grab->hide();
}

// Climbs from the innermost widget to the nearest one that belongs to the layer; null when there
// is none.
WinControl* Application::windowFromPoint(Point screen) const {
    for (QWidget* w = QApplication::widgetAt(toQPoint(screen)); w; w = w->parentWidget())
        if (auto* bridged = dynamic_cast<BridgedWidget*>(w)) return &bridged->bridge().control();
    return nullptr;
}

void WindowBridge::grabInput(bool grab) {
    if (grab) {
        host_->grabMouse();
        host_->grabKeyboard();
        // The screen the pop-up was on went away: nothing may stay grabbed.
        connect(qApp, &QGuiApplication::screenRemoved, this, [this] {
            if (control_.hasInputGrab()) Application::instance().cancelInputGrab();
        });
        return;
    }
    disconnect(qApp, &QGuiApplication::screenRemoved, this, nullptr);
    // Another widget may have taken the mouse or keyboard since, and its grab must be left alone.
    if (QWidget::mouseGrabber() == host_) host_->releaseMouse();
    if (QWidget::keyboardGrabber() == host_) host_->releaseKeyboard();
}

// Windows outside the pop-up hand their input to it, while windows inside it keep their own.
WinControl& WindowBridge::inputTarget() const {
    WinControl* grab = Application::instance().inputGrab();
    return grab && !isWithin(control_, *grab) ? *grab : control_;
}

bool WindowBridge::pressCancelsGrab(Point windowPoint) {
    Application& app = Application::instance();
    WinControl* grab = app.inputGrab();
    if (!grab) return false;
    // A window at (100, 50) pressed at (10, 5) gives the screen point (110, 55).
    const Point screen = control_.windowRect().topLeft() + windowPoint;
    if (isWithin(control_, *grab)) {
        // The grab brings presses anywhere on the screen to the pop-up.
        if (grab->windowRect().contains(screen)) return false;
        // The press arrived through the pop-up although it lies outside it, so the window really
        // under the point is looked up and named as the sender.
        app.cancelInputGrab(app.windowFromPoint(screen));
        return true;
    }
    app.cancelInputGrab(&control_);
    return true;
}

} // namespace platform::ui
