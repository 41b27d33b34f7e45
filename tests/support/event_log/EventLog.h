#pragma once

// Callbacks recorded as one line each ("RecvMessage e|u|v|hi|1"), from any
// thread, for tests to read and wait for.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

class EventLog {
public:
    // Runs on the recording thread after each event is recorded.
    std::function<void(const std::string& event)> onEvent;

    void record(const std::string& name, std::initializer_list<std::string> fields);
    std::vector<std::string> events() const;
    // Waits until an event starting with `prefix` has been recorded.
    bool waitFor(const std::string& prefix,
                 std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::string> events_;
};
