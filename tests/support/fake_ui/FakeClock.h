#pragma once

// A clock for tests: time stands still until advance() moves it, and the
// timers due on the way fire in time order.

#include "platform/ui/Clock.h"

#include <map>

namespace platform::ui {

class FakeClock : public Clock {
public:
    std::int64_t nowMs() const override { return now_; }
    TimerId startTimer(int intervalMs, std::function<void()> tick) override;
    void stopTimer(TimerId id) override;

    void advance(std::int64_t ms);
    std::size_t activeTimers() const { return timers_.size(); }

private:
    struct Timer {
        int interval;
        std::int64_t due;
        std::function<void()> tick;
    };
    std::int64_t now_ = 0;
    TimerId nextId_ = 1;
    std::map<TimerId, Timer> timers_;
};

} // namespace platform::ui
