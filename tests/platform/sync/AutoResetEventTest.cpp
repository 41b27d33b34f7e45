/*
 * Checks that a set is remembered until one wait consumes it or reset drops it, both on one thread
 * and between threads.
 */
#include "platform/sync/AutoResetEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace std::chrono_literals;
using platform::sync::AutoResetEvent;

TEST(AutoResetEvent, TimesOutWhenNeverSet) {
    AutoResetEvent event;
    EXPECT_FALSE(event.wait(10ms));
}

TEST(AutoResetEvent, SetBeforeWaitIsRememberedOnceOnly) {
    AutoResetEvent event;
    event.set();
    // Signals are not counted: two sets before a wait still satisfy just one.
    event.set();
    EXPECT_TRUE(event.wait(0ms));
    EXPECT_FALSE(event.wait(0ms));
}

TEST(AutoResetEvent, ResetDropsAnEarlierSignal) {
    AutoResetEvent event;
    event.set();
    event.reset();
    EXPECT_FALSE(event.wait(0ms));
}

TEST(AutoResetEvent, WakesAWaiterOnAnotherThread) {
    AutoResetEvent event;
    std::atomic<bool> woke{false};
    std::thread waiter([&] { woke = event.wait(10s); });
    // May run before or after the waiter blocks; the result must be the same.
    event.set();
    waiter.join();
    EXPECT_TRUE(woke);
}

TEST(AutoResetEvent, OneSetReleasesOneOfTwoWaiters) {
    AutoResetEvent event;
    std::atomic<int> released{0};
    auto waitOnce = [&] {
        if (event.wait(300ms)) ++released;
    };
    std::thread a(waitOnce), b(waitOnce);
    // Lets both threads start waiting first. The one that is not released gives up after its 300
    // ms, so both joins return.
    std::this_thread::sleep_for(20ms);
    event.set();
    a.join();
    b.join();
    EXPECT_EQ(released, 1);
}
