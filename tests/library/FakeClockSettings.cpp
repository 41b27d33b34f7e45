// The library's settings for the session tests: the product's intervals and
// waits on a fake clock of each API object's own, which the test moves
// through the functions below (see LibraryClock.h).

#include "library/src/LibrarySettings.h"
#include "tests/support/fake_wait_clock/FakeWaitClock.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

namespace {

std::mutex newestMutex;
std::shared_ptr<fixture::FakeWaitClock> newest;

std::shared_ptr<fixture::FakeWaitClock> newestClock() {
    std::lock_guard lock(newestMutex);
    return newest;
}

} // namespace

namespace cortel {

api::ApiSettings librarySettings() {
    auto clock = std::make_shared<fixture::FakeWaitClock>();
    {
        std::lock_guard lock(newestMutex);
        newest = clock;
    }
    return {api::ApiFlavour::Library, api::ApiTimings{}, clock};
}

} // namespace cortel

// The clock of the API object created last.
extern "C" bool CortelTestSettle(std::size_t waiters) {
    auto clock = newestClock();
    return clock && clock->settle(waiters);
}

extern "C" bool CortelTestSettleOn(std::int64_t ms) {
    auto clock = newestClock();
    return clock && clock->settleOn(std::chrono::milliseconds(ms));
}

extern "C" bool CortelTestRunOut(std::int64_t ms) {
    auto clock = newestClock();
    return clock && clock->runOut(std::chrono::milliseconds(ms));
}

extern "C" void CortelTestAdvance(std::int64_t ms) {
    if (auto clock = newestClock()) clock->advance(std::chrono::milliseconds(ms));
}
