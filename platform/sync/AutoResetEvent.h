#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace platform::sync {

// An event that lets exactly one waiter through per set() and then resets
// itself. A set() with nobody waiting is remembered until the next wait().
class AutoResetEvent {
public:
    AutoResetEvent() = default;
    AutoResetEvent(const AutoResetEvent&) = delete;
    AutoResetEvent& operator=(const AutoResetEvent&) = delete;

    // Clears a pending signal, so that only a set() after this call counts.
    void reset();
    void set();
    // True when signalled within the time-out (steady clock); consumes the signal.
    bool wait(std::chrono::milliseconds timeout);
    // Waits without limit.
    void wait();

private:
    std::mutex mutex_;
    std::condition_variable signalled_;
    bool set_ = false;
};

} // namespace platform::sync
