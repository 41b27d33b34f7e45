// Window timers on the fake clock, broadcasts to every form, named messages.

#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/Form.h"
#include "platform/ui/WindowMessages.h"
#include "tests/support/message_spy/MessageSpy.h"

#include <thread>

using namespace platform::ui;
using namespace platform::ui::testing;

class TimerAndBroadcastTest : public UiTest {};

TEST_F(TimerAndBroadcastTest, WindowTimersTickWithTheClockUntilKilled) {
    Form form(nullptr);
    std::vector<std::pair<std::int64_t, WPARAM>> ticks;
    form.hookWindowProc([&](Message& m, const WindowProc& next) {
        // Records the clock as the tick sees it, so the test checks the time of delivery and not
        // just the number of ticks.
        if (m.msg == WM_TIMER) ticks.emplace_back(clock->nowMs(), m.wParam);
        next(m);
    });
    form.setTimer(1, 100);
    form.setTimer(2, 250);
    clock->advance(99);
    EXPECT_TRUE(ticks.empty());
    // Takes the clock from 99 to 300 in one step. Each timer must still tick at its own due time
    // and in time order, with timer 2 at 250 between two ticks of timer 1.
    clock->advance(201);
    EXPECT_EQ(ticks, (std::vector<std::pair<std::int64_t, WPARAM>>{{100, 1}, {200, 1}, {250, 2}, {300, 1}}));

    ticks.clear();
    // Counted from now, at 300, the new interval gives 350 and 400. Had the old timer survived
    // beside it, a second tick would appear at 400.
    form.setTimer(1, 50); // the same id starts over
    form.killTimer(2);
    clock->advance(100);
    EXPECT_EQ(ticks, (std::vector<std::pair<std::int64_t, WPARAM>>{{350, 1}, {400, 1}}));
}

TEST_F(TimerAndBroadcastTest, ATimerKilledFromItsOwnTickOrOutlivedByItsWindowStops) {
    {
        Form form(nullptr);
        int ticks = 0;
        form.hookWindowProc([&](Message& m, const WindowProc& next) {
            // Kills the timer from within its second tick, at 20 ms. The remaining 80 ms of the
            // advance would bring eight more if it went on.
            if (m.msg == WM_TIMER && ++ticks == 2) form.killTimer(1);
            next(m);
        });
        form.setTimer(1, 10);
        clock->advance(100);
        EXPECT_EQ(ticks, 2);
        // Left running on purpose: the form's destructor has to stop it.
        form.setTimer(3, 10);
    }
    EXPECT_EQ(clock->activeTimers(), 0u);
    // A timer that outlived the form would now call into a destroyed window.
    clock->advance(100);
}

TEST_F(TimerAndBroadcastTest, BroadcastReachesEveryFormInCreationOrderBeforeReturning) {
    Form a(nullptr), b(nullptr), c(nullptr);
    a.setName("a");
    b.setName("b");
    c.setName("c");
    b.show(); // showing order does not matter
    // Created last, so it has not been reached when a's hook deletes it. Broadcasting must cope
    // with its list of forms shrinking on the way.
    auto* late = new Form(nullptr);
    late->setName("late");
    constexpr unsigned kSkinChanging = 1225;
    // A form freed by an earlier one during the broadcast is skipped.
    a.hookWindowProc([&](Message& m, const WindowProc& next) {
        // The pointer is cleared after the delete, so the second broadcast finds nothing left to
        // free.
        if (m.msg == kSkinChanging && late) {
            delete late;
            late = nullptr;
        }
        next(m);
    });
    MessageSpy spy({kSkinChanging});
    app->broadcast(kSkinChanging, 42);
    std::vector<std::string> order;
    for (auto& e : spy.entries()) {
        order.push_back(e.targetName);
        EXPECT_EQ(e.message.wParam, 42u);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));

    spy.clear();
    // The form passed last moves to the front and is not told a second time; the others keep their
    // creation order.
    app->broadcast(kSkinChanging, 42, 0, &c); // the sender's own form first
    order.clear();
    for (auto& e : spy.entries())
        order.push_back(e.targetName);
    EXPECT_EQ(order, (std::vector<std::string>{"c", "a", "b"}));
}

TEST_F(TimerAndBroadcastTest, NamedMessagesAreStableAndIgnoreCase) {
    unsigned first = registerWindowMessage("QuorvoTaskbarCreated");
    // Window message numbers from 0xC000 up are reserved for registered names, so they cannot
    // collide with fixed ones such as the 1225 above.
    EXPECT_GE(first, 0xC000u);
    EXPECT_EQ(registerWindowMessage("quorvotaskbarcreated"), first);
    EXPECT_NE(registerWindowMessage("QuorvoOther"), first);
    // An empty name gets no number; 0 stands for failure.
    EXPECT_EQ(registerWindowMessage(""), 0u);
}

TEST(FakeClockTest, TimersFireInTimeOrderAndTheClockEndsWhereAsked) {
    FakeClock clock;
    std::vector<std::string> log;
    Clock::TimerId fast = 0;
    // The callback captures fast by reference and reads it at the tick, by which time the
    // assignment has been made.
    fast = clock.startTimer(30, [&] {
        log.push_back("fast@" + std::to_string(clock.nowMs()));
        if (clock.nowMs() >= 60) clock.stopTimer(fast);
    });
    clock.startTimer(45, [&] { log.push_back("slow@" + std::to_string(clock.nowMs())); });
    clock.advance(100);
    // The timer stopped itself at 60, so there is no "fast@90" beside the slow one. The clock then
    // goes on from the last tick at 90 to the 100 asked for.
    EXPECT_EQ(log, (std::vector<std::string>{"fast@30", "slow@45", "fast@60", "slow@90"}));
    EXPECT_EQ(clock.nowMs(), 100);
}

TEST_F(TimerAndBroadcastTest, WorkPostedFromAnotherThreadRunsOnTheWindowThreadInOrder) {
    const auto windowThread = std::this_thread::get_id();
    std::vector<int> seen;
    bool otherThread = false;
    std::thread worker([&] {
        for (int i = 0; i < 50; ++i)
            app->post([&, i] {
                seen.push_back(i);
                otherThread = otherThread || std::this_thread::get_id() != windowThread;
            });
    });
    // All 50 calls are queued before any runs. They touch seen on the window thread alone, so it
    // needs no lock.
    worker.join();
    app->processMessages();
    ASSERT_EQ(seen.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(seen[i], i);
    EXPECT_FALSE(otherThread);
}
