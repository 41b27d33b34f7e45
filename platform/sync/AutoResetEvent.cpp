/*
 * Keeps the signal in a flag under the mutex; the condition variable only wakes waiters to look at
 * it.
 */
#include "AutoResetEvent.h"

namespace platform::sync {

void AutoResetEvent::reset() {
    std::lock_guard lock(mutex_);
    set_ = false;
}

void AutoResetEvent::set() {
    {
        std::lock_guard lock(mutex_);
        set_ = true;
    }
    signalled_.notify_one();
}

bool AutoResetEvent::wait(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // The predicate absorbs spurious wake-ups, and a flag that is already set returns without
    // waiting.
    if (!signalled_.wait_until(lock, std::chrono::steady_clock::now() + timeout, [this] { return set_; }))
        return false;
    set_ = false;
    return true;
}

void AutoResetEvent::wait() {
    std::unique_lock lock(mutex_);
    signalled_.wait(lock, [this] { return set_; });
    set_ = false;
}

} // namespace platform::sync
