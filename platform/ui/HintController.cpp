/*
 * Runs a hint through one timer: a hovered control waits out a pause, its hint goes up, and the
 * same timer then takes it down. showing_ tells whether a hint is up and control_ which control is
 * tracked. After the hide pause control_ stays set, so the hint does not come back until the mouse
 * has been elsewhere.
 */
#include "HintController.h"

#include "Application.h"
#include "Control.h"

namespace platform::ui {

HintController::HintController(Application& app) : app_(app), display_(std::make_unique<QtHintDisplay>()) {}

HintController::~HintController() {
    stopTimer();
}

void HintController::setDisplay(std::unique_ptr<HintDisplay> display) {
    cancel();
    display_ = std::move(display);
}

void HintController::mouseOver(Control* control, Point cursor) {
    cursor_ = cursor;
    // Moving within the same control only updates the cursor position; the running pause is not
    // restarted.
    if (control == control_) return;
    bool wasShowing = showing_;
    hideNow();
    stopTimer();
    control_ = nullptr;
    if (!control || !app_.showHint() || !control->effectiveShowHint() || control->hint().empty()) return;
    control_ = control;
    startTimer(wasShowing ? app_.hintShortPause() : app_.hintPause(), &HintController::showNow);
}

void HintController::cancel() {
    stopTimer();
    hideNow();
    control_ = nullptr;
}

void HintController::controlDestroyed(const Control* control) {
    if (control == control_) cancel();
}

void HintController::showNow() {
    stopTimer();
    if (!control_) return;
    std::string text = control_->hint();
    bool canShow = true;
    if (app_.onShowHint) {
        // The handler may destroy the control, so nothing after it may run once the token has
        // expired.
        auto token = control_->lifeToken();
        app_.onShowHint(text, canShow, *control_);
        if (token.expired()) return;
    }
    if (!canShow) return;
    display_->show(text, cursor_);
    showing_ = true;
    startTimer(app_.hintHidePause(), &HintController::hideAfterPause);
}

void HintController::hideAfterPause() {
    stopTimer();
    hideNow();
}

void HintController::hideNow() {
    if (!showing_) return;
    showing_ = false;
    display_->hide();
}

// Overwrites timer_, so callers stop the running timer first; its id would otherwise be lost.
void HintController::startTimer(int ms, void (HintController::*step)()) {
    timer_ = app_.clock().startTimer(ms, [this, step] { (this->*step)(); });
}

void HintController::stopTimer() {
    if (timer_) app_.clock().stopTimer(timer_);
    timer_ = 0;
}

} // namespace platform::ui
