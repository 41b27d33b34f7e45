#pragma once

// One API object talking to its own fake message server, with a recording
// receiver. Intervals are long unless a test shortens them, so that only the
// behaviour under test happens.

#include "api/core/IVortaApi.h"
#include "tests/api/core/RecordingReceiver.h"
#include "tests/support/fake_message_server/FakeMessageServer.h"

#include <gtest/gtest.h>

api::ApiTimings quietTimings();

struct ApiSession {
    explicit ApiSession(api::ApiFlavour flavour = api::ApiFlavour::Client,
                        api::ApiTimings timings = quietTimings());

    // setServer and connect to a new connection, accepted by the server before
    // this returns; the test fails when that does not succeed.
    void connect();
    // connect and an accepted login as "E1"/"Op1"/"pw".
    void connectAndLogin();

    fixture::FakeMessageServer server;
    api::RefPtr<RecordingReceiver> receiver{new RecordingReceiver};
    api::RefPtr<api::IVortaApi> api;
};
