#include "QtClock_p.h"

#include <QTimer>
#include <algorithm>

namespace platform::ui {

QtClock::QtClock() {
    elapsed_.start();
}

QtClock::~QtClock() = default;

Clock::TimerId QtClock::startTimer(int intervalMs, std::function<void()> tick) {
    TimerId id = nextId_++;
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(std::max(1, intervalMs));
    QObject::connect(timer.get(), &QTimer::timeout, [tick = std::move(tick)] { tick(); });
    timer->start();
    timers_.emplace(id, std::move(timer));
    return id;
}

void QtClock::stopTimer(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    // The timer may be the one whose tick is running: let Qt delete it later.
    QTimer* timer = it->second.release();
    timers_.erase(it);
    timer->stop();
    timer->deleteLater();
}

} // namespace platform::ui
