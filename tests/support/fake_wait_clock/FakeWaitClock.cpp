/*
 * Keeps a hand-moved time and a list of the waits pending on it. A wait adds itself to the list
 * and sleeps; advance() moves the time and wakes those now due, and the settling calls watch the
 * list until the woken threads have left it. One mutex guards time and list, and is taken after
 * the waiter's own.
 */
#include "tests/support/fake_wait_clock/FakeWaitClock.h"

#include <algorithm>

namespace fixture {

namespace {

// The waiter's lock and the clock's, released and taken again together, so
// that an advance between the waiter's look at the time and its wait still
// reaches it.
class BothLocks {
public:
    BothLocks(std::unique_lock<std::mutex>& waiter, std::unique_lock<std::mutex>& clock)
        : waiter_(waiter), clock_(clock) {}
    // The waiter's lock comes first, as in waitOnce(), which is entered holding it; the reverse
    // order could deadlock two waits sharing that mutex.
    void lock() {
        waiter_.lock();
        clock_.lock();
    }
    void unlock() {
        clock_.unlock();
        waiter_.unlock();
    }

private:
    std::unique_lock<std::mutex>& waiter_;
    std::unique_lock<std::mutex>& clock_;
};

} // namespace

FakeWaitClock::TimePoint FakeWaitClock::now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

void FakeWaitClock::waitOnce(std::condition_variable_any& wake, std::unique_lock<std::mutex>& lock,
                             TimePoint deadline) {
    std::unique_lock own(mutex_);
    if (now_ >= deadline) return;
    auto self = waiters_.insert(waiters_.end(), Waiter{&wake, deadline});
    changed_.notify_all();
    BothLocks both(lock, own);
    wake.wait(both);
    // A woken wait stays listed, and so due, until it holds both locks again; settle() therefore
    // cannot succeed between an advance and the waiter's reaction.
    waiters_.erase(self);
    changed_.notify_all();
}

void FakeWaitClock::advance(std::chrono::milliseconds by) {
    std::lock_guard lock(mutex_);
    now_ += by;
    // A deadline equal to the new time counts as reached, matching the early return in waitOnce().
    for (const Waiter& waiter : waiters_)
        if (waiter.deadline <= now_) waiter.wake->notify_all();
    changed_.notify_all();
}

bool FakeWaitClock::noneDue() const {
    return std::all_of(waiters_.begin(), waiters_.end(),
                       [this](const Waiter& w) { return w.deadline > now_; });
}

bool FakeWaitClock::settle(std::size_t waiters, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return waiters_.size() >= waiters && noneDue(); });
}

bool FakeWaitClock::settleOn(std::chrono::milliseconds left, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] {
        return noneDue() && std::any_of(waiters_.begin(), waiters_.end(),
                                        [&](const Waiter& w) { return w.deadline == now_ + left; });
    });
}

bool FakeWaitClock::runOut(std::chrono::milliseconds wait) {
    if (!settleOn(wait)) return false;
    advance(wait);
    return true;
}

} // namespace fixture
