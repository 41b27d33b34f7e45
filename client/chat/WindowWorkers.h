#pragma once

// Work that runs on threads of its own beside the window thread and hands
// its outcome back to it through the application's ordered post. A window
// owns the workers it starts: an outcome that arrives after the window went
// is dropped, and the window's end stops every worker still running and
// waits for it, so no thread outlives what it reports to. A window declares
// its workers after everything their reports use, so they go first.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stop_token>
#include <thread>

namespace platform::ui {
class Application;
}

namespace client {

class WindowWorkers {
public:
    // What a worker hands back; runs on the window thread.
    using Report = std::function<void()>;
    // Runs on the worker's thread; the token is set when the owner goes.
    using Work = std::function<Report(std::stop_token)>;

    explicit WindowWorkers(platform::ui::Application& app);
    ~WindowWorkers();
    WindowWorkers(const WindowWorkers&) = delete;
    WindowWorkers& operator=(const WindowWorkers&) = delete;

    // Window thread. A report that is empty, or a work that throws, hands nothing back.
    void Start(Work work);
    // Workers whose report has not run yet.
    std::size_t Running() const { return threads_.size(); }

private:
    struct Link;
    void Finish(std::uint64_t id);

    platform::ui::Application& app_;
    std::shared_ptr<Link> link_;
    std::map<std::uint64_t, std::jthread> threads_;
    std::uint64_t nextId_ = 0;
};

} // namespace client
