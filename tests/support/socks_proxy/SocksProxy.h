#pragma once

// A SOCKS 4/5 proxy on a loopback port chosen by the kernel. It records each
// handshake and then relays, refuses, rejects every SOCKS 5 method (0xFF), or
// stalls (reads and never answers). Given a user name and password, it lets
// SOCKS 5 clients in only by them (RFC 1929).

#include "tests/support/loopback_server/LoopbackServer.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace fixture {

class SocksProxy {
public:
    enum class Mode { Relay, Refuse, RejectMethods, Stall };

    struct Credentials {
        std::string userName;
        std::string password;
        bool operator==(const Credentials&) const = default;
    };

    struct Request {
        int version = 0;
        std::vector<std::uint8_t> methods;      // SOCKS 5 greeting
        std::optional<Credentials> credentials; // SOCKS 5 sign-in, when there was one
        std::string userId;                     // SOCKS 4
        std::string host;                       // dotted address or domain name
        std::uint16_t port = 0;
    };

    explicit SocksProxy(Mode mode, std::optional<Credentials> required = std::nullopt);
    ~SocksProxy();
    SocksProxy(const SocksProxy&) = delete;
    SocksProxy& operator=(const SocksProxy&) = delete;

    std::uint16_t port() const;
    // The first handshake, waiting for it up to the time-out.
    std::optional<Request> waitForRequest(std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

private:
    void serve(std::shared_ptr<platform::net::TcpConnection> client);
    void socks4(platform::net::TcpConnection& client, Request& request);
    void socks5(platform::net::TcpConnection& client, Request& request);
    // False when the client is not let in (the answer is sent).
    bool signIn(platform::net::TcpConnection& client, Request& request);
    void record(const Request& request);
    void relay(std::shared_ptr<platform::net::TcpConnection> client, const Request& request,
               const std::vector<std::uint8_t>& success);

    const Mode mode_;
    const std::optional<Credentials> required_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<Request> requests_;
    LoopbackServer server_; // last: its threads use everything above
};

} // namespace fixture
