#pragma once

// A WaitClock for tests: time stands still until advance() moves it, and
// every wait whose deadline is reached then wakes at once. settle() tells a
// test when the threads it drives have reacted and are waiting again, so that
// a check that nothing happened cannot pass only because nothing ran yet.

#include "api/core/WaitClock.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <list>
#include <mutex>

namespace fixture {

class FakeWaitClock final : public api::WaitClock {
public:
    TimePoint now() const override;
    void waitOnce(std::condition_variable_any& wake, std::unique_lock<std::mutex>& lock,
                  TimePoint deadline) override;

    void advance(std::chrono::milliseconds by);
    // Waits (in real time, up to `timeout`) until at least `waiters` waits are
    // pending and none of them is due; false when that does not happen.
    bool settle(std::size_t waiters, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    // Waits (in real time) until no wait is due and one has exactly `left` to go.
    bool settleOn(std::chrono::milliseconds left,
                  std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    // settleOn(`wait`), then advances by it; false when no such wait came.
    bool runOut(std::chrono::milliseconds wait);

private:
    struct Waiter {
        std::condition_variable_any* wake;
        TimePoint deadline;
    };

    bool noneDue() const;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    TimePoint now_{std::chrono::hours(1)};
    std::list<Waiter> waiters_;
};

} // namespace fixture
