#pragma once

// One API object of the dlopen'ed library (the product's timings on a clock
// the test moves) talking to its own fake message server, with the host's
// recording receiver.

#include "tests/library/HostReceiver.h"
#include "tests/library/LibraryClock.h"
#include "tests/library/LoadedLibrary.h"
#include "tests/support/fake_message_server/FakeMessageServer.h"

#include <gtest/gtest.h>

struct LibrarySession {
    LibrarySession();

    // connect to a new connection, accepted by the server before this returns.
    void connect();
    // connect and an accepted login as "E1"/"Op1"/"pw".
    void connectAndLogin();
    // Waits until the heartbeat waits again and everything the library has
    // written so far has reached the server; false when either does not happen.
    bool flush();
    // Time passes while the heartbeat waits (paused or not), then flush().
    bool idle(std::chrono::milliseconds time);

    fixture::FakeMessageServer server;
    LoadedLibrary library{CORTEL_FAKE_CLOCK_LIBRARY};
    HostReceiver receiver;
    ApiRef api;
    LibraryClock clock{library}; // of this session's API object, the newest
};
