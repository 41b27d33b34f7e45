#pragma once

// A loopback HTTP server for tests: answers each configured path with a page,
// a redirect, a body cut short, a stall, a body without end or a trickle,
// or with what a responder makes of the request, answers every other path
// with 404, and records every request it reads (POST bodies included, unless
// told otherwise). Given a TLS identity it speaks HTTPS instead. The port is
// chosen by the kernel; one request per connection, each on a thread of its own.

#include "tests/support/connection_threads/ConnectionThreads.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testsupport {

struct RecordedRequest {
    std::string method;
    std::string target;
    std::string version; // "HTTP/1.0" or "HTTP/1.1"
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The first header of that name, compared without regard to case; "" when absent.
    std::string header(std::string_view name) const;
};

class TlsIdentity;

inline const std::string kOctetStream = "application/octet-stream";
inline const std::string kHtmlPage = "text/html; charset=utf-8";

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = kHtmlPage;
    // More header lines, each ending in "\r\n".
    std::string headers{};
};
using Responder = std::function<Reply(const RecordedRequest&)>;

class HttpFixture {
public:
    // `tls`, when given, must outlive the fixture.
    explicit HttpFixture(const TlsIdentity* tls = nullptr);
    ~HttpFixture();
    HttpFixture(const HttpFixture&) = delete;
    HttpFixture& operator=(const HttpFixture&) = delete;

    std::uint16_t port() const { return port_; }
    // "http://127.0.0.1:PORT" (https with TLS) followed by `path` (which starts with "/").
    std::string url(std::string_view path) const;

    // 200 with `body`, whatever the method.
    void serve(const std::string& path, std::string body, std::string contentType = kOctetStream);
    // `status` (an error such as 500) with a small page as body.
    void refuse(const std::string& path, int status);
    // 302 to `location`, with a small page as body.
    void redirect(const std::string& path, std::string location);
    // 200 announcing `declaredLength` bytes, sending only `body`, then closing.
    void truncate(const std::string& path, std::string body, std::size_t declaredLength);
    // 200 announcing more than `prefix`, sending `prefix`, then silence until
    // the client gives up or the fixture ends.
    void stall(const std::string& path, std::string prefix = {}, std::string contentType = kOctetStream);
    // 200 without a length, then body bytes for as long as the client reads.
    void endless(const std::string& path);
    // 200 announcing a megabyte, then one byte every `interval`.
    void trickle(const std::string& path, std::chrono::milliseconds interval);
    // What `responder` makes of each request, on the connection's thread.
    void respond(const std::string& path, Responder responder);

    std::vector<RecordedRequest> requests() const;
    // Whether requests() holds the bodies from now on (it does at first): a
    // host that takes uploads for hours keeps none of them in memory.
    void recordBodies(bool record);
    // Told of each request once it is recorded, on the connection's thread.
    void onRequest(std::function<void(const RecordedRequest&)> observer);
    // Connections still being served; a client may have its answer before
    // the connection's thread has let go of the request.
    std::size_t servingConnections() { return connections_.serving(); }

private:
    enum class Kind { Page, Refused, Redirect, Truncated, Stall, Endless, Trickle, Computed };
    struct Route {
        Kind kind;
        std::string body{};
        std::string location{};
        std::size_t declaredLength = 0;
        std::chrono::milliseconds interval{0};
        std::string contentType = kOctetStream;
        int status = 0;
        Responder responder{};
    };
    class Peer;

    void addRoute(const std::string& path, Route route);
    void acceptLoop();
    void handle(Peer& peer);
    void answer(Peer& peer, const RecordedRequest& request);
    // Waits until the peer closes or the fixture stops.
    void waitForCloseOrStop(Peer& peer) const;
    // Sends `piece` again and again, `pause` apart, until the peer goes or the fixture stops.
    void sendUntilGone(Peer& peer, std::string_view piece, std::chrono::milliseconds pause) const;

    const TlsIdentity* tls_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::vector<RecordedRequest> requests_;
    std::function<void(const RecordedRequest&)> observer_;
    bool recordBodies_ = true;
    fixture::ConnectionThreads connections_;
    std::thread acceptor_;
};

} // namespace testsupport
