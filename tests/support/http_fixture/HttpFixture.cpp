/*
 * Answers HTTP or HTTPS requests on a loopback port as the test has scripted, one request to a
 * connection. The acceptor thread starts a task for each accepted socket, which reads the request,
 * records it, shows it to the observer and then answers by the route of its path. Routes, observer
 * and records are shared with the test under one mutex, and are copied out so that it is not held
 * while callbacks run or bytes are sent. The waiting loops recheck the stop flag, which lets the
 * destructor join everything.
 */
#include "HttpFixture.h"

#include "TlsIdentity.h"

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <strings.h>
#include <system_error>

namespace testsupport {

namespace {

// The longest single wait of the polling loops, and so roughly how late they notice that the
// fixture is stopping.
constexpr int kPollSliceMs = 20;
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;
constexpr std::size_t kMaxBodyBytes = 64 * 1024 * 1024;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error("http fixture: " + what + ": " + std::strerror(errno));
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string statusLine(int code) {
    switch (code) {
    case 200:
        return "HTTP/1.1 200 OK\r\n";
    case 302:
        return "HTTP/1.1 302 Found\r\n";
    case 404:
        return "HTTP/1.1 404 Not Found\r\n";
    default:
        return "HTTP/1.1 " + std::to_string(code) + " Error\r\n";
    }
}

// Without a length no Content-Length is sent, and the body ends where the connection closes. Lines
// in `extra` must bring their own line ends.
std::string head(int code, std::optional<std::size_t> length, const std::string& extra = {},
                 const std::string& contentType = kOctetStream) {
    std::string lengthLine = length ? "Content-Length: " + std::to_string(*length) + "\r\n" : "";
    return statusLine(code) + "Content-Type: " + contentType + "\r\n" + lengthLine + extra +
           "Connection: close\r\n\r\n";
}

// Parses the request line and headers of `text` (which ends before the blank line).
std::optional<RecordedRequest> parseHead(std::string_view text) {
    RecordedRequest request;
    std::size_t lineEnd = text.find("\r\n");
    std::string_view line = text.substr(0, lineEnd);
    // The target lies between the first and the last space, so one that itself holds spaces stays
    // whole. A line with a single space has both at the same place and is refused, as is one with
    // none.
    std::size_t sp1 = line.find(' '), sp2 = line.rfind(' ');
    if (sp1 == std::string_view::npos || sp2 == sp1) return std::nullopt;
    request.method = line.substr(0, sp1);
    request.target = line.substr(sp1 + 1, sp2 - sp1 - 1);
    request.version = line.substr(sp2 + 1);
    while (lineEnd != std::string_view::npos) {
        std::size_t start = lineEnd + 2;
        lineEnd = text.find("\r\n", start);
        line =
            text.substr(start, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - start);
        std::size_t colon = line.find(':');
        // A line without a colon is skipped rather than failing the request.
        if (colon != std::string_view::npos)
            request.headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
    return request;
}

} // namespace

// One accepted connection, plain or TLS. Reads wait in short slices so that
// a stopping fixture is noticed.
class HttpFixture::Peer {
public:
    // Takes over the descriptor. A failed handshake is only noted, not thrown, because the
    // destructor must still run to close the socket.
    Peer(int fd, const TlsIdentity* tls) : fd_(fd) {
        if (!tls) return;
        // The handshake blocks; a client that never finishes it must not
        // keep the fixture from ending.
        timeval limit{5, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        ssl_ = SSL_new(tls->serverContext());
        if (!ssl_ || SSL_set_fd(ssl_, fd_) != 1 || SSL_accept(ssl_) != 1) broken_ = true;
    }
    ~Peer() {
        if (ssl_) SSL_free(ssl_);
        ::close(fd_);
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    bool usable() const { return !broken_; }

    // Some bytes; 0 when nothing came within a slice; -1 when the peer went.
    ssize_t receive(char* buffer, std::size_t size) {
        // Bytes that TLS has already decrypted no longer show on the socket, so polling for them
        // could wait although there is data to return.
        if (!ssl_ || SSL_pending(ssl_) == 0) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, kPollSliceMs) <= 0) return 0;
        }
        ssize_t n = ssl_ ? SSL_read(ssl_, buffer, static_cast<int>(size)) : ::recv(fd_, buffer, size, 0);
        // A read of 0 is the peer's orderly close and is reported as -1, since 0 here means only
        // that nothing has come yet.
        return n > 0 ? n : -1;
    }

