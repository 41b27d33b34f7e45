#pragma once

// One API object of the dlopen'ed library (short intervals) talking to its own
// fake message server, with the host's recording receiver.

#include "tests/library/HostReceiver.h"
#include "tests/library/LoadedLibrary.h"
#include "tests/support/fake_message_server/FakeMessageServer.h"

#include <gtest/gtest.h>

struct LibrarySession {
    LibrarySession();

    // connect to a new connection, accepted by the server before this returns.
    void connect();
    // connect and an accepted login as "E1"/"Op1"/"pw".
    void connectAndLogin();

    fixture::FakeMessageServer server;
    LoadedLibrary library{CORTEL_SHORT_TIMINGS_LIBRARY};
    HostReceiver receiver;
    ApiRef api;
};
