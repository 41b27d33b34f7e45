/*
 * Supplies the default WaitClock, one shared instance on std::chrono::steady_clock, so changes to
 * the system's date and time do not shift deadlines.
 */
#include "api/core/WaitClock.h"

namespace api {

namespace {

class SteadyWaitClock final : public WaitClock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }

    void waitOnce(std::condition_variable_any& wake, std::unique_lock<std::mutex>& lock,
                  TimePoint deadline) override {
        // Waits without a deadline, because converting TimePoint::max() inside a timed wait can
        // overflow.
        if (deadline == kNever)
            wake.wait(lock);
        else
            wake.wait_until(lock, deadline);
    }
};

} // namespace

std::shared_ptr<WaitClock> steadyWaitClock() {
    static const std::shared_ptr<WaitClock> clock = std::make_shared<SteadyWaitClock>();
    return clock;
}

} // namespace api
