#include "tests/support/connection_threads/ConnectionThreads.h"

#include <exception>

namespace fixture {

ConnectionThreads::~ConnectionThreads() {
    joinAll();
}

void ConnectionThreads::start(std::function<void()> serve) {
    joinEnded();
    // Under the lock, so that a thread that ends at once finds itself among the running.
    std::lock_guard lock(mutex_);
    const std::uint64_t id = next_++;
    running_.emplace(id, std::thread([this, id, serve = std::move(serve)] {
                         try {
                             serve();
                         } catch (const std::exception&) {
                             // A connection the fixture could not serve ends here.
                         }
                         ended(id);
                     }));
}

void ConnectionThreads::ended(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    const auto thread = running_.find(id);
    if (thread == running_.end()) return; // joinAll() holds it
    ended_.push_back(std::move(thread->second));
    running_.erase(thread);
}

std::size_t ConnectionThreads::serving() {
    std::lock_guard lock(mutex_);
    return running_.size();
}

void ConnectionThreads::joinEnded() {
    std::vector<std::thread> ended;
    {
        std::lock_guard lock(mutex_);
        ended.swap(ended_);
    }
    for (std::thread& thread : ended)
        thread.join();
}

void ConnectionThreads::joinAll() {
    std::map<std::uint64_t, std::thread> running;
    {
        std::lock_guard lock(mutex_);
        running.swap(running_);
    }
    for (auto& [id, thread] : running)
        thread.join();
    joinEnded();
}

} // namespace fixture
