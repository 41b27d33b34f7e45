/*
 * One thread accepts clients and hands each to a handler thread, while a list of weak references
 * lets stop() reach connections that are still open.
 */
#include "tests/support/loopback_server/LoopbackServer.h"

#include "platform/net/TcpListener.h"

#include <system_error>

namespace fixture {

// The accept thread starts last, once the members it uses exist.
LoopbackServer::LoopbackServer(Handler serve)
    : serve_(std::move(serve)), listener_(std::make_unique<platform::net::TcpListener>()),
      acceptThread_([this] { acceptLoop(); }) {}

LoopbackServer::~LoopbackServer() {
    stop();
}

std::uint16_t LoopbackServer::port() const {
    return listener_->port();
}

void LoopbackServer::track(const std::shared_ptr<platform::net::TcpConnection>& connection) {
    std::lock_guard lock(mutex_);
    // Dropping expired entries on each call keeps the list from growing with every past client.
    std::erase_if(connections_, [](const auto& weak) { return weak.expired(); });
    connections_.push_back(connection);
}

void LoopbackServer::acceptLoop() {
    for (;;) {
        std::shared_ptr<platform::net::TcpConnection> client;
        try {
            // Closing the listener in stop() makes this throw, which ends the loop.
            client = listener_->accept();
        } catch (const platform::net::NetError&) {
            return;
        }
        track(client);
        try {
            threads_.start([this, client]() mutable { serve_(std::move(client)); });
        } catch (const std::system_error&) {
            // No thread for it now: the client sees it closed and may try again.
        }
    }
}

void LoopbackServer::stop() {
    if (!acceptThread_.joinable()) return;
    listener_->close();
    // Joined before the sweep, so no newly accepted client can miss its shutdown.
    acceptThread_.join();
    {
        std::lock_guard lock(mutex_);
        for (auto& weak : connections_)
            if (auto connection = weak.lock()) connection->shutdown();
    }
    // The shutdowns come first, to release handlers blocked on a connection.
    threads_.joinAll();
}

} // namespace fixture
