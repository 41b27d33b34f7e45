#pragma once

// Callbacks recorded as one line each ("RecvMessage e|u|v|hi|1"), from any
// thread, for tests to read and wait for.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class EventLog {
public:
    using Hook = std::function<void(const std::string& event)>;

    // Runs on the recording thread after each later event is recorded; may be
    // set while events come in on other threads.
    void setOnEvent(Hook hook);

    void record(const std::string& name, std::initializer_list<std::string_view> fields);
    std::vector<std::string> events() const;
    // How many events there are so far: a mark for waitFor.
    std::size_t mark() const;
    // Waits until an event starting with `prefix` has been recorded after the
    // first `since` events.
    bool waitFor(const std::string& prefix, std::size_t since = 0,
                 std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::string> events_;
    std::shared_ptr<const Hook> onEvent_;
};
