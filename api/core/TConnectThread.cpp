#include "api/core/TConnectThread.h"

#include "api/core/TNetwork.h"
#include "api/core/TVortaApi.h"

namespace api {

TConnectThread::TConnectThread(TNetwork& network, TVortaApi& api, const ApiTimings& timings,
                               std::shared_ptr<WaitClock> clock, bool startPaused)
    : network_(network), api_(api), timings_(timings), clock_(std::move(clock)), interval_(timings.heartbeat),
      paused_(startPaused), thread_([this] { run(); }) {}

TConnectThread::~TConnectThread() {
    stop();
}

void TConnectThread::pause() {
    std::lock_guard lock(mutex_);
    paused_ = true;
    wake_.notify_all();
}

void TConnectThread::resume() {
    std::lock_guard lock(mutex_);
    if (!paused_) return;
    paused_ = false;
    ++resumes_;
    wake_.notify_all();
}

bool TConnectThread::isPaused() {
    std::lock_guard lock(mutex_);
    return paused_;
}

void TConnectThread::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        wake_.notify_all();
    }
    if (thread_.joinable()) thread_.join();
}

void TConnectThread::run() {
    std::unique_lock lock(mutex_);
    unsigned resumesSeen = resumes_;
    for (;;) {
        clock_->waitUntil(wake_, lock, WaitClock::kNever, [this] { return stopping_ || !paused_; });
        if (stopping_) return;
        if (resumes_ != resumesSeen) {
            // A failure from before a pause is stale: after it, test first.
            recovering_ = false;
            resumesSeen = resumes_;
        }
        // A pause, a resume or a stop during the interval starts over.
        unsigned resumes = resumes_;
        if (clock_->waitUntil(wake_, lock, clock_->now() + interval_,
                              [&] { return stopping_ || paused_ || resumes_ != resumes; }))
            continue;
        lock.unlock();
        round();
        lock.lock();
    }
}

void TConnectThread::round() {
    if (!recovering_) {
        try {
            // An answer, whatever it says, and no answer at all both count as
            // passed; keep-alive on the socket finds a peer that is gone.
            api_.activeTest();
            network_.confirmConnected();
            interval_ = timings_.heartbeat;
            return;
        } catch (...) {
            recovering_ = true;
        }
    }
    interval_ = timings_.retry;
    try {
        network_.disconnect();
        bool reconnected = network_.reconnect();
        // A disconnect by the API's user during this round stands.
        if (isPaused()) {
            network_.disconnect();
            return;
        }
        std::int32_t login = api_.reLogin();
        recovering_ = !reconnected || (api_.hasSavedLogin() && login != 1);
    } catch (...) {
        // Still recovering: the next round tries again.
    }
}

} // namespace api
