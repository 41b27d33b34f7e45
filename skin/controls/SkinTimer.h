#pragma once

// A timer of the window thread on the application's clock that exists only
// while it runs: the animation, fade and repeat timers of the buttons.

#include "platform/ui/Clock.h"

#include <functional>

namespace skin {

class SkinTimer {
public:
    SkinTimer() = default;
    ~SkinTimer() { stop(); }
    SkinTimer(const SkinTimer&) = delete;
    SkinTimer& operator=(const SkinTimer&) = delete;

    // Restarts a running timer with the new interval (at least 1 ms).
    void start(int intervalMs, std::function<void()> tick);
    void stop();
    bool running() const { return id_ != 0; }

private:
    platform::ui::Clock::TimerId id_ = 0;
};

} // namespace skin
