/*
 * Runs one API object against a fake server with time moved by hand. flush and idle first wait for
 * the heartbeat to be waiting on the clock, so that its reaction to earlier time is over before a
 * test checks anything.
 */
#include "tests/api/core/ApiSession.h"

#include <future>

using namespace std::chrono_literals;

namespace {

// The heartbeat: one wait, always, while the API object lives.
constexpr std::size_t kHeartbeatWaits = 1;

} // namespace

api::ApiTimings quietTimings() {
    api::ApiTimings t;
    t.heartbeat = 1h;
    t.retry = 1h;
    return t;
}

ApiSession::ApiSession(api::ApiFlavour flavour, api::ApiTimings timings)
    : api(api::NewVortaApi({flavour, timings, clock})) {
    api->setClientReceive(receiver.get());
}

void ApiSession::connect() {
    // Counted beforehand so that a second connect waits for its own connection: with one already
    // made, for number two.
    int before = server.connectionCount();
    api->setServer("127.0.0.1", server.port());
    ASSERT_EQ(api->connect(), 0);
    ASSERT_TRUE(server.waitForConnections(before + 1));
}

void ApiSession::connectAndLogin() {
    connect();
    ASSERT_EQ(api->login("E1", "Op1", "pw"), api::kLoginAccepted);
}

bool ApiSession::flush() {
    return clock->settle(kHeartbeatWaits) && server.flushed(0x0013, [this] { api->sendTyping("", "", ""); });
}

bool ApiSession::idle(std::chrono::milliseconds time) {
    if (!clock->settle(kHeartbeatWaits)) return false;
    clock->advance(time);
    return flush();
}

std::int32_t ApiSession::afterWaitRunsOut(std::chrono::milliseconds wait,
                                          const std::function<std::int32_t()>& request) {
    // The request blocks until its wait ends, so it needs a thread of its own while this one moves
    // the clock.
    auto result = std::async(std::launch::async, request);
    if (!clock->runOut(wait)) {
        ADD_FAILURE() << "no wait of " << wait.count() << " ms came";
        clock->advance(24h); // so that the request ends whatever it waits for
    }
    return result.get();
}
