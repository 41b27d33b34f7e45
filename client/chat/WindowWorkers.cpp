#include "WindowWorkers.h"

#include "platform/ui/Application.h"

namespace client {

// Read and cut on the window thread only: the posted reports run there, and
// so does the owner's end.
struct WindowWorkers::Link {
    WindowWorkers* owner;
};

WindowWorkers::WindowWorkers(platform::ui::Application& app)
    : app_(app), link_(std::make_shared<Link>(Link{this})) {}

WindowWorkers::~WindowWorkers() {
    link_->owner = nullptr;
    for (auto& [id, thread] : threads_)
        thread.request_stop();
    threads_.clear(); // joins
}

void WindowWorkers::Start(Work work) {
    const std::uint64_t id = nextId_++;
    threads_.emplace(
        id, std::jthread([&app = app_, link = link_, id, work = std::move(work)](std::stop_token stop) {
            Report report;
            try {
                report = work(stop);
            } catch (...) {
                report = nullptr;
            }
            app.post([link, id, report = std::move(report)] {
                if (!link->owner) return;
                link->owner->Finish(id);
                if (report) report();
            });
        }));
}

void WindowWorkers::Finish(std::uint64_t id) {
    // The worker has posted its report and is at its end; joining is quick.
    threads_.erase(id);
}

} // namespace client