    bool sendAll(std::string_view data) {
        while (!data.empty()) {
            ssize_t n = ssl_ ? SSL_write(ssl_, data.data(), static_cast<int>(data.size()))
                             : ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
            if (n < 0 && !ssl_ && errno == EINTR) continue;
            if (n <= 0) return false;
            // A write may take only part of the data; the rest goes out in the next round.
            data.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

private:
    int fd_;
    SSL* ssl_ = nullptr;
    bool broken_ = false;
};

// Names compare without regard to case and the first match wins. An absent header and one with an
// empty value both give an empty string.
std::string RecordedRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (key.size() == name.size() && ::strncasecmp(key.data(), name.data(), name.size()) == 0)
            return value;
    return {};
}

HttpFixture::HttpFixture(const TlsIdentity* tls) : tls_(tls) {
    // A TLS client that hangs up must not end the test with SIGPIPE.
    if (tls_) std::signal(SIGPIPE, SIG_IGN);
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) fail("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is still 0 here, so the kernel picks a free one, and getsockname() reads it back
    // for url().
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 64) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener_);
        fail("listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    // Started last, because the thread uses the listener at once.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

HttpFixture::~HttpFixture() {
    // The order matters: once the acceptor is joined no new connection can start, so joinAll() has
    // the full set to wait for, and the listener is closed only when nobody polls it any more.
    stopping_ = true;
    acceptor_.join();
    connections_.joinAll();
    ::close(listener_);
}

std::string HttpFixture::url(std::string_view path) const {
    // The path is appended as it stands, so it needs its leading slash.
    return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) + std::string(path);
}

void HttpFixture::addRoute(const std::string& path, Route route) {
    std::lock_guard lock(mutex_);
    // A second route for a path replaces the first; an answer already under way goes on with its
    // own copy.
    routes_[path] = std::move(route);
}

void HttpFixture::serve(const std::string& path, std::string body, std::string contentType) {
    addRoute(path, {.kind = Kind::Page, .body = std::move(body), .contentType = std::move(contentType)});
}

void HttpFixture::refuse(const std::string& path, int status) {
    addRoute(path, {.kind = Kind::Refused, .body = "<html>refused</html>", .status = status});
}

void HttpFixture::redirect(const std::string& path, std::string location) {
    addRoute(path, {.kind = Kind::Redirect, .body = "<html>moved</html>", .location = std::move(location)});
}

void HttpFixture::truncate(const std::string& path, std::string body, std::size_t declaredLength) {
    // The declared length is sent whatever the body's size: 3 bytes declared as 10 leave the
    // client 7 short when the connection closes.
    addRoute(path, {.kind = Kind::Truncated, .body = std::move(body), .declaredLength = declaredLength});
}

void HttpFixture::stall(const std::string& path, std::string prefix, std::string contentType) {
    addRoute(path, {.kind = Kind::Stall, .body = std::move(prefix), .contentType = std::move(contentType)});
}

void HttpFixture::endless(const std::string& path) {
    addRoute(path, {.kind = Kind::Endless, .body = std::string(16 * 1024, 'x')});
}

void HttpFixture::trickle(const std::string& path, std::chrono::milliseconds interval) {
    // One byte for each interval, under a promised length of 1 MiB, so the transfer keeps moving
    // but takes very long to complete.
    addRoute(path, {.kind = Kind::Trickle, .body = "x", .declaredLength = 1024 * 1024, .interval = interval});
}

void HttpFixture::respond(const std::string& path, Responder responder) {
    addRoute(path, {.kind = Kind::Computed, .responder = std::move(responder)});
}

void HttpFixture::onRequest(std::function<void(const RecordedRequest&)> observer) {
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

void HttpFixture::recordBodies(bool record) {
    std::lock_guard lock(mutex_);
    recordBodies_ = record;
}

std::vector<RecordedRequest> HttpFixture::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void HttpFixture::acceptLoop() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, kPollSliceMs) <= 0) continue;
        int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        // Covers a client that left between the poll and the accept; the loop simply goes on.
        if (fd < 0) continue;
        try {
            connections_.start([this, fd] {
                // From here the peer owns the descriptor and closes it, whether or not the request
                // can be served.
                Peer peer(fd, tls_);
                if (peer.usable()) handle(peer);
            });
        } catch (const std::system_error&) {
            ::close(fd); // no thread for it now; the client may try again
        }
    }
}

