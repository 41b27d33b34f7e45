#pragma once

// Time and repeating timers of the window thread, behind an interface so
// tests advance time by hand.

#include <cstdint>
#include <functional>

namespace platform::ui {

class Clock {
public:
    using TimerId = int;

    virtual ~Clock() = default;
    // Milliseconds from an arbitrary start; never goes back.
    virtual std::int64_t nowMs() const = 0;
    // Calls `tick` on the window thread every `intervalMs` (at least 1) until stopped.
    virtual TimerId startTimer(int intervalMs, std::function<void()> tick) = 0;
    // Stopping an unknown or already stopped timer does nothing.
    virtual void stopTimer(TimerId id) = 0;
};

} // namespace platform::ui
