#pragma once

// The real clock: a monotonic time and Qt timers on the window thread.

#include "Clock.h"

#include <QElapsedTimer>
#include <map>
#include <memory>

class QTimer;

namespace platform::ui {

class QtClock : public Clock {
public:
    QtClock();
    ~QtClock() override;
    std::int64_t nowMs() const override { return elapsed_.elapsed(); }
    TimerId startTimer(int intervalMs, std::function<void()> tick) override;
    void stopTimer(TimerId id) override;

private:
    QElapsedTimer elapsed_;
    TimerId nextId_ = 1;
    std::map<TimerId, std::unique_ptr<QTimer>> timers_;
};

} // namespace platform::ui
