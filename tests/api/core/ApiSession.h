#pragma once

// One API object talking to its own fake message server, with a recording
// receiver and a wait clock that moves only when the test says. The heartbeat
// waits an hour unless a test asks for other timings, so that only the
// behaviour under test happens.

#include "api/core/IVortaApi.h"
#include "tests/api/core/RecordingReceiver.h"
#include "tests/support/fake_message_server/FakeMessageServer.h"
#include "tests/support/fake_wait_clock/FakeWaitClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

api::ApiTimings quietTimings();

struct ApiSession {
    explicit ApiSession(api::ApiFlavour flavour = api::ApiFlavour::Client,
                        api::ApiTimings timings = quietTimings());

    // setServer and connect to a new connection, accepted by the server before
    // this returns; the test fails when that does not succeed.
    void connect();
    // connect and an accepted login as "E1"/"Op1"/"pw".
    void connectAndLogin();

    // Waits until the heartbeat waits again and everything the API has written
    // so far has reached the server; false when either does not happen.
    bool flush();
    // Time passes while the heartbeat waits (paused or not), then flush().
    bool idle(std::chrono::milliseconds time);
    // Runs a request that waits for its reply and lets that wait (of `wait`) run out.
    std::int32_t afterWaitRunsOut(std::chrono::milliseconds wait,
                                  const std::function<std::int32_t()>& request);

    const std::shared_ptr<fixture::FakeWaitClock> clock = std::make_shared<fixture::FakeWaitClock>();
    fixture::FakeMessageServer server;
    api::RefPtr<RecordingReceiver> receiver{new RecordingReceiver};
    api::RefPtr<api::IVortaApi> api;
};
