/*
 * Answers SOCKS 4 and 5 clients from a loopback server and keeps a record of what they asked for.
 * serve reads the version byte and passes the connection to socks4 or socks5, which fill in the
 * request, record it and send any refusal themselves. In Relay mode the success reply is left to
 * relay, which sends it after the target is connected. The recorded requests are shared with the
 * waiting test under mutex_, and changed_ wakes the waiter.
 */
#include "tests/support/socks_proxy/SocksProxy.h"

#include "platform/net/TcpConnect.h"

#include <algorithm>

namespace fixture {

namespace {

using platform::net::TcpConnection;

// The port arrives high byte first: 0x1F then 0x90 gives 0x1F90, which is 8080.
std::uint16_t readPort(TcpConnection& c) {
    std::uint8_t b[2];
    c.readExact(b, 2);
    return static_cast<std::uint16_t>(b[0] << 8 | b[1]);
}

std::string dotted(const std::uint8_t* a) {
    return std::to_string(a[0]) + "." + std::to_string(a[1]) + "." + std::to_string(a[2]) + "." +
           std::to_string(a[3]);
}

// Reads until the client gives up (or the proxy shuts the connection down).
void stall(TcpConnection& client) {
    std::uint8_t sink[256];
    while (client.readSome(sink, sizeof sink) > 0) {
    }
}

void pump(TcpConnection& from, TcpConnection& to) {
    std::uint8_t buffer[16 * 1024];
    try {
        while (std::size_t n = from.readSome(buffer, sizeof buffer))
            to.writeAll(buffer, n);
    } catch (const platform::net::NetError&) {
    }
    // Both ends are shut down, so the pump of the other direction stops too and relay can join its
    // thread.
    from.shutdown();
    to.shutdown();
}

} // namespace

SocksProxy::SocksProxy(Mode mode, std::optional<Credentials> required)
    : mode_(mode), required_(std::move(required)),
      server_([this](auto client) { serve(std::move(client)); }) {}

SocksProxy::~SocksProxy() {
    // The handlers use the mutex and the request list, so serving stops while those members still
    // exist.
    server_.stop();
}

std::uint16_t SocksProxy::port() const {
    return server_.port();
}

void SocksProxy::record(const Request& request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    changed_.notify_all();
}

std::optional<SocksProxy::Request> SocksProxy::waitForRequest(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // The predicate is tested before sleeping, so a request recorded before this call is returned
    // at once.
    if (!changed_.wait_for(lock, timeout, [this] { return !requests_.empty(); })) return std::nullopt;
    // The request stays in the list; later calls return the same first one.
    return requests_.front();
}

void SocksProxy::serve(std::shared_ptr<TcpConnection> client) {
    try {
        Request request;
        std::uint8_t version;
        client->readExact(&version, 1);
        request.version = version;
        if (version == 4)
            socks4(*client, request);
        else if (version == 5)
            socks5(*client, request);
        else
            return;
        std::vector<std::uint8_t> success = version == 4
                                                ? std::vector<std::uint8_t>{0, 90, 0, 0, 0, 0, 0, 0}
                                                : std::vector<std::uint8_t>{5, 0, 0, 1, 127, 0, 0, 1, 0, 0};
        // socks5 leaves the host empty when it turns the client away, for example after a failed
        // sign-in, so an empty host means there is nothing to relay.
        if (mode_ == Mode::Relay && !request.host.empty()) relay(client, request, success);
    } catch (const platform::net::NetError&) {
    }
}

void SocksProxy::socks4(TcpConnection& client, Request& request) {
    std::uint8_t command;
    client.readExact(&command, 1);
    request.port = readPort(client);
    std::uint8_t address[4];
    client.readExact(address, 4);
    request.host = dotted(address);
    // The user id ends at a zero byte, which is read but not stored. Reading one byte at a time
    // leaves whatever follows it for the relay.
    for (char c; client.readExact(&c, 1), c != 0;)
        request.userId += c;
    record(request);
    if (mode_ == Mode::Stall)
        stall(client);
    else if (mode_ != Mode::Relay) {
        // SOCKS 4 has no method negotiation, so RejectMethods gets the same refusal as Refuse
        // here.
        const std::uint8_t refused[] = {0, 91, 0, 0, 0, 0, 0, 0};
        client.writeAll(refused, sizeof refused);
    }
}

void SocksProxy::socks5(TcpConnection& client, Request& request) {
    std::uint8_t count;
    client.readExact(&count, 1);
    request.methods.resize(count);
    client.readExact(request.methods.data(), count);
    if (mode_ == Mode::Stall) {
        record(request);
        stall(client);
        return;
    }
    if (mode_ == Mode::RejectMethods) {
        record(request);
        const std::uint8_t none[] = {5, 0xFF};
        client.writeAll(none, sizeof none);
        return;
    }
    if (!signIn(client, request)) return;

    std::uint8_t head[4];
    client.readExact(head, 4);
    // The last byte of the head is the address type: 1 is four IPv4 bytes, 3 is a name preceded by
    // its length.
    if (head[3] == 1) {
        std::uint8_t address[4];
        client.readExact(address, 4);
        request.host = dotted(address);
    } else if (head[3] == 3) {
        std::uint8_t length;
        client.readExact(&length, 1);
        request.host.resize(length);
        client.readExact(request.host.data(), length);
    } else {
        return;
    }
    request.port = readPort(client);
    record(request);
    if (mode_ == Mode::Refuse) {
        const std::uint8_t refused[] = {5, 5, 0, 1, 0, 0, 0, 0, 0, 0};
        client.writeAll(refused, sizeof refused);
    }
}

bool SocksProxy::signIn(TcpConnection& client, Request& request) {
    const auto& offered = request.methods;
    // Method 2 is user name and password, 0 is no sign-in. With credentials required, a client
    // offering just 0 is turned away with 0xFF.
    std::uint8_t method = required_ ? 2 : 0;
    if (std::find(offered.begin(), offered.end(), method) == offered.end()) {
        record(request);
        const std::uint8_t none[] = {5, 0xFF};
        client.writeAll(none, sizeof none);
        return false;
    }
    const std::uint8_t chosen[] = {5, method};
    client.writeAll(chosen, sizeof chosen);
    if (!required_) return true;
    std::uint8_t head[2];
    // The second byte is the length of the user name that follows.
    client.readExact(head, 2);
    Credentials given;
    given.userName.resize(head[1]);
    client.readExact(given.userName.data(), head[1]);
    std::uint8_t length;
    client.readExact(&length, 1);
    given.password.resize(length);
    client.readExact(given.password.data(), length);
    request.credentials = given;
    const bool accepted = given == *required_;
    const std::uint8_t status[] = {1, static_cast<std::uint8_t>(accepted ? 0 : 1)};
    client.writeAll(status, sizeof status);
    // An accepted sign-in is not recorded here, because socks5 records it once the host and port
    // are known.
    if (!accepted) record(request);
    return accepted;
}

void SocksProxy::relay(std::shared_ptr<TcpConnection> client, const Request& request,
                       const std::vector<std::uint8_t>& success) {
    std::shared_ptr<TcpConnection> target =
        platform::net::connectTcp(request.host, request.port, std::nullopt, std::chrono::seconds(5));
    server_.track(target);
    // The reply must precede any bytes from the target, so it goes out before the second pump
    // starts. It also means that an exception from this write leaves no running thread unjoined,
    // which would end the process.
    client->writeAll(success.data(), success.size());
    std::thread back([client, target] { pump(*target, *client); });
    // pump swallows network errors, so the join below is reached when a connection breaks.
    pump(*client, *target);
    back.join();
}

} // namespace fixture
