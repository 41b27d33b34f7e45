#pragma once

// One thread per connection of a loopback fixture. A thread that has ended is
// joined by the next start() or by joinAll(), so that a server answering
// connection after connection for hours holds only the threads still serving.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace fixture {

class ConnectionThreads {
public:
    ConnectionThreads() = default;
    ~ConnectionThreads();
    ConnectionThreads(const ConnectionThreads&) = delete;
    ConnectionThreads& operator=(const ConnectionThreads&) = delete;

    // Runs `serve` on a thread of its own. What it throws ends its
    // connection, not the server. std::system_error when no thread can start.
    void start(std::function<void()> serve);
    // Waits for every thread; the owner has stopped starting new ones.
    void joinAll();
    // How many connections are still being served: what a thread holds is
    // freed before it stops counting here.
    std::size_t serving();

private:
    void ended(std::uint64_t id);
    void joinEnded();

    std::mutex mutex_;
    std::uint64_t next_ = 0;
    std::map<std::uint64_t, std::thread> running_;
    std::vector<std::thread> ended_;
};

} // namespace fixture
