/*
 * Keeps every recorded line in one mutex-guarded vector that only grows, so a size taken by mark
 * stays a valid starting index for waitFor. Recording wakes the waiters under the lock and calls
 * the hook after releasing it.
 */
#include "tests/support/event_log/EventLog.h"

void EventLog::setOnEvent(Hook hook) {
    // An empty hook becomes a null pointer, which record tests before calling.
    auto shared = hook ? std::make_shared<const Hook>(std::move(hook)) : nullptr;
    std::lock_guard lock(mutex_);
    onEvent_ = std::move(shared);
}

void EventLog::record(const std::string& name, std::initializer_list<std::string_view> fields) {
    std::string line = name;
    const char* separator = " ";
    for (const auto& field : fields) {
        line += separator;
        line += field;
        separator = "|";
    }
    std::shared_ptr<const Hook> hook;
    {
        std::lock_guard lock(mutex_);
        events_.push_back(line);
        // The copied pointer keeps this hook alive through the call below, even if setOnEvent
        // replaces it meanwhile.
        hook = onEvent_;
        changed_.notify_all();
    }
    // Outside the lock: a hook may record, or wait for, events of its own.
    if (hook) (*hook)(line);
}

std::vector<std::string> EventLog::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::size_t EventLog::mark() const {
    std::lock_guard lock(mutex_);
    return events_.size();
}

bool EventLog::waitFor(const std::string& prefix, std::size_t since,
                       std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] {
        for (std::size_t i = since; i < events_.size(); ++i)
            if (events_[i].starts_with(prefix)) return true;
        return false;
    });
}
