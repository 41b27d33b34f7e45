/*
 * Runs at most one clock timer per object, with id 0 meaning none.
 */
#include "SkinTimer.h"

#include "platform/ui/Application.h"

#include <algorithm>

namespace skin {

void SkinTimer::start(int intervalMs, std::function<void()> tick) {
    stop();
    id_ = platform::ui::Application::instance().clock().startTimer(std::max(1, intervalMs), std::move(tick));
}

void SkinTimer::stop() {
    if (id_ == 0) return;
    // The application may already be gone when a destructor stops the timer.
    if (auto* app = platform::ui::Application::current()) app->clock().stopTimer(id_);
    id_ = 0;
}

} // namespace skin
