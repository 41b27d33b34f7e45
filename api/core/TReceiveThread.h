#pragma once

// Reads every frame of one connection and hands it to its TNetwork, until the
// connection fails or is shut down; then it reports the end and stops.

#include <atomic>
#include <memory>
#include <thread>

namespace platform::net {
class TcpConnection;
}

namespace api {

class TNetwork;

class TReceiveThread {
public:
    TReceiveThread(TNetwork& owner, std::shared_ptr<platform::net::TcpConnection> connection);
    // Joins; never call it on the thread itself.
    ~TReceiveThread();

    bool isCurrentThread() const { return thread_.get_id() == std::this_thread::get_id(); }
    // True once the loop has returned; joining is then immediate.
    bool ended() const { return ended_.load(); }

private:
    void run();

    TNetwork& owner_;
    std::shared_ptr<platform::net::TcpConnection> connection_;
    std::atomic<bool> ended_{false};
    std::thread thread_;
};

} // namespace api
