/*
 * Sets up an API object against the fake server and moves it through connecting, login and passing
 * time, waiting at each step for the library's threads or the server to catch up.
 */
#include "tests/library/LibrarySession.h"

namespace {

// The heartbeat: one wait, always, while the API object lives.
constexpr std::size_t kHeartbeatWaits = 1;

} // namespace

LibrarySession::LibrarySession() {
    cortel::IVortaApi* created = nullptr;
    library.NewVortaApi(&created);
    api.reset(created);
    if (!api) throw std::runtime_error("NewVortaApi stored no API object");
    api->setClientReceive(&receiver);
    api->setServer("127.0.0.1", server.port());
}

void LibrarySession::connect() {
    // Read before connecting, as the server may accept at once.
    int before = server.connectionCount();
    ASSERT_EQ(api->connect(), 0);
    ASSERT_TRUE(server.waitForConnections(before + 1));
}

void LibrarySession::connectAndLogin() {
    connect();
    ASSERT_EQ(api->login("E1", "Op1", "pw"), 1);
}

bool LibrarySession::flush() {
    // The typing frame, 0x0013, is written behind everything sent earlier, so its arrival shows
    // that the rest has arrived.
    return clock.settle(kHeartbeatWaits) && server.flushed(0x0013, [this] { api->sendTyping("", "", ""); });
}

bool LibrarySession::idle(std::chrono::milliseconds time) {
    if (!clock.settle(kHeartbeatWaits)) return false;
    clock.advance(time);
    return flush();
}
