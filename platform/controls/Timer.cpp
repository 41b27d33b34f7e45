/*
 * Runs a repeating callback on the application's clock; each change goes through restart(), which
 * stops the old clock timer before it may start a new one.
 */
#include "Timer.h"

#include "platform/ui/Application.h"

using namespace platform::ui;

namespace platform::controls {

Timer::Timer(Component* owner) : Component(owner) {
    restart();
}

Timer::~Timer() {
    // With this cleared, restart() only stops, so the clock keeps no callback into the destroyed
    // object.
    enabled_ = false;
    restart();
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    restart();
}

void Timer::setInterval(int interval) {
    interval_ = interval;
    restart();
}

void Timer::restart() {
    Clock& clock = Application::instance().clock();
    if (running_) clock.stopTimer(id_);
    running_ = enabled_ && interval_ > 0;
    if (!running_) return;
    id_ = clock.startTimer(interval_, [this] {
        if (onTimer) onTimer(*this);
    });
}

} // namespace platform::controls