void HttpFixture::handle(Peer& peer) {
    std::string data;
    std::size_t headEnd = std::string::npos;
    char buffer[16 * 1024];
    while (!stopping_) {
        if (headEnd == std::string::npos) {
            headEnd = data.find("\r\n\r\n");
            // This limit applies only while the blank line has not been found.
            if (headEnd == std::string::npos && data.size() > kMaxHeaderBytes) return;
        }
        if (headEnd != std::string::npos) {
            auto request = parseHead(std::string_view(data).substr(0, headEnd));
            if (!request) return;
            // A missing or non-numeric length reads as 0, so the request is taken to have no body.
            // A number too large becomes the type's maximum and fails the limit below.
            std::size_t length = std::strtoull(request->header("Content-Length").c_str(), nullptr, 10);
            if (length > kMaxBodyBytes) return;
            // Cannot wrap, since the four bytes of the blank line are known to be there. With the
            // head ending at 50, 60 bytes read and a length of 10, only 6 body bytes are in and
            // reading goes on.
            if (data.size() - headEnd - 4 >= length) {
                request->body = data.substr(headEnd + 4, length);
                std::function<void(const RecordedRequest&)> observer;
                {
                    std::lock_guard lock(mutex_);
                    // Recorded before the answer is sent, so a client that has its answer can
                    // count on finding the request in requests(). Leaving out the body affects
                    // only this record; observer and responder still see it.
                    requests_.push_back(
                        recordBodies_
                            ? *request
                            : RecordedRequest{
                                  request->method, request->target, request->version, request->headers, {}});
                    observer = observer_;
                }
                // Called without the mutex, so the observer may use the fixture itself; a route it
                // sets here already applies to this very request.
                if (observer) observer(*request);
                answer(peer, *request);
                return;
            }
        }
        ssize_t n = peer.receive(buffer, sizeof buffer);
        if (n < 0) return;
        // After an empty slice this appends nothing, and the loop comes round to look at the stop
        // flag.
        data.append(buffer, static_cast<std::size_t>(n));
    }
}

void HttpFixture::answer(Peer& peer, const RecordedRequest& request) {
    // Routes match without the query: /a?x=1 finds the route /a. With no question mark the whole
    // target is the path.
    std::string path = request.target.substr(0, request.target.find('?'));
    std::optional<Route> route;
    {
        std::lock_guard lock(mutex_);
        if (auto it = routes_.find(path); it != routes_.end()) route = it->second;
    }
    if (!route) {
        std::string page = "<html>not found</html>";
        peer.sendAll(head(404, page.size()) + page);
        return;
    }
    switch (route->kind) {
    case Kind::Page:
        peer.sendAll(head(200, route->body.size(), {}, route->contentType) + route->body);
        break;
    case Kind::Refused:
        peer.sendAll(head(route->status, route->body.size()) + route->body);
        break;
    case Kind::Redirect:
        peer.sendAll(head(302, route->body.size(), "Location: " + route->location + "\r\n") + route->body);
        break;
    case Kind::Truncated:
        peer.sendAll(head(200, route->declaredLength) + route->body);
        break;
    case Kind::Stall:
        // Promises 1,024 bytes more than it sends, so the client keeps waiting for the rest while
        // the connection is held open.
        peer.sendAll(head(200, route->body.size() + 1024, {}, route->contentType) + route->body);
        waitForCloseOrStop(peer);
        break;
    case Kind::Endless:
        // With neither a length nor a pause, the body goes on until the client leaves or the
        // fixture stops.
        if (peer.sendAll(head(200, std::nullopt))) sendUntilGone(peer, route->body, {});
        break;
    case Kind::Trickle:
        if (peer.sendAll(head(200, route->declaredLength))) sendUntilGone(peer, route->body, route->interval);
        break;
    case Kind::Computed: {
        // Runs on the connection's own thread without the mutex, so responders of several
        // connections may run at the same time.
        const Reply reply = route->responder(request);
        peer.sendAll(head(reply.status, reply.body.size(), reply.headers, reply.contentType) + reply.body);
        break;
    }
    }
}

// Whatever the client still sends is read and dropped; only its going away or the stop ends the
// wait.
void HttpFixture::waitForCloseOrStop(Peer& peer) const {
    char sink[512];
    while (!stopping_)
        if (peer.receive(sink, sizeof sink) < 0) return;
}

void HttpFixture::sendUntilGone(Peer& peer, std::string_view piece, std::chrono::milliseconds pause) const {
    const auto slice = std::chrono::milliseconds(kPollSliceMs);
    // A failed send is how the client's leaving is noticed. The pause is slept in slices, so that
    // a stop cuts it short: 50 ms becomes 20, 20 and 10.
    while (!stopping_ && peer.sendAll(piece))
        for (auto waited = std::chrono::milliseconds(0); waited < pause && !stopping_; waited += slice)
            std::this_thread::sleep_for(std::min(slice, pause - waited));
}

} // namespace testsupport
