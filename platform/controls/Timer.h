#pragma once

// A repeating timer of the window thread on the application's clock: it
// runs while enabled with an interval above 0.

#include "platform/ui/Clock.h"
#include "platform/ui/Control.h"

namespace platform::controls {

class Timer : public ui::Component {
public:
    explicit Timer(ui::Component* owner);
    ~Timer() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int interval() const { return interval_; }
    // Milliseconds; setting it starts the period again.
    void setInterval(int interval);

    ui::NotifyEvent onTimer;

private:
    void restart();

    bool enabled_ = true;
    int interval_ = 1000;
    ui::Clock::TimerId id_ = 0;
    bool running_ = false;
};

} // namespace platform::controls
