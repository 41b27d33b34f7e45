#pragma once

// The heartbeat of one API object: an active test every interval; when a test
// cannot be sent, disconnect, reconnect and log in again, retrying at the
// shorter interval until a round succeeds. Owned by the API object, stopped
// and joined with it.

#include "api/core/ApiSettings.h"
#include "api/core/WaitClock.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace api {

class TNetwork;
class TVortaApi;

class TConnectThread {
public:
    TConnectThread(TNetwork& network, TVortaApi& api, const ApiTimings& timings,
                   std::shared_ptr<WaitClock> clock, bool startPaused);
    ~TConnectThread();
    TConnectThread(const TConnectThread&) = delete;
    TConnectThread& operator=(const TConnectThread&) = delete;

    // Takes effect between rounds; a paused heartbeat neither tests nor reconnects.
    void pause();
    // The next round follows one full interval after resuming.
    void resume();
    // Ends the thread and joins it.
    void stop();
    bool isCurrentThread() const { return thread_.get_id() == std::this_thread::get_id(); }

private:
    void run();
    void round();
    bool isPaused();

    TNetwork& network_;
    TVortaApi& api_;
    const ApiTimings timings_;
    const std::shared_ptr<WaitClock> clock_;
    std::chrono::milliseconds interval_;
    bool recovering_ = false; // the last round failed: the next one recovers again

    std::mutex mutex_;
    std::condition_variable_any wake_;
    bool paused_;
    unsigned resumes_ = 0; // so that a pause and resume the thread did not see still restart the interval
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace api
