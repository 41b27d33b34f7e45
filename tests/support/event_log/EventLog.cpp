#include "tests/support/event_log/EventLog.h"

void EventLog::record(const std::string& name, std::initializer_list<std::string> fields) {
    std::string line = name;
    const char* separator = " ";
    for (const auto& field : fields) {
        line += separator + field;
        separator = "|";
    }
    {
        std::lock_guard lock(mutex_);
        events_.push_back(line);
        changed_.notify_all();
    }
    if (onEvent) onEvent(line);
}

std::vector<std::string> EventLog::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

bool EventLog::waitFor(const std::string& prefix, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] {
        for (const auto& event : events_)
            if (event.starts_with(prefix)) return true;
        return false;
    });
}
