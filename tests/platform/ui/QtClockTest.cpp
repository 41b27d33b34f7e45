/*
 * Runs a 1 ms timer on the real Qt event loop, lets its callback stop it at the third tick, and
 * pumps events for 20 ms more to show that it stays stopped.
 */
#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/QtClock_p.h"

#include <QCoreApplication>

using namespace platform::ui;

TEST(QtClockTest, TimersTickOnTheWindowThreadUntilStopped) {
    platform::ui::testing::testApplication();
    QtClock clock;
    int ticks = 0;
    Clock::TimerId id = 0;
    id = clock.startTimer(1, [&] {
        if (++ticks == 3) clock.stopTimer(id);
    });
    const auto start = clock.nowMs();
    // Gives up after two seconds, so a timer that does not tick fails the test instead of hanging
    // it.
    while (ticks < 3 && clock.nowMs() - start < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_EQ(ticks, 3);
    const auto stopped = clock.nowMs();
    while (clock.nowMs() - stopped < 20)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(ticks, 3);
    EXPECT_GE(clock.nowMs(), start);
}
