#pragma once

// Accepts clients on a loopback port chosen by the kernel and serves each on a
// thread of its own, joined once it ends. stop() (also run by the destructor)
// ends accepting, shuts every open connection down and joins every thread; an
// owner whose handler uses its own members calls it first thing in its destructor.

#include "platform/net/TcpConnection.h"
#include "tests/support/connection_threads/ConnectionThreads.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::net {
class TcpListener;
}

namespace fixture {

class LoopbackServer {
public:
    using Handler = std::function<void(std::shared_ptr<platform::net::TcpConnection> client)>;

    explicit LoopbackServer(Handler serve);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::uint16_t port() const;
    // Another connection for stop() to shut down (a proxy's way to its target).
    // Only a weak hold: a connection closes as soon as its users let it go.
    void track(const std::shared_ptr<platform::net::TcpConnection>& connection);
    void stop();

private:
    void acceptLoop();

    Handler serve_;
    std::unique_ptr<platform::net::TcpListener> listener_;
    std::mutex mutex_;
    std::vector<std::weak_ptr<platform::net::TcpConnection>> connections_;
    ConnectionThreads threads_;
    std::thread acceptThread_;
};

} // namespace fixture
