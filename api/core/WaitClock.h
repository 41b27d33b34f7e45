#pragma once

// The time that the API's timed waits (heartbeat interval, reply waits) are
// measured against, from outside, so that tests can move it by hand. Waits go
// through condition_variable_any so that a test clock can wake them together
// with its own lock.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace api {

class WaitClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    // A wait that ends only when its condition holds.
    static constexpr TimePoint kNever = TimePoint::max();

    virtual ~WaitClock() = default;
    virtual TimePoint now() const = 0;
    // One wait, `lock` held on entry and on return: ends when `wake` is
    // notified, spuriously, or once this clock has reached `deadline`.
    virtual void waitOnce(std::condition_variable_any& wake, std::unique_lock<std::mutex>& lock,
                          TimePoint deadline) = 0;

    // Waits until `ready` holds (true) or the deadline has passed (false).
    template <class Ready>
    bool waitUntil(std::condition_variable_any& wake, std::unique_lock<std::mutex>& lock, TimePoint deadline,
                   Ready ready) {
        while (!ready()) {
            if (deadline != kNever && now() >= deadline) return false;
            waitOnce(wake, lock, deadline);
        }
        return true;
    }
};

// The machine's steady clock, shared by every API object that is given no other.
std::shared_ptr<WaitClock> steadyWaitClock();

} // namespace api
