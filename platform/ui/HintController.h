#pragma once

// Shows the hint of the control under the mouse after the hint pause, hides
// it after the hide pause, when the mouse leaves or a button goes down. Once
// a hint is up, the next control's hint follows after the short pause.

#include "Clock.h"
#include "Geometry.h"
#include "HintDisplay.h"

#include <memory>

namespace platform::ui {

class Application;
class Control;

class HintController {
public:
    explicit HintController(Application& app);
    ~HintController();

    void setDisplay(std::unique_ptr<HintDisplay> display);
    HintDisplay& display() { return *display_; }

    // The control under the mouse changed, or the mouse moved over it.
    void mouseOver(Control* control, Point cursor);
    void cancel();
    void controlDestroyed(const Control* control);
    bool showing() const { return showing_; }

private:
    void startTimer(int ms, void (HintController::*step)());
    void stopTimer();
    void showNow();
    void hideAfterPause();
    void hideNow();

    Application& app_;
    std::unique_ptr<HintDisplay> display_;
    Control* control_ = nullptr;
    Point cursor_;
    Clock::TimerId timer_ = 0;
    bool showing_ = false;
};

} // namespace platform::ui
