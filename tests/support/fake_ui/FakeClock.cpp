#include "FakeClock.h"

#include <algorithm>

namespace platform::ui {

Clock::TimerId FakeClock::startTimer(int intervalMs, std::function<void()> tick) {
    int interval = std::max(1, intervalMs);
    TimerId id = nextId_++;
    timers_.emplace(id, Timer{interval, now_ + interval, std::move(tick)});
    return id;
}

void FakeClock::stopTimer(TimerId id) {
    timers_.erase(id);
}

void FakeClock::advance(std::int64_t ms) {
    const std::int64_t end = now_ + ms;
    for (;;) {
        // The earliest due timer; ties go to the one started first.
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.due <= end && (next == timers_.end() || it->second.due < next->second.due))
                next = it;
        if (next == timers_.end()) break;
        now_ = next->second.due;
        next->second.due += next->second.interval;
        auto tick = next->second.tick; // the tick may stop its own timer
        tick();
    }
    now_ = end;
}

} // namespace platform::ui
